/*
 * Tests how a tournament is started. makeBlankTournament starts one from fixed defaults, and
 * prepareCopy carries a tournament's settings into a new one. The league-database tests follow a
 * copy through saving, entering players with their bounty questions, the prize pool and the
 * payouts. The last test checks the text PayoutsToMend gives when stored bounties sit on players
 * who are not entered.
 */
#include "FieldBuilder.h"
#include "LeagueTestData.h"
#include "core/display/ScreenContents.h"
#include "core/floor/TournamentEntrants.h"
#include "core/setup/NewTournament.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"
#include "core/store/TournamentStore.h"

#include <QDateTime>
#include <gtest/gtest.h>

TEST(NewTournament, BlankDefaults)
{
    // Whatever was open before leaves nothing behind.
    OpenTournament before = FieldOf(5, 9);
    // Marks left in the earlier tournament that the blank one must not carry over.
    before.gintStartingChipCount[2] = 40;
    before.gstrChipPicture[7] = QStringLiteral("old.png");
    const OpenTournament t = makeBlankTournament(QDate(2023, 9, 3));

    EXPECT_EQ(t.gdblNumberLevels, 10);
    EXPECT_EQ(t.gdblSmall, 25);
    EXPECT_EQ(t.gdblBig, 50);
    EXPECT_EQ(t.gintNumberPaid, 3);
    // Folds three payouts into one number: 60 + 30 × 10 + 10 × 100, so the three places pay 60, 30
    // and 10.
    EXPECT_EQ(t.gdblPayout[1] + t.gdblPayout[2] * 10 + t.gdblPayout[3] * 100, 60 + 300 + 1000);
    EXPECT_EQ(t.gstrChipColor[3], QStringLiteral("Black"));
    EXPECT_EQ(t.gstrChipColor[4], QStringLiteral("Not Used"));
    EXPECT_EQ(t.gintStartingChipCount[2], 0);
    EXPECT_EQ(t.gstrChipPicture[7], QString());
    EXPECT_EQ(t.gintAllowRebuys + t.gintAllowAddons, 0);
    // A blank tournament has no players and no awards.
    EXPECT_EQ(t.gintPlayerCount() + t.gintAwardCount(), 0);
    EXPECT_EQ(t.gvarTournamentDate.toDateTime().date(), QDate(2023, 9, 3))
        << "a day whose local midnight may not exist";
    // The sample texts end their lines with CR LF.
    EXPECT_EQ(SampleRules(),
              QStringLiteral("Sample Tournament Rules\r\n\r\n1.  Minimum bet is the big blind.\r\n\r\n2.  "
                             "Check raising is allowed.\r\n\r\n3.  One card is burned before the flop, "
                             "turn, and river."));
    EXPECT_TRUE(SampleCustomMessage().endsWith(QStringLiteral("Where:  Varnel's\r\n\r\n")));
}

TEST(NewTournament, CopyKeepsSettingsAndLeavesTheSourceAlone)
{
    OpenTournament source = FieldOf(4, 9);
    // Settings of the source that a copy is expected to reset.
    source.glngCurrentTournamentID = 12;
    source.gstrTournamentName = QStringLiteral("Week 3");
    source.gintBlindsLevel = 6;
    source.gdblBuyin = 55;
    // The third field is the player the bounty is on, and the last field is read below as
    // AwardedToPlayerID.
    source.gtypAwards.append({7, 1, 2, QStringLiteral("Bounty on P2"), 10, 1, 3});
    source.gtypAwards.append({8, 0, 0, QStringLiteral("High Hand"), 20, 0, 3});
    // The copy resets the id, name, level and players but keeps the buyin.
    const OpenTournament copy = prepareCopy(source, QDate(2026, 12, 9));
    EXPECT_EQ(copy.glngCurrentTournamentID, 0);
    EXPECT_EQ(copy.gstrTournamentName, QString());
    EXPECT_EQ(copy.gintBlindsLevel, 1);
    EXPECT_EQ(copy.gdblBuyin, 55);
    EXPECT_EQ(copy.gintPlayerCount(), 0);
    // The award tied to a bounty player is dropped; the High Hand stays, with its winner cleared.
    ASSERT_EQ(copy.gintAwardCount(), 1) << "last week's bounty stays with last week";
    EXPECT_EQ(copy.gtypAwards[1].Description, QStringLiteral("High Hand"));
    EXPECT_EQ(copy.gtypAwards[1].AwardedToPlayerID, 0);
    // The source's awards and name are left as they were.
    EXPECT_EQ(source.gtypAwards[2].AwardedToPlayerID, 3);
    EXPECT_EQ(source.gstrTournamentName, QStringLiteral("Week 3"));
}

class CopiedTournament : public LeagueDatabaseTest { };

