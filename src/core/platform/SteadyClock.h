#pragma once

#include <QtGlobal>

// A clock that only ever moves forward at the pace of real time, whatever
// happens to the date and time of day: setting the system clock or a
// daylight-saving step moves neither a countdown nor its end. It keeps
// counting while the machine sleeps, as the room's time goes on. Tests
// install a clock they move by hand.
class SteadyClock {
public:
    virtual ~SteadyClock() = default;

    // Milliseconds since an origin of the clock's own choosing, the time the
    // machine slept included.
    virtual qint64 nowMs() const = 0;
    // Milliseconds since the same origin that the machine was awake: it
    // stands still while the machine sleeps.
    virtual qint64 awakeMs() const = 0;
};

// The program's steady clock. Until something else is installed, the
// system's clock since boot (on Linux CLOCK_BOOTTIME, with CLOCK_MONOTONIC
// for the time awake).
SteadyClock& steadyClock();
void setSteadyClock(SteadyClock* clock);

// How long the machine slept between two looks at a steady clock: the time
// that passed on it less the time it was awake.
class SleepWatch {
public:
    explicit SleepWatch(const SteadyClock& clock);

    // From now on.
    void restart();
    // Milliseconds slept since the last look or restart.
    qint64 look();

private:
    const SteadyClock& mClock;
    qint64 mNowMs = 0;
    qint64 mAwakeMs = 0;
};
