/*
 * Drives the tournament window through its fixture: find in the players grid, chip-count entry and
 * storage, the seat-chart popup, the tutorial and toolbar, saving on exit, the add-players prompt,
 * export file names and control names. Most tests change the open tournament through
 * openTournament() and then call RefreshScreens(true), so the grids rebuild from that data before
 * clicks are simulated. Answers from the fixture stand in for the window's dialogs and record what
 * they were shown, in searchText, chipCount, playersShown and homeShown. The last test builds a
 * separate frmMain so that its real dialogs open instead. Settings written by the window are read
 * back with ReadIniValue, and the database through db.
 */
#include "MainWindowFixture.h"
#include "frmMainTestAccess.h"

#include "core/store/SettingsFile.h"
#include "gui/controls/FlexGrid.h"
#include "gui/floor/frmChipCount.h"
#include "gui/shared/frmExport.h"
#include "gui/shared/frmPlayers.h"
#include "gui/shared/frmSearch.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// Takes the column count from the first row, the heading, so callers must pass at least one row.
// Cells are written row by row through setTextMatrix.
void fill(FlexGrid* g, const std::vector<QStringList>& rows)
{
    g->setRows(long(rows.size()));
    g->setCols(long(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setTextMatrix(long(r), c, rows[r][c]);
}

} // namespace

TEST_F(MainWindowTest, FindSelectsTheLastMatchingRow)
{
    // The grid gets a heading row and three players. "Bob" and "bobby" both hold the text searched
    // for later.
    auto* g = Control<FlexGrid>(w, "grid");
    auto* find = Control<QPushButton>(w, "cmdFind");
    fill(g, {{"Player", "Seat"}, {"Anna", "1-1"}, {"Bob", "1-2"}, {"bobby", "2-1"}});
    g->setRow(1);
    // An empty search leaves the current row alone and says nothing.
    searchText = QString();
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(g->Row(), 1);

    searchText = QStringLiteral("Zed");
    QTest::mouseClick(find, Qt::LeftButton);
    // A search with no hit raises exactly one message and is expected not to move the row.
    EXPECT_EQ(prompts.messages, QStringList {QStringLiteral("No match found")});

    searchText = QStringLiteral("BOB");
    QTest::mouseClick(find, Qt::LeftButton);
    // "BOB" matches rows 2 and 3 ignoring case, and the later one, "bobby", must be chosen, in
    // column 0.
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 0);
    // The selection-guard flag must be back to false once find has set the selection.
    EXPECT_FALSE(parts(w).mbSettingGridSelection);
}

TEST_F(MainWindowTest, ChipCountIsNumericAndSavedForTheRowsPlayer)
{
    // A stand-alone chip-count dialog is focused so that typed keys and Return reach its text box.
    frmChipCount box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.txtChipCount->setFocus();
    // A refused count is selected again, so that the next one replaces it;
    // OK by click and by Enter.
    const struct {
        const char* typed;
        const char* message;
        bool click;
    } refused[] = {
        {"lots", "Must be numeric.", true},
        {"-2500", "Chip count cannot be negative.", false},
        {"1e39", "Chip count is too large.", false},
        {"-1e39", "Chip count is too large.", true},
        {"99999999999", "Chip count is too large.", false}, // a Single would keep 100,000,000,000
        {"16777217", "Chip count is too large.", true}, // kept as 16,777,216
    };
    for (const auto& c : refused) {
        // No clearing between cases: each refused text is left selected, so these keys replace it.
        QTest::keyClicks(box.txtChipCount, QString::fromLatin1(c.typed));
        if (c.click)
            QTest::mouseClick(box.cmdOK, Qt::LeftButton);
        else
            QTest::keyClick(box.txtChipCount, Qt::Key_Return);
        // value() on the last index gives an empty string rather than failing when no message was
        // recorded, so a missing message shows up as a plain mismatch.
        EXPECT_EQ(prompts.messages.value(prompts.messages.size() - 1), QString::fromLatin1(c.message));
        EXPECT_TRUE(box.txtChipCount->hasFocus()) << c.typed;
        // The whole refused text must be selected again, so the next case's keyClicks overwrite it
        // completely.
        EXPECT_EQ(box.txtChipCount->selectedText(), QString::fromLatin1(c.typed));
        EXPECT_FALSE(box.mbOKed);
    }
    // The winner's stack in a field of 200 at 50,000, which a Single keeps.
    QTest::keyClicks(box.txtChipCount, QStringLiteral("10000000"));
    QTest::keyClick(box.txtChipCount, Qt::Key_Return);
    // Return on an accepted count sets mbOKed, which every refused case above left false.
    EXPECT_TRUE(box.mbOKed);

    OpenTournament& t = openTournament();
    w->RefreshScreens(true);
    auto* counts = Control<FlexGrid>(w, "gridChipCount");
    // Row 2 of the chip-count grid must hold Bob before the menu entry is tried on it.
    ASSERT_EQ(counts->TextMatrix(2, 0), QStringLiteral("Bob"));
    counts->setRow(0); // the heading, a row without a player
    // Messages from the refused counts are cleared, so the check below sees only this entry's
    // message.
    prompts.messages.clear();
    action("mnAssignChipCount")->trigger();
    EXPECT_EQ(prompts.messages, QStringList {QStringLiteral("No player selected.")});

    counts->setRow(2);
    // The stored count has seven digits, which is where a short float format would switch to
    // exponent form.
    t.gtypPlayers[2].ChipCount = 1234567;
    // Per the checks below, chipCount is the count the entry gets back and chipCountShown the text
    // it offered.
    chipCount = QStringLiteral("3400");
    action("mnAssignChipCount")->trigger();
    // Every digit, never "1.23457e+06", which OK would store as 1,234,570.
    EXPECT_EQ(chipCountShown, QStringLiteral("1234567"));
    EXPECT_EQ(t.gtypPlayers[2].ChipCount, 3400.0f);
    // The database row is checked too, so the new count has to be written out, not only kept in
    // memory.
    EXPECT_EQ(stored(2, "ChipCount").toDouble(), 3400.0);
}

