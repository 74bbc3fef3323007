/*
 * Checks the blind generator from end to end. generateLevels turns estimates of players, chips,
 * minutes and breaks, together with chip rows, settings and a small-blind table, into levels with
 * their minutes and breaks. It also returns a count of the levels expected to decide the game and
 * texts for the ending, warnings and errors. FindFirstBlindIndex, the ceiling and error messages,
 * the saved table in the league database and the settings dialog's texts and checks are each
 * tested on their own. Most cases start from one worked example and change a field or two.
 */
#include "LeagueTestData.h"
#include "core/setup/BlindGenerator.h"
#include "core/store/MoneyRules.h"

#include <vector>

namespace {

// The worked example: 20 players, 1000 chips, smallest chip 25, three hours
// with two breaks of ten minutes, the settings at their defaults.
BlindEstimates example()
{
    // Fields not set here keep their defaults; 20 players times 1,000 chips makes 20,000 chips in
    // play.
    BlindEstimates e;
    e.Players = 20;
    e.BuyinChips = 1000;
    e.DurationMinutes = 180;
    e.Breaks = 2;
    e.BreakMinutes = 10;
    return e;
}

const QList<ChipRow> chips25 {{2, 25}, {3, 100}, {0, 5}};

} // namespace

TEST(BlindGenerator, WorkedExample)
{
    // The defaults ask a starting big blind of 2 % of the buyin and an ending one of 10 % of all
    // chips, as GeneratorPercentError(2, 10) below marks. 2 % of 1,000 is 20, below the smallest
    // chip, and the first small blind expected is 25. 10 % of 20,000 is an ending big blind of
    // 2,000, a small blind of 1,000. The table from 25 to 1,000 has ten entries, the counted
    // levels, and three safety levels add 1,500, 2,000 and 3,000.
    const GeneratedLevels g = generateLevels(example(), chips25, GeneratorSettings {}, BuiltInSmallBlinds());
    ASSERT_TRUE(g.Error.isEmpty()) << g.Error.toStdString();
    const Single small[] = {25, 50, 75, 100, 150, 200, 300, 500, 800, 1000, 1500, 2000, 3000};
    ASSERT_EQ(g.Levels.size(), 13);
    for (int i = 0; i < 13; ++i) {
        const GeneratedLevel& l = g.Levels[i];
        EXPECT_EQ(l.SmallBlind, small[i]) << "level " << i + 1;
        EXPECT_EQ(l.BigBlind, 2 * small[i]);
        // Play time is 180 − 2 × 10 = 160 minutes; five levels of 20 and five of 10 put 150
        // minutes into the counted levels, and the safety levels take 10 each.
        EXPECT_EQ(l.SessionTime, i < 5 ? 20 : 10) << "level " << i + 1;
        // The breaks follow levels 3 and 6, and none follows a safety level.
        EXPECT_EQ(l.BreakAfter, (i == 2 || i == 5) ? 10 : 0) << "level " << i + 1;
    }
    EXPECT_EQ(g.CountedLevels, 10);
    EXPECT_FALSE(g.TimeWarning);
    EXPECT_EQ(g.EndLabel,
              QStringLiteral("Your tournament should end by level 10.  We added 3 extra levels to be safe."));
}

TEST(BlindGenerator, FindFirstBlindIndex)
{
    const QList<Single> table = BuiltInSmallBlinds();
    // The built-in table has 57 entries: index 20 holds 1,000 and the last holds 1e9.
    ASSERT_EQ(table.size(), 57);
    EXPECT_EQ(table[20], 1000);
    EXPECT_EQ(table[56], 1e9f);
    struct Case {
        Single wanted;
        double chip;
        int index;
    };
    // Each case pairs a wanted small blind and a smallest chip with the index expected. A wanted
    // 2e9, above the last entry, expects 0. For a wanted 10, the chips 0.01 and 0.0001 both give
    // index 9, while a chip of 25 gives 12.
    for (const Case& c : {Case {0.05f, 25, 1}, Case {0.01f, 3, 1}, Case {10, 25, 12}, Case {10, 0.01, 9},
                          Case {2e9f, 1, 0}, Case {3e6f, 1e6, 41}, Case {10, 0.0001, 9}})
        EXPECT_EQ(FindFirstBlindIndex(c.wanted, table, c.chip), c.index) << c.wanted << " with chip " << c.chip;
}

