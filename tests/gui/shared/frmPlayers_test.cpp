/*
 * Tests the players window, which ticks league members into or out of the open tournament and
 * adds, renames and deletes league members. The fixture builds the Monday and Elsewhere leagues
 * with Ann in both. open() stores a sample tournament "Week 1", loads it with the Monday league
 * into the global open tournament, and only then builds the window, which reads it. The row and
 * tick helpers work on the checkbox list by exact name, and the stored helpers read the tables
 * back as strings so whole results compare at once. Tests cover what OK writes, the automatic
 * bounty, awards of players taken out, deletion, putting a member back, league-only mode, renames
 * and refused or failed OKs.
 */
#include "gui/shared/frmPlayers.h"

#include "ManageTestData.h"
#include "WindowTestHelpers.h"
#include "core/floor/PlayerLookup.h"
#include "core/store/CurrentLeague.h"
#include "core/store/LeaguePlayers.h"
#include "core/store/ListItems.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SettingsKeys.h"
#include "core/store/TournamentStore.h"
#include "gui/shared/HomeWidgets.h"
#include "gui/shared/frmAddEditPlayer.h"
#include "gui/shared/frmSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The Monday league (Ann, Bob, Cy; Dee plays elsewhere) and its stored
// tournament "Week 1", open, with Ann entered.
class PlayersWindowTest : public LeagueDatabaseTest {
protected:
    void SetUp() override
    {
        LeagueDatabaseTest::SetUp();
        setProgramDatabase(&db);
        monday = addLeague(QStringLiteral("Monday"));
        elsewhere = addLeague(QStringLiteral("Elsewhere"));
        // Ann belongs to both leagues, so deleting her from Monday must leave her in Elsewhere;
        // Dee is the one player outside Monday.
        ann = addPlayer(QStringLiteral("Ann"), {monday, elsewhere});
        // bob is lower case, so row() and the expected questions must use "bob" exactly.
        bob = addPlayer(QStringLiteral("bob"), {monday});
        cy = addPlayer(QStringLiteral("Cy"), {monday});
        dee = addPlayer(QStringLiteral("Dee"), {elsewhere});
    }

    void TearDown() override
    {
        // The window goes first, before the globals it was built from are reset.
        window.reset();
        openTournament() = OpenTournament();
        programSettings() = ProgramSettings();
        LeagueDatabaseTest::TearDown();
    }

    frmPlayers& open(bool manageOnly, const std::vector<AwardRecord>& awards = {}, Integer bountyType = 0,
                     std::vector<std::pair<Long, QString>> entrants = {})
    {
        // Ann is the default and only entrant.
        if (entrants.empty())
            entrants = {{ann, QStringLiteral("Ann")}};
        OpenTournament& t = openTournament();
        // Every call replaces the open tournament with a freshly stored "Week 1".
        t = SaveSampleTournament(db, monday, QStringLiteral("Week 1"), entrants, awards);
        // The automatic bounty takes the test's type; its 5 and 2 are stored as an award's Payout
        // and Points, as in "Bounty on bob 5 2 0".
        t.gintAutoBountyType = bountyType;
        t.gdblAutoBountyDollars = 5;
        t.gdblAutoBountyPoints = 2;
        LoadLeague(db, t, monday);
        // Built last, since the window reads the open tournament when it is made.
        window = std::make_unique<frmPlayers>(manageOnly);
        return *window;
    }

