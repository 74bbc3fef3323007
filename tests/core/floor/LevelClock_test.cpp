/*
 * Runs LevelClock against a manual time source, a recording sound player and a recording view,
 * then checks the tournament's level and break state, the clock face and the calls made on the
 * view. Time only moves when a test advances the manual clock, and the clock only reacts when Tick
 * is called, so each test sets a level table with SetTestLevels, calls ResetTimer and ClockStart,
 * and then alternates advance and Tick through run or runTo. The view keeps each callback as data,
 * so the tests compare whole lists of levels begun, table checks, reminders and messages to the
 * director. The last two tests call SetLevel and ClearTournament on a bare OpenTournament, with no
 * clock.
 */
#include "core/floor/LevelClock.h"
#include "core/store/ProgramSettings.h"

#include "LevelTestData.h"
#include "ManualClock.h"
#include "RecordingSoundPlayer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Keeps each LevelClockView callback instead of showing anything; t must point at the clock's
// tournament before the first level change, because levelBegan reads the level from it.
class RecordingView : public LevelClockView {
public:
    QStringList reminders; // "wait:" or "frame:" and the text
    // Counts setScreen calls whatever the flag passed.
    int screens = 0;
    // One per table check; SkipTwiceTwoLevels expects one for each level ended by a skip.
    int tableChecks = 0;
    std::vector<Integer> stored; // the level in force at each level change
    // Each tellDirector text in order, such as the asleep message checked in
    // AGapGoesStraightToThePeriodInForce.
    QStringList told;
    const OpenTournament* t = nullptr;
    void checkTables() override { ++tableChecks; }
    // Read after the clock has moved the level, so one level end from level 1 records {2}.
    void levelBegan() override { stored.push_back(t->gintBlindsLevel); }
    void tellDirector(const QString& text) override { told << text; }
    void showReminder(const QString& text, bool wait) override
    {
        reminders << (wait ? QStringLiteral("wait:") : QStringLiteral("frame:")) + text;
    }
    void setScreen(bool) override { ++screens; }
};

// The clock is declared last, so t, settings, time and view already exist when it is built from
// them.
class LevelClockTest : public ::testing::Test {
protected:
    // Turns on the five-minute notice and the end-of-session notice that Notices checks, and
    // points the view at t so levelBegan can read the level.
    LevelClockTest()
    {
        settings.gint5MinNotice = 1;
        settings.gintNotifyEndOfSession = 1;
        view.t = &t;
    }

    // Runs the clock for a while, a tick every 500 ms.
    void run(qint64 ms)
    {
        // Rounds up to whole 500 ms ticks: run(1'000) gives two ticks, and run(750) also gives
        // two, 1,000 ms in all.
        for (qint64 done = 0; done < ms; done += 500) {
            time.advance(500);
            clock.Tick();
        }
    }
    // Runs until the timer shows the text.
    void runTo(const QString& text)
    {
        // Stops after 100,000 ticks, about 13.9 hours of clock time, so a text that never shows
        // fails the assert below instead of looping forever.
        for (int i = 0; i < 100'000 && clock.face().timerText != text; ++i) {
            time.advance(500);
            clock.Tick();
        }
        ASSERT_EQ(clock.face().timerText, text);
    }
    std::vector<int> warnings() const
    {
        // Keeps only sound codes 2 to 6, in the order played; the tests expect five of them for
        // each level and break that runs to its end.
        std::vector<int> out;
        std::copy_if(sounds.played.begin(), sounds.played.end(), std::back_inserter(out),
                     [](int e) { return e >= 2 && e <= 6; });
        return out;
    }

    OpenTournament t;
    ProgramSettings settings;
    ManualClock time;
    RecordingSoundPlayer sounds;
    RecordingView view;
    LevelClock clock {t, settings, time, view};
};

} // namespace