TEST(BlindGenerator, ModesAndShapes)
{
    GeneratorSettings noSafety;
    noSafety.NumSafetySessions = 0;
    // With no safety levels the example gives only two levels.
    EXPECT_EQ(generateLevels(example(), chips25, noSafety, BuiltInSmallBlinds()).Levels.size(), 2);

    GeneratorSettings doubling;
    doubling.DoubleBlinds = 1;
    const GeneratedLevels d = generateLevels(example(), chips25, doubling, BuiltInSmallBlinds());
    // When doubling, each small blind is twice the one before it, whatever entries the table
    // holds.
    ASSERT_GE(d.Levels.size(), 3);
    for (int i = 1; i < d.Levels.size(); ++i)
        EXPECT_EQ(d.Levels[i].SmallBlind, 2 * d.Levels[i - 1].SmallBlind);

    // A short saved table ends the levels at its last entry.
    const GeneratedLevels s = generateLevels(example(), chips25, GeneratorSettings {}, {25, 50, 100, 200, 400, 800});
    // Six entries give three counted levels plus the three safety levels.
    EXPECT_EQ(s.Levels.size(), 6);
    EXPECT_EQ(s.CountedLevels, 3);

    // The raising ends below the largest blind a level takes (every whole
    // number up to 2^24): a field of a thousand with 9,999,999 chips each
    // would climb the table to 1,000,000,000.
    BlindEstimates huge = example();
    // 1,000 × 9,999,999 is about 1e10 chips, so 10 % would ask a big blind near 1e9, far above
    // Count::Ceiling, which is 16,777,216.
    huge.Players = 1000;
    huge.BuyinChips = 9999999;
    for (int doubles : {0, 1}) {
        GeneratorSettings mode;
        mode.DoubleBlinds = doubles;
        const GeneratedLevels h = generateLevels(huge, chips25, mode, BuiltInSmallBlinds());
        ASSERT_FALSE(h.Levels.isEmpty()) << h.Error.toStdString();
        for (const GeneratedLevel& l : h.Levels)
            EXPECT_LE(l.BigBlind, Count::Ceiling) << doubles;
    }
    // Without doubling, the last small blind is 8,000,000, which is a big blind of 16,000,000,
    // still under the ceiling.
    EXPECT_EQ(generateLevels(huge, chips25, GeneratorSettings {}, BuiltInSmallBlinds()).Levels.last().SmallBlind,
              8000000.0f);

    // Not enough time for the levels: warned, and the levels still come.
    BlindEstimates quick = example();
    // 100 minutes with no break is expected to raise the warning while all 13 levels are still
    // made.
    quick.DurationMinutes = 100;
    quick.Breaks = 0;
    const GeneratedLevels w = generateLevels(quick, chips25, GeneratorSettings {}, BuiltInSmallBlinds());
    EXPECT_TRUE(w.TimeWarning);
    EXPECT_EQ(w.Levels.size(), 13);

    // Ten counted levels and three breaks: after levels 2, 4 and 6.
    BlindEstimates three = example();
    three.Breaks = 3;
    three.BreakMinutes = 15;
    three.DurationMinutes = 200;
    // Collects the numbers, counted from 1, of the levels followed by a 15-minute break.
    QList<int> after;
    const GeneratedLevels b = generateLevels(three, chips25, GeneratorSettings {}, BuiltInSmallBlinds());
    for (int i = 0; i < b.Levels.size(); ++i)
        if (b.Levels[i].BreakAfter == 15)
            after << i + 1;
    EXPECT_EQ(after, (QList<int> {2, 4, 6}));

    // A leftover equal to the unit is not spread: 110 minutes over 10 levels.
    BlindEstimates even = example();
    even.DurationMinutes = 110;
    even.Breaks = 0;
    // Every level, the safety ones included, stays at 10 minutes.
    for (const GeneratedLevel& l : generateLevels(even, chips25, GeneratorSettings {}, BuiltInSmallBlinds()).Levels)
        EXPECT_EQ(l.SessionTime, 10);
}

