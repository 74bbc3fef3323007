/*
 * Tests the main window's entry commands and the bounty dialog's input checks: buy-in and rebuy,
 * elimination with its killer question, and awards given and taken back. EntryWindowTest seats
 * three players at table 1 and replaces the entries' askKiller with a recorder. The recorder logs
 * each question and its list of players still in, and answers from a queue, cancelling once the
 * queue is empty. EliminationStepsTest moves to two-seat tables with the clock running; each
 * parameterized step eliminates players through the grid's Eliminate button and checks a snapshot
 * of sounds, clock, alert and player summary.
 */
#include "MainWindowFixture.h"
#include "RecordingSoundPlayer.h"
#include "frmMainTestAccess.h"

#include "core/floor/AwardBookkeeping.h"
#include "core/floor/FloorEntries.h"
#include "core/floor/PlayerLookup.h"
#include "core/floor/TournamentEntrants.h"
#include "gui/controls/FlexGrid.h"
#include "gui/controls/ctlButton.h"
#include "gui/floor/AwardDialogs.h"
#include "gui/floor/EntryCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

class EntryWindowTest : public TournamentWindowFixture {
protected:
    void SetUp() override
    {
        TournamentWindowFixture::SetUp();
        OpenTournament& t = openTournament();
        // Nine seats per table, with players 1 to 3 in seats 1 to 3 of table 1; WriteEntrantRows
        // stores this so reads through stored() match.
        t.gintPlayersPerTable = 9;
        t.gdblBuyin = 20;
        for (long i = 1; i <= 3; ++i) {
            t.gtypPlayers[i].Table = 1;
            t.gtypPlayers[i].Seat = Integer(i);
        }
        WriteEntrantRows(db, t);
        // With no answers queued, the recorder returns Cancelled, so a test that queues none sees
        // the elimination cancelled.
        parts(w).entries->askKiller
            = [this](const KillQuestion& q, const OpenTournament&, const QList<long>& stillIn, const QList<long>&) {
                  asked << q.Message;
                  offered << stillIn;
                  return answers.isEmpty() ? KillAnswer {KillAnswer::Cancelled, 0} : answers.takeFirst();
              };
    }

    RecordingSoundPlayer sounds;
    QStringList asked;
    QList<QList<long>> offered;
    QList<KillAnswer> answers;
};

} // namespace

TEST(ManualAdjust, NumbersOnlyWithTheFocusOnTheBox)
{
    ScriptedPrompter prompts;
    setPrompter(&prompts);
    frmManualAdjust d;
    d.txtDollars->setText(QStringLiteral("12a"));
    d.txtPoints->setText(QStringLiteral("1,500"));
    // Each failed check leaves one message; takeLast removes it, so the next check sees only its
    // own.
    d.cmdOK_Click();
    EXPECT_EQ(prompts.messages.takeLast(), QStringLiteral("Dollars must be numeric."));
    d.txtDollars->setText(QStringLiteral("3"));
    d.txtPoints->setText(QStringLiteral("$4"));
    d.cmdOK_Click();
    EXPECT_EQ(prompts.messages.takeLast(), QStringLiteral("Points must be numeric."));
    EXPECT_EQ(d.focusWidget(), d.txtPoints);
    // Winnings are never negative; points may be.
    d.txtDollars->setText(QStringLiteral("-3"));
    d.txtPoints->setText(QStringLiteral("-12.5"));
    d.cmdOK_Click();
    EXPECT_EQ(prompts.messages.takeLast(), QStringLiteral("Player winnings cannot be negative."));
    EXPECT_EQ(d.focusWidget(), d.txtDollars);
    EXPECT_FALSE(d.mbOKed);
    d.txtDollars->setText(QStringLiteral("3"));
    d.cmdOK_Click();
    EXPECT_TRUE(d.mbOKed);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Assign Bounty"));

    // Winnings beyond the money taken in are asked about as awards are: No,
    // the default, keeps the dialog open on the winnings.
    OpenTournament t;
    for (int i = 0; i < 3; ++i)
        t.gtypPlayers.append().TotalBuyin = 200;
    programSettings().gstrMoneyFormat = QStringLiteral("$#,##0");
    frmManualAdjust asked;
    asked.mTournament = &t;
    asked.mPlayerIndex = 1;
    asked.txtDollars->setText(QStringLiteral("9000000000"));
    asked.txtPoints->setText(QStringLiteral("0"));
    asked.cmdOK_Click();
    EXPECT_EQ(prompts.safeDefault,
              QStringList {QStringLiteral("The players' winnings would come to $9,000,000,000, more than the "
                                          "money taken in ($600). Keep these winnings?")});
    EXPECT_FALSE(asked.mbOKed);
    EXPECT_EQ(asked.focusWidget(), asked.txtDollars);
    // A Yes queued for the same question lets the second OK through.
    prompts.answers = {Prompter::Answer::Yes};
    asked.cmdOK_Click();
    EXPECT_TRUE(asked.mbOKed);
    // The global money format and prompter are reset so that later tests see neither.
    programSettings() = ProgramSettings();
    setPrompter(nullptr);
}

