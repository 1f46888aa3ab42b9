#include "platform/toolkit/Timer.h"

#include "platform/toolkit/Clock.h"

#include <QPointer>

namespace platform {

Timer::Timer(QObject* parent, int intervalMs) : QObject(parent), m_interval(intervalMs) {}

Timer::~Timer()
{
    if (m_enabled)
        timeSource().disarm(this);
}

void Timer::setInterval(int ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    if (m_enabled)
        rearm();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rearm();
}

void Timer::deliverTick()
{
    // A tick that falls due while this timer's own handler is still running
    // (it pumps events while typing a message) is dropped, as the toolkit's
    // timers coalesce theirs; a tick that was on its way when the timer was
    // stopped is dropped too.
    if (!m_enabled || m_interval <= 0 || m_inTick)
        return;
    QPointer<Timer> self(this);
    m_inTick = true;
    emit tick();
    if (self)
        m_inTick = false;
}

void Timer::rearm()
{
    if (m_enabled && m_interval > 0)
        timeSource().arm(this, m_interval);
    else
        timeSource().disarm(this);
}

} // namespace platform
