/*
 * Checks the setup wizard's helpers against hand-worked numbers: payout estimates, the
 * tournament's own payout calculation, text-to-number conversions for wizard fields, chip colour
 * rules, file-dialog helpers, and the award list with its validators. Each test runs a table of
 * cases through one function and streams the case's description as the failure message. The payout
 * test runs every percentage table through both CalcEstPayouts and CalculatePayouts on the same
 * pool, so the estimate and the real payout must round alike. The award checks cover the
 * placeholder row of an empty list, which message and field focus each bad entry gets, and the
 * ceiling on award totals.
 */
#include "core/platform/FileFilter.h"
#include "core/setup/Estimates.h"
#include "core/setup/WizardAwards.h"
#include "core/setup/WizardValues.h"
#include "core/store/OpenTournament.h"
#include "core/store/Payouts.h"

#include <QDateTime>
#include <gtest/gtest.h>

// Each percentage example through the estimate and through the payouts the
// tournament will pay, on the same pool of 1000.
TEST(WizardPayouts, WorkedExamples)
{
    // Index 0 of percents and expected is the house. Later entries are places 1, 2 and so on, so
    // both lists have the same length.
    struct Case {
        const char* what;
        QStringList percents; // house first
        Integer unit;
        QList<double> expected;
    };
    // Worked example for "to the even unit": 6.25 % of 1000 is 62.5, which is 12.5 units of 5 and
    // goes to 12, giving 60. 6.75 % is 67.5, which is 13.5 units and goes to 14, giving 70. Place
    // 1, at 0 %, then gets the remaining 1000 - 130 = 870. In the unit-5 case each 333 becomes 335
    // for places 1 and 2, and place 3 gets 1000 - 670 = 330.
    const Case cases[] = {
        {"50/30/20", {"0", "50", "30", "20"}, 1, {0, 500, 300, 200}},
        {"33.3 three times, unit 5: place 1 never below place 2", {"0", "33.3", "33.3", "33.3"}, 5, {0, 335, 335, 330}},
        {"house 1 %: 100.9 % in all, the house paid last", {"1", "33.3", "33.3", "33.3"}, 5, {0, 335, 335, 330}},
        {"62.5 and 67.5 to the even unit", {"0", "0", "6.25", "6.75"}, 5, {0, 870, 60, 70}},
        {"a negative house counts as 0", {"-1", "50", "50"}, 1, {0, 500, 500}},
        {"no unit chosen counts as 1", {"0", "50.1", "49.9"}, 0, {0, 501, 499}},
    };
    for (const Case& c : cases) {
        QList<double> estimated;
        // The estimate is computed for a pool of exactly 1000, the same pool the buy-ins below add
        // up to.
        for (const EstimatedPayout& row : CalcEstPayouts(1, c.percents, 1000, c.unit))
            estimated << row.Amount;
        EXPECT_EQ(estimated, c.expected) << c.what;

        OpenTournament t;
        // The tournament path gets the same table as the estimate. The number paid excludes the
        // house entry at index 0.
        t.gintPayAsPercentages = 1;
        t.gintRoundTo = c.unit;
        t.gintNumberPaid = Integer(c.percents.size() - 1);
        // RedimPayouts sizes gdblPayout from gintNumberPaid, so it must run after that field is
        // set and before the percentages are written.
        t.RedimPayouts();
        for (int k = 0; k < c.percents.size(); ++k)
            t.gdblPayout[k] = c.percents[k].toDouble();
        // Two entrants with buy-ins of 600 and 400 make the pool 1000, matching the estimate's
        // pool.
        t.gtypPlayers.redim(1, 2);
        t.gtypPlayers[1].TotalBuyin = 600;
        t.gtypPlayers[2].TotalBuyin = 400;
        CalculatePayouts(t);
        QList<double> paid;
        // gdblCalculatedPayout is read in index order, house first, to match the layout of
        // expected.
        for (double x : t.gdblCalculatedPayout)
            paid << x;
        EXPECT_EQ(paid, c.expected) << c.what;
    }
    // A bounty of 5 for each of 20 players gives 100 when the second argument is 2. With 1, the
    // same inputs give 0.
    EXPECT_EQ(AwardsTotal({}, 2, QStringLiteral("5"), 20), 100) << "a bounty for every player";
    EXPECT_EQ(AwardsTotal({}, 1, QStringLiteral("5"), 20), 0) << "a bounty asked for each player";
}

