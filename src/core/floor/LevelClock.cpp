/*
 * Runs the level clock. Window commands and a periodic Tick work out the time from mCountdown,
 * update the face in mFace, and report through mView.clockChanged. When a tick finds 0:00, or on
 * SkipLevel, endOfLevel builds a plan with PlanEndOfLevel and runEffects carries out its steps in
 * order. A waiting reminder halts the run until ReminderClosed. mEnding blocks commands and ticks
 * while a plan runs. mRestartMs holds the moment the next period really began, so a late tick
 * loses no time.
 */
#include "core/floor/LevelClock.h"

#include "core/floor/ClockRules.h"
#include "core/store/OpenTournament.h"
#include "core/store/PlayEventSound.h"
#include "core/store/ProgramSettings.h"
#include "core/store/SoundRecord.h"

LevelClock::LevelClock(OpenTournament& t, ProgramSettings& settings, SteadyClock& clock, LevelClockView& view)
    : mTournament(t)
    , mSettings(settings)
    , mClock(clock)
    , mSleep(clock)
    , mView(view)
{
}

namespace {

// A shorter stop is no more than a busy machine.
constexpr qint64 kSleepToTellMs = 1000;

} // namespace

qint64 LevelClock::now() const { return mClock.nowMs(); }

template <typename Work>
void LevelClock::command(Work&& work)
{
    // While a plan is running, including while a reminder waits, commands are dropped and the view
    // is not told.
    if (mEnding)
        return;
    work();
    mView.clockChanged();
}

void LevelClock::StartClock()
{
    command([this] { startClock(); });
}

void LevelClock::ClockStart()
{
    StartClock();
    // The start sound plays only when StartClock was not dropped.
    if (!mEnding)
        PlayEventSound(mSettings, SoundStartClock);
}

void LevelClock::ClockPause()
{
    command([this] { pause(); });
}

void LevelClock::ResetTimer()
{
    command([this] { resetTimer(); });
}

void LevelClock::AddMinute()
{
    command([this] {
        pause();
        mCountdown.addMinute(now());
        mFace.timerText = ClockText(mCountdown.secondsLeft());
    });
}

// With no moment of reaching 0:00, nothing is caught up and the next period counts from now.
void LevelClock::SkipLevel() { endOfLevel(std::nullopt); }

void LevelClock::ResetTourney()
{
    SetClockCaption(0);
    ::ResetTourney(mTournament);
    mView.clockChanged();
}

void LevelClock::AdjustBreakLabel()
{
    mFace.nextBreak = ::AdjustBreakLabel(mTournament, mCountdown.secondsLeft());
    mView.clockChanged();
}

void LevelClock::SetClockCaption(int intType)
{
    const QString caption = ClockCaption(intType);
    if (!caption.isEmpty())
        mFace.clockCaption = caption;
}

void LevelClock::Tick()
{
    if (mEnding || !mCountdown.running())
        return;
    const qint64 slept = mSleep.look();
    const Long left = mCountdown.tick(now());
    // The time left goes below 0 once the end has passed, so the shown value stops at 0. For
    // example, left 305 shows 5:05.
    const Long shown = qMax<Long>(0, left);
    const Long minutes = shown / 60;
    const Long seconds = shown % 60;
    mFace.timerText = ClockText(shown);

    switch (FiveMinuteNotice(mCountdown.secondsAtStart(), minutes, seconds, mSettings.gint5MinNotice == 1,
                             mFace.noticeVisible, mTournament.gblnOnBreak)) {
    case NoticeChange::Show:
        mFace.noticeText = FiveMinuteNoticeText(minutes);
        mFace.noticeVisible = true;
        break;
    case NoticeChange::Hide:
        mFace.noticeVisible = false;
        mView.setScreen(true);
        break;
    case NoticeChange::None:
        break;
    }

    // The last minute blinks.
    if (left < 60)
        mFace.timerVisible = !mFace.timerVisible;

    // Once the period is over its warnings are past: a tick that comes late
    // (the machine stopped or slept) sounds only its end.
    if (left >= 1) {
        for (const TimerWarning& warning : TimerWarnings)
            CheckPlayTimerSound(mSettings, minutes, seconds, warning.seconds, warning.event,
                                mCountdown.secondsAtStart());
    }

    mFace.nextBreak = ::AdjustBreakLabel(mTournament, left);

    if (EndOfSessionNotice(left, mSettings.gintNotifyEndOfSession == 1)) {
        mFace.timerVisible = true;
        mFace.noticeText = EndOfSessionText(mTournament.gblnOnBreak);
        mFace.noticeVisible = !mFace.noticeVisible;
    }
    mView.clockChanged();

    // The moment the countdown reached 0:00 is passed on, so that time passed unseen since then is
    // counted.
    if (left < 1)
        endOfLevel(mCountdown.zeroMs());
    // The sleep notice comes after the end of the level, so it reports the clock as it now stands.
    if (slept >= kSleepToTellMs)
        mView.tellDirector(SleepNotice(slept, mTournament, running(), secondsLeft()));
}

