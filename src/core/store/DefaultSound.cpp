/*
 * Copies the bundled airhorn.wav into the app folder when it is absent; returns false if the
 * resource won't open or saving reports an error.
 */
#include "core/store/DefaultSound.h"

#include "core/platform/AppPaths.h"
#include "core/platform/WholeFile.h"

#include <QFile>

bool WriteDefaultSoundIfMissing()
{
    const QString target = AppPaths::file(QStringLiteral("airhorn.wav"));
    if (QFile::exists(target))
        return true;
    QFile bundled(QStringLiteral(":/sounds/airhorn.wav"));
    if (!bundled.open(QIODevice::ReadOnly))
        return false;
    return !SaveWholeFile(target, bundled.readAll());
}
