/*
 * Checks the main window's keyboard commands, each sent as key clicks to the shown window, with
 * effects read back from the fixture's counters (screen, wizardPages, playersShown), named
 * actions, controls and the settings file. The tests cover screen switches, the clock keys,
 * set-up, rotation, the award dialog's Escape, the keys coming back after a dialog closes, and
 * Ctrl+P focusing the players grid. Every test first calls showActive so that the clicks reach an
 * active window.
 */
#include "MainWindowFixture.h"

#include "core/store/SettingsFile.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlButton.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/platform/BusyPointer.h"

#include "WindowTestHelpers.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTimer>

TEST_F(MainKeysTest, ActOnceWithTheMenusClosed)
{
    showActive();
    // Rows run in order, so a row that expects the screen already showing proves its key did
    // nothing: Ctrl+Shift+P leaves screen 9 from Ctrl+T.
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        Long screen;
    } views[] = {
        {Qt::Key_M, Qt::ControlModifier, 1},
        {Qt::Key_N, Qt::ControlModifier, 10},
        {Qt::Key_O, Qt::ControlModifier, 8},
        {Qt::Key_U, Qt::ControlModifier, 13},
        {Qt::Key_W, Qt::ControlModifier, 14},
        {Qt::Key_T, Qt::ControlModifier, 9},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, 9}, // not Ctrl alone: nothing
        {Qt::Key_P, Qt::ControlModifier, 0},
        {Qt::Key_F12, Qt::NoModifier, 1},
        {Qt::Key_F12, Qt::ShiftModifier, 2},
        {Qt::Key_F12, Qt::ControlModifier, 2}, // Ctrl alone never reaches a function key
    };
    for (const auto& v : views) {
        QTest::keyClick(w.data(), v.key, v.mods);
        // The failure names the combination, such as "Ctrl+Shift+P".
        EXPECT_EQ(screen(), v.screen) << QKeySequence(QKeyCombination(v.mods, v.key)).toString().toStdString();
    }

    QSignalSpy starts(action("mnClockStart"), &QAction::triggered);
    for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                       Qt::KeyboardModifiers(Qt::AltModifier), Qt::ControlModifier | Qt::ShiftModifier,
                                       Qt::KeyboardModifiers(Qt::ControlModifier)})
        QTest::keyClick(w.data(), Qt::Key_F1, mods);
    // Five presses but four starts: the Ctrl-only F1 must not trigger mnClockStart.
    EXPECT_EQ(starts.count(), 4);
    EXPECT_EQ(Control<ctlButton>(w, "btnClock")->Caption(), QStringLiteral("Clock: Running"));

    // The hourglass is up before Ctrl+S, so busyOverWizard shows whether it was still up while the
    // set-up ran.
    ShowHourglass(); // left up by the home window's Open
    QTest::keyClick(w.data(), Qt::Key_S, Qt::ControlModifier);
    // The set-up opened once, at page 0.
    EXPECT_EQ(wizardPages, std::vector<int> {0});
    EXPECT_FALSE(busyOverWizard);

    auto* grid = Control<FlexGrid>(w, "grid");
    grid->show();
    grid->setFocus();
    // Sent to the grid rather than the window, so Ctrl+A must work while the grid holds focus.
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(playersShown, 1);
}