TEST_F(MainWindowTest, SeatMenuOffersFollowTheSeatedPlayer)
{
    OpenTournament& t = openTournament();
    // Rebuys and add-ons are both allowed at first. Each case then sets the rebuy flag again,
    // before its click.
    t.gintAllowRebuys = 1;
    t.gintAllowAddons = 1;
    t.gintBlindsLevel = 1;
    // With three seats per table and two players seated at table 1, seat 3 shows "(Open)".
    t.gintPlayersPerTable = 3;
    for (Integer seat = 1; seat <= 2; ++seat) {
        t.gtypPlayers[seat].Table = 1;
        t.gtypPlayers[seat].Seat = seat;
    }
    w->RefreshScreens(true);
    const FlexGrid* g = seatChart();
    ASSERT_EQ(g->TextMatrix(0, 0), QStringLiteral("Table 1"));
    ASSERT_EQ(g->TextMatrix(1, 1), QStringLiteral("Anna"));
    ASSERT_EQ(g->TextMatrix(2, 1), QStringLiteral("Bob"));
    ASSERT_EQ(g->TextMatrix(3, 1), QStringLiteral("(Open)"));
    // Only Anna has a buy-in, so her seat offers "Rebuy" and Bob's offers "Buyin". Add-on is
    // enabled only for a seated player who has bought in.
    t.gtypPlayers[1].TotalBuyin = 20; // Anna bought in; Bob has not
    QAction* buyin = action("mnBuyin");
    QAction* addon = action("mnAddon");
    // A greyed entry reads as the player buttons would for the seat, never
    // what the seat before left on it.
    struct {
        long row, col;
        bool rebuysOpen;
        bool pops;
        const char* buyinText;
        bool buyinOn, addonOn;
    } cases[] = {
        {1, 1, true, true, "Rebuy", true, true},    {2, 1, true, true, "Buyin", true, false},
        {1, 1, false, true, "Rebuy", false, true},  {2, 1, false, true, "Buyin", true, false},
        {3, 1, true, true, "Rebuy", false, false}, // "(Open)": nobody to buy for
        {3, 0, true, false, "Rebuy", false, false}, // the seat's number, not a name column
        {1, 2, true, false, "Rebuy", false, false}, // empty cell
    };
    for (const auto& c : cases) {
        // The rebuy flag is set before the click, because the menu reads it when it is built for
        // the clicked cell.
        t.gintAllowRebuys = c.rebuysOpen ? 1 : 0;
        clickChart({c.row, c.col});
        QMenu* m = menu("mnMovePlayerPopup");
        // Only a cell that holds a seated player's name pops the menu. The seat-number column, an
        // open seat and an empty cell don't.
        EXPECT_EQ(m->isVisible(), c.pops) << c.row << "," << c.col;
        m->hide();
        // Entries are checked even when the menu didn't pop, so the text and state left from the
        // previous case would show up as a failure.
        EXPECT_EQ(buyin->text(), QString::fromLatin1(c.buyinText)) << c.row << "," << c.col;
        EXPECT_EQ(buyin->isEnabled(), c.buyinOn) << c.row << "," << c.col;
        EXPECT_EQ(addon->isEnabled(), c.addonOn) << c.row << "," << c.col;
    }
}

