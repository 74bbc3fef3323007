#pragma once

#include "core/platform/SteadyClock.h"

// A steady clock that stands still until a test moves it. Installs itself as
// the program's clock for its lifetime.
class ManualClock : public SteadyClock {
public:
    qint64 now = 1'000'000; // away from 0, so nothing relies on the origin
    qint64 awake = 500'000; // an origin of its own, as the system's has

    ManualClock() { setSteadyClock(this); }
    ~ManualClock() override { setSteadyClock(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    qint64 nowMs() const override { return now; }
    qint64 awakeMs() const override { return awake; }
    // Time passes with the machine awake.
    void advance(qint64 ms)
    {
        now += ms;
        awake += ms;
    }
    // The machine sleeps: only the clock that counts sleep moves.
    void sleep(qint64 ms) { now += ms; }
};
