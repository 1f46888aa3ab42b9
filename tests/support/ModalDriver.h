#pragma once
// Playing through the screens in a test: a driver that moves the manual
// clock on at every pass of the event loop and lets the test act on the
// modal window on top.

#include "support/ManualClock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <functional>

// Clicks the button from the event loop, so that an act that opens a modal
// window does not hold up the driver.
inline void clickLater(QAbstractButton* button)
{
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

// While running, each pass of the event loop (also inside modal loops and
// pumps) calls `act` with the modal window on top (nullptr when none), then
// moves time on by stepMs. Timers that fall due tick from the event loop
// after the pass, never inside it, so that a window they open does not hold
// the driver up; acts, for the same reason, only click later or close.
class ModalDriver {
public:
    ModalDriver(ManualClock& clock, std::function<void(QWidget*)> act, int stepMs = 50)
        : m_clock(clock), m_act(std::move(act)), m_step(stepMs)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { pass(); });
        m_timer.start();
    }
    ~ModalDriver() { m_timer.stop(); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    int passes() const { return m_passes; }

private:
    void pass()
    {
        ++m_passes;
        m_act(QApplication::activeModalWidget());
        m_clock.sleepMs(m_step);
    }

    ManualClock& m_clock;
    std::function<void(QWidget*)> m_act;
    int m_step;
    QTimer m_timer;
    int m_passes = 0;
};