TEST_F(EntryWindowTest, BuysFromTheSeatChart)
{
    QAction* buyin = action("mnBuyin");
    clickSeat(1, 1);
    buyin->trigger();
    EXPECT_EQ(stored(1, "TotalBuyin").toDouble(), 20);
    EXPECT_TRUE(sounds.played.empty());

    // Anna has bought in: she rebuys, whatever the entry's caption still says.
    openTournament().gdblRebuyAmount = 15;
    openTournament().gintAllowRebuys = 1;
    // Two rebuys of 15 make 30 whatever the caption says, the buy-in stays 20, and each rebuy
    // plays event 10.
    for (const char* caption : {"Buyin", "Oops"}) {
        buyin->setText(QString::fromLatin1(caption));
        buyin->trigger();
    }
    EXPECT_EQ(stored(1, "TotalRebuy").toDouble(), 30);
    EXPECT_EQ(openTournament().gtypPlayers[1].TotalBuyin, 20);
    EXPECT_EQ(sounds.played, (std::vector<int> {10, 10}));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(EntryWindowTest, EliminationsAskStoreAndCrownTheWinner)
{
    programSettings().gintTrackKills = 1;
    clickSeat(1, 1);
    action("mnEliminate")->trigger(); // cancelled: nothing happens
    EXPECT_EQ(openTournament().gtypPlayers[1].Finish, 0);
    EXPECT_TRUE(sounds.played.empty());

    answers = {{KillAnswer::Chosen, 2}};
    action("mnEliminate")->trigger();
    EXPECT_EQ(asked.last(), QStringLiteral("Please select the player who eliminated Anna?"));
    // The list of players offered as the one who eliminated Anna holds only players 2 and 3.
    EXPECT_EQ(offered.last(), (QList<long> {2, 3})) << "never himself";
    // Bob's ID is looked up through his seat at table 1, seat 2.
    const Long bob = openTournament().gtypPlayers[PlayerIndexAtSeat(openTournament(), 1, 2)].PlayerID;
    // One kill is stored for Bob in tblTournamentXPlayer.
    EXPECT_EQ(db.query(QStringLiteral("SELECT Kills FROM tblTournamentXPlayer WHERE PlayerID = ?"), {bob})
                  .value(QStringLiteral("Kills"))
                  .toInt(),
              1);

    // After the reload Bob and Carl are still at their seats.
    answers = {{KillAnswer::Skipped, 0}};
    clickSeat(1, 2);
    action("mnEliminate")->trigger();
    const OpenTournament& t = openTournament();
    int winners = 0;
    for (long i = 1; i <= t.gintPlayerCount(); ++i)
        winners += t.gtypPlayers[i].Finish == 1 ? 1 : 0;
    EXPECT_EQ(winners, 1);
    // Each of the two eliminations plays event 1.
    EXPECT_EQ(sounds.played, (std::vector<int> {1, 1}));
}

TEST_F(EntryWindowTest, AwardsGivenAndTakenBack)
{
    OpenTournament& t = openTournament();
    t.gtypAwards.append({0, 0, 0, QStringLiteral("High hand"), 25, 2, 0});
    SaveTournament(db, t, false);
    // askAward is stubbed to return 1 without showing a dialog.
    parts(w).entries->askAward = [] { return 1L; };
    clickSeat(1, 3);
    action("mnAward2")->trigger();
    // Carl is found through the award's AwardedToPlayerID, and the award's 25 becomes his Payout.
    const long carl = PlayerIndexByID(t, t.gtypAwards[1].AwardedToPlayerID);
    ASSERT_GT(carl, 0);
    EXPECT_EQ(t.gtypPlayers[carl].Payout, 25);
    clickSeat(1, 3);
    action("mnClearAwards2")->trigger();

    // Clearing resets both the award's holder and Carl's Payout to 0.
    EXPECT_EQ(t.gtypAwards[1].AwardedToPlayerID, 0);
    EXPECT_EQ(t.gtypPlayers[carl].Payout, 0);
}

namespace {

// The window after an elimination, as the director sees it.
struct AfterElimination {
    std::vector<int> sounds; // the events played since the clock started
    bool clockTicking = false;
    QString clockCaption;
    bool tablesAlert = false;
    QString playersLeft; // the summary's "Plyrs on Tbls" line
};

// Each step the window takes after an elimination, and what shows it.
struct EliminationStep {
    const char* name;
    QStringList eliminated; // in order, by the players grid's buttons
    std::function<void(const AfterElimination&)> check;
};

// Lets googletest print a step by its name when a parameter fails.
void PrintTo(const EliminationStep& step, std::ostream* os) { *os << step.name; }

// Two tables of two seats: Anna and Bob at the first, Carl at the second.
// The clock runs.
class EliminationStepsTest : public EntryWindowTest, public ::testing::WithParamInterface<EliminationStep> {
protected:
    void SetUp() override
    {
        EntryWindowTest::SetUp();
        OpenTournament& t = openTournament();
        // Two seats per table, with Carl alone at table 2 and a notify threshold of 2.
        t.gintPlayersPerTable = 2;
        t.glngNotifyWhenTablesCanBeReduced = 2;
        t.gtypPlayers[3].Table = 2;
        t.gtypPlayers[3].Seat = 1;
        WriteEntrantRows(db, t);
        SaveTournament(db, t, false);
        programSettings().gintTrackKills = 0;
        showActive();
        w->RefreshScreens(true);
        action("mnClockStart")->trigger();
        ASSERT_EQ(Control<ctlButton>(w, "btnClock")->Caption(), QStringLiteral("Clock: Running"));
        // Sounds are cleared after the clock starts, so each step sees only the sounds of its own
        // eliminations.
        sounds.played.clear();
    }

    // Clicks the player's name in the players grid, then Eliminate.
    void eliminate(const QString& name)
    {
        auto* g = Control<FlexGrid>(w, "grid");
        auto* eliminate = Control<QPushButton>(w, "cmdEliminate");
        // Every cell is scanned, and the first one holding the name is clicked; because ASSERT and
        // FAIL return only from this helper, callers wrap it in ASSERT_NO_FATAL_FAILURE.
        for (long r = 0; r < g->Rows(); ++r)
            for (long c = 0; c < g->Cols(); ++c)
                if (g->TextMatrix(r, c) == name) {
                    const QPoint at = g->viewport()->mapFrom(g, g->CellRect(r, c).center());
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
                    ASSERT_TRUE(eliminate->isVisible()) << name.toStdString();
                    QTest::mouseClick(eliminate, Qt::LeftButton);
                    return;
                }
        FAIL() << name.toStdString() << " is not in the players grid";
    }

    AfterElimination seen() const
    {
        // The values are listed in the order of AfterElimination's fields.
        return {sounds.played, Control<QTimer>(w, "tmrCountDown")->isActive(),
                Control<ctlButton>(w, "btnClock")->Caption(), Control(w, "frameAlert")->isVisible(),
                Control<QLabel>(w, "lblNumPlayers")->text()};
    }
};

const EliminationStep EliminationSteps[] = {
    {"TheWinnersClockPauses",
     {"Bob", "Carl"},
     [](const AfterElimination& a) {
         EXPECT_FALSE(a.clockTicking);
         EXPECT_EQ(a.clockCaption.toStdString(), "Clock: Not Running");
     }},
    {"TheClockRunsOnWhileTwoPlay",
     {"Bob"},
     [](const AfterElimination& a) {
         EXPECT_TRUE(a.clockTicking);
         EXPECT_EQ(a.clockCaption.toStdString(), "Clock: Running");
     }},
    // The elimination's sound first, then the alert's own.
    {"TheSoundPlays",
     {"Anna"},
     [](const AfterElimination& a) {
         EXPECT_EQ(a.sounds, (std::vector<int> {1, 8}));
     }},
    {"TheTablesCheckSeesATableToDrop", {"Bob"}, [](const AfterElimination& a) { EXPECT_TRUE(a.tablesAlert); }},
    {"TheScreensShowTheRemainingPlayers",
     {"Bob"},
     [](const AfterElimination& a) { EXPECT_EQ(a.playersLeft.toStdString(), "2 Plyrs on 2 Tbls"); }},
};

} // namespace

TEST_P(EliminationStepsTest, AfterTheElimination)
{
    // Before any step, no alert shows and the summary reads three players on two tables.
    ASSERT_FALSE(Control(w, "frameAlert")->isVisible());
    ASSERT_EQ(Control<QLabel>(w, "lblNumPlayers")->text(), QStringLiteral("3 Plyrs on 2 Tbls"));
    for (const QString& name : GetParam().eliminated)
        ASSERT_NO_FATAL_FAILURE(eliminate(name));
    GetParam().check(seen());
}

// Each instance takes its step's name as its test name.
INSTANTIATE_TEST_SUITE_P(Window, EliminationStepsTest, ::testing::ValuesIn(EliminationSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Taking a player out so that one is left makes him the winner, and the
// clock stops there as at the last elimination.
TEST_F(EliminationStepsTest, PlayersTakenOutSoThatOneIsLeftMakeAWinnerAndPauseTheClock)
{
    // With Carl out, two players remain and the clock still runs.
    ASSERT_NO_FATAL_FAILURE(eliminate(QStringLiteral("Carl")));
    ASSERT_TRUE(seen().clockTicking);
    OpenTournament& t = openTournament();
    const Long bob = t.gtypPlayers[GetPlayerIndexByName(t, QStringLiteral("Bob"))].PlayerID;
    const Long anna = t.gtypPlayers[GetPlayerIndexByName(t, QStringLiteral("Anna"))].PlayerID;
    // The stub takes the place of the players dialog: it applies one entrant change for Bob with
    // false and returns true, leaving Anna as the only one in.
    w->showPlayers = [&] {
        EXPECT_EQ(ApplyEntrantChanges(db, t, {{bob, QStringLiteral("Bob"), false}}, false), std::nullopt);
        return true;
    };
    action("mnAddRemovePlayers")->trigger();
    EXPECT_EQ(t.gtypPlayers[PlayerIndexByID(t, anna)].Finish, 1);
    EXPECT_FALSE(seen().clockTicking);
    EXPECT_EQ(seen().clockCaption.toStdString(), "Clock: Not Running");
}