TEST(BlindGenerator, NoLevelOfZeroMinutesWhenTimeOrChipsRunShort)
{
    // minutes and breaksAfter are checked only when minutes is not empty; notice says whether a
    // notice comes in place of the "We added" end label.
    struct Case {
        const char* what;
        long players, chips, duration, breaks;
        std::vector<long> minutes;
        std::vector<int> breaksAfter;
        bool notice;
    };
    const Case cases[] = {
        // 3,000 players at 100,000 chips: the blinds stop below the ceiling.
        {"chip ceiling", 3000, 100000, 600, 2, {}, {}, true},
        {"worked example", 20, 1000, 180, 2, {20, 20, 20, 20, 20, 10, 10, 10, 10, 10, 10, 10, 10}, {3, 6}, false},
    };
    for (const Case& c : cases) {
        BlindEstimates e = example();
        e.Players = c.players;
        e.BuyinChips = double(c.chips);
        e.DurationMinutes = c.duration;
        e.Breaks = c.breaks;
        const GeneratedLevels g = generateLevels(e, chips25, GeneratorSettings {}, BuiltInSmallBlinds());
        ASSERT_TRUE(g.Error.isEmpty()) << c.what;
        std::vector<long> minutes;
        std::vector<int> after;
        for (int i = 0; i < g.Levels.size(); ++i) {
            // No level may last less than one minute.
            EXPECT_GE(g.Levels[i].SessionTime, 1) << c.what << " level " << i + 1;
            minutes.push_back(g.Levels[i].SessionTime);
            if (g.Levels[i].BreakAfter != 0)
                after.push_back(i + 1);
        }
        if (!c.minutes.empty()) {
            EXPECT_EQ(minutes, c.minutes) << c.what;
            EXPECT_EQ(after, c.breaksAfter) << c.what;
        }
        EXPECT_EQ(!g.Notice.isEmpty(), c.notice) << c.what;
        // In both cases a notice and the "We added" end label exclude each other.
        EXPECT_EQ(g.EndLabel.contains(QStringLiteral("We added")), !c.notice) << c.what;
        EXPECT_EQ(g.Levels.last().BreakAfter, 0) << c.what << ": no break after the last level";
    }
}

