#pragma once
// The phases of start-up, printed to standard error when the environment
// variable ARNELIA_TIMINGS is set to anything but "" or "0": one line per
// phase with its own time and the time since main began, in milliseconds.
// The time before main (the loader mapping the shared libraries) is taken
// from the kernel's process start, to 1/CLK_TCK s.

#include <QString>

#include <cstdint>
#include <functional>

class QObject;

namespace platform {

class StartupTimings {
public:
    using NanosecondClock = std::function<int64_t()>;
    using Sink = std::function<void(const QString& line)>;

    // Reads ARNELIA_TIMINGS; the steady clock, lines to standard error.
    static StartupTimings fromEnvironment();
    // For the tests: on when `enabled`, with their clock and sink.
    StartupTimings(bool enabled, NanosecondClock clock, Sink sink);

    bool enabled() const { return m_enabled; }
    // "arnelia: timings: <phase>: <since last mark> ms (<since start> ms)".
    void mark(const QString& phase);
    // Marks `phase` at the first paint of `window`, once.
    void markAtFirstPaint(QObject* window, const QString& phase);
    // Prints the time from the process's start to now, as "before main".
    void markBeforeMain();

private:
    bool m_enabled;
    NanosecondClock m_clock;
    Sink m_sink;
    int64_t m_start = 0;
    int64_t m_last = 0;
};

} // namespace platform
