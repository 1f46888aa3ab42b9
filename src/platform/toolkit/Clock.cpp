#include "platform/toolkit/Clock.h"

#include "platform/toolkit/Timer.h"

#include <QTimer>

#include <chrono>
#include <thread>

namespace platform {
namespace {

const QString kRealTimerName = QStringLiteral("platform-real-timer");

// Real time. Each armed Timer gets a QTimer as its child, so the QTimer dies
// with it and no table of timers can outlive the objects it names. The QTimer
// ticks from the event loop, which makes every tick an event of its own.
class RealTimeSource final : public TimeSource {
public:
    int64_t nowMs() override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    void sleepMs(int ms) override
    {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    void arm(Timer* timer, int ms) override
    {
        if (!timer)
            return;
        QTimer* qtimer = timer->findChild<QTimer*>(kRealTimerName, Qt::FindDirectChildrenOnly);
        if (!qtimer) {
            qtimer = new QTimer(timer);
            qtimer->setObjectName(kRealTimerName);
            qtimer->setTimerType(Qt::PreciseTimer);
            QObject::connect(qtimer, &QTimer::timeout, timer, [this, timer, qtimer] {
                // A test may have put another clock in place since this one
                // was armed: then the Timer answers to that clock only.
                if (&timeSource() != this) {
                    qtimer->stop();
                    return;
                }
                timer->deliverTick();
            });
        }
        qtimer->start(ms);
    }

    void disarm(Timer* timer) override
    {
        if (!timer)
            return;
        if (auto* qtimer = timer->findChild<QTimer*>(kRealTimerName, Qt::FindDirectChildrenOnly))
            qtimer->stop();
    }
};

RealTimeSource& realSource()
{
    static RealTimeSource source;
    return source;
}

TimeSource*& installedSource()
{
    static TimeSource* source = nullptr;
    return source;
}

} // namespace

TimeSource& timeSource()
{
    TimeSource* installed = installedSource();
    return installed ? *installed : realSource();
}

void setTimeSource(TimeSource* source)
{
    installedSource() = source;
}

void Sleep(int ms)
{
    // Windows reads a negative count as "forever"; here it returns at once,
    // so a broken speed setting cannot hang the game.
    timeSource().sleepMs(ms > 0 ? ms : 0);
}

} // namespace platform