TEST(WizardPages, WorkingValuesAndPageRules)
{
    // The date comes out as month/day/year without leading zeros. A null QVariant gives an empty
    // string.
    EXPECT_EQ(WizardDateText(QDateTime(QDate(2026, 3, 7), QTime(0, 0), Qt::UTC)), QStringLiteral("3/7/2026"));
    EXPECT_EQ(WizardDateText(QVariant()), QString());
    // Text that is not a number gives 0, a fraction is cut to its whole part, and results are
    // clamped to the 16-bit range -32768..32767.
    const std::pair<const char*, Integer> counts[]
        = {{"12", 12}, {"abc", 0}, {"2.5", 2}, {"99999", 32767}, {"-1e9", -32768}};
    for (const auto& [text, value] : counts)
        EXPECT_EQ(WorkingInteger(QString::fromLatin1(text)), value) << text;
    // 2 hours and 30 minutes join to 2 * 60 + 30 = 150 minutes. 600 hours is 36000 minutes, which
    // is clamped to 32767. SplitDuration turns 150 back into "2" and "30".
    EXPECT_EQ(JoinDuration(QStringLiteral("2"), QStringLiteral("30")), 150);
    EXPECT_EQ(JoinDuration(QStringLiteral("600"), QStringLiteral("0")), 32767);
    EXPECT_EQ(SplitDuration(150).Hours, QStringLiteral("2"));
    EXPECT_EQ(SplitDuration(150).Minutes, QStringLiteral("30"));

    EXPECT_EQ(ChipColorListNames().size(), 15);
    EXPECT_EQ(ChipColorListNames().value(14), QStringLiteral("Turquoise"));
    // A colour index of -1 means no colour is chosen, so the row's count box is disabled.
    EXPECT_FALSE(ChipRowRules(-1).CountEnabled) << "no colour counts as not used";

    // Both backslash and slash separators are recognised. A bare file name has no folder and gives
    // nullopt.
    EXPECT_EQ(FolderOfChosenFile(QStringLiteral("C:\\Pics\\ad1.jpg")), QStringLiteral("C:\\Pics"));
    EXPECT_EQ(FolderOfChosenFile(QStringLiteral("/pics/ad1.jpg")), QStringLiteral("/pics"));
    EXPECT_EQ(FolderOfChosenFile(QStringLiteral("ad1.jpg")), std::nullopt);
    // An upper-case copy of each pattern is appended inside the parentheses, so files match
    // whatever the case of their extension.
    EXPECT_EQ(CaseInsensitiveFilter(QStringLiteral("Pictures (*.bmp *.jpg)")),
              QStringLiteral("Pictures (*.bmp *.jpg *.BMP *.JPG)"));
}

