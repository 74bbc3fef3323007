#pragma once

#include "core/display/ScreenObjects.h"

#include <QString>

// The index of the entry with this description, 0 when none.
inline Integer IndexOfScreenObject(const ScreenObjectTable& table, const QString& Description)
{
    for (Integer i = 1; i <= table.gintScreenObjectCount(); ++i)
        if (table.gtypScreenObjects[i].Description == Description)
            return i;
    return 0;
}