TEST_F(MainWindowTest, TutorialShowsOnceAndCanBeTurnedOff)
{
    // Both the setting and the window flag are set, so the tutorial shows on the next activation.
    programSettings().gintTutorial = 1;
    w->show();
    w->bShowTutorial = true;
    w->Form_Activate();
    const QWidget* tutorial = Control(w, "frameTutorial");
    auto* noMore = Control<QCheckBox>(w, "chkNoMore");
    auto* hide = Control<QPushButton>(w, "cmdHideTutorial");
    // isVisibleTo is used rather than isVisible, so the check depends on the frame's own state and
    // not on the window being on screen.
    EXPECT_TRUE(tutorial->isVisibleTo(w.data()));
    // Nothing lies over it, the floating toolbar in its first place included.
    for (QWidget* control : {static_cast<QWidget*>(noMore), static_cast<QWidget*>(hide)})
        EXPECT_EQ(w->childAt(control->mapTo(w.data(), control->rect().center())), control)
            << control->objectName().toStdString();
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_FALSE(tutorial->isVisibleTo(w.data()));
    w->Form_Activate();
    // A second activation without bShowTutorial set again must not bring the tutorial back.
    EXPECT_FALSE(tutorial->isVisibleTo(w.data()));
    // Hiding without "no more" must leave the setting unwritten, so the default "unset" comes
    // back.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Display"), QStringLiteral("Tutorial"), QStringLiteral("unset")),
              QStringLiteral("unset"));

    w->bShowTutorial = true;
    w->Form_Activate();
    // With "no more" ticked, hiding clears gintTutorial and writes 0. After that, even a fresh
    // bShowTutorial doesn't show the tutorial.
    QTest::mouseClick(noMore, Qt::LeftButton);
    ASSERT_TRUE(noMore->isChecked());
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_EQ(programSettings().gintTutorial, 0);
    EXPECT_EQ(ReadIniValue(QStringLiteral("Display"), QStringLiteral("Tutorial"), QString()), QStringLiteral("0"));
    w->bShowTutorial = true;
    w->Form_Activate();
    EXPECT_FALSE(tutorial->isVisibleTo(w.data()));
}

TEST_F(MainWindowTest, ToolbarHiddenStaysHidden)
{
    w->Form_Activate();
    QWidget* toolbar = Control(w, "picToolbar");
    EXPECT_TRUE(toolbar->isVisibleTo(w.data()));
    QTest::mouseClick(Control<QToolButton>(w, "cmdHideToolbar"), Qt::LeftButton);
    EXPECT_FALSE(toolbar->isVisibleTo(w.data()));
    // Hiding writes ShowToolbar=0 under Defaults at once.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("ShowToolbar"), QString()), QStringLiteral("0"));

    // The next show of the window reads it.
    w->mbActivated = false;
    toolbar->show();
    w->Form_Activate();
    EXPECT_FALSE(toolbar->isVisibleTo(w.data()));
    action("mnShowToolBar")->trigger();
    EXPECT_TRUE(toolbar->isVisibleTo(w.data()));
    // The menu entry shows the toolbar again and writes 1.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("ShowToolbar"), QString()), QStringLiteral("1"));

    // A drag moves it and keeps the place in twips.
    const QPoint start = toolbar->pos();
    QTest::mousePress(toolbar, Qt::LeftButton, {}, QPoint(3, 3));
    // The move is sent as an event with the left button held in its buttons state, as during a
    // real drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(13, 8), toolbar->mapToGlobal(QPointF(13, 8)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(toolbar, &move);
    QTest::mouseRelease(toolbar, Qt::LeftButton, {}, QPoint(13, 8));
    // Pressing at (3,3) and releasing at (13,8) moves the toolbar by (10,5).
    EXPECT_EQ(toolbar->pos(), start + QPoint(10, 5));
    // The left edge is stored in twips at 15 per pixel. For example, a start x of 100 gives (100 +
    // 10) * 15 = 1650.
    EXPECT_EQ(ReadIniValue(QStringLiteral("Defaults"), QStringLiteral("ToolBarLeft"), QString()),
              QString::number((start.x() + 10) * 15));
}

