/*
 * Checks the floor window's menus against their expected layout, then checks that buttons, labels
 * and menu entries open the right menu, set-up page or dialog. Each menu is turned into text rows
 * by rows(), so that one comparison per menu covers its order, captions, shortcuts, separators and
 * sub-menus. The fixture gives the window w and the helpers menu(), action() and showActive(). It
 * also records wizardPages, prompts and the dialogs CancelNextModal saw, and the tests read all of
 * these after acting on the window.
 */
#include "MainWindowFixture.h"
#include "ModalDialogs.h"

#include "gui/controls/ctlButton.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Every row of a menu as "name|caption|key", "-" for a separator and
// ">name|caption" for a sub-menu.
QStringList rows(const QMenu* m)
{
    // Builds one entry per action, in the order QMenu::actions() returns them, which is the order
    // the menu shows them.
    QStringList out;
    for (QAction* a : m->actions()) {
        // A separator is tested first. A sub-menu row carries the sub-menu's object name and
        // caption but no shortcut, so ">mnSpecialExports|&Special Exports" has two fields, not
        // three.
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << QStringLiteral(">%1|%2").arg(a->menu()->objectName(), a->text());
        else
            out << QStringLiteral("%1|%2|%3").arg(a->objectName(), a->text(), a->shortcut().toString());
    }
    // An empty menu gives an empty list. It would then equal only an empty expected entry.
    return out;
}

// Clicks the child QLabel named "lbl" rather than the ctlButton itself, so the test only passes if
// a click on that label makes the button act.
void click(ctlButton* b) { QTest::mouseClick(b->findChild<QLabel*>(QStringLiteral("lbl")), Qt::LeftButton); }

} // namespace

TEST_F(MainMenusTest, HoldEveryEntryInOrder)
{
    // Each pair names a menu by object name and lists its rows top to bottom. Following Qt's
    // convention, "&" marks the mnemonic letter and "&&" shows a literal ampersand.
    // mnSpecialExports is checked twice: as the last row of mnExportPopup and again on its own.
    const std::vector<std::pair<const char*, QStringList>> expected = {
        {"mnPopup",
         {"mnViewPlayers|&Players|Ctrl+P",
          "mnViewSummary1|Summary Style &1|Ctrl+M",
          "mnViewSummary2|Summary Style &2|Ctrl+N",
          "mnViewBasic|Summary Style &3|Ctrl+O",
          "mnViewSummary4|Summary Style &4|Ctrl+U",
          "mnViewSummary5|Summary Style &5|Ctrl+W",
          "mnViewTables|&Table/Seat Chart|Ctrl+T",
          "mnViewBuyin|&Buyin Info|",
          "mnViewPayouts|P&ayouts|",
          "mnViewAwards|Bounties/A&wards|",
          "mnViewKills|&Kills|",
          "mnViewChipCount|Chip Co&unt|",
          "mnViewRules|&Rules|",
          "mnViewCustomMessage|&Custom Message|",
          "mnViewCustomPicture|Custom P&icture|",
          "mnViewManager|&Manager Report|",
          "-",
          "mnRotate|Rotate (On/Off)|Ctrl+R",
          "mnDisplayOptions|Rotating Scr&eens Options...|",
          "mnToggleScreen|Toggle Screen|F12",
          "-",
          "mnAppearance|Appeara&nce Settings...|",
          "mnFonts|&Fonts && Colors...|",
          "mnSounds|So&unds && Notifications...|",
          "mnShowToolBar|Show Toolbar|",
          "-",
          "mnCalc|Calculator|"}},
        {"mnMorePopup",
         {"mnAward|Award &Bounty or Other Special Award...|Ctrl+B", "mnClearAwards|Clear All Bounties/Spec&ial Awards|",
          "mnManualAdjustPayout|&Manually Adjust Payout/Points...|", "-",
          "mnClearAll|&Clear Buyin, Rebuys, and Addons|", "mnAddPlayers|&Add/Remove Players...|", "-",
          "mnMovePlayer|Assign this Player a &Seat...|", "mnUnassignPlayersSeat|&Unassign this Player's Seat|"}},
        {"mnExportPopup",
         {"mnExportSignInTourney|Create Sign In Sheet for Registrants...|",
          "mnExportSignInLeague|Create Sign In Sheet for Everyone in League...|", "-",
          "mnExportPlayerFinish|&Player Buyin/Finish List...|", "mnExportPlayerAddress|Player &Address/Phone List...|",
          "mnExportZorvaneReport|Z&orvane Report...|", "mnExportSeatChart|Table && Seat C&hart...|",
          ">mnSpecialExports|&Special Exports"}},
        {"mnSpecialExports", {"mnHPYCSV|HPT Format CSV |"}},
        {"mnClockPopup",
         {"mnClockStart|&Start Clock|F1", "mnClockPause|&Pause Clock|F2", "-",
          "mnSkipLevel|S&kip to Next Level/Break|F3", "mnClockReset|&Reset Clock for Current Session/Break|",
          "mnAddMinute|Add &1 Minute to Clock|", "-", "mnHandTimer|&Hand Timer...|F4", "-",
          "mnAdjustClockSettings|&Adjust Session Settings or Change Active Level...\tCtrl+S|"}},
        {"mnTablePopup",
         {"mnAssignSeatsAll|Assign &All Players Seats - Initial Seating|Ctrl+H",
          "mnAssignSeatsNew|Assign &New Players Seats - Late Entrants|", "mnClearSeats|&Clear All Seat Assignments|",
          "-", "mnBalanceTables|&Balance Tables - Balance Tables as Players Go Out|Ctrl+L",
          "mnReduceTables|Manually &Reduce Tables...|", "-", "mnViewTables2|&View Table/Seat Chart|"}},
        {"mnMovePlayerPopup",
         {"mnMovePlayerFromSeatChart|&Move this Player to Another Seat...|",
          "mnUnassignPlayersSeatFromSeatChart|&Unassign this Player's Seat|",
          "mnMovePlayerToSeat|&Assign a Player to this Seat...|", "-", "mnEliminate|&Eliminate|", "mnBuyin|&Rebuy|",
          "mnAddon|&Addon|", "-", "mnAward2|Award &Bounty or Other Special Award...|",
          "mnClearAwards2|Clear All Bounties/Spec&ial Awards|",
          "mnManualAdjustPayout2|&Manually Adjust Payout/Points...|"}},
        {"mnPlayersPopup",
         {"mnAddRemovePlayers|&Add/Remove Players in This Tournament|Ctrl+A",
          "mnGotoPlayerScreen|&Go To Players Screen for Player Elimination or Rebuy|"}},
        {"mnChipCountPopup", {"mnAssignChipCount|&Assign Chip Count...|"}},
    };
    // Streaming the name onto each EXPECT_EQ tags a failure with the menu that differed, so one
    // bad menu doesn't hide the others.
    for (const auto& [name, entries] : expected)
        EXPECT_EQ(rows(menu(name)), entries) << name;
    // Of the two entries probed, only the rotate toggle must be checkable.
    EXPECT_TRUE(action("mnRotate")->isCheckable());
    EXPECT_FALSE(action("mnViewTables2")->isCheckable());
}

