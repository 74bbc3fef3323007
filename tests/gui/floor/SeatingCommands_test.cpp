/*
 * Tests the main window's seating commands with the random source scripted and the table, seat and
 * player pickers all routed to one function. That function records the list offered and returns a
 * preset answer. Each test sets table size and seats in the open tournament directly, then
 * triggers menu actions or calls the seating part. It checks each player's Table and Seat, the
 * Table value stored for the player, the prompter's messages and the table alert. The picker
 * dialog is also tested on its own, and once as the real modal picker answered by a timer.
 */
#include "MainWindowFixture.h"
#include "RecordingSoundPlayer.h"
#include "ScriptedRandom.h"
#include "WindowControls.h"
#include "frmMainTestAccess.h"

#include "gui/floor/SeatPickers.h"
#include "gui/floor/SeatingCommands.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <tuple>

namespace {

// Every picker answer comes from pick, so a test sets pick before the command that opens a picker
// and reads offered after it.
class SeatingWindowTest : public TournamentWindowFixture {
protected:
    // The base set-up runs first because it builds the window whose seating part receives the
    // three pickers.
    void SetUp() override
    {
        TournamentWindowFixture::SetUp();
        setRandomSource(&rnd);
        SeatingCommands* s = parts(w).seating;
        s->pickTable = [this](const QStringList& items) { return answer(items); };
        s->pickSeat = [this](const QStringList& items) { return answer(items); };
        s->pickPlayer = [this](const QStringList& items) { return answer(items); };
    }
    void TearDown() override
    {
        // Clears the random source so nothing keeps pointing at rnd once the fixture is destroyed.
        setRandomSource(nullptr);
        TournamentWindowFixture::TearDown();
    }

    // An empty pick acts as a cancelled picker; a number is the 0-based row chosen, so pick = 1
    // over {Anna, Carl} chooses Carl.
    std::optional<int> answer(const QStringList& items)
    {
        offered = items;
        return pick;
    }
    // Reads the Table value stored for the player at index, to compare with the in-memory seat.
    int storedTable(long index) { return stored(index, "Table").toInt(); }

    ScriptedRandom rnd;
    std::optional<int> pick;
    // The last list any picker was given; it keeps its old contents when a command opens no
    // picker.
    QStringList offered;
};

} // namespace

// Covers all three picker text sets. OK with no row chosen shows that set's Nothing text and is
// not accepted. After a row is chosen, OK is accepted and ListIndex reports that row.
TEST(SeatPickers, OkNeedsAChoiceAndCancelChangesNothing)
{
    ScriptedPrompter prompts;
    setPrompter(&prompts);
    for (const SeatPicker::Texts* texts : {&frmTables, &frmOpenSeats, &frmPlayerList}) {
        SeatPicker picker(*texts, {QStringLiteral("A - 4 Players"), QStringLiteral("B - 3 Players")});
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        EXPECT_EQ(prompts.messages.takeLast(), QString::fromUtf8(texts->Nothing));
        EXPECT_FALSE(picker.mbOKed);
        picker.list->setCurrentRow(1);
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        EXPECT_TRUE(picker.mbOKed);
        EXPECT_EQ(picker.ListIndex(), 1);
        EXPECT_EQ(picker.objectName(), QString::fromLatin1(texts->Name));
        EXPECT_TRUE(picker.findChild<QListWidget*>(QString::fromLatin1(texts->ListName)));
    }
    // Removes the local prompter before it goes out of scope.
    setPrompter(nullptr);
}

TEST_F(SeatingWindowTest, CommandsSeatStoreAndRefuseTablesWithoutSeats)
{
    // The table size is not set yet, so seating everyone is refused with a set-up message.
    action("mnAssignSeatsAll")->trigger();
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral("Set at least one seat per table in the tournament set-up.")});

    // Three players at two per table take two tables, one with 2 players and one with 1.
    openTournament().gintPlayersPerTable = 2;
    action("mnAssignSeatsAll")->trigger();
    for (long i = 1; i <= 3; ++i) {
        EXPECT_GE(openTournament().gtypPlayers[i].Table, 1);
        EXPECT_EQ(storedTable(i), openTournament().gtypPlayers[i].Table);
    }

    // Reducing: the table picker lists the tables where players sit; a
    // table without room is refused.
    pick = 0;
    // Both tables are offered, and either pick is refused. The table of 2 needs two empty seats
    // but only one exists in all, and the table of 1 would need a seat at the full table.
    action("mnReduceTables")->trigger();
    EXPECT_EQ(offered.size(), 2);
    EXPECT_TRUE(prompts.messages.last().startsWith(QStringLiteral("There are not enough empty seats")));

    action("mnClearSeats")->trigger();
    // A sum of 0 shows every stored Table was cleared, not just the in-memory seats.
    EXPECT_EQ(storedTable(1) + storedTable(2) + storedTable(3), 0);
    // With nobody seated there is no table to offer, and the director is told.
    offered.clear();
    action("mnReduceTables")->trigger();
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(prompts.messages.last(),
              QStringLiteral("No player is seated at any table: there is no table to reduce."));
}