TEST_F(MainWindowTest, ExitSavesFirstAndAFailedSaveKeepsTheWindow)
{
    w->show();
    openTournament().glngMinutesPerSession = 25;
    // A Database that was never opened becomes the program database, so the save on exit fails.
    Database closed;
    setProgramDatabase(&closed);
    // A failed save returns false, raises one message, keeps the window and doesn't show home.
    EXPECT_FALSE(w->btnClose_Click());
    EXPECT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(homeShown, 0);
    // Closing the window through close() is refused in the same way.
    w->close(); // the close box too
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(homeShown, 0);

    setProgramDatabase(&db);
    // With the working database back, close succeeds and home shows exactly once.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(homeShown, 1);
    // The session length changed before closing must be the stored value, so the save ran before
    // the window went away.
    EXPECT_EQ(
        db.query(QStringLiteral("SELECT MinutesPerSession FROM tblTournament WHERE TournamentID = ?"), {tournament})
            .value(QStringLiteral("MinutesPerSession"))
            .toInt(),
        25);
    // The window pointer empties within 2000 ms, so the closed window is deleted, not just hidden.
    EXPECT_TRUE(QTest::qWaitFor([this] { return w.isNull(); }, 2000));
}

TEST_F(MainWindowTest, AddPlayersRefreshesAndShowsThePlayersWhenRotating)
{
    // With screens rotating, the window starts on view 3 and is asked to add players on
    // activation.
    programSettings().gintRotateScreens = 1;
    w->SwitchView(3);
    w->bAskToAddPlayers = true;
    w->Form_Activate();
    EXPECT_EQ(playersShown, 1);
    // The first activation shows the players dialog once and switches back to screen 0.
    EXPECT_EQ(screen(), 0);
    w->Form_Activate();
    // A second activation doesn't ask again, so the request is used only once.
    EXPECT_EQ(playersShown, 1);
    QTest::mouseClick(Control<QToolButton>(w, "cmdAddRemovePlayers"), Qt::LeftButton);
    // The toolbar's add/remove button shows the players dialog on demand every time.
    EXPECT_EQ(playersShown, 2);
}

