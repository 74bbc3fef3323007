/*
 * Tests how the setup wizard weighs awards and bounties against the prize pool. AwardClaims
 * gathers the award list, the row being edited, the wizard's money boxes and any entered players.
 * AwardQuestion or AutomaticBountyQuestion then turns that into a "Keep …?" question, or into
 * none. The helpers build a $400 estimate paid by percentages, award lists of seven-column rows,
 * and tournaments whose players carry a TotalBuyin. Every case compares the whole message,
 * formatted with the Dollars pattern.
 */
#include "core/setup/WizardAwards.h"

#include "core/store/OpenTournament.h"

#include <gtest/gtest.h>

namespace {

// Even with this pattern, the expected messages keep cents where an amount has them, as in
// "$84.71", and show whole amounts bare, as in "$400".
const QString Dollars = QStringLiteral("$#,##0");

// 20 players expected at $20: $400; three places at 50/30/20 %.
WizardMoney expected()
{
    // Payouts row 0 is the house and rows 1 to 3 are the places. Their 0 + 50 + 30 + 20 add up to
    // 100 %.
    WizardMoney m;
    m.Estimates.Players = 20;
    m.Estimates.Buyin = 20;
    m.PayoutKind = OpenTournament::PayPercentages;
    m.Payouts = {{"0", "0"}, {"50", "0"}, {"30", "0"}, {"20", "0"}};
    return m;
}

// Only the dollars of the award being asked about change between cases; its points stay 0.
AwardEntry award(const char* dollars)
{
    AwardEntry e;
    e.Description = QStringLiteral("High Hand");
    e.Dollars = QString::fromLatin1(dollars);
    e.Points = QStringLiteral("0");
    return e;
}

// The fifth column of each row carries the award's dollars, which the claims sum. The other
// columns are left at "0" or "High Hand", so every row counts as a plain award.
WizardAwardList listOf(std::initializer_list<const char*> payouts)
{
    QList<QStringList> rows;
    for (const char* p : payouts)
        rows << QStringList {"0", "0", "0", "High Hand", QString::fromLatin1(p), "0", "0"};
    return WizardAwardList(rows);
}

// A $10 bounty on one player of those expected.
WizardAwardList bountyOnOne() { return WizardAwardList({{"0", "1", "7", "Bounty on Ann", "10", "0", "0"}}); }

// Eleven players entered who have paid $70 each: $770.
OpenTournament entered(int players = 11, double buyin = 70)
{
    // The money taken in is the sum of each player's TotalBuyin. The defaults give 11 × 70 = $770,
    // which replaces any estimate once players exist.
    OpenTournament t;
    for (int i = 0; i < players; ++i)
        t.gtypPlayers.append().TotalBuyin = buyin;
    return t;
}

// This ending follows only when payouts are percentages and the claims reach or pass the pool. The
// fixed and prize cases show other endings.
const QString PoolGone = QStringLiteral(": the prize pool is $0 and every place will pay $0.");
const QString Expected = QStringLiteral("the money the estimates expect to be taken in ($400)");

} // namespace