TEST_F(LevelClockTest, EightHourRun)
{
    // Sixteen levels of 20 to 35 minutes with four breaks: just over eight hours.
    SetTestLevels(t,
                  {{20},
                   {25},
                   {30, 15},
                   {35},
                   {20},
                   {25, 10},
                   {30},
                   {35},
                   {20, 15},
                   {25},
                   {30},
                   {35, 10},
                   {20},
                   {25},
                   {30},
                   {35}});
    clock.ResetTimer();
    clock.ClockStart();
    const qint64 firstStart = time.now;

    std::vector<qint64> exactEnds; // from the first start, in whole seconds of each level and break
    qint64 end = firstStart;
    // Builds the 20 exact ends: each level adds its minutes times 60,000 ms, and each level with a
    // break after it adds the break as a second end.
    for (long level = 1; level <= 16; ++level) {
        end += qint64(t.gintLevelSessionTime[level]) * 60'000;
        exactEnds.push_back(end);
        if (t.gdblLevelBreakAfter[level] > 0) {
            end += qint64(t.gdblLevelBreakAfter[level]) * 60'000;
            exactEnds.push_back(end);
        }
    }
    // Levels come to 440 minutes and the four breaks to 50, so 490 minutes, ten past eight hours.
    ASSERT_GT(end - firstStart, 8 * 3'600'000LL);

    // A fixed seed keeps the tick spacing, 450 to 550 ms, the same on every run.
    std::mt19937 jitter(16);
    std::uniform_int_distribution<int> interval(450, 550);
    std::vector<qint64> lateness;
    // A change in the level or the break flag marks an end; the clock stopping marks the last one.
    auto position = [&] { return std::pair(t.gintBlindsLevel, t.gblnOnBreak); };
    // Stops when the clock stops after the last level, or a minute past the last end if it never
    // does.
    while (clock.running() && time.now < end + 60'000) {
        const auto before = position();
        time.advance(interval(jitter));
        clock.Tick();
        // The number of ends seen so far picks the exact end to compare with; exactEnds.at throws
        // if more changes are seen than expected.
        if (position() != before || !clock.running())
            lateness.push_back(time.now - exactEnds.at(lateness.size()));
    }

    ASSERT_EQ(lateness.size(), exactEnds.size());
    for (std::size_t i = 0; i < lateness.size(); ++i) {
        // Noticed by the first tick after the exact end, never before it.
        EXPECT_GE(lateness[i], 0) << "end " << i;
        // Ticks are at most 550 ms apart, so the first tick after an end comes less than 550 ms
        // after it.
        EXPECT_LT(lateness[i], 550) << "end " << i;
    }
    EXPECT_EQ(t.gintBlindsLevel, 16);
    EXPECT_EQ(clock.face().timerText, QStringLiteral("0:00"));
    EXPECT_EQ(clock.face().clockCaption, QStringLiteral("Clock: Not Running"));
    // Five warnings and the end of each of the 20 levels and breaks, and 4 breaks.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 7), 20);
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 9), 4);
    // Five warnings for each of the 16 levels and 4 breaks.
    EXPECT_EQ(warnings().size(), 5u * 20);
}