void LevelClock::endOfLevel(std::optional<qint64> zeroMs)
{
    if (mEnding)
        return;
    mEnding = true;
    // msPastEnd is now minus zeroMs, floored at 0. For example, zero at 1,000,000 and now
    // 1,650,000 gives 650,000. With 10-minute periods one whole period is passed over, so missedMs
    // is 600,000 and mRestartMs is 1,600,000. The new period then began 50 s ago and shows 9:10.
    mPlan = PlanEndOfLevel(mTournament, zeroMs ? qMax<qint64>(0, now() - *zeroMs) : 0);
    if (zeroMs)
        mRestartMs = *zeroMs + mPlan.missedMs;
    else
        mRestartMs.reset();
    // mNextEffect persists between calls, so ReminderClosed resumes right after the waiting
    // reminder.
    mNextEffect = 0;
    mAdvanced = false;
    runEffects();
}

void LevelClock::ReminderClosed()
{
    if (!mAwaitingReminder)
        return;
    mAwaitingReminder = false;
    runEffects();
}

void LevelClock::runEffects()
{
    while (mNextEffect < mPlan.effects.size()) {
        const ClockEffect& effect = mPlan.effects[mNextEffect++];
        switch (effect.kind) {
        case ClockEffect::ShowZero:
            mFace.noticeVisible = false;
            mFace.timerText = ClockText(0);
            mFace.timerVisible = true;
            mCountdown.stopAtZero();
            break;
        case ClockEffect::Sound:
            PlayEventSound(mSettings, effect.sound);
            break;
        case ClockEffect::TableCheck:
            mView.checkTables();
            break;
        case ClockEffect::Reminder:
            if (effect.wait) {
                // The next level counts from the director's OK.
                mRestartMs.reset();
                mAwaitingReminder = true;
                mView.clockChanged();
                mView.showReminder(effect.text, true);
                // mEnding stays true here, so ticks and commands stay blocked until
                // ReminderClosed.
                return;
            }
            mView.showReminder(effect.text, false);
            break;
        case ClockEffect::Pause:
            pause();
            break;
        case ClockEffect::ResetTourney:
            SetClockCaption(0);
            ::ResetTourney(mTournament);
            break;
        case ClockEffect::CatchUp:
            ApplyLevelState(mTournament, mPlan.missed);
            mAdvanced = true;
            break;
        case ClockEffect::Advance:
            ApplyLevelState(mTournament, mPlan.next);
            mAdvanced = true;
            break;
        case ClockEffect::RefreshScreens:
            mView.refreshScreens(false);
            break;
        case ClockEffect::ResetTimer:
            resetTimer();
            break;
        case ClockEffect::StartClock:
            startClock();
            break;
        case ClockEffect::Redraw:
            mView.setScreen(true);
            break;
        }
    }
    // The plan is done; clearing mRestartMs keeps later starts counting from the moment they are
    // made.
    mEnding = false;
    mRestartMs.reset();
    // The next break as the level now in force sees it, before the first tick.
    mFace.nextBreak = ::AdjustBreakLabel(mTournament, mCountdown.secondsLeft());
    mView.clockChanged();
    // Last, so that whatever the view does with it finds the clock running.
    if (mAdvanced)
        mView.levelBegan();
}

void LevelClock::pause()
{
    mFace.noticeVisible = false;
    mCountdown.pause(now());
    mFace.timerText = ClockText(mCountdown.secondsLeft());
    mFace.timerVisible = true;
    SetClockCaption(0);
}

void LevelClock::resetTimer()
{
    mCountdown.reset(mTournament.glngMinutesPerSession * 60);
    mFace.timerText = QStringLiteral("%1:00").arg(mTournament.glngMinutesPerSession);
    SetClockCaption(0);
    mFace.timerVisible = true;
}

bool LevelClock::atFullLength() const
{
    return !running() && secondsAtStart() == mTournament.glngMinutesPerSession * 60;
}

void LevelClock::startClock()
{
    // A countdown at 0:00, as left by ShowZero, first goes back to the full length.
    if (mCountdown.secondsLeft() < 1)
        resetTimer();
    SetClockCaption(1);
    // The countdown starts from the restart moment when one is set. The rebase below then puts it
    // on the last whole second passed, keeping its end in place.
    mCountdown.start(mRestartMs.value_or(now()));
    if (mRestartMs) {
        // The period began a while ago: it shows the time it has left, and
        // what was due in it before now is past.
        mCountdown.rebase(now());
        mFace.timerText = ClockText(mCountdown.secondsLeft());
    }
    mSleep.restart();
    mFace.timerVisible = true;
}
