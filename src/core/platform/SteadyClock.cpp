/*
 * Supplies the program's default steady clock and the SleepWatch that measures sleep against a
 * clock. On Linux two system clocks are read: time since boot, which counts suspension, and
 * monotonic time, which does not. Each is shifted so that it reads 0 when the clock object is
 * made. Elsewhere one elapsed timer answers both readings, so a SleepWatch there always reports 0.
 * steadyClock returns the installed clock if there is one, else a static made on first use.
 */
#include "core/platform/SteadyClock.h"

#ifdef Q_OS_LINUX
#include <time.h>
#else
#include <QElapsedTimer>
#endif

namespace {

#ifdef Q_OS_LINUX

qint64 readMs(clockid_t id)
{
    timespec ts {};
    clock_gettime(id, &ts);
    // Nanoseconds are truncated to whole milliseconds: 1 s and 999,999,999 ns give 1999.
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

// CLOCK_BOOTTIME counts the time suspended, CLOCK_MONOTONIC does not;
// neither jumps when the date or time of day is set.
class SystemClock final : public SteadyClock {
public:
    qint64 nowMs() const override { return readMs(CLOCK_BOOTTIME) - mBootOrigin; }
    qint64 awakeMs() const override { return readMs(CLOCK_MONOTONIC) - mAwakeOrigin; }

private:
    const qint64 mBootOrigin = readMs(CLOCK_BOOTTIME);
    const qint64 mAwakeOrigin = readMs(CLOCK_MONOTONIC);
};

#else

// Elsewhere the system's monotonic clock stands for both.
class SystemClock final : public SteadyClock {
public:
    SystemClock() { mTimer.start(); }
    qint64 nowMs() const override { return mTimer.elapsed(); }
    qint64 awakeMs() const override { return mTimer.elapsed(); }

private:
    QElapsedTimer mTimer;
};

#endif

SteadyClock& systemClock()
{
    static SystemClock clock;
    return clock;
}

SteadyClock* gSteadyClock = nullptr;

} // namespace

SteadyClock& steadyClock() { return gSteadyClock ? *gSteadyClock : systemClock(); }

void setSteadyClock(SteadyClock* clock) { gSteadyClock = clock; }

SleepWatch::SleepWatch(const SteadyClock& clock)
    : mClock(clock)
{
    restart();
}

void SleepWatch::restart()
{
    mNowMs = mClock.nowMs();
    mAwakeMs = mClock.awakeMs();
}

qint64 SleepWatch::look()
{
    const qint64 now = mClock.nowMs();
    const qint64 awake = mClock.awakeMs();
    // Time passed less time awake: if nowMs moved 10,000 and awakeMs moved 4,000, then 6,000 ms
    // were slept.
    const qint64 slept = (now - mNowMs) - (awake - mAwakeMs);
    mNowMs = now;
    mAwakeMs = awake;
    // The two clocks are read one after the other, so rounding can make the difference slightly
    // negative; it is clamped to 0.
    return qMax<qint64>(0, slept);
}