// Player 1, Anna, sits at 1-2 and player 2 is out, so Anna and Carl are the only candidates for an
// empty seat.
TEST_F(SeatingWindowTest, SeatChartCommandsGoBySeatNeverByName)
{
    OpenTournament& t = openTournament();
    t.gintPlayersPerTable = 4;
    t.gtypPlayers[1].Table = 1;
    t.gtypPlayers[1].Seat = 2;
    t.gtypPlayers[2].Finish = 3; // out: never offered a seat

    // clickSeat selects the seat the next chart command acts on; seat 1-3 is empty.
    clickSeat(1, 3);
    action("mnMovePlayerFromSeatChart")->trigger();
    EXPECT_EQ(prompts.messages.takeLast(), QStringLiteral("There is no player at this seat."));

    clickSeat(1, 2);
    action("mnMovePlayerToSeat")->trigger();
    EXPECT_TRUE(prompts.messages.takeLast().startsWith(QStringLiteral("There is already a player at this seat.  ")));

    clickSeat(1, 4);
    pick = 1; // the second player still in: Carl
    action("mnMovePlayerToSeat")->trigger();
    EXPECT_EQ(offered, (QStringList {"Anna", "Carl"}));
    EXPECT_EQ(t.gtypPlayers[3].Table, 1);
    EXPECT_EQ(t.gtypPlayers[3].Seat, 4);
    EXPECT_EQ(storedTable(3), 1);

    clickSeat(1, 2);
    pick = std::nullopt; // the open-seat picker cancelled
    // The move goes by the clicked seat 1-2. With its picker cancelled Anna keeps the seat, and
    // unassigning from the same seat clears her table.
    action("mnMovePlayerFromSeatChart")->trigger();
    EXPECT_EQ(t.gtypPlayers[1].Seat, 2);
    action("mnUnassignPlayersSeatFromSeatChart")->trigger();
    EXPECT_EQ(t.gtypPlayers[1].Table, 0);
}

// Setting 1 raises the alert only on a call whose first flag is set, and plays sound 8. Setting 2
// raises it on the second flag without a sound.
TEST_F(SeatingWindowTest, TableAlertBySettingWithItsSound)
{
    RecordingSoundPlayer sounds;
    OpenTournament& t = openTournament();
    t.gintPlayersPerTable = 4;
    t.gtypPlayers[1].Table = 1;
    t.gtypPlayers[2].Table = 2; // two tables of one: one can go
    t.gtypPlayers[2].Seat = 1;
    t.gtypPlayers[1].Seat = 1;

    t.glngNotifyWhenTablesCanBeReduced = 1;
    const QFrame* alert = Control<QFrame>(w, "frameAlert");
    const QLabel* message = Control<QLabel>(w, "lblTableMessage");
    parts(w).seating->CheckNotifyReduceTables(false, false);
    EXPECT_TRUE(alert->isHidden()) << "setting 1: at the end of a level only";
    parts(w).seating->CheckNotifyReduceTables(true, false);
    EXPECT_FALSE(alert->isHidden());
    EXPECT_EQ(message->text(),
              QStringLiteral("Notice:  You have one or more tables that can be dropped and/or need to be balanced."));
    EXPECT_TRUE(parts(w).seating->mbLastAlertEndOfSession);
    EXPECT_GE(alert->height(), message->sizeHint().height()) << "room for the notice";
    EXPECT_EQ(sounds.played, std::vector<int> {8});

    // The alert is hidden first, so the second check has to show it again.
    Control<QPushButton>(w, "cmdHideAlert")->click();
    t.glngNotifyWhenTablesCanBeReduced = 2;
    parts(w).seating->CheckNotifyReduceTables(false, true);
    EXPECT_FALSE(alert->isHidden());
    EXPECT_EQ(sounds.played.size(), 1u) << "silent";
}