TEST_F(MainWindowTest, ExportsProposeTheirNamesInTheDataFolder)
{
    // The file names expected below are built from this tournament name.
    openTournament().gstrTournamentName = QStringLiteral("Week 1");
    const struct {
        const char* entry;
        const char* proposed;
    } cases[] = {
        {"mnExportSignInTourney", "Player Sign In Sheet  Tuesday Week 1.csv"},
        {"mnExportSignInLeague", "Player Sign In Sheet  Tuesday Week 1.csv"},
        {"mnExportPlayerFinish", "Week 1.csv"},
        {"mnExportPlayerAddress", "Player List Tuesday Week 1.csv"},
        {"mnExportZorvaneReport", "Week 1 Manager Report.txt"},
        {"mnExportSeatChart", "Week 1 Seat Chart.csv"},
        {"mnHPYCSV", "Week 1.csv"},
    };
    for (const auto& c : cases) {
        QString proposed;
        // The zero-delay timer is queued before the trigger, so it runs inside the export dialog's
        // modal loop. It reads the proposed file and cancels.
        QTimer::singleShot(0, [&proposed] {
            auto* dialog = qobject_cast<frmExport*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            proposed = dialog->txtFile->text();
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        action(c.entry)->trigger();
        // path() puts each name in the data folder. Both sign-in entries propose the same file.
        EXPECT_EQ(proposed, path(QString::fromUtf8(c.proposed))) << c.entry;
    }

    Control<QTextEdit>(w, "txtManagerReport")->setPlainText(QStringLiteral("Report line"));
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<frmExport*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // This time OK is clicked, so the manager report is written to the proposed file.
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    });
    action("mnExportZorvaneReport")->trigger();
    QFile written(path(QStringLiteral("Week 1 Manager Report.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The file holds exactly the report text, with nothing added, and "Complete." is the last
    // message.
    EXPECT_EQ(written.readAll(), QByteArray("Report line"));
    EXPECT_EQ(prompts.messages.last(), QStringLiteral("Complete."));
}

TEST_F(MainWindowTest, EveryControlCarriesItsName)
{
    QStringList names {"frameCommands",
                       "btnClock",
                       "btnAdd",
                       "btnTables",
                       "btnSettings",
                       "btnClose",
                       "btnExport",
                       "btnHelp",
                       "btnView",
                       "picToolbar",
                       "cmdStartClock",
                       "cmdPauseClock",
                       "cmdAddRemovePlayers",
                       "cmdToggleScreen",
                       "cmdTournamentSetup",
                       "cmdHideToolbar",
                       "cmdViewPlayerScreen",
                       "cmdHandTimer",
                       "frameButtons",
                       "cmdFind",
                       "cmdEliminate",
                       "cmdBuyin",
                       "cmdHideBuyin",
                       "cmdAddon",
                       "cmdMore",
                       "frameAlert",
                       "lblTableMessage",
                       "cmdHideAlert",
                       "cmdManageTables",
                       "frameTutorial",
                       "chkNoMore",
                       "cmdHideTutorial",
                       "frameReminder",
                       "lblReminder",
                       "cmdOK",
                       "lblTimer",
                       "lblTimerCap",
                       "lblBlinds",
                       "lblBlindsCap",
                       "lblLevel",
                       "lblChipValuesCap",
                       "lblPayoutCap",
                       "grid",
                       "gridTables",
                       "gridChipCount",
                       "gridPayouts",
                       "gridAwards",
                       "gridKills",
                       "frameAll",
                       "frameSummary",
                       "frameSummary2",
                       "frameBuyin",
                       "txtManagerReport",
                       "rtbRules",
                       "rtbCustomMessage",
                       "imgCustomPicture",
                       "picFinished",
                       "lblFinished"};
    for (int i = 0; i < 15; ++i)
        names << QStringLiteral("lblClassicItem(%1)").arg(i);
    for (int i = 0; i < 10; ++i)
        names << QStringLiteral("lblChipAmount(%1)").arg(i);
    for (int i = 0; i < 5; ++i)
        names << QStringLiteral("lblPlace(%1)").arg(i) << QStringLiteral("lblPayout(%1)").arg(i);
    // Each name must match exactly one widget, so a missing control and a duplicate name both
    // fail. The indexed names add 15 classic items, 10 chip amounts and 5 pairs of place and
    // payout labels.
    for (const QString& name : names)
        EXPECT_EQ(w->findChildren<QWidget*>(name).size(), 1) << name.toStdString();
    // Three tooltips are compared word for word.
    EXPECT_EQ(Control(w, "btnSettings")->toolTip(), QStringLiteral("Tournament Setup (Ctrl S)"));
    EXPECT_EQ(Control(w, "picToolbar")->toolTip(), QStringLiteral("Drab to Move Toolbar"));
    EXPECT_EQ(Control(w, "lblPayoutCap")->toolTip(), QStringLiteral("Click to view all payouts..."));
}

TEST_F(MainWindowTest, FindAndAddPlayersOpenTheirDialogs)
{
    frmMain plain; // the window's own dialogs, not the recorded ones
    // Form_Load runs before any control is looked up on the plain window.
    plain.Form_Load();
    auto* grid = Control<FlexGrid>(&plain, "grid");
    // Only Bob, on row 2, contains "bo", so the search must land there.
    fill(grid, {{"Player", "Seat"}, {"Anna", ""}, {"Bob", ""}});
    // Armed before the click, because the search dialog is modal. It types "bo" and presses OK.
    QTimer::singleShot(0, [] {
        auto* search = qobject_cast<frmSearch*>(QApplication::activeModalWidget());
        ASSERT_NE(search, nullptr);
        search->txtSearch->setText(QStringLiteral("bo"));
        QTest::mouseClick(search->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(Control<QPushButton>(&plain, "cmdFind"), Qt::LeftButton);
    EXPECT_EQ(grid->Row(), 2);

    bool players = false;
    QTimer::singleShot(0, [&players] {
        auto* dialog = qobject_cast<frmPlayers*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The dialog must open for the tournament's players, not in manage-only mode.
        players = !dialog->bManageOnly;
        QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    });
    Control<QAction>(&plain, "mnAddRemovePlayers")->trigger();
    EXPECT_TRUE(players);
    // Recorded messages are joined with "|" so a failure shows every one of them.
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(QLatin1Char('|')).toStdString();
}