// The question an award is kept by weighs every award and bounty with it,
// the one being edited once, against the money taken in once players are
// entered, else the estimate; it says what the places then pay.
TEST(WizardAwards, TheAwardQuestionWeighsEveryAwardAgainstTheMoneyTakenIn)
{
    // Choice 2 adds the automatic bounty once for each expected player without a bounty. Choice 1,
    // asked player by player, adds nothing.
    const auto bountyForAll = [](const char* dollars, int choice = 2) {
        WizardMoney m = expected();
        m.BountyAllChoice = choice;
        m.BountyAllDollars = QString::fromLatin1(dollars);
        return m;
    };
    // Fixed places of 200 + 100 + 50 = $350 are paid whatever the pool, so a $500 award makes $850
    // in all. Reaching exactly $400 asks nothing here, unlike with percentages.
    WizardMoney fixed = expected();
    fixed.PayoutKind = OpenTournament::PayFixedAmounts;
    fixed.Payouts = {{"0", "0"}, {"200", "0"}, {"100", "0"}, {"50", "0"}};
    // With prizes the places pay no money, so only passing the pool asks, and the message has no
    // PoolGone ending.
    WizardMoney prizes = expected();
    prizes.PayoutKind = OpenTournament::PayPrizes;
    prizes.Payouts = {{"0", "0"}, {"A car", "0"}};
    // The estimate is 12 × 70 = $840, but the 11 players entered paid $770. The case asks at $800,
    // so money taken in wins.
    WizardMoney moreExpected = expected();
    moreExpected.Estimates.Players = 12;
    moreExpected.Estimates.Buyin = 70; // $840 expected, $770 taken in

    const struct {
        const char* name;
        WizardAwardList awards;
        // The 1-based row of the award being edited, or 0 for a new one. That row's old amount is
        // left out and the new dollars take its place: 100 + 250 = 350 in $400 asks nothing.
        // Lowering an edit, from 500 to 450, asks nothing although 450 passes $400.
        long edited;
        WizardMoney boxes;
        OpenTournament t;
        const char* dollars;
        QString question; // empty: none
    } cases[] = {
        {"alone it fits", listOf({}), 0, expected(), {}, "300", {}},
        {"$300 then $200 in $400",
         listOf({"300"}),
         0,
         expected(),
         {},
         "200",
         "The awards and bounties come to $500, more than " + Expected + PoolGone + " Keep this award?"},
        {"all of the pool",
         listOf({"300"}),
         0,
         expected(),
         {},
         "100",
         "The awards and bounties come to $400, all of " + Expected + PoolGone + " Keep this award?"},
        {"no money, no question", listOf({"900"}), 0, expected(), {}, "0", {}},
        {"the bounty for all players counts",
         listOf({}),
         0,
         bountyForAll("10"),
         {},
         "250",
         "The awards and bounties come to $450, with the automatic bounty of $10 for each of the 20 players "
         "expected, more than "
             + Expected + PoolGone + " Keep this award?"},
        {"a bounty asked for player by player does not", listOf({}), 0, bountyForAll("10", 1), {}, "250", {}},
        {"the bounty for all only for the players without one",
         bountyOnOne(),
         0,
         bountyForAll("10"),
         {},
         "250",
         "The awards and bounties come to $450, with the automatic bounty of $10 for each of the 19 players "
         "expected, more than "
             + Expected + PoolGone + " Keep this award?"},
        {"two bounties on one player count him once",
         WizardAwardList({{"0", "1", "7", "Bounty on Ann", "10", "0", "0"},
                          {"0", "1", "7", "Second bounty on Ann", "0", "0", "0"}}),
         0,
         bountyForAll("10"),
         {},
         "250",
         "The awards and bounties come to $450, with the automatic bounty of $10 for each of the 19 players "
         "expected, more than "
             + Expected + PoolGone + " Keep this award?"},
        // The bounty being edited may become an award: its player is one
        // without a bounty.
        {"the bounty edited counts for nobody",
         bountyOnOne(),
         1,
         bountyForAll("10"),
         {},
         "250",
         "The awards and bounties come to $450, with the automatic bounty of $10 for each of the 20 players "
         "expected, more than "
             + Expected + PoolGone + " Keep this award?"},
        {"an edit counts the award once", listOf({"100", "200"}), 2, expected(), {}, "250", {}},
        {"an edit beyond",
         listOf({"100", "300"}),
         2,
         expected(),
         {},
         "350",
         "The awards and bounties come to $450, more than " + Expected + PoolGone + " Keep this award?"},
        {"an edit that lowers", listOf({"500"}), 1, expected(), {}, "450", {}},
        {"fewer came than expected", listOf({}), 0, moreExpected, entered(), "800",
         "The awards and bounties come to $800, more than the money taken in ($770)" + PoolGone + " Keep this award?"},
        {"weighed and told to the cent", listOf({"40.5"}), 0, expected(), entered(7, 12.1), "44.21",
         "The awards and bounties come to $84.71, more than the money taken in ($84.70)" + PoolGone
             + " Keep this award?"},
        {"entrants' bounties are awards already", listOf({}), 0, bountyForAll("60"), entered(), "700", {}},
        {"fixed places are still paid",
         listOf({}),
         0,
         fixed,
         {},
         "500",
         "The awards and bounties come to $500, more than " + Expected
             + ". The places are still paid their fixed amounts ($350), so $850 will be paid out in all. Keep "
               "this award?"},
        {"fixed places, all of the money", listOf({}), 0, fixed, {}, "400", {}},
        {"prizes",
         listOf({}),
         0,
         prizes,
         {},
         "401",
         "The awards and bounties come to $401, more than " + Expected + ". Keep this award?"},
    };
    // value_or(QString()) turns "no question" into the empty string that a case's default question
    // holds.
    for (const auto& c : cases) {
        const MoneyClaims claims = AwardClaims(c.awards, c.edited, c.boxes, c.t);
        EXPECT_EQ(AwardQuestion(claims, award(c.dollars), Dollars).value_or(QString()), c.question) << c.name;
    }
}