TEST_F(MainKeysTest, CtrlRTogglesRotationAndKeepsIt)
{
    showActive();
    const QTimer* rotation = Control<QTimer>(w, "tmrDisplay");
    QTest::keyClick(w.data(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(programSettings().gintRotateScreens, 1);
    EXPECT_TRUE(action("mnRotate")->isChecked());
    EXPECT_TRUE(rotation->isActive());
    // Ten seconds between screens while rotating.
    EXPECT_EQ(rotation->interval(), 10000);
    // The choice is written to the settings file as "1" or "0", so it outlasts the session.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Display"), QStringLiteral("RotateScreens"), QString()), QStringLiteral("1"));

    QTest::keyClick(w.data(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(programSettings().gintRotateScreens, 0);
    EXPECT_FALSE(action("mnRotate")->isChecked());
    EXPECT_FALSE(rotation->isActive());
    EXPECT_EQ(ReadIniValue(QStringLiteral("Display"), QStringLiteral("RotateScreens"), QString()), QStringLiteral("0"));
}

TEST_F(MainKeysTest, EscapeClosesTheAwardDialogWhereverItsFocusIs)
{
    OpenTournament& t = openTournament();
    // The awards array starts at 1, so redim(1, 1) holds one award at index 1.
    t.gtypAwards.redim(1, 1);
    t.gtypAwards[1].AwardID = 1;
    t.gtypAwards[1].Description = QStringLiteral("Bounty on Bob");
    t.gtypAwards[1].Payout = 50;
    showActive();
    w->RefreshScreens(true);
    auto* grid = Control<FlexGrid>(w, "grid");
    grid->setRow(1);
    grid->setCol(0);
    ASSERT_EQ(w->FindPlayerIndex(), 1);
    for (const char* focus : {"gridAwards", "cmdOK", "cmdCancel"}) {
        // The window is activated again each round, so that Ctrl+B reaches it after the previous
        // dialog closed.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
        bool closed = false;
        // Runs inside the dialog's own event loop; closed is read after the dialog's exec returns.
        OnNextDialog<frmAwardAward>([&closed, focus](frmAwardAward& d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            QWidget* f = d.findChild<QWidget*>(QString::fromLatin1(focus));
            // The award list takes the keys in its grid.
            if (auto* inner = f->findChild<FlexGrid*>())
                f = inner;
            f->setFocus();
            QTest::keyClick(f, Qt::Key_Escape);
            closed = !d.isVisible();
        });
        QTest::keyClick(w.data(), Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(closed) << focus;
    }
    // After all three Escapes the award is still unassigned, so Escape never accepted the dialog.
    EXPECT_EQ(t.gtypAwards[1].AwardedToPlayerID, 0);
}

TEST_F(MainKeysTest, TheKeysActAgainWhenADialogOfTheWindowCloses)
{
    // Nothing gives the keyboard back to the window but the window itself
    // where no window manager runs.
    showActive();
    const auto clock = [this] { return Control<ctlButton>(w, "btnClock")->Caption(); };
    QTest::keyClick(w.data(), Qt::Key_F1);
    ASSERT_EQ(clock(), QStringLiteral("Clock: Running"));
    for (const char* entry : {"mnSounds", "mnAppearance", "mnFonts", "mnDisplayOptions", "mnHandTimer"}) {
        for (const char* button : {"cmdCancel", "cmdOK", "cmdClose"}) {
            QWidget* dialog = nullptr;
            // A zero-delay timer fires inside the modal loop that trigger starts; the named button
            // is clicked if the dialog has one, otherwise the dialog is closed.
            QTimer::singleShot(0, [&dialog, button] {
                dialog = QApplication::activeModalWidget();
                if (auto* b = dialog ? dialog->findChild<QAbstractButton*>(QString::fromLatin1(button)) : nullptr)
                    b->click();
                else if (dialog)
                    dialog->close();
            });
            action(entry)->trigger();
            // A null dialog means the entry opened no modal window.
            ASSERT_NE(dialog, nullptr) << entry;
            // F2 then F1 show that both clock keys reach the window again after the dialog closed.
            QTest::keyClick(w.data(), Qt::Key_F2);
            EXPECT_EQ(clock(), QStringLiteral("Clock: Not Running")) << entry << ' ' << button;
            QTest::keyClick(w.data(), Qt::Key_F1);
            EXPECT_EQ(clock(), QStringLiteral("Clock: Running")) << entry << ' ' << button;
        }
    }
}

// Ctrl+P puts the keys on the players grid at its selected row, also when
// the players show already and the director had tabbed to the command row:
// his next Down moves the grid, not along the row.
TEST_F(MainKeysTest, CtrlPPutsTheKeysOnThePlayersGridAtItsRow)
{
    showActive();
    w->RefreshScreens(true);
    auto* grid = Control<FlexGrid>(w, "grid");
    // Sent to the window handle, as a real key press would arrive.
    QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    ASSERT_EQ(grid->Row(), 1);
    // Focus leaves the grid for the command row before the second Ctrl+P.
    ASSERT_TRUE(TabTo(Control(w, "btnAdd")));

    QTest::keyClick(w->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->Row(), 1);
    QTest::keyClick(w->windowHandle(), Qt::Key_Down);
    // Down moved row 1 to row 2, so the grid holds the keys.
    EXPECT_EQ(grid->Row(), 2);
}
