#pragma once
// A manual time source for tests: time moves only when the test says so, and
// sleeping advances it without blocking. Installs itself on construction and
// puts the real clock back on destruction.

#include "platform/toolkit/Clock.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace platform {
class Timer;
}

class ManualClock : public QObject, public platform::TimeSource {
public:
    explicit ManualClock(int64_t startMs = 0);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    int64_t nowMs() override { return m_now; }
    // Records the sleep and moves time on; timers that fell due tick at the
    // next event pump, as real ones would after a blocking sleep.
    void sleepMs(int ms) override;
    void arm(platform::Timer* timer, int ms) override;
    void disarm(platform::Timer* timer) override;

    // Moves time on by ms, stopping at each timer deadline on the way in
    // deadline order (ties in the order they were armed): the tick is posted
    // as an event and the events are processed before time moves further.
    void advance(int ms);

    // Every sleepMs call so far, in order, in milliseconds.
    const std::vector<int>& sleeps() const { return m_sleeps; }
    int64_t totalSleptMs() const;
    void clearSleeps() { m_sleeps.clear(); }

    bool isArmed(const platform::Timer* timer) const;
    // The time of the timer's next tick; -1 when it is not armed.
    int64_t deadlineOf(const platform::Timer* timer) const;

private:
    struct Entry {
        QPointer<platform::Timer> timer;
        const platform::Timer* key;
        int64_t deadline;
        int period;
        uint64_t serial;  // changes at each arm, so a stale tick is known
        bool pending;     // a tick is posted and not yet delivered
    };

    Entry* find(const platform::Timer* timer);
    const Entry* find(const platform::Timer* timer) const;
    void postDueTicks();
    void deliver(const QPointer<platform::Timer>& timer, uint64_t serial);

    int64_t m_now;
    uint64_t m_nextSerial = 1;
    std::vector<Entry> m_entries; // in arming order
    std::vector<int> m_sleeps;
};