TEST(BlindGenerator, TheShortTimeMessageCountsTheBreaksPlacedAndSaysOneInTheSingular)
{
    // unit and safety set RoundSessionTimeTo and NumSafetySessions; the other fields replace the
    // example's estimates.
    struct Asked {
        long duration, breaks, breakMinutes;
        int unit, safety;
    };
    struct Case {
        Asked asked;
        std::vector<long> minutes;
        std::vector<int> breaksAfter;
        const char* time; // how the message begins
        const char* need; // what the blinds need
        const char* suggested;
    };
    const char* two = "Only the first 2 levels are suggested";
    const char* first = "Only the first level is suggested";
    const char* tenAndThree = "10 levels and 3 extra ones";
    // In the 21-minute case, one break of 1 minute leaves 20 minutes: two levels of 10 with the
    // break after the first. At 1 minute with a unit of 10, the one level is shorter than the unit
    // and the text drops "at least". With safety 0, the need reads "2 levels" and has no extra
    // ones.
    const Case cases[] = {
        // Three levels would bring the second break, which leaves too little
        // time for them; two bring one, and the minutes it leaves are played.
        {{45, 2, 10, 10, 3},
         {20, 10},
         {1},
         "45 minutes hold only 2 levels of at least 10 minutes with 1 break of 10 minutes",
         tenAndThree,
         two},
        {{25, 2, 10, 10, 3}, {20}, {}, "25 minutes hold only 1 level of at least 10 minutes", tenAndThree, first},
        {{90, 2, 10, 10, 3},
         {10, 10, 10, 10, 10, 10, 10},
         {2, 4},
         "90 minutes hold only 7 levels of at least 10 minutes with 2 breaks of 10 minutes",
         tenAndThree,
         "Only the first 7 levels are suggested"},
        {{21, 1, 1, 10, 3},
         {10, 10},
         {1},
         "21 minutes hold only 2 levels of at least 10 minutes with 1 break of 1 minute",
         tenAndThree,
         two},
        {{1, 0, 0, 10, 3}, {1}, {}, "1 minute holds only 1 level of 1 minute", tenAndThree, first},
        {{3, 0, 0, 1, 3},
         {1, 1, 1},
         {},
         "3 minutes hold only 3 levels of at least 1 minute",
         tenAndThree,
         "Only the first 3 levels are suggested"},
        {{15, 0, 0, 10, 1},
         {10},
         {},
         "15 minutes hold only 1 level of at least 10 minutes",
         "10 levels and 1 extra one",
         first},
        {{15, 0, 0, 10, 0}, {10}, {}, "15 minutes hold only 1 level of at least 10 minutes", "2 levels", first},
    };
    for (const Case& c : cases) {
        BlindEstimates e = example();
        e.DurationMinutes = c.asked.duration;
        e.Breaks = c.asked.breaks;
        e.BreakMinutes = c.asked.breakMinutes;
        GeneratorSettings settings;
        settings.RoundSessionTimeTo = c.asked.unit;
        settings.NumSafetySessions = c.asked.safety;
        const GeneratedLevels g = generateLevels(e, chips25, settings, BuiltInSmallBlinds());
        SCOPED_TRACE(c.time);
        ASSERT_TRUE(g.Error.isEmpty()) << g.Error.toStdString();
        std::vector<long> minutes;
        std::vector<int> after;
        for (int i = 0; i < g.Levels.size(); ++i) {
            minutes.push_back(g.Levels[i].SessionTime);
            if (g.Levels[i].BreakAfter != 0)
                after.push_back(i + 1);
        }
        EXPECT_EQ(minutes, c.minutes);
        EXPECT_EQ(after, c.breaksAfter);
        // The notice joins three parts: what the time holds, what the blinds need and which levels
        // are suggested.
        EXPECT_EQ(g.Notice,
                  QStringLiteral("The %1, where the blinds need %2 to reach the ending blind.  %3: allow more time, "
                                 "fewer or shorter breaks, or round each level to fewer minutes (Settings...).")
                      .arg(QString::fromUtf8(c.time), QString::fromUtf8(c.need), QString::fromUtf8(c.suggested)));
        // The end label uses the singular for one level.
        EXPECT_EQ(g.EndLabel,
                  c.minutes.size() == 1
                      ? QStringLiteral("Only 1 level fits in the time given: your tournament may not end by then.")
                      : QStringLiteral("Only %1 levels fit in the time given: your tournament may not end by then.")
                            .arg(c.minutes.size()));
    }

    // The other counts of the generator's texts.
    GeneratorSettings oneSafe;
    oneSafe.NumSafetySessions = 1;
    // One safety level gives the singular "1 extra level".
    EXPECT_EQ(generateLevels(example(), chips25, oneSafe, BuiltInSmallBlinds()).EndLabel,
              QStringLiteral("Your tournament should end by level 10.  We added 1 extra level to be safe."));
    // The arguments read, from the text, as the level where the blinds stop, the extra levels that
    // fit and the extra levels asked for.
    EXPECT_EQ(CeilingMessage(12, 1, 3),
              QStringLiteral("The blinds stop at level 12: the next would be larger than a level takes (a big blind "
                             "of at most 16,777,216), so only 1 of the 3 extra levels fits."));
    // Two levels that fit take the plural verb.
    EXPECT_TRUE(CeilingMessage(12, 2, 3).endsWith(QStringLiteral("so only 2 of the 3 extra levels fit.")));
}