TEST(WizardAwards, PlaceholderFlagAndChecks)
{
    // An empty list shows one placeholder row whose fourth column reads "None". That row is not an
    // award, so IsAward(1) is false.
    WizardAwardList list;
    EXPECT_TRUE(list.Placeholder());
    EXPECT_EQ(list.GridRows().value(0)[3], QStringLiteral("None"));
    EXPECT_FALSE(list.IsAward(1));
    // An award typed "None" is an award like any other.
    EXPECT_EQ(list.Add({false, 0, {}, QStringLiteral("None"), QStringLiteral("10"), QStringLiteral("0")}), 1);
    EXPECT_TRUE(list.IsAward(1));
    list.Delete(1);
    EXPECT_TRUE(list.Placeholder());

    struct Case {
        AwardEntry entry;
        bool playerChosen;
        QString message; // empty: accepted
    };
    // The texts are the ids of players already holding a bounty. Player 7 appears in the list, so
    // Ann (id 7) is refused and Bob (id 8) is accepted.
    const QStringList others {QString(), QStringLiteral("0"), QStringLiteral("7")};
    // Each case fails on its first bad field. A whitespace-only description counts as empty, empty
    // dollars are not numeric, a negative dollar amount is refused and negative points are
    // accepted.
    const Case cases[] = {
        {{true, 7, "Ann", {}, "0", "0"},
         true,
         "The player you selected already has a bounty.  You cannot assign "
         "more than one bounty to a player."},
        {{true, 8, "Bob", {}, "0", "0"}, true, {}},
        {{true, 0, {}, {}, "0", "0"}, false, "Please select a player."},
        {{false, 0, {}, "  ", "0", "0"}, true, "Please specify a description."},
        {{false, 0, {}, "High Hand", "", "0"}, true, "Award dollars must be numeric.  Use 0 for none."},
        {{false, 0, {}, "High Hand", "5", "x"}, true, "Award points must be numeric.  Use 0 for none."},
        {{false, 0, {}, "High Hand", "-50", "0"}, true, "Player winnings cannot be negative."},
        {{true, 8, "Bob", {}, "-0.01", "0"}, true, "Player winnings cannot be negative."},
        {{false, 0, {}, "High Hand", "0", "-5"}, true, {}},
    };
    for (const Case& c : cases) {
        const std::optional<AwardFault> fault = ValidateAward(c.entry, c.playerChosen, others);
        EXPECT_EQ(fault ? fault->Message : QString(), c.message) << c.entry.Description.toStdString();
    }

    // "Assign Bounty" types a player's winnings and points by hand.
    const struct {
        const char* dollars;
        const char* points;
        const char* message; // empty: accepted
        // The field that receives focus for the message, or None when the entry is accepted.
        AwardFocus focus;
    } adjustments[] = {
        {"12a", "1", "Dollars must be numeric.", AwardFocus::Dollars},
        {"-50", "1", "Player winnings cannot be negative.", AwardFocus::Dollars},
        {"-0.01", "x", "Player winnings cannot be negative.", AwardFocus::Dollars},
        {"3", "$4", "Points must be numeric.", AwardFocus::Points},
        {"0", "-5", "", AwardFocus::None},
        // A total may pass the ceiling of one box, but not what sums keep
        // exact to the cent.
        {"9999999999999.99", "-330000000000", "", AwardFocus::None},
        {"10000000000000", "1", "Player winnings is too large.", AwardFocus::Dollars},
        {"1e39", "1", "Player winnings is too large.", AwardFocus::Dollars},
        {"5", "-1e39", "Player points is too large.", AwardFocus::Points},
    };
    for (const auto& a : adjustments) {
        const auto fault = ValidateAdjustment(QString::fromLatin1(a.dollars), QString::fromLatin1(a.points));
        EXPECT_EQ(fault ? fault->Message : QString(), QString::fromLatin1(a.message)) << a.dollars;
        EXPECT_EQ(fault ? fault->Focus : AwardFocus::None, a.focus) << a.dollars;
    }

    // An award is refused when, with the others (the automatic bounties
    // included), the awards would pass what is kept to the cent.
    // The ceiling is told in the money format.
    const struct {
        // others is the total of the awards already entered, with the automatic bounties included.
        double others;
        const char* dollars;
        const char* format;
        const char* ceiling; // empty: not refused
    } totals[] = {
        {9999000000000.01, "999999999.99", "$#,##0", "$9,999,999,999,999.99"},
        {9999000000000, "999999999", "$#,##0", ""},
        {9999999999999.99, "0", "$#,##0", ""},
        {9999999999999.99, "0.01", "EUR #,##0", "EUR 9,999,999,999,999.99"},
        {9999999999999.99, "0.01", "Rp ##0", "Rp 9999999999999.99"},
    };
    for (const auto& a : totals) {
        const auto fault = AwardsPastCeiling(
            {false, 0, {}, QStringLiteral("High Hand"), QString::fromLatin1(a.dollars), QStringLiteral("0")}, a.others,
            QString::fromLatin1(a.format));
        // An empty ceiling text marks a case that must be accepted.
        const bool refused = *a.ceiling != 0;
        EXPECT_EQ(fault ? fault->Message : QString(),
                  refused ? QStringLiteral("This award would take the awards total past %1, the most that is kept to "
                                           "the cent.  Nothing was entered.")
                                .arg(QString::fromLatin1(a.ceiling))
                          : QString())
            << a.dollars;
        EXPECT_EQ(fault ? fault->Focus : AwardFocus::None, refused ? AwardFocus::Dollars : AwardFocus::None);
    }
}