    int row(const QString& name) const
    {
        // Matches exactly, case included; gives -1 when the name is not listed.
        const auto found = window->lstPlayers->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : window->lstPlayers->row(found.first());
    }
    void tick(const QString& name, bool on)
    {
        // Sets the tick on the list item itself; the window reacts to it as to a click, as the
        // question on unticking bob shows.
        window->lstPlayers->item(row(name))->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // The stored entrants "name buy-in chips", by name.
    QStringList storedEntrants()
    {
        QStringList rows;
        for (Recordset rs = db.query(QStringLiteral("SELECT P.PlayerName, X.TotalBuyin, X.TotalChipValue "
                                                    "FROM tblTournamentXPlayer X JOIN tblPlayer P USING (PlayerID) "
                                                    "ORDER BY P.PlayerName"));
             !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(rs.value(QStringLiteral("PlayerName")).toString())
                        .arg(rs.value(QStringLiteral("TotalBuyin")).toDouble())
                        .arg(rs.value(QStringLiteral("TotalChipValue")).toDouble());
        return rows;
    }
    // The stored entrants "name buy-in chips finish payout rebuys-money
    // rebuys kills", by name.
    QStringList storedResults()
    {
        QStringList rows;
        for (Recordset rs = db.query(QStringLiteral("SELECT P.PlayerName, X.TotalBuyin, X.TotalChipValue, X.Finish, "
                                                    "X.Payout, X.TotalRebuy, X.NumRebuys, X.Kills FROM "
                                                    "tblTournamentXPlayer X JOIN tblPlayer P USING (PlayerID) "
                                                    "ORDER BY P.PlayerName"));
             !rs.eof(); rs.moveNext()) {
            QStringList values;
            // The eight selected columns in order, each as text, so Ann's row reads "Ann 20 0 3
            // 10.5 25 1 2".
            for (int c = 0; c < 8; ++c)
                values << rs.value(c).toString();
            rows << values.join(u' ');
        }
        return rows;
    }
    // The stored awards "description dollars points holder", by description.
    QStringList storedAwards()
    {
        QStringList rows;
        for (Recordset rs = db.query(QStringLiteral("SELECT * FROM tblAward ORDER BY Description")); !rs.eof();
             rs.moveNext())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(rs.value(QStringLiteral("Description")).toString())
                        .arg(rs.value(QStringLiteral("Payout")).toDouble())
                        .arg(rs.value(QStringLiteral("Points")).toDouble())
                        .arg(rs.value(QStringLiteral("AwardedToPlayerID")).toString());
        return rows;
    }

    std::unique_ptr<frmPlayers> window;
    Long monday = 0, elsewhere = 0, ann = 0, bob = 0, cy = 0, dee = 0;
};

TEST_F(PlayersWindowTest, TicksAtOkEnterAndTakeOutWithOrWithoutTheDefaultBuyin)
{
    for (const bool autoBuyin : {true, false}) {
        SCOPED_TRACE(autoBuyin);
        // Each pass starts without entrants, so open() stores only Ann.
        db.execute(QStringLiteral("DELETE FROM tblTournamentXPlayer"));
        frmPlayers& w = open(false);
        ASSERT_EQ(w.lstPlayers->count(), 3);
        EXPECT_EQ(w.lstPlayers->item(0)->checkState(), Qt::Checked); // Ann is entered
        w.chkBuyin->setChecked(autoBuyin);
        // bob ticked, Cy ticked then unticked, Ann unticked: only bob stays entered.
        tick(QStringLiteral("bob"), true);
        tick(QStringLiteral("Cy"), true);
        tick(QStringLiteral("Cy"), false);
        tick(QStringLiteral("Ann"), false);
        w.cmdOK->click();

        EXPECT_TRUE(w.mbOKed);
        // With the default buy-in bob gets the sample tournament's buy-in and chips, "20 1500";
        // without it both are 0.
        EXPECT_EQ(storedEntrants(),
                  QStringList {autoBuyin ? QStringLiteral("bob 20 1500") : QStringLiteral("bob 0 0")});
        ASSERT_EQ(openTournament().gintPlayerCount(), 1);
        // Players in the open tournament are indexed from 1.
        EXPECT_EQ(openTournament().gtypPlayers[1].PlayerID, bob);
        // The checkbox's choice is kept as a setting, 1 or 0.
        EXPECT_EQ(ReadLongSetting(AutoBuyinKey), autoBuyin ? 1 : 0);
    }
}

// Ctrl+A by keys alone: the director ticks a player, tabs to OK and
// presses Return, and the player is entered.
TEST_F(PlayersWindowTest, ReturnOnTheFocusedOkEntersTheTickedPlayers)
{
    frmPlayers& w = open(false);
    w.show();
    // Tab and Return need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    tick(QStringLiteral("bob"), true);
    ASSERT_TRUE(TabTo(w.cmdOK));
    QTest::keyClick(w.cmdOK, Qt::Key_Return);
    EXPECT_TRUE(w.mbOKed);
    // Ann, entered already, plus bob.
    EXPECT_EQ(openTournament().gintPlayerCount(), 2);
}

// One case: the automatic bounty type, the scripted answer, whether bob already has a bounty on
// him, whether the question is expected, and the awards stored afterwards.
struct BountyCase {
    Integer type;
    Prompter::Answer answer;
    bool bountyOnBobAlready;
    bool asked;
    QStringList awards;
};

class BountyTest : public PlayersWindowTest, public ::testing::WithParamInterface<BountyCase> { };

TEST_P(BountyTest, TheAutomaticBountyFollowsItsType)
{
    const BountyCase& c = GetParam();
    std::vector<AwardRecord> awards;
    // An earlier bounty of 9 on bob.
    if (c.bountyOnBobAlready)
        awards.push_back({0, 1, bob, QStringLiteral("Old bounty"), 9, 0, 0});
    frmPlayers& w = open(false, awards, c.type);
    prompts.answers = {c.answer};
    tick(QStringLiteral("bob"), true);
    w.cmdOK->click();

    const QString question = QStringLiteral("Would you like to assign the default bounty to bob?");
    EXPECT_EQ(prompts.messages, c.asked ? QStringList {question} : QStringList {});
    EXPECT_EQ(storedAwards(), c.awards);
    EXPECT_EQ(openTournament().gintAwardCount(), c.awards.size());
}

// Type 0 gives no bounty and no question; type 1 asks and adds the bounty only on Yes; type 2 adds
// it without asking; under type 1 or 2 a bounty already on bob is kept, nothing is asked and none
// is added.
INSTANTIATE_TEST_SUITE_P(
    Types, BountyTest,
    ::testing::Values(BountyCase {0, Prompter::Answer::Yes, false, false, {}},
                      BountyCase {1, Prompter::Answer::Yes, false, true, {QStringLiteral("Bounty on bob 5 2 0")}},
                      BountyCase {1, Prompter::Answer::No, false, true, {}},
                      BountyCase {2, Prompter::Answer::No, false, false, {QStringLiteral("Bounty on bob 5 2 0")}},
                      BountyCase {2, Prompter::Answer::Yes, true, false, {QStringLiteral("Old bounty 9 0 0")}},
                      BountyCase {1, Prompter::Answer::Yes, true, false, {QStringLiteral("Old bounty 9 0 0")}}));

// The automatic bounty is weighed as players are entered: one that leaves
// the places nothing is told, with where it is set, and stays as set.
TEST_F(PlayersWindowTest, AnAutomaticBountyThatTakesThePoolIsToldAsPlayersAreEntered)
{
    frmPlayers& w = open(false, {}, 2);
    openTournament().gdblAutoBountyDollars = 30; // on a $20 buy-in
    openTournament().gintPayAsPercentages = OpenTournament::PayPercentages;
    programSettings().gstrMoneyFormat = QStringLiteral("$#,##0");
    w.chkBuyin->setChecked(true);
    tick(QStringLiteral("bob"), true);
    w.cmdOK->click();
    // Type 2 adds the bounty without asking; 30 against the 20 taken in leaves a pool of 0, told
    // in the money format together with where the amount is set.
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral(
                  "With the automatic bounty of $30 on the player just entered, the awards and bounties come to $30, "
                  "more than the money taken in ($20): the prize pool is $0 and every place will pay $0. The "
                  "automatic bounty is set in the tournament's settings, on page \"6. Bounties\" (\"Bounty Amount "
                  "$\").")});
    // The bounty is still stored as set.
    EXPECT_EQ(storedAwards(), QStringList {QStringLiteral("Bounty on bob 30 2 0")});
    // Reset here as well as in TearDown.
    programSettings() = ProgramSettings();
}