TEST_F(LevelClockTest, NextLevelCountsFromTheEndNotFromTheTickThatSawIt)
{
    // Level 1 lasts one minute and level 2 two minutes.
    SetTestLevels(t, {{1}, {2}});
    clock.ResetTimer();
    clock.ClockStart();
    time.advance(60'400); // a late tick, 400 ms after the end
    clock.Tick();
    EXPECT_EQ(t.gintBlindsLevel, 2);
    EXPECT_EQ(clock.face().timerText, QStringLiteral("2:00"));
    // Now 61,000 ms from the start, one second into level 2; counted from the late tick at 60,400
    // only 600 ms would have passed and the timer would still show 2:00.
    time.advance(600); // one second after the end of level 1
    clock.Tick();
    EXPECT_EQ(clock.face().timerText, QStringLiteral("1:59"));
}

TEST_F(LevelClockTest, AGapGoesStraightToThePeriodInForce)
{
    // Four-minute levels with a two-minute break after levels 2 and 4; the
    // clock is 1:00 into level 1 when the gap begins. From the start: level 2
    // at 4:00, the break at 8:00, level 3 at 10:00, the last level (6) ends
    // at 28:00.
    const QString l1 = QStringLiteral("Level 1"), l2 = QStringLiteral("Level 2"), l3 = QStringLiteral("Level 3");
    struct {
        const char* name;
        qint64 ms;
        bool asleep; // the machine slept: the time awake stood still
        QString level;
        QString left;
        // The levels reported by levelBegan during the gap: at most one, even when the gap crosses
        // two level ends and a break.
        std::vector<Integer> stored;
        // Example: a stop of 490,000 ms begins 1:00 into level 1 and ends at 9:10, inside the
        // break from 8:00 to 10:00, so 0:50 is left and the level-end and break sounds play once
        // each.
        std::vector<int> sounds;
        int tableChecks;
        QString told;
    } const rows[] = {
        {"a stop shorter than the level", 30'000, false, l1, "2:30", {}, {}, 0, {}},
        {"a sleep shorter than the level",
         30'000,
         true,
         l1,
         "2:30",
         {},
         {},
         0,
         "The computer was asleep for 30 seconds. The clock counted that time: Level 1 is now in force, with 2:30 "
         "left."},
        {"a stop across one level end", 240'000, false, l2, "3:00", {2}, {7}, 1, {}},
        {"a stop across two levels and a break", 600'000, false, l3, "3:00", {3}, {7}, 1, {}},
        {"a stop into the break", 490'000, false, "BREAK!", "0:50", {3}, {7, 9}, 1, {}},
        {"a stop past the last level", 3'600'000, false, "Level 6", "0:00", {6}, {7}, 1, {}},
        {"a sleep across two levels and a break",
         600'000,
         true,
         l3,
         "3:00",
         {3},
         {7},
         1,
         "The computer was asleep for 10 minutes. The clock counted that time: Level 3 is now in force, with 3:00 "
         "left."},
    };
    // Each row starts from the same place: a fresh table, a reset and start, then one minute run
    // so the clock shows 3:00 of level 1.
    for (const auto& row : rows) {
        SetTestLevels(t, {{4}, {4, 2}, {4}, {4, 2}, {4}, {4}});
        clock.ResetTimer();
        clock.ClockStart();
        run(60'000);
        // Clears the recordings so only what the gap causes is compared; assigning a fresh
        // RecordingView replaces the contents of the same view object, so its t pointer must be
        // set again.
        sounds.played.clear();
        view = RecordingView();
        view.t = &t;

        // Only the asleep rows expect a message to the director.
        if (row.asleep)
            time.sleep(row.ms);
        else
            time.advance(row.ms);
        clock.Tick();
        // The next tick plays no warning that fell in the gap.
        run(500);

        EXPECT_EQ(LevelCaption(t), row.level) << row.name;
        EXPECT_EQ(clock.face().timerText, row.left) << row.name;
        EXPECT_EQ(view.stored, row.stored) << row.name;
        EXPECT_EQ(sounds.played, row.sounds) << row.name;
        EXPECT_EQ(view.tableChecks, row.tableChecks) << row.name;
        EXPECT_EQ(view.told, row.told.isEmpty() ? QStringList() : QStringList {row.told}) << row.name;
        // The clock keeps running unless the gap went past the last level, where the timer shows
        // 0:00.
        EXPECT_EQ(clock.running(), row.left != QStringLiteral("0:00")) << row.name;
    }
}

TEST_F(LevelClockTest, SkipTwiceTwoLevels)
{
    // Level 3 lasts 15 minutes, so one second after the second skip the timer shows 14:59.
    SetTestLevels(t, {{10}, {10}, {15}, {20}});
    clock.ResetTimer();
    clock.ClockStart();
    run(3'000);
    clock.SkipLevel();
    run(1'500);
    clock.SkipLevel();
    run(1'000);
    EXPECT_EQ(t.gintBlindsLevel, 3);
    // The blinds the test data gives level 3.
    EXPECT_EQ(t.gdblBig, 60);
    EXPECT_TRUE(clock.running());
    EXPECT_EQ(clock.face().timerText, QStringLiteral("14:59"));
    EXPECT_EQ(view.tableChecks, 2) << "the tables are checked at the end of every level";
}

TEST_F(LevelClockTest, PauseAtSevenThirtyOneContinuesThere)
{
    SetTestLevels(t, {{10}});
    clock.ResetTimer();
    EXPECT_EQ(clock.face().timerText, QStringLiteral("10:00"));
    clock.ClockStart();
    EXPECT_EQ(clock.face().clockCaption, QStringLiteral("Clock: Running"));
    runTo(QStringLiteral("7:31"));
    clock.ClockPause();
    EXPECT_EQ(clock.face().clockCaption, QStringLiteral("Clock: Not Running"));
    // An hour passes while paused; the Tick sees it but must not count it.
    time.advance(3'600'000);
    clock.Tick();
    clock.ClockStart();
    run(500);
    EXPECT_EQ(clock.face().timerText, QStringLiteral("7:31"));
    run(1'000);
    EXPECT_EQ(clock.face().timerText, QStringLiteral("7:30"));
    // The day rolling over means nothing to the count: 5:00 left, two minutes on.
    runTo(QStringLiteral("5:00"));
    run(120'000);
    EXPECT_EQ(clock.face().timerText, QStringLiteral("3:00"));
}

TEST_F(LevelClockTest, WarningsOncePerLevelAndAgainAfterAnAddedMinute)
{
    SetTestLevels(t, {{10}, {4}, {10}});
    clock.ResetTimer();
    clock.ClockStart();
    runTo(QStringLiteral("4:30"));
    EXPECT_EQ(warnings(), (std::vector<int> {2}));
    clock.AddMinute();
    // Adding a minute leaves the clock stopped, so it has to be started again before the count
    // resumes.
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.face().timerText, QStringLiteral("5:30"));
    clock.ClockStart();
    runTo(QStringLiteral("0:01"));
    // Going back above five minutes plays the five-minute warning again, then the rest of the
    // warnings follow once each.
    EXPECT_EQ(warnings(), (std::vector<int> {2, 2, 3, 4, 5, 6}));

    // A level of 4 minutes never warns at five.
    sounds.played.clear();
    // 4:00 is the start of level 2, which is only four minutes long.
    runTo(QStringLiteral("4:00"));
    ASSERT_EQ(t.gintBlindsLevel, 2);
    runTo(QStringLiteral("0:01"));
    // With no five-minute mark in the level, warning 2 is never played.
    EXPECT_EQ(warnings(), (std::vector<int> {3, 4, 5, 6}));
}

TEST_F(LevelClockTest, Notices)
{
    SetTestLevels(t, {{10, 10}, {5}});
    clock.ResetTimer();
    clock.ClockStart();
    clock.Tick();
    // The level starts at 10:00, above five minutes, so no notice shows.
    EXPECT_FALSE(clock.face().noticeVisible); // not at the start of a 10-minute level
    runTo(QStringLiteral("9:55"));
    EXPECT_FALSE(clock.face().noticeVisible);
    runTo(QStringLiteral("5:00"));
    EXPECT_TRUE(clock.face().noticeVisible);
    EXPECT_EQ(clock.face().noticeText, QStringLiteral("5 Minutes Remaining"));
    runTo(QStringLiteral("4:55"));
    EXPECT_TRUE(clock.face().noticeVisible);
    runTo(QStringLiteral("4:54"));
    EXPECT_FALSE(clock.face().noticeVisible);

    // The last five seconds blink "End of Session" and the timer stays up.
    runTo(QStringLiteral("0:05"));
    // Samples four ticks half a second apart; the first three samples must alternate.
    std::vector<bool> blinks;
    for (int i = 0; i < 4; ++i) {
        blinks.push_back(clock.face().noticeVisible);
        EXPECT_TRUE(clock.face().timerVisible);
        EXPECT_EQ(clock.face().noticeText, QStringLiteral("End of Session"));
        run(500);
    }
    EXPECT_NE(blinks[0], blinks[1]);
    EXPECT_NE(blinks[1], blinks[2]);

    // A break counts down without the minutes notices.
    runTo(QStringLiteral("5:00"));
    ASSERT_TRUE(t.gblnOnBreak);
    EXPECT_FALSE(clock.face().noticeVisible);
}

TEST_F(LevelClockTest, ABreakAndTheLastLevel)
{
    // One minute of level 1, a two-minute break, then three minutes of level 2, the last level.
    SetTestLevels(t, {{1, 2}, {3}});
    clock.ResetTimer();
    clock.ClockStart();
    run(60'000);
    EXPECT_TRUE(t.gblnOnBreak);
    EXPECT_EQ(LevelCaption(t), QStringLiteral("BREAK!"));
    EXPECT_EQ(t.gdblBig, 40); // the coming level's blinds
    EXPECT_EQ(clock.face().timerText, QStringLiteral("2:00"));
    run(1'000);
    EXPECT_EQ(clock.face().nextBreak, (NextBreakText {"Now!", "Now!"}));
    run(119'000);
    EXPECT_FALSE(t.gblnOnBreak);
    EXPECT_EQ(LevelCaption(t), QStringLiteral("Level 2"));
    EXPECT_EQ(clock.face().timerText, QStringLiteral("3:00"));
    // At the end of the last level the clock stops and stays on level 2.
    run(180'000);
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.face().timerText, QStringLiteral("0:00"));
    EXPECT_EQ(t.gintBlindsLevel, 2);
    // A further skip does the same again; a start runs the last level again.
    clock.SkipLevel();
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.face().timerText, QStringLiteral("0:00"));
    clock.ClockStart();
    run(1'000);
    // Starting again runs level 2 from its full three minutes.
    EXPECT_EQ(clock.face().timerText, QStringLiteral("2:59"));
}

TEST_F(LevelClockTest, AWaitingReminderHoldsTheNextLevelUntilOK)
{
    // Level 1 carries a reminder that waits for the director before level 2 begins.
    SetTestLevels(t, {{1, 0, "Colour up the 5s", true}, {2}});
    clock.ResetTimer();
    clock.ClockStart();
    run(60'000);
    EXPECT_EQ(view.reminders, QStringList {"wait:Colour up the 5s"});
    // The clock is held at the end of level 1 while the reminder is up.
    EXPECT_TRUE(clock.endingLevel());
    EXPECT_EQ(clock.face().clockCaption, QStringLiteral("Clock: Not Running"));
    const std::size_t soundsSoFar = sounds.played.size();

    // Ticks and keys while it is up start nothing.
    run(30'000);
    clock.SkipLevel();
    clock.ClockStart();
    clock.AddMinute();
    EXPECT_EQ(t.gintBlindsLevel, 1);
    // Nothing played or shown again while the reminder waits.
    EXPECT_EQ(sounds.played.size(), soundsSoFar);
    EXPECT_EQ(view.reminders.size(), 1);

    clock.ReminderClosed();
    EXPECT_EQ(t.gintBlindsLevel, 2);
    EXPECT_TRUE(clock.running());
    // Level 2 is counted from the close, not from the end of level 1: 999 ms after the close still
    // shows 2:00, the next millisecond 1:59.
    time.advance(999);
    clock.Tick();
    EXPECT_EQ(clock.face().timerText, QStringLiteral("2:00")); // counted from the OK
    time.advance(1);
    clock.Tick();
    EXPECT_EQ(clock.face().timerText, QStringLiteral("1:59"));
    clock.ReminderClosed(); // a second close does nothing
    EXPECT_EQ(t.gintBlindsLevel, 2);
}

TEST_F(LevelClockTest, DoublingRunsOnAndFixedBlindsStop)
{
    // In doubling mode the one-minute session repeats with the blinds doubled, 10 to 20, and no
    // level caption.
    t.gintAutoDoubleBlind = BlindModeDoubling;
    t.glngMinutesPerSession = 1;
    t.gdblSmall = 5;
    t.gdblBig = 10;
    clock.ResetTimer();
    clock.ClockStart();
    run(60'000);
    EXPECT_EQ(t.gdblBig, 20);
    EXPECT_TRUE(clock.running());
    EXPECT_EQ(LevelCaption(t), QString());

    // With the mode switched off, the next minute ends without doubling, the clock stops and the
    // timer shows the session length again, 1:00.
    t.gintAutoDoubleBlind = 0;
    run(60'000);
    EXPECT_EQ(t.gdblBig, 20);
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.face().timerText, QStringLiteral("1:00"));
    EXPECT_EQ(clock.face().clockCaption, QStringLiteral("Clock: Not Running"));
}

TEST(LevelClockLevels, SetLevelStaysInsideTheTable)
{
    OpenTournament t;
    // Level 1 lasts 20 minutes with a 10-minute break after it; levels 2 and 3 last 25 and 30.
    SetTestLevels(t, {{20, 10}, {25}, {30}});
    struct {
        const char* name;
        Integer level;
        bool onBreak;
        Integer shownLevel;
        bool shownOnBreak;
        Long minutes;
    } const rows[] = {
        {"a level", 2, false, 2, false, 25},
        {"a break takes the length of the level before", 2, true, 2, true, 10},
        {"a break before level 1 cannot be", 1, true, 1, false, 20},
        {"level 0", 0, false, 1, false, 20},
        {"past the last level", 9, false, 3, false, 30},
    };
    // Each row sets a stale next-break text first, so the check below proves SetLevel rewrites it.
    for (const auto& row : rows) {
        t.gblnOnBreak = row.onBreak;
        t.gstrNextBreak = QStringLiteral("stale");
        SetLevel(t, row.level);
        EXPECT_EQ(t.gintBlindsLevel, row.shownLevel) << row.name;
        EXPECT_EQ(t.gblnOnBreak, row.shownOnBreak) << row.name;
        EXPECT_EQ(t.glngMinutesPerSession, row.minutes) << row.name;
        EXPECT_EQ(t.gdblSmall, 10.0 * row.shownLevel) << row.name;
        EXPECT_EQ(t.gstrNextBreak, QStringLiteral("None")) << row.name;
    }
    // Other blind modes change nothing.
    t.gintAutoDoubleBlind = 0;
    SetLevel(t, 2);
    EXPECT_EQ(t.gintBlindsLevel, 3);
    EXPECT_EQ(LevelCaption(t), QString());
}

TEST(LevelClockLevels, AWholeLoadOrNewTournamentEndsTheBreak)
{
    // Closed during a break, then a tournament at level 1 is opened.
    OpenTournament t;
    SetTestLevels(t, {{20, 10}, {25}});
    SetLevel(t, 2);
    t.gblnOnBreak = true;
    t.gstrNextBreak = QStringLiteral("Now!");
    t.ClearTournament(true);
    // The players-only reload keeps the break; only the whole load below clears it and the
    // next-break text.
    EXPECT_TRUE(t.gblnOnBreak); // the players-only reload keeps the running break
    t.ClearTournament(false);
    EXPECT_FALSE(t.gblnOnBreak);
    EXPECT_EQ(t.gstrNextBreak, QString());
    SetLevel(t, 1);
    EXPECT_EQ(LevelCaption(t), QStringLiteral("Level 1"));
    EXPECT_EQ(t.glngMinutesPerSession, 20);
}
