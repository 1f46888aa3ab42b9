#pragma once
// A timer with the semantics the game window relies on: while enabled with
// an interval above 0 it ticks every interval; enabling (or changing the
// interval while enabled) starts a fresh interval; an interval of 0 or less
// never ticks. Ticks are events on the one thread.

#include <QObject>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // Called by the time source when the interval has passed.
    void deliverTick();

signals:
    void tick();

private:
    void rearm();
    int m_interval;
    bool m_enabled = false;
    bool m_inTick = false;
};

} // namespace platform
