#pragma once
// The clock and sleeping, behind one seam so that tests run typing, pauses
// and timers without waiting in real time.

#include <cstdint>

namespace platform {

class Timer;

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual int64_t nowMs() = 0;
    // Blocks the thread for ms milliseconds without handling events.
    virtual void sleepMs(int ms) = 0;
    // A started Timer asks to be ticked `ms` from now and every `ms` after
    // that, each tick delivered as an event (Timer::deliverTick); arming an
    // armed timer starts its interval afresh; disarm cancels.
    virtual void arm(Timer* timer, int ms) = 0;
    virtual void disarm(Timer* timer) = 0;
};

// The time source in use: the real one unless a test installed another.
TimeSource& timeSource();
// Installs `source` (not owned); nullptr returns to the real clock.
void setTimeSource(TimeSource* source);

// Sleeps for ms milliseconds; the thread handles no input meanwhile.
void Sleep(int ms);

} // namespace platform