// A prompter whose "Bounty?" tries a write through a second connection, as
// another program would: it goes through only while no change holds the
// file.
class WriteTryingPrompter : public ScriptedPrompter {
public:
    explicit WriteTryingPrompter(QString file)
        : file(std::move(file))
    {
    }
    // Before answering, records whether another connection could write at that moment.
    Answer askYesNoTitled(const QString& text, const QString& title) override
    {
        writable << canWrite();
        return ScriptedPrompter::askYesNoTitled(text, title);
    }
    bool canWrite() const
    {
        // A second connection to the same file, as another program would open it.
        Database other;
        other.open(file);
        // No busy wait, so a held file fails at once instead of waiting.
        other.setBusyWait(0);
        try {
            // Changes nothing but still needs the write lock.
            other.execute(QStringLiteral("UPDATE tblLeague SET LeagueName = LeagueName"));
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }
    QString file;
    QList<bool> writable;
};

// The questions of an OK (who is awarded the bounty a player taken out
// held, the default bounty of a player entered) are asked before the change
// is written, so no question waits while the file is held.
TEST_F(PlayersWindowTest, TheQuestionsOfAnOkAreAskedBeforeAnythingIsWritten)
{
    const Long eve = addPlayer(QStringLiteral("Eve"), {monday});
    const std::vector<AwardRecord> awards {{0, 1, cy, QStringLiteral("Bounty on Cy"), 5, 1, ann}};
    // Ann, bob and Cy are entered under the type 1 automatic bounty, with a bounty on Cy that Ann
    // holds.
    frmPlayers& w = open(false, awards, 1, {{ann, "Ann"}, {bob, "bob"}, {cy, "Cy"}});
    WriteTryingPrompter asking(path(QStringLiteral("zr.mdb")));
    setPrompter(&asking);
    asking.answers = {Prompter::Answer::Yes, Prompter::Answer::Yes}; // Ann holds $5; the bounty on Eve
    // Answers the holder question here: it records the question and whether the file is writable,
    // and names bob.
    w.askHolder = [&](const KillQuestion& q, const OpenTournament& field, auto&&...) {
        asking.messages << q.Message;
        asking.writable << asking.canWrite();
        return KillAnswer {KillAnswer::Chosen, PlayerIndexByID(field, bob)};
    };
    // Taking Ann out raises the holder question; entering Eve raises the bounty question.
    tick(QStringLiteral("Ann"), false);
    tick(QStringLiteral("Eve"), true);
    w.cmdOK->click();
    // Put back before the local prompter goes out of scope.
    setPrompter(&prompts);

    // Both recorded questions came while the file could be written, so neither waited with a
    // change in progress.
    EXPECT_EQ(asking.writable, (QList<bool> {true, true}));
    EXPECT_TRUE(asking.messages.contains(
        QStringLiteral("Ann, taken out of the tournament, held the bounty on Cy.  Who should be awarded the bounty?")));
    EXPECT_TRUE(w.mbOKed);
    // The bounty on Cy that Ann held went to bob, and Eve got the automatic 5 and 2.
    EXPECT_EQ(storedAwards(),
              (QStringList {QStringLiteral("Bounty on Cy 5 1 %1").arg(bob), QStringLiteral("Bounty on Eve 5 2 0")}));
    // An index of 0 means Ann is no longer an entrant; Eve is.
    EXPECT_EQ(PlayerIndexByID(openTournament(), ann), 0);
    EXPECT_NE(PlayerIndexByID(openTournament(), eve), 0);
}

TEST_F(PlayersWindowTest, ATakenOutEntrantsAwardsAreFreedAndTheBountyOnHimGoes)
{
    const std::vector<AwardRecord> awards {
        {0, 0, 0, QStringLiteral("High hand"), 20, 1, bob}, // held by bob: free again
        {0, 1, bob, QStringLiteral("Bounty on bob"), 5, 1, 0}, // nobody won it: goes with him
        {0, 1, cy, QStringLiteral("Bounty on Cy"), 5, 1, ann}, // Ann won it: taken back, goes with him
        {0, 1, ann, QStringLiteral("Bounty on Ann"), 5, 1, 0}, // Ann stays: kept
    };
    frmPlayers& w = open(false, awards, 0, {{ann, "Ann"}, {bob, "bob"}, {cy, "Cy"}});
    prompts.answers = {Prompter::Answer::Yes}; // bob holds the high hand's $20
    tick(QStringLiteral("bob"), false);
    tick(QStringLiteral("Cy"), false);
    w.cmdOK->click();

    // Only Ann stays entered.
    EXPECT_EQ(storedEntrants(), QStringList {QStringLiteral("Ann 0 0")});
    // Two of the four awards remain: Ann's bounty and the high hand, now held by nobody.
    EXPECT_EQ(storedAwards(),
              (QStringList {QStringLiteral("Bounty on Ann 5 1 0"), QStringLiteral("High hand 20 1 0")}));
    EXPECT_EQ(openTournament().gintAwardCount(), 2);
}

TEST_F(PlayersWindowTest, DeletingAMemberTakesHimOutAtOnceEvenWhenCancelFollows)
{
    frmPlayers& w = open(false);
    w.lstPlayers->setCurrentRow(row(QStringLiteral("Ann")));
    // Cancel answers the first Remove, Yes the second.
    prompts.answers = {Prompter::Answer::Cancel, Prompter::Answer::Yes};
    ClickButton(w.btnRemove); // cancelled: nothing
    EXPECT_EQ(w.lstPlayers->count(), 3);
    ClickButton(w.btnRemove);
    // Cancel after a confirmed delete does not undo it.
    w.cmdCancel->click();

    // The second message is the confirmation of the removal.
    EXPECT_EQ(prompts.messages.value(1),
              QStringLiteral("The player will be removed from this tournament and from your league; the results of "
                             "earlier tournaments are kept.  Are you sure you want to remove this player from your "
                             "league?"));
    EXPECT_FALSE(w.mbOKed);
    // Ann is gone at once from the original list, the stored entrants and the open tournament.
    EXPECT_EQ(w.lstOriginal->count(), 2);
    EXPECT_TRUE(storedEntrants().isEmpty());
    EXPECT_EQ(openTournament().gintPlayerCount(), 0);
    // Monday keeps bob and Cy; Elsewhere keeps Ann and Dee.
    EXPECT_EQ(LeagueMemberItems(db, monday).size(), 2);
    EXPECT_EQ(LeagueMemberItems(db, elsewhere).size(), 2) << "Ann stays in her other league";
}

// Ann finished 3rd with a rebuy and two kills, bob 2nd; Ann was then
// deleted from the league (her entry stays) and is put back into it from
// the open tournament's players window.
TEST_F(PlayersWindowTest, APlayerPutBackKeepsHisEntryAndUntickingAPlacedOneAsksFirst)
{
    programSettings().gstrMoneyFormat = QStringLiteral("$#,##0");
    open(false, {}, 0, {{ann, "Ann"}, {bob, "bob"}, {cy, "Cy"}});
    OpenTournament& t = openTournament();
    const struct {
        Long id;
        Integer finish;
        double payout;
    } results[] = {{ann, 3, 10.5}, {bob, 2, 20}, {cy, 1, 30}};
    for (const auto& r : results) {
        const long i = PlayerIndexByID(t, r.id);
        PlayerRecord& p = t.gtypPlayers[i];
        p.Finish = r.finish;
        p.Payout = r.payout;
        p.TotalBuyin = 20;
        // Only Ann has one rebuy of 25 and two kills.
        if (r.id == ann) {
            p.NumRebuys = 1;
            p.TotalRebuy = 25;
            p.Kills = 2;
        }
    }
    // Stored first, then Ann is deleted from the league while her tournament row stays.
    WriteEntrantRows(db, t);
    RemovePlayerFromLeague(db, monday, ann);
    // A new window, built after the deletion, no longer lists Ann.
    window = std::make_unique<frmPlayers>(false);
    frmPlayers& w = *window;
    // Buy-in 20, chips 0, finish 3, payout 10.5, rebuy money 25, one rebuy, two kills.
    const QString annStored = QStringLiteral("Ann 20 0 3 10.5 25 1 2");
    ASSERT_EQ(storedResults().value(0), annStored);

    // Put back by choosing her from the players outside the league.
    OnNextDialog<frmAddEditPlayer>([](frmAddEditPlayer& d) {
        d.optAdd->click();
        d.cmbPlayer->setCurrentIndex(d.cmbPlayer->findText(QStringLiteral("Ann")));
        d.cmdOK->click();
    });
    ClickButton(w.btnNew);
    // She is put back at the end and ticked in both lists, since she is still entered, so OK does
    // not treat her as new.
    ASSERT_EQ(row(QStringLiteral("Ann")), 2) << "after the members bob and Cy";
    EXPECT_EQ(w.lstPlayers->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(w.lstOriginal->item(2)->checkState(), Qt::Checked) << "she is entered already";

    // Taking out bob, who went out 2nd, is asked first, No the default.
    tick(QStringLiteral("bob"), false);
    // Money uses the format set above, so bob's 20 reads $20.
    const QString question = QStringLiteral(
        "bob went out 2nd and holds $20 of winnings. Taken out, the player's result is deleted, the kill and any "
        "bounty of the elimination are taken back, and the players out before the player move up a place, their "
        "winnings with them. Take the player out of this tournament?");
    // Asked once, among the questions asked with No as the default.
    EXPECT_EQ(prompts.safeDefault.value(0), question);
    EXPECT_EQ(prompts.safeDefault.size(), 1);
    EXPECT_EQ(w.lstPlayers->item(row(QStringLiteral("bob")))->checkState(), Qt::Checked) << "No keeps him";
    w.cmdOK->click();
    // OK after keeping bob changes no stored result, Ann's included.
    EXPECT_EQ(storedResults(),
              (QStringList {annStored, QStringLiteral("bob 20 0 2 20 0 0 0"), QStringLiteral("Cy 20 0 1 30 0 0 0")}));
}

// Delete Player takes a placed player out of the tournament as unticking
// does, so it says first what the player's result is and what goes with it.
TEST_F(PlayersWindowTest, DeletingAPlacedEntrantSaysFirstWhatHisResultTakesWithIt)
{
    programSettings().gstrMoneyFormat = QStringLiteral("$#,##0");
    open(false, {}, 0, {{ann, "Ann"}, {bob, "bob"}, {cy, "Cy"}});
    OpenTournament& t = openTournament();
    const long i = PlayerIndexByID(t, bob);
    // bob went out 2nd with 1,250.
    t.gtypPlayers[i].Finish = 2;
    t.gtypPlayers[i].Payout = 1250;
    WriteEntrantRows(db, t);
    window = std::make_unique<frmPlayers>(false);
    const QStringList before = storedResults();

    window->lstPlayers->setCurrentRow(row(QStringLiteral("bob")));
    prompts.answers = {Prompter::Answer::No};
    ClickButton(window->btnRemove);

    // One question holds bob's result and what it takes with it, then the removal confirmation;
    // 1250 reads $1,250.
    EXPECT_EQ(prompts.messages,
              QStringList {QStringLiteral(
                  "bob went out 2nd and holds $1,250 of winnings. Taken out, the player's result is deleted, the kill "
                  "and any bounty of the elimination are taken back, and the players out before the player move up a "
                  "place, their winnings with them.  The player will be removed from this tournament and from your "
                  "league; the results of earlier tournaments are kept.  Are you sure you want to remove this player "
                  "from your league?")});
    EXPECT_EQ(storedResults(), before) << "No keeps him";
    EXPECT_NE(row(QStringLiteral("bob")), -1);
}

TEST_F(PlayersWindowTest, LeagueOnlyModeListsMembersSearchesAndAddsNewOnes)
{
    // League-only mode shows the plain list, hides Cancel and Select All, labels OK Close and
    // makes the first member current.
    frmPlayers& w = open(true);
    EXPECT_TRUE(w.lstPlayers->isHidden());
    EXPECT_FALSE(w.lstPlayersNoCheckBoxes->isHidden());
    EXPECT_TRUE(w.cmdCancel->isHidden());
    EXPECT_TRUE(w.btnSelectAll->isHidden());
    EXPECT_EQ(w.cmdOK->text(), QStringLiteral("Close"));
    EXPECT_EQ(w.lstPlayersNoCheckBoxes->currentRow(), 0);

    // Each search text with the row expected current: "BO" finds bob regardless of case, "cy"
    // finds Cy, and "Cyrus" and an empty search find nothing and leave Cy current.
    const std::pair<const char*, int> searches[] = {{"BO", 1}, {"cy", 2}, {"Cyrus", 2}, {"", 2}};
    for (const auto& [text, expected] : searches) {
        OnNextDialog<frmSearch>([text = QString::fromUtf8(text)](frmSearch& s) {
            s.txtSearch->setText(text);
            s.cmdOK->click();
        });
        ClickButton(w.btnSearch);
        EXPECT_EQ(w.lstPlayersNoCheckBoxes->currentRow(), expected) << text;
    }
    // One message for each search that found nothing.
    EXPECT_EQ(prompts.messages, (QStringList {QStringLiteral("No match found"), QStringLiteral("No match found")}));

    // Dee joins from the other league; Eve is new.
    OnNextDialog<frmAddEditPlayer>([](frmAddEditPlayer& d) {
        // OK with the list's first choice adds Dee, the only player outside Monday.
        d.optAdd->click();
        d.cmdOK->click();
    });
    ClickButton(w.btnNew);
    OnNextDialog<frmAddEditPlayer>([](frmAddEditPlayer& d) {
        // The new name is stored trimmed, as Eve.
        d.txtPlayer->setText(QStringLiteral("  Eve "));
        d.txtEmail->setText(QStringLiteral("eve@example.org"));
        d.cmdOK->click();
    });
    ClickButton(w.btnNew);
    ASSERT_EQ(w.lstPlayersNoCheckBoxes->count(), 5);
    // Dee is listed before Eve, and Eve is the current row.
    EXPECT_EQ(w.lstPlayersNoCheckBoxes->item(3)->text(), QStringLiteral("Dee"));
    EXPECT_EQ(w.lstPlayersNoCheckBoxes->currentRow(), 4);
    // Eve is ticked but unticked in the original list, so she is not yet entered.
    EXPECT_EQ(w.lstPlayers->item(4)->checkState(), Qt::Checked);
    EXPECT_EQ(w.lstOriginal->item(4)->checkState(), Qt::Unchecked);
    EXPECT_EQ(LeagueMemberItems(db, monday).size(), 5);
    // RowKey gives the player ID behind row 4.
    EXPECT_EQ(ReadPlayerDetails(db, RowKey(w.lstPlayersNoCheckBoxes, 4)).Details[EmailDetail],
              QStringLiteral("eve@example.org"));
}

TEST_F(PlayersWindowTest, PlayerDetailsRenameTheRowsAndTheEntrantByKey)
{
    // Ann has a bounty on her that nobody holds.
    frmPlayers& w = open(false, {{0, 1, ann, QStringLiteral("Bounty on Ann"), 5, 0, 0}});
    openTournament().gtypPlayers[1].PlayerName = QStringLiteral("Ann (typed)"); // differs from the list
    w.lstPlayers->setCurrentRow(row(QStringLiteral("Ann")));
    // Shown so the double-click reaches the list.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    OnNextDialog<frmAddEditPlayer>([](frmAddEditPlayer& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Rename Player"));
        // The dialog opens on the name from the list, not the open tournament's name.
        EXPECT_EQ(d.txtPlayer->text(), QStringLiteral("Ann"));
        d.txtPlayer->setText(QStringLiteral("Annie"));
        d.cmdOK->click();
    });
    const QPoint onAnn = w.lstPlayers->visualItemRect(w.lstPlayers->item(0)).center();
    // A press and then a double-click on Ann's row open the rename dialog.
    QTest::mousePress(w.lstPlayers->viewport(), Qt::LeftButton, {}, onAnn);
    QTest::mouseDClick(w.lstPlayers->viewport(), Qt::LeftButton, {}, onAnn);
    for (QListWidget* list : {w.lstPlayers, w.lstOriginal, w.lstPlayersNoCheckBoxes})
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Annie"));
    // The entrant is found by ID, so the differing name is replaced as well.
    EXPECT_EQ(openTournament().gtypPlayers[1].PlayerName, QStringLiteral("Annie"));
    // The bounty on her reads her new name, in the set-up and as stored.
    EXPECT_EQ(openTournament().gtypAwards[1].Description, QStringLiteral("Bounty on Annie"));
    EXPECT_EQ(storedAwards(), QStringList {QStringLiteral("Bounty on Annie 5 0 0")});
}