TEST(BlindGenerator, GuardsStopAtOnce)
{
    struct Case {
        const char* what;
        BlindEstimates estimates;
        GeneratorSettings settings;
        QList<Single> table;
        QString error;
    };
    // 18 breaks of 10 minutes use up all 180 minutes.
    BlindEstimates noTime = example();
    noTime.Breaks = 18;
    // Doubling a small blind of 0 never reaches the ending blind.
    GeneratorSettings doubling;
    doubling.DoubleBlinds = 1;
    BlindEstimates noChips = example();
    noChips.BuyinChips = 0;
    GeneratorSettings negative;
    negative.StartBlindOnBigPercentage = -5;
    GeneratorSettings huge;
    huge.EndBlindOnBigPercentage = 1e39;
    GeneratorSettings zeroUnit;
    zeroUnit.RoundSessionTimeTo = 0;
    zeroUnit.NumSafetySessions = -2;
    // A first small blind of 9,000,000 is a big blind of 18,000,000, above the 16,777,216 ceiling.
    // Each percent error is built with the other percentage at its default.
    const Case cases[] = {
        {"first blind", example(), {}, {1, 2}, FirstBlindMessage()},
        {"short table",
         example(),
         {},
         {25, 50},
         QStringLiteral("The small blind table is too short for the safety levels requested.")},
        {"breaks",
         noTime,
         {},
         BuiltInSmallBlinds(),
         QStringLiteral("The breaks you have requested leave no time for play.")},
        {"doubling", noChips, doubling, {0}, QStringLiteral("The suggested levels would exceed 1000 levels.")},
        {"-5 %", example(), negative, BuiltInSmallBlinds(), GeneratorPercentError(-5, 10)},
        {"1e39 %", example(), huge, BuiltInSmallBlinds(), GeneratorPercentError(2, 1e39)},
        {"first blinds too large", example(), {}, {9000000, 10000000}, BlindsTooLargeMessage()},
    };
    // Each guard case is expected to yield its error text.
    for (const Case& c : cases)
        EXPECT_EQ(generateLevels(c.estimates, chips25, c.settings, c.table).Error, c.error) << c.what;
    // A unit below 1 counts as 1, negative safety as 0.
    const GeneratedLevels g = generateLevels(example(), chips25, zeroUnit, BuiltInSmallBlinds());
    EXPECT_TRUE(g.Error.isEmpty());
    EXPECT_EQ(g.Levels.size(), 2);
}

// Reuses the league database fixture, whose db is the database under test.
class SmallBlindTableTest : public LeagueDatabaseTest { };

TEST_F(SmallBlindTableTest, SavedTableReplacesTheBuiltInListAllOrNothing)
{
    // With no saved rows, the built-in list comes back.
    EXPECT_EQ(LoadDefaultSmallBlinds(db, false), BuiltInSmallBlinds()) << "empty table";
    SaveDefaultSmallBlinds(db, {1500, 25, 0.5});
    // Saved amounts come back in ascending order.
    EXPECT_EQ(LoadDefaultSmallBlinds(db, false), (QList<Single> {0.5f, 25, 1500}));
    // Passing true returns the built-in list of 57 even though a saved table exists.
    EXPECT_EQ(LoadDefaultSmallBlinds(db, true).size(), 57);

    // The trigger refuses amounts over 100, so saving {5, 500} fails on 500 with DatabaseError.
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tblDefaultSmallBlind WHEN NEW.Amount > 100 "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(SaveDefaultSmallBlinds(db, {5, 500}), DatabaseError);
    // The earlier table is still whole after the failed save, so a save that fails changes
    // nothing.
    EXPECT_EQ(LoadDefaultSmallBlinds(db, false), (QList<Single> {0.5f, 25, 1500}));
}

