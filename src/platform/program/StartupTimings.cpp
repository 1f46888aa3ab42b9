/*
 * Measures the phases of start-up and sends each as one line to a sink, or does nothing when
 * disabled. Construction reads the clock once for both the start and the last mark; each mark
 * reports its distance from both and then moves only the last one. The first paint is caught by an
 * event filter that works once, and the time before main is worked out from the kernel's record of
 * the process.
 */
#include "platform/program/StartupTimings.h"

#include <QEvent>
#include <QFile>
#include <QObject>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace platform {
namespace {

int64_t steadyNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

QString ms(int64_t ns)
{
    // One decimal place: 1234567 ns gives "1.2".
    return QString::number(double(ns) / 1e6, 'f', 1);
}

// Milliseconds since the kernel started this process, or -1: the 22nd field
// of /proc/self/stat counts clock ticks since boot, as CLOCK_BOOTTIME does.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces: count after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeAfterName = 22 - 3;
    timespec now{};
    if (fields.size() <= kStartTimeAfterName || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const double ticks = fields[kStartTimeAfterName].toDouble();
    // With 100 ticks a second, 500 ticks are 5 s; at 5.25 s since boot the result is 250 ms.
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - ticks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

class FirstPaint final : public QObject {
public:
    FirstPaint(StartupTimings* timings, QString phase, QObject* parent)
        : QObject(parent), m_timings(timings), m_phase(std::move(phase))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter sees the event before the window does, so the mark is taken as painting begins.
        if (event->type() == QEvent::Paint) {
            m_timings->mark(m_phase);
            watched->removeEventFilter(this);
            // Deletion waits for the event loop, as this object's own method is still running.
            deleteLater();
        }
        return false;
    }

private:
    StartupTimings* m_timings;
    QString m_phase;
};

} // namespace

StartupTimings StartupTimings::fromEnvironment()
{
    const QByteArray value = qgetenv("ARNELIA_TIMINGS");
    return StartupTimings(!value.isEmpty() && value != "0", steadyNs,
                          [](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
}

StartupTimings::StartupTimings(bool enabled, NanosecondClock clock, Sink sink)
    : m_enabled(enabled), m_clock(std::move(clock)), m_sink(std::move(sink))
{
    if (m_enabled)
        m_start = m_last = m_clock();
}

void StartupTimings::mark(const QString& phase)
{
    if (!m_enabled)
        return;
    const int64_t now = m_clock();
    m_sink(QStringLiteral("arnelia: timings: %1: %2 ms (%3 ms)").arg(phase, ms(now - m_last), ms(now - m_start)));
    // The time read before the sink ran is kept, so the cost of printing counts towards the next
    // phase.
    m_last = now;
}

void StartupTimings::markAtFirstPaint(QObject* window, const QString& phase)
{
    // The filter lives as long as the window at most, and this object is
    // main's, which outlives the window.
    if (m_enabled && window)
        window->installEventFilter(new FirstPaint(this, phase, window));
}

void StartupTimings::markBeforeMain()
{
    if (!m_enabled)
        return;
    const double before = msSinceProcessStart();
    if (before >= 0)
        m_sink(QStringLiteral("arnelia: timings: before main (libraries loaded, to %1 ms): %2 ms")
                   .arg(1000 / sysconf(_SC_CLK_TCK))
                   .arg(before, 0, 'f', 0));
}

} // namespace platform
