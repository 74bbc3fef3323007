/*
 * Drives frmMain's screen switching: the View menu actions, the timed rotation through screens by
 * blinds phase, how rules and custom message text are loaded, and which events start the rotation
 * timer. The screens part's fullLayout and clockHasMoved hooks are replaced, so the test can count
 * layouts and choose the phase. Each TimeOut call advances the rotation one step, as the
 * expectations show.
 */
#include "MainWindowFixture.h"
#include "WindowControls.h"
#include "frmMainTestAccess.h"

#include "core/store/ScreenCatalogue.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlButton.h"
#include "gui/display/ScreenController.h"

#include <QTextEdit>
#include <QTimer>

TEST_F(ScreenControllerTest, ViewShowsEachScreenAndItsPanel)
{
    w->show();
    // For each screen in the catalogue, its menu action shows it and names it on the View button.
    // That action is the only one checked, only that screen's panel is visible, and the players
    // grid shows only on screen 0.
    for (const ScreenEntry& s : ScreenCatalogue()) {
        action(s.Entry)->trigger();
        const QString caption = QString::fromUtf8(s.Caption);
        EXPECT_EQ(screen(), s.Id) << s.Entry;
        EXPECT_EQ(Control<ctlButton>(w, "btnView")->Caption(), QStringLiteral("View: ") + caption);
        for (const ScreenEntry& other : ScreenCatalogue())
            EXPECT_EQ(action(other.Entry)->isChecked(), other.Id == s.Id) << s.Entry << " " << other.Entry;
        for (QWidget* p : ScreenPanels(w))
            EXPECT_EQ(p->isVisible(), p->objectName() == QLatin1String(s.Panel))
                << s.Entry << " " << p->objectName().toStdString();
        EXPECT_EQ(Control<FlexGrid>(w, "grid")->isVisible(), s.Id == 0) << s.Entry;
    }
    // mnViewTables2 lands on screen 9, and mnToggleScreen from screen 15 goes back to 0.
    action("mnViewTables2")->trigger();
    EXPECT_EQ(screen(), 9);
    w->SwitchView(15);
    action("mnToggleScreen")->trigger();
    EXPECT_EQ(screen(), 0);
}

TEST_F(ScreenControllerTest, RelaysOutOnceAfterTheBigClockAndRotatesByPhase)
{
    QTimer* rotation = Control<QTimer>(w, "tmrDisplay");
    int layouts = 0;
    parts(w).screens->fullLayout = [&layouts] { ++layouts; };
    w->SwitchView(8);
    // Switching to screen 8 runs one full layout at once.
    EXPECT_EQ(layouts, 1);
    // Level 1, clock untouched: phase 0 rotates 0, 2, 4, 9, 10.
    openTournament().gintBlindsLevel = 1;
    TimeOut(rotation);
    EXPECT_EQ(screen(), 9);
    EXPECT_EQ(layouts, 2); // the flag left by screen 8
    TimeOut(rotation);
    EXPECT_EQ(screen(), 10);
    EXPECT_EQ(layouts, 2);
    TimeOut(rotation); // wraps
    EXPECT_EQ(screen(), 0);
    EXPECT_EQ(layouts, 3); // after summary style 2
    parts(w).screens->clockHasMoved = [] { return true; }; // phase 1 rotates 0, 4, 10
    TimeOut(rotation);
    EXPECT_EQ(screen(), 4);
    openTournament().gblnOnBreak = true;
    programSettings().gintRotationMatrix[2] = {};
    TimeOut(rotation); // a break with no screen keeps the screen
    EXPECT_EQ(screen(), 4);
}

TEST_F(ScreenControllerTest, LoadsRulesAsHtmlOrPlainText)
{
    // Rules without a DOCTYPE show as plain text with their tags; the custom message with one is
    // read as HTML, so only its text remains.
    openTournament().gstrRules = QStringLiteral("No <b>phones</b> at the table");
    openTournament().gstrCustomMessage
        = QStringLiteral("<!DOCTYPE HTML><html><body><p>Good <b>luck</b></p></body></html>");
    w->SwitchView(4);
    EXPECT_EQ(Control<QTextEdit>(w, "rtbRules")->toPlainText(), QStringLiteral("No <b>phones</b> at the table"));
    w->SwitchView(5);
    EXPECT_EQ(Control<QTextEdit>(w, "rtbCustomMessage")->toPlainText(), QStringLiteral("Good luck"));
}

TEST_F(ScreenControllerTest, OnlyTheOperatorStartsOrRestartsTheRotationAndTheScrollHold)
{
    programSettings().gintRotateScreens = 1;
    w->Form_Load();
    w->RefreshScreens(true);
    showActive();
    QTimer* rotation = Control<QTimer>(w, "tmrDisplay");
    // The window's own fill moves the grid's current cell: no rotation yet.
    EXPECT_FALSE(rotation->isActive());
    EXPECT_FALSE(parts(w).screens->mblnDisplayTimerReset);

    auto* grid = Control<FlexGrid>(w, "grid");
    // CellRect is in grid coordinates while the click goes to the viewport, so the viewport's
    // offset is taken off.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 0).center() - grid->viewport()->pos());
    EXPECT_EQ(grid->Row(), 2);
    // The operator's click on row 2 starts the rotation and sets the reset flag.
    EXPECT_TRUE(rotation->isActive());
    EXPECT_TRUE(parts(w).screens->mblnDisplayTimerReset);

    // A buy-in's refresh, a level change, a rotation step: none restarts the
    // interval or the hold.
    parts(w).screens->mblnDisplayTimerReset = false;
    w->RefreshScreens(false);
    w->RefreshScreens(true);
    w->SetScreen(true);
    // None of these program steps sets the flag again, and the timer stays running.
    TimeOut(rotation);
    EXPECT_FALSE(parts(w).screens->mblnDisplayTimerReset);
    EXPECT_TRUE(rotation->isActive());

    // Off and on again by the rotate command.
    action("mnRotate")->trigger();
    EXPECT_FALSE(rotation->isActive());
    action("mnRotate")->trigger();
    EXPECT_TRUE(rotation->isActive());
}
