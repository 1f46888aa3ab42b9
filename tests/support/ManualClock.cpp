#include "ManualClock.h"

#include "platform/toolkit/Timer.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

ManualClock::ManualClock(int64_t startMs) : m_now(startMs)
{
    platform::setTimeSource(this);
}

ManualClock::~ManualClock()
{
    if (&platform::timeSource() == this)
        platform::setTimeSource(nullptr);
}

void ManualClock::sleepMs(int ms)
{
    m_sleeps.push_back(ms);
    if (ms > 0)
        m_now += ms;
    postDueTicks();
}

void ManualClock::arm(platform::Timer* timer, int ms)
{
    if (!timer)
        return;
    if (ms <= 0) {
        disarm(timer);
        return;
    }
    disarm(timer);
    m_entries.push_back({timer, timer, m_now + ms, ms, m_nextSerial++, false});
}

void ManualClock::disarm(platform::Timer* timer)
{
    std::erase_if(m_entries, [timer](const Entry& e) { return e.key == timer; });
}

void ManualClock::advance(int ms)
{
    const int64_t target = m_now + std::max(ms, 0);
    for (;;) {
        std::erase_if(m_entries, [](const Entry& e) { return e.timer.isNull(); });
        auto next = std::min_element(m_entries.begin(), m_entries.end(),
                                     [](const Entry& a, const Entry& b) { return a.deadline < b.deadline; });
        if (next == m_entries.end() || next->deadline > target)
            break;
        m_now = std::max(m_now, next->deadline);
        postDueTicks();
        QCoreApplication::processEvents();
    }
    // A handler that slept may have carried time past the target already.
    m_now = std::max(m_now, target);
    postDueTicks();
    QCoreApplication::processEvents();
}

int64_t ManualClock::totalSleptMs() const
{
    return std::accumulate(m_sleeps.begin(), m_sleeps.end(), int64_t(0),
                           [](int64_t sum, int ms) { return sum + std::max(ms, 0); });
}

bool ManualClock::isArmed(const platform::Timer* timer) const
{
    return find(timer) != nullptr;
}

int64_t ManualClock::deadlineOf(const platform::Timer* timer) const
{
    const Entry* e = find(timer);
    return e ? e->deadline : -1;
}

ManualClock::Entry* ManualClock::find(const platform::Timer* timer)
{
    // An entry whose timer is gone may share its address with a new timer.
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [timer](const Entry& e) { return e.key == timer && !e.timer.isNull(); });
    return it == m_entries.end() ? nullptr : &*it;
}

const ManualClock::Entry* ManualClock::find(const platform::Timer* timer) const
{
    return const_cast<ManualClock*>(this)->find(timer);
}

// Posts one tick for every timer whose deadline has come, in deadline order,
// and moves its deadline past now: ticks missed during a long sleep fold into
// one, as the toolkit's do. A timer that still has a tick on its way gets no
// second one.
void ManualClock::postDueTicks()
{
    std::vector<Entry*> due;
    for (Entry& e : m_entries) {
        if (!e.timer.isNull() && e.deadline <= m_now)
            due.push_back(&e);
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) { return a->deadline < b->deadline; });
    for (Entry* e : due) {
        const int64_t late = m_now - e->deadline;
        e->deadline += (late / e->period + 1) * e->period;
        if (e->pending)
            continue;
        e->pending = true;
        QMetaObject::invokeMethod(
            this, [this, timer = e->timer, serial = e->serial] { deliver(timer, serial); }, Qt::QueuedConnection);
    }
}

void ManualClock::deliver(const QPointer<platform::Timer>& timer, uint64_t serial)
{
    Entry* e = find(timer.data());
    if (timer.isNull() || !e || e->serial != serial)
        return;
    e->pending = false;
    timer->deliverTick();
}