TEST_F(MainMenusTest, PopFromTheirButtonsAndLabels)
{
    // The window is shown and made active first, so that the menus it pops can become visible.
    showActive();
    struct {
        const char* button;
        const char* menu;
    } cases[] = {{"btnClock", "mnClockPopup"},
                 {"btnAdd", "mnPlayersPopup"},
                 {"btnTables", "mnTablePopup"},
                 {"btnExport", "mnExportPopup"},
                 {"btnView", "mnPopup"}};
    // Each menu is hidden before the next button is tried, so a menu left open from an earlier
    // case can't satisfy a later check.
    for (const auto& c : cases) {
        auto* b = Control<ctlButton>(w, c.button);
        click(b);
        QMenu* m = menu(c.menu);
        // The popup is polled for up to 2000 ms because it may appear only after the click's event
        // has been handled.
        EXPECT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }, 2000)) << c.button;
        m->hide();
    }
    // The timer label pops the clock menu, the same menu btnClock opens, and this one is checked
    // straight away without waiting.
    QTest::mouseClick(Control(w, "lblTimer"), Qt::LeftButton);
    EXPECT_TRUE(menu("mnClockPopup")->isVisible());
    menu("mnClockPopup")->hide();

    // Manage Tables pops the table menu; the alert goes when the menu closes.
    QWidget* alert = Control(w, "frameAlert");
    // The alert is shown on purpose, so the test can see it vanish only when the table menu closes
    // and not when it opens.
    alert->show();
    QTest::mouseClick(Control(w, "cmdManageTables"), Qt::LeftButton);
    // ASSERT stops the test here, because the alert checks below mean nothing if the menu never
    // popped.
    ASSERT_TRUE(menu("mnTablePopup")->isVisible());
    EXPECT_TRUE(alert->isVisible());
    menu("mnTablePopup")->hide();
    EXPECT_FALSE(alert->isVisible());

    // Short cuts into the set-up and the set-up button
    for (const char* label : {"lblBlindsCap", "lblChipAmount(3)", "lblPayout(0)"})
        QTest::mouseClick(Control(w, label), Qt::LeftButton);
    // The settings button and the clock-settings entry add two more page numbers after the three
    // label clicks.
    click(Control<ctlButton>(w, "btnSettings"));
    action("mnAdjustClockSettings")->trigger();
    // Pages come in click order: lblBlindsCap 3, lblChipAmount(3) 2, lblPayout(0) 4, btnSettings
    // 0, then mnAdjustClockSettings 3.
    EXPECT_EQ(wizardPages, (std::vector<int> {3, 2, 4, 0, 3}));
}

TEST_F(MainMenusTest, ViewSettingsEntriesOpenTheirDialogs)
{
    // The four entries are triggered in order, so the list of opened dialogs must match that
    // order.
    QStringList opened;
    for (const char* name : {"mnDisplayOptions", "mnAppearance", "mnFonts", "mnSounds"}) {
        // The cancel is armed before the trigger, because each dialog is modal and the trigger
        // doesn't return until it closes.
        CancelNextModal(opened);
        action(name)->trigger();
    }
    EXPECT_EQ(opened, QStringList({"frmDisplay", "frmAppearance", "frmFontsAndColors", "frmSounds"}));
    // An empty message list shows that no entry fell back to a message box instead of its dialog.
    EXPECT_TRUE(prompts.messages.isEmpty());
}