TEST_F(PlayersWindowTest, AFailedOrRefusedOkIsShownAndChangesNothing)
{
    // Bob and Cy ticked, Ann unticked, with the automatic bounty: a failed
    // write, or buy-ins or bounties that would take their sum past what is
    // kept to the cent, told in the money format.
    programSettings().gstrMoneyFormat = QStringLiteral("EUR #,##0");
    const struct {
        bool failWrite;
        double buyin;
        double bounty;
        const char* message; // empty: the database's own
    } cases[] = {
        {false, 5000000000000, 5,
         "These entries would take the money taken in past EUR 9,999,999,999,999.99, the "
         "most that is kept to the cent.  Nothing was entered."},
        {false, 0, 5000000000000,
         "These entries would take the awards total past EUR 9,999,999,999,999.99, the "
         "most that is kept to the cent.  Nothing was entered."},
        {true, 0, 5, ""}, // last: the failed write leaves the database failing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        prompts.messages.clear();
        // Each case starts from Ann alone.
        db.execute(QStringLiteral("DELETE FROM tblTournamentXPlayer"));
        frmPlayers& w = open(false, {}, 2);
        openTournament().gdblBuyin = c.buyin;
        openTournament().gdblAutoBountyDollars = c.bounty;
        w.chkBuyin->setChecked(true);
        // Makes the next insert of an entrant fail.
        if (c.failWrite)
            FailNext(db, QStringLiteral("tblTournamentXPlayer"), QStringLiteral("INSERT"));
        // With bob and Cy entered, 2 × 5,000,000,000,000 = 10,000,000,000,000, one cent past the
        // cap, for either the buy-ins or the type 2 bounties.
        tick(QStringLiteral("bob"), true);
        tick(QStringLiteral("Cy"), true);
        tick(QStringLiteral("Ann"), false);
        w.cmdOK->click();

        EXPECT_FALSE(w.mbOKed);
        ASSERT_EQ(prompts.messages.size(), 1);
        // The failed write's message comes from the database, so only the count of messages is
        // checked.
        if (*c.message) {
            EXPECT_EQ(prompts.messages.first(), QString::fromUtf8(c.message));
        }
        // Both the stored and the open tournament keep only Ann and no awards.
        EXPECT_EQ(storedEntrants(), QStringList {QStringLiteral("Ann 0 0")});
        EXPECT_TRUE(storedAwards().isEmpty());
        ASSERT_EQ(openTournament().gintPlayerCount(), 1);
        EXPECT_EQ(openTournament().gtypPlayers[1].PlayerID, ann);
        EXPECT_EQ(openTournament().gintAwardCount(), 0);
    }
}

} // namespace
