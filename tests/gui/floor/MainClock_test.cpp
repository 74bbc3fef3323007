#include "MainWindowFixture.h"

#include "gui/controls/ctlButton.h"
#include "gui/floor/frmHandTimer.h"

#include "ForeignWriteLock.h"
#include "LevelTestData.h"
#include "ManualClock.h"
#include "QtMessageCheck.h"
#include "RecordingSoundPlayer.h"
#include "WindowControls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

class LevelClockWindowTest : public TournamentWindowFixture {
protected:
    QString timer() const { return Control<QLabel>(w, "lblTimer")->text(); }
    QString caption() const { return Control<ctlButton>(w, "btnClock")->Caption(); }
    QTimer* countDown() const { return Control<QTimer>(w, "tmrCountDown"); }
    void tick(qint64 ms)
    {
        for (qint64 done = 0; done < ms; done += 500) {
            time.advance(500);
            TimeOut(countDown());
        }
    }
    QString level() const { return Control<QLabel>(w, "lblLevel")->text(); }
    // The level, small and big blind of the tournament's stored row.
    QString storedLevel()
    {
        Recordset row = db.query(QStringLiteral("SELECT BlindsLevel, Small, Big FROM tblTournament "
                                                "WHERE TournamentID = ?"),
                                 {tournament});
        return QStringLiteral("%1 %2/%3")
            .arg(row.value(QStringLiteral("BlindsLevel")).toInt())
            .arg(row.value(QStringLiteral("Small")).toDouble())
            .arg(row.value(QStringLiteral("Big")).toDouble());
    }

    ManualClock time;
    RecordingSoundPlayer sounds;
};

} // namespace

TEST_F(LevelClockWindowTest, KeysRunTheClockAndTheSetUpResetsOnlyAClockAtFullLength)
{
    showActive();
    EXPECT_EQ(timer(), QStringLiteral("20:00"));
    QTest::keyClick(w.data(), Qt::Key_F1);
    EXPECT_EQ(caption(), QStringLiteral("Clock: Running"));
    EXPECT_TRUE(countDown()->isActive());
    EXPECT_EQ(sounds.played, std::vector<int> {0});
    tick(3'000);
    EXPECT_EQ(timer(), QStringLiteral("19:57"));
    EXPECT_EQ(Control<QLabel>(w, "lblClassicItem(6)")->text(), QStringLiteral("19:57"));
    QTest::keyClick(w.data(), Qt::Key_F2);
    EXPECT_EQ(caption(), QStringLiteral("Clock: Not Running"));
    EXPECT_FALSE(countDown()->isActive());

    // The set-up changes the length: a clock that has run keeps its time.
    w->showWizard = [](int) {
        openTournament().glngMinutesPerSession = 15;
        return true;
    };
    w->ShowSettings(3);
    EXPECT_EQ(timer(), QStringLiteral("19:57"));
    w->ResetTimer();
    w->showWizard = [](int) {
        openTournament().glngMinutesPerSession = 12;
        return false; // cancelled: the same
    };
    w->ShowSettings(3);
    EXPECT_EQ(timer(), QStringLiteral("12:00"));

    // With no blind changes a skip stops the clock at the full length.
    QTest::keyClick(w.data(), Qt::Key_F1);
    QTest::keyClick(w.data(), Qt::Key_F3);
    EXPECT_EQ(caption(), QStringLiteral("Clock: Not Running"));
    EXPECT_EQ(timer(), QStringLiteral("12:00"));
}

TEST_F(LevelClockWindowTest, TheSetUpsStoredLevelShowsWhenItCloses)
{
    SetTestLevels(openTournament(), {20, 20, 15});
    showActive();
    // The set-up moved the tournament to its third level and stored it; the
    // clock stood at the full length of the first.
    w->showWizard = [](int) {
        openTournament().gintBlindsLevel = 3;
        return true;
    };
    w->ShowSettings(3);
    EXPECT_EQ(level(), QStringLiteral("Level 3"));
    EXPECT_EQ(openTournament().gdblBig, 60);
    EXPECT_EQ(timer(), QStringLiteral("15:00"));
}

TEST_F(LevelClockWindowTest, F4OpensTheHandTimer)
{
    showActive();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = handTimerWindow().isVisible() && handTimerWindow().isModal();
        handTimerWindow().cmdClose->click();
    });
    QTest::keyClick(w.data(), Qt::Key_F4);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(handTimerWindow().isVisible());
}