// At Finish the automatic bounty for every player expected is weighed as
// the award dialog weighs an award, and says where it is set; a bounty kept
// as stored is not asked about again.
TEST(WizardAwards, FinishAsksAboutAnAutomaticBountyThatLeavesThePlacesNothing)
{
    // Estimates of 10 × $50 give $500, and a $60 bounty for all 10 players gives $600.
    WizardMoney m = expected();
    m.Estimates.Players = 10;
    m.Estimates.Buyin = 50;
    m.BountyAllChoice = 2;
    m.BountyAllDollars = QStringLiteral("60");
    // The stored bounty is type 2 at $60. The fourth argument is true for a new tournament. When
    // it is false, an unchanged stored bounty is not asked about again.
    OpenTournament stored;
    stored.gintAutoBountyType = 2;
    stored.gdblAutoBountyDollars = 60;
    const QString question
        = QStringLiteral("The awards and bounties come to $600, with the automatic bounty of $60 for each of the 10 "
                         "players expected, more than the money the estimates expect to be taken in ($500)")
        + PoolGone
        + QStringLiteral(" The automatic bounty is set on page \"6. Bounties\", in \"Bounty Amount $\". Keep it?");
    EXPECT_EQ(AutomaticBountyQuestion(listOf({}), m, stored, true, Dollars), question) << "a new tournament";
    EXPECT_FALSE(AutomaticBountyQuestion(listOf({}), m, stored, false, Dollars)) << "as stored";
    // Raised from $10 the bounty alone is within the $500, but not for each
    // of the 10 players.
    for (const double before : {5.0, 10.0, 59.99}) {
        // Any stored amount below the form's $60 counts as raised, so the question returns.
        stored.gdblAutoBountyDollars = before;
        EXPECT_EQ(AutomaticBountyQuestion(listOf({}), m, stored, false, Dollars), question) << "raised from " << before;
    }
    // A bounty stored player by player is a change to "for all", so it is asked about even at the
    // same $60.
    stored.gintAutoBountyType = 1;
    stored.gdblAutoBountyDollars = 60;
    EXPECT_EQ(AutomaticBountyQuestion(listOf({}), m, stored, false, Dollars), question) << "stored player by player";
    stored.gintAutoBountyType = 2;
    m.BountyAllDollars = QStringLiteral("5");
    // Here 400 + 5 × 10 = $450 stays within $500, so no question.
    EXPECT_FALSE(AutomaticBountyQuestion(listOf({"400"}), m, stored, true, Dollars)) << "$450 of $500";
    // Only the 9 players expected without a bounty get the automatic one.
    m.BountyAllDollars = QStringLiteral("55");
    // Ann's $10 plus 55 × 9 = $495 gives $505, more than $500.
    EXPECT_EQ(AutomaticBountyQuestion(bountyOnOne(), m, stored, true, Dollars).value_or(QString()),
              QStringLiteral("The awards and bounties come to $505, with the automatic bounty of $55 for each of the 9 "
                             "players expected, more than the money the estimates expect to be taken in ($500)")
                  + PoolGone
                  + QStringLiteral(" The automatic bounty is set on page \"6. Bounties\", in \"Bounty Amount $\". "
                                   "Keep it?"));
    m.BountyAllChoice = 1;
    m.BountyAllDollars = QStringLiteral("60");
    EXPECT_FALSE(AutomaticBountyQuestion(listOf({}), m, stored, true, Dollars)) << "asked player by player";
}
