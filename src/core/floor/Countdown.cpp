/*
 * A countdown tied to a millisecond clock the caller supplies. While running, the time left is
 * mSecondsAtStart less the whole seconds since mStartMs, and pausing folds that into a new
 * mSecondsAtStart.
 */
#include "core/floor/Countdown.h"

#include <QtGlobal>

void Countdown::reset(Long seconds)
{
    mRunning = false;
    mSecondsAtStart = mSecondsLeft = seconds;
}

void Countdown::start(qint64 nowMs)
{
    if (mRunning)
        return;
    mStartMs = nowMs;
    mRunning = true;
}

void Countdown::pause(qint64 nowMs)
{
    tick(nowMs);
    mRunning = false;
    mSecondsAtStart = mSecondsLeft;
}

void Countdown::addMinute(qint64 nowMs)
{
    // Pausing first fixes the time left, so the minute adds to the current value and the clock is
    // left stopped.
    pause(nowMs);
    mSecondsLeft += 60;
    mSecondsAtStart = mSecondsLeft;
}

void Countdown::rebase(qint64 nowMs)
{
    if (!mRunning)
        return;
    const qint64 elapsed = qMax<qint64>(0, nowMs - mStartMs) / 1000;
    // Only whole seconds move the stamp forward, so the fraction carries over: 2 700 ms elapsed
    // takes 2 seconds off and keeps 700 ms counting.
    mStartMs += elapsed * 1000;
    mSecondsAtStart = mSecondsLeft = static_cast<Long>(qint64(mSecondsAtStart) - elapsed);
}

void Countdown::stopAtZero()
{
    mRunning = false;
    mSecondsAtStart = mSecondsLeft = 0;
}

Long Countdown::tick(qint64 nowMs)
{
    if (mRunning) {
        // Whole seconds since the start; the clock never runs backwards, but
        // a start stamp given from elsewhere could lie ahead.
        const qint64 elapsed = qMax<qint64>(0, nowMs - mStartMs) / 1000;
        // The time left may go below 0 here, while ClockText shows any such value as 0:00.
        mSecondsLeft = static_cast<Long>(qMax<qint64>(qint64(mSecondsAtStart) - elapsed, -0x7fffffffLL));
    }
    return mSecondsLeft;
}

QString ClockText(Long secondsLeft)
{
    const Long shown = qMax<Long>(0, secondsLeft);
    return QStringLiteral("%1:%2").arg(shown / 60).arg(shown % 60, 2, 10, QLatin1Char('0'));
}