TEST_F(LevelClockWindowTest, TheFiveMinuteNoticeShowsWholeAndLetsClicksThrough)
{
    programSettings().gint5MinNotice = 1;
    openTournament().glngMinutesPerSession = 6;
    w->ResetTimer();
    showActive();
    QTest::keyClick(w.data(), Qt::Key_F1);
    tick(60'000);
    EXPECT_EQ(timer(), QStringLiteral("5:00"));
    auto* notice = Control<QLabel>(w, "lblFinished");
    ASSERT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("5 Minutes Remaining"));
    const QRect onWindow(notice->mapTo(w.data(), QPoint(0, 0)), notice->size());
    EXPECT_TRUE(w->rect().contains(onWindow));
    EXPECT_LE(QFontMetrics(notice->font()).horizontalAdvance(notice->text()), notice->contentsRect().width());
    EXPECT_GE(notice->font().pointSize(), 40); // read across the room

    // A click on the Tables button while the notice shows reaches the button.
    QWidget* tables = Control(w, "btnTables");
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, tables->mapTo(w.data(), tables->rect().center()));
    EXPECT_TRUE(menu("mnTablePopup")->isVisible());
    EXPECT_TRUE(notice->isVisible());
}

TEST_F(LevelClockWindowTest, TheStoredLevelFollowsTheClockAndAFailedWriteStopsNothing)
{
    SetTestLevels(openTournament(), {{1, 2}, {1}, {1}, {1}, {1}, {1}, {1}});
    w->ResetTimer();
    showActive();
    QTest::keyClick(w.data(), Qt::Key_F1);

    // Level 1 runs a minute and a break of two follows, which already shows
    // level 2's blinds: a power cut in the break reopens at level 2.
    const struct {
        qint64 ms;
        const char* level;
        const char* stored;
    } steps[] = {
        {60'000, "BREAK!", "2 20/40"},
        {120'000, "Level 2", "2 20/40"},
        {60'000, "Level 3", "3 30/60"},
    };
    for (const auto& step : steps) {
        tick(step.ms);
        EXPECT_EQ(level(), QString::fromLatin1(step.level));
        EXPECT_EQ(storedLevel(), QString::fromLatin1(step.stored)) << step.level;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A database that refuses the write: the clock goes on and the director
    // is told once, not at every level; the failure is logged at each.
    const ExpectedWarning logged(QStringLiteral("Storing the level failed"));
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblTournament "
                              "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    tick(60'000);
    EXPECT_EQ(level(), QStringLiteral("Level 4"));
    EXPECT_EQ(caption(), QStringLiteral("Clock: Running"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(QStringLiteral("disk I/O error")));
    EXPECT_EQ(storedLevel(), QStringLiteral("3 30/60"));
    tick(60'000);
    EXPECT_EQ(level(), QStringLiteral("Level 5"));
    EXPECT_EQ(prompts.messages.size(), 1);

    // A write that works again ends the failure; the next one that fails is
    // a new failure, and the director hears of it.
    db.execute(QStringLiteral("DROP TRIGGER refuse"));
    tick(60'000);
    EXPECT_EQ(storedLevel(), QStringLiteral("6 60/120"));
    EXPECT_EQ(prompts.messages.size(), 1);
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblTournament "
                              "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    tick(60'000);
    EXPECT_EQ(level(), QStringLiteral("Level 7"));
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_TRUE(prompts.messages[1].contains(QStringLiteral("disk full")));
}

TEST_F(LevelClockWindowTest, ASleepAcrossTwoLevelsAndABreakShowsAndStoresTheLevelInForce)
{
    SetTestLevels(openTournament(), {{4}, {4, 2}, {4}, {4}});
    w->ResetTimer();
    showActive();
    QTest::keyClick(w.data(), Qt::Key_F1);
    tick(60'000);
    sounds.played.clear();

    // The lid closed with 3:00 left in level 1, for ten minutes.
    time.sleep(600'000);
    tick(500);
    EXPECT_EQ(level(), QStringLiteral("Level 3"));
    EXPECT_EQ(timer(), QStringLiteral("3:00"));
    EXPECT_EQ(caption(), QStringLiteral("Clock: Running"));
    EXPECT_EQ(storedLevel(), QStringLiteral("3 30/60"));
    EXPECT_EQ(sounds.played, std::vector<int> {7});
    EXPECT_EQ(prompts.messages,
              QStringList {"The computer was asleep for 10 minutes. The clock counted that time: Level 3 is now in "
                           "force, with 3:00 left."});
}

TEST_F(LevelClockWindowTest, TheRemindersOfLevelsPassedInAStopShowWholeTogether)
{
    SetTestLevels(
        openTournament(),
        {{1, 0, "Colour up the 25s and the 100s; the 25s leave the tables for good"}, {1, 0, "Last rebuys"}, {1}});
    w->ResetTimer();
    showActive();
    QTest::keyClick(w.data(), Qt::Key_F1);
    time.advance(150'000);
    tick(500);
    EXPECT_EQ(level(), QStringLiteral("Level 3"));

    const QWidget* frame = Control(w, "frameReminder");
    const auto* text = Control<QLabel>(w, "lblReminder");
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(text->text(),
              QStringLiteral("Colour up the 25s and the 100s; the 25s leave the tables for good\nLast rebuys"));
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_TRUE(w->rect().contains(frame->geometry()));
}

TEST_F(LevelClockWindowTest, TheEntryRulesFollowEachLevelEndOnce)
{
    OpenTournament& t = openTournament();
    SetTestLevels(t, {{1}, {1, 1}, {1}, {1}, {1}, {1}});
    t.gintPlayersPerTable = 5;
    t.gtypPlayers[1].Table = 1;
    t.gtypPlayers[1].Seat = 1;
    w->ResetTimer();
    showActive();
    QTest::keyClick(w.data(), Qt::Key_F1);

    // The seat menu is up over a seated player: each time the window follows
    // the entry rules, it writes the menu's Buy-in entry afresh. The test
    // blanks the entry after each write, so that every one shows.
    clickSeat(1, 1);
    QMenu* seatMenu = menu("mnMovePlayerPopup");
    seatMenu->popup(QPoint(0, 0));
    ASSERT_TRUE(seatMenu->isVisible());
    QAction* buyin = action("mnBuyin");
    const QString blank = QStringLiteral("-");
    buyin->setText(blank);
    int follows = 0;
    QObject::connect(buyin, &QAction::changed, seatMenu, [&] {
        if (buyin->text() != blank) {
            ++follows;
            buyin->setText(blank);
        }
    });

    const struct {
        const char* name;
        qint64 ms;
        const char* level;
    } ends[] = {
        {"a level end", 60'000, "Level 2"},
        {"a level end into a break", 60'000, "BREAK!"},
        {"the end of the break", 60'000, "Level 3"},
        {"a stop across three levels", 180'500, "Level 6"},
    };
    for (const auto& end : ends) {
        follows = 0;
        if (end.ms > 60'000)
            time.advance(end.ms - 500);
        tick(end.ms > 60'000 ? 500 : end.ms);
        EXPECT_EQ(level(), QString::fromLatin1(end.level)) << end.name;
        ASSERT_TRUE(seatMenu->isVisible()) << end.name;
        EXPECT_EQ(follows, 1) << end.name;
    }
}

TEST_F(LevelClockWindowTest, ALevelBeginsAtOnceWhileAnotherProgramLocksTheDatabase)
{
    SetTestLevels(openTournament(), {1, 1, 1});
    w->ResetTimer();
    showActive();
    QTest::keyClick(w.data(), Qt::Key_F1);
    // Saves wait long for a lock; the level's write must not.
    db.setBusyWait(60'000);
    QTimer* retry = Control<QTimer>(w, "tmrLevelStore");
    {
        const ExpectedWarning logged(QStringLiteral("database is locked"));
        ForeignWriteLock lock(db.fileName());
        ASSERT_TRUE(lock.locked());
        for (const char* next : {"Level 2", "Level 3"}) {
            tick(60'000);
            // The window went on while the other program still held the file.
            EXPECT_FALSE(lock.released()) << next;
            EXPECT_EQ(level(), QString::fromLatin1(next));
            EXPECT_EQ(caption(), QStringLiteral("Clock: Running"));
            EXPECT_TRUE(retry->isActive());
        }
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("Unable to store the current level")));
        EXPECT_EQ(db.busyWait(), 60'000);
        lock.release();
    }
    // Once the file is free, the retry stores the newest level, silently.
    QSignalSpy retried(retry, &QTimer::timeout);
    ASSERT_TRUE(retried.wait(10'000));
    EXPECT_EQ(storedLevel(), QStringLiteral("3 30/60"));
    EXPECT_FALSE(retry->isActive());
    EXPECT_EQ(prompts.messages.size(), 1);
}