TEST_F(CopiedTournament, PutsThisWeeksBountiesOnThisWeeksPlayersOnly)
{
    // Last week's Friday Game: P1..P4 entered at $25, each with a $5.25
    // bounty; places paid 60/30/10 % of the pool.
    struct Case {
        const char* what;
        Integer bountyType;
        QList<int> entered; // this week, by number
        std::deque<Prompter::Answer> answers; // to "assign the default bounty?"
        int bounties;
        std::array<const char*, 3> topPays;
    };
    using A = Prompter::Answer;
    // For "the same players": 4 × $25 = $100, less 4 × $5.25 = $21, leaves $79. 60 %, 30 % and 10
    // % of that are $47.40, $23.70 and $7.90, shown as $47, $24 and $8. Type 2 puts a bounty on
    // each entrant with no answers queued; type 1 asks for each, and two Yes answers give two
    // bounties.
    const Case cases[] = {
        {"fewer players", 2, {1, 2}, {}, 2, {"$23.50", "$12", "$4"}},
        {"the same players", 2, {1, 2, 3, 4}, {}, 4, {"$47", "$24", "$8"}},
        {"new players", 2, {1, 5, 6}, {}, 3, {"$35.25", "$18", "$6"}},
        {"asked for each", 1, {1, 2, 5}, {A::Yes, A::No, A::Yes}, 2, {"$39.50", "$19", "$6"}},
    };
    // The players window asks before it enters them.
    const auto enter = [this](OpenTournament& t, const QList<EntrantChange>& changes) {
        // The question callback returns the next queued answer; value() expects the questions to
        // have been answered.
        const auto answers = AskEntrantQuestions(
            t, changes, [](const QString&) { return prompter().askYesNo(QString()) == A::Yes; }, {});
        // Returns nullopt when the entrants are applied, as the asserts below expect.
        return ApplyEntrantChanges(db, t, changes, true, answers.value());
    };
    for (const Case& c : cases) {
        // Each case has its own league, so players and tournaments from one case never meet
        // another's.
        const Long league = addLeague(QString::fromLatin1(c.what));
        QList<EntrantChange> players;
        for (int i = 1; i <= 6; ++i) {
            const QString name = QStringLiteral("P%1 %2").arg(i).arg(league);
            players.append({addPlayer(name, {league}), name, true});
        }
        OpenTournament last = makeBlankTournament(QDate(2026, 12, 4));
        last.glngCurrentLeagueID = league;
        last.gstrTournamentName = QStringLiteral("Friday Game");
        last.gdblBuyin = 25;
        last.gintAutoBountyType = c.bountyType;
        last.gdblAutoBountyDollars = 5.25;
        SaveTournament(db, last, true);
        // Yes answers for any question asked while entering last week's four players.
        prompts.answers = {A::Yes, A::Yes, A::Yes, A::Yes};
        ASSERT_EQ(enter(last, players.mid(0, 4)), std::nullopt);
        ASSERT_EQ(last.gintAwardCount(), 4);

        OpenTournament source;
        // The copy is made from the tournament as loaded from the database.
        LoadTournament(db, source, last.glngCurrentTournamentID, false);
        OpenTournament week = prepareCopy(source, QDate(2026, 12, 11));
        week.gstrTournamentName = QStringLiteral("Friday Game");
        SaveTournament(db, week, true);
        QList<EntrantChange> entering;
        for (int i : c.entered)
            entering << players[i - 1];
        prompts.answers = c.answers;
        ASSERT_EQ(enter(week, entering), std::nullopt) << c.what;

        EXPECT_EQ(week.gintAwardCount(), c.bounties) << c.what;
        // Each bounty must be on a player entered this week.
        for (const AwardRecord& a : week.gtypAwards)
            EXPECT_TRUE(std::any_of(week.gtypPlayers.begin(), week.gtypPlayers.end(),
                                    [&](const PlayerRecord& p) { return p.PlayerID == a.BountyPlayerID; }))
                << c.what << ": " << a.Description.toStdString();
        // The pool is the entry money less the money held by bounties.
        EXPECT_EQ(PrizePool(week), c.entered.size() * 25 - c.bounties * 5.25) << c.what;
        CalculatePayouts(week);
        const auto top = TopPayoutTexts(week, {QStringLiteral("$#,##0"), QStringLiteral("$"), 0, 0});
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(top[k], QString::fromLatin1(c.topPays[k])) << c.what << ", place " << k + 1;
        // A consistent copy leaves nothing to mend.
        EXPECT_EQ(PayoutsToMend(week, QStringLiteral("$#,##0")), std::nullopt) << c.what;
    }
}

TEST_F(CopiedTournament, BountiesStoredOnPlayersNotEnteredAreToldWithTheMoneyTheyHold)
{
    // Stored by a copy that kept last week's bounties: 5 of 7 are on players
    // not entered; the one won and the one on an entrant are no fault.
    OpenTournament t = FieldOf(2, 9);
    // Each entrant has paid 25.
    for (PlayerRecord& p : t.gtypPlayers)
        p.TotalBuyin = 25;
    t.gtypAwards.append({1, 1, 1, QStringLiteral("Bounty on P1"), 5.25, 0, 0});
    // Q11 to Q15 are bounties on players not entered: 5 × $5.25 = $26.25, the sum the message
    // gives.
    for (Long id = 11; id <= 15; ++id)
        t.gtypAwards.append({id, 1, id, QStringLiteral("Bounty on Q%1").arg(id), 5.25, 0, 0});
    // Q16 has been won (its last field is 2), so it is not counted as a fault.
    t.gtypAwards.append({16, 1, 16, QStringLiteral("Bounty on Q16"), 5.25, 0, 2});
    EXPECT_EQ(PayoutsToMend(t, QStringLiteral("$#,##0")),
              QStringLiteral("This tournament holds 5 bounties on players who are not entered in it, $26.25 out of "
                             "the prize pool that nobody can win until those players are entered: Bounty on Q11, "
                             "Bounty on Q12, Bounty on Q13, Bounty on Q14, Bounty on Q15.\n\nDelete those not wanted "
                             "on page \"6. Bounties\" of the tournament's settings."));
}