TEST(BlindGenerator, SettingsDialogTexts)
{
    // Cell text drops the zero before the point, groups thousands with commas and shows decimals
    // only when there are some.
    const std::pair<Single, const char*> cells[]
        = {{0.05f, ".05"}, {0.125f, ".125"}, {1, "1"}, {1500, "1,500"}, {1500.5f, "1,500.5"}, {1e9f, "1,000,000,000"}};
    for (const auto& [amount, text] : cells)
        EXPECT_EQ(SmallBlindCellText(amount), QString::fromLatin1(text));
    // Blank and non-numeric cells are dropped, spaces are trimmed and commas are read as grouping.
    EXPECT_EQ(SmallBlindCellAmounts({QStringLiteral("1,500"), QString(), QStringLiteral(" .05 "), QStringLiteral("x"),
                                     QStringLiteral("1,500.5")}),
              (QList<double> {1500, 0.05, 1500.5}));

    const QString unit = QStringLiteral("The time for each level must be rounded to at least 1 minute.");
    const QString unitText = QStringLiteral("The time to round each level to must be numeric.");
    const QString unitLarge = QStringLiteral("The time to round each level to is too large.");
    const QString safety = QStringLiteral("The number of 'safety' levels cannot be negative.");
    const QString safetyText = QStringLiteral("The number of 'safety' levels must be numeric.");
    const QString safetyLarge = QStringLiteral("The number of 'safety' levels is too large.");
    const QString start = GeneratorPercentError(0, 10);
    const QString end = GeneratorPercentError(2, 0);
    // Each row gives the rounding text, the safety text and the expected message. Any unit below
    // 1, even −99,999, gets the "at least 1 minute" message; 40,000 and more are too large; an
    // empty safety field is accepted.
    const std::tuple<const char*, const char*, QString> checks[] = {
        {"10", "3", QString()},       {"1", "0", QString()},        {"0", "3", unit},
        {"-99999", "3", unit},        {"abc", "3", unitText},       {"40000", "3", unitLarge},
        {"99999", "3", unitLarge},    {"10", "-1", safety},         {"10", "-99999", safety},
        {"10", "40000", safetyLarge}, {"10", "99999", safetyLarge}, {"10", "x", safetyText},
        {"10", "", QString()},
    };
    for (const auto& [roundTo, safe, message] : checks)
        EXPECT_EQ(GeneratorSettingsError(QString::fromLatin1(roundTo), QString::fromLatin1(safe), QStringLiteral("2"),
                                         QStringLiteral("10"))
                      .Message,
                  message)
            << roundTo << " / " << safe;
    // The starting percentage must be above 0 and at most 100, so 0.5 and 0.1 pass; an empty
    // ending field counts as non-numeric.
    const std::tuple<const char*, const char*, QString> percents[] = {
        {"2", "10", QString()},
        {"100", "100", QString()},
        {"0.5", "0.1", QString()},
        {"-5", "10", start},
        {"0", "10", start},
        {"100.01", "10", start},
        {"2", "1e39", end},
        {"2", "-5", end},
        {"x", "10", QStringLiteral("The % of buyin for the starting big blind must be numeric.")},
        {"2", "", QStringLiteral("The % of total chips for the ending big blind must be numeric.")},
    };
    for (const auto& [starting, ending, message] : percents)
        EXPECT_EQ(GeneratorSettingsError(QStringLiteral("10"), QStringLiteral("3"), QString::fromLatin1(starting),
                                         QString::fromLatin1(ending))
                      .Message,
                  message)
            << starting << " / " << ending;
    // Pins the wording of the two range messages used above.
    EXPECT_EQ(start, QStringLiteral("The starting big blind must be more than 0 % and at most 100 % of the buyin."));
    EXPECT_EQ(end, QStringLiteral("The ending big blind must be more than 0 % and at most 100 % of the total chips."));
}