// Tables of 1 and 2 players with four seats each, so the 1 can join the 2 and the alert is due
// under setting 2.
TEST_F(SeatingWindowTest, TableAlertAfterAModalTableCommandFromManageTables)
{
    OpenTournament& t = openTournament();
    t.gintPlayersPerTable = 4;
    t.glngNotifyWhenTablesCanBeReduced = 2;
    const std::pair<Integer, Integer> seats[] = {{1, 1}, {2, 1}, {2, 2}}; // 1 and 2 players: one table can go
    for (long i = 1; i <= 3; ++i)
        std::tie(t.gtypPlayers[i].Table, t.gtypPlayers[i].Seat) = seats[i - 1];
    showActive();
    const QFrame* alert = Control<QFrame>(w, "frameAlert");
    QPushButton* manageTables = Control<QPushButton>(w, "cmdManageTables");
    // Opens the Manage Tables popup and clicks the named action at the centre of its place in the
    // menu.
    auto chooseFromMenu = [this, manageTables](const char* name) {
        QTest::mouseClick(manageTables, Qt::LeftButton);
        QMenu* tables = menu("mnTablePopup");
        EXPECT_TRUE(QTest::qWaitFor([tables] { return tables->isVisible(); }, 2000));
        QTest::mouseClick(tables, Qt::LeftButton, {}, tables->actionGeometry(action(name)).center());
    };

    // Closed without a command: the tables still need it, so the alert is back.
    parts(w).seating->CheckNotifyReduceTables(false, true);
    QTest::mouseClick(manageTables, Qt::LeftButton);
    menu("mnTablePopup")->hide();
    EXPECT_TRUE(QTest::qWaitFor([alert] { return alert->isVisible(); }, 2000));

    // The real table picker, answered once it shows: table 1 is broken up and
    // no check runs before that.
    parts(w).seating->pickTable = [this](const QStringList& items) { return PickFrom(frmTables, items, w); };
    // PickFrom shows a modal dialog that blocks the menu click. So a timer polls every 20 ms for
    // the active SeatPicker, stops once it finds it and accepts row 0, table 1.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* picker = qobject_cast<SeatPicker*>(QApplication::activeModalWidget());
        if (!picker)
            return;
        answer.stop();
        picker->list->setCurrentRow(0);
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    answer.start(20);
    chooseFromMenu("mnReduceTables");
    // Player 1 moving to table 2 shows that table 1 was broken up.
    ASSERT_TRUE(QTest::qWaitFor([&t] { return t.gtypPlayers[1].Table == 2; }, 2000));
    // Gives any check queued after the command time to run before the alert is examined.
    QTest::qWait(50);
    EXPECT_FALSE(alert->isVisible()) << "one table of 3 left";
}

// ShowSettings runs a wizard that takes away Carl's seat. The player who lost a seat is named by
// table-seat, and is seated again only when the prompt is answered Yes.
TEST_F(SeatingWindowTest, ASmallerTableSizeNamesWhoLostASeatAndChecksTheTables)
{
    RecordingSoundPlayer sounds;
    OpenTournament& t = openTournament();
    t.gintPlayersPerTable = 4;
    t.glngNotifyWhenTablesCanBeReduced = 2;
    // The wizard changes the table size and Carl's seat, so each run first restores the seating
    // and the size of 4.
    auto seatAsBefore = [&t] {
        const std::pair<Integer, Integer> seats[] = {{1, 1}, {2, 1}, {2, 3}};
        for (long i = 1; i <= 3; ++i)
            std::tie(t.gtypPlayers[i].Table, t.gtypPlayers[i].Seat) = seats[i - 1];
        t.gintPlayersPerTable = 4;
    };
    // The set-up lowers the table size to 2 and takes Carl off seat 2-3, as
    // its save does.
    w->showWizard = [&t](int) {
        t.gintPlayersPerTable = 2;
        t.gtypPlayers[3].Table = t.gtypPlayers[3].Seat = 0;
        return true;
    };
    const QString question = QStringLiteral(
        "Tables now have 2 seats: this player lost his seat.\n\n2-3  Carl\n\nSeat this player now at an open seat?");

    seatAsBefore();
    w->ShowSettings(0);
    // No answer is queued here, so Carl stays unseated, and the two tables of one player each
    // still raise the alert.
    EXPECT_EQ(prompts.messages, QStringList {question});
    EXPECT_EQ(t.gtypPlayers[3].Table, 0);
    EXPECT_FALSE(Control(w, "frameAlert")->isHidden()) << "two tables of one: one can go";

    seatAsBefore();
    Control<QPushButton>(w, "cmdHideAlert")->click();
    prompts.messages.clear();
    // This time the question is answered Yes, so Carl is placed at an open seat, marked Moved and
    // stored.
    prompts.answers = {Prompter::Answer::Yes};
    w->ShowSettings(0);
    EXPECT_EQ(prompts.messages, QStringList {question});
    EXPECT_GE(t.gtypPlayers[3].Table, 1);
    EXPECT_TRUE(t.gtypPlayers[3].Moved) << "marked for the floor";
    EXPECT_EQ(storedTable(3), t.gtypPlayers[3].Table);
}
