#pragma once

#include "gui/floor/frmMain.h"

// What of the tournament window has no control to find by name: the stand-ins
// for the dialogs its commands ask (pickers, the kill and award questions),
// the seams of its layout and rotation, the state it keeps to itself, and the
// commands' own refusals that no greyed button or entry lets through. Tests
// find every control by its name (WindowControls.h), never through here.
struct frmMainTestAccess {
    explicit frmMainTestAccess(frmMain& w)
        : screens(w.screens)
        , seating(w.seating)
        , entries(w.entries)
        , layout(w.layout)
        , rotating(w.rotating)
        , refresher(w.refresher)
        , mbSettingGridSelection(w.mbSettingGridSelection)
    {
    }

    ScreenController* screens;
    SeatingCommands* seating;
    EntryCommands* entries;
    DisplayLayout* layout;
    RotatingLayouts* rotating;
    ScreenRefresher* refresher;
    bool& mbSettingGridSelection;
};

inline frmMainTestAccess parts(frmMain& w) { return frmMainTestAccess(w); }
inline frmMainTestAccess parts(frmMain* w) { return frmMainTestAccess(*w); }
