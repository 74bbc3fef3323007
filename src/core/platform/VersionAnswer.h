#pragma once

#include "core/platform/ProgramFiles.h"

#include <QString>

// How the upgrade program asks a new ZRV whether it is a whole ZRV before
// putting it in place. Header-only, so that the upgrade program shares it
// without linking any of ZRV.

// The one argument ZRV is started with to ask; ZRV then prints its answer
// and ends, before it makes a window or touches its data folder.
inline const char* VersionOption() { return "--version"; }
inline QString VersionAnswer(const QString& version) { return MainProgramName() + u' ' + version; }
