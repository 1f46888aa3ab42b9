// The start-up phases: each mark says its own time and the time since the
// start, from the clock it is given; nothing is said unless asked for.
#include "platform/program/StartupTimings.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A clock moved by hand and a list that collects the lines. Both callbacks capture this, so a
// Recorder must stay in place and outlive the timings made from it; the tests declare it first for
// that reason. The clock starts away from 0, so a line that printed the raw clock instead of a
// difference would show.
struct Recorder {
    int64_t now = 5'000'000;
    QStringList lines;
    platform::StartupTimings timings(bool enabled)
    {
        return platform::StartupTimings(enabled, [this] { return now; },
                                        [this](const QString& line) { lines << line; });
    }
};

TEST(StartupTimings, EachPhaseWithItsOwnTimeAndTheTotal)
{
    Recorder r;
    platform::StartupTimings timings = r.timings(true);
    r.now += 2'500'000;
    timings.mark(QStringLiteral("application"));
    r.now += 40'000;
    timings.mark(QStringLiteral("fonts"));
    // The clock counts nanoseconds: 40,000 are 0.04 ms, shown as 0.0, and the total of 2.54 ms is
    // shown as 2.5.
    EXPECT_EQ(r.lines, QStringList({QStringLiteral("arnelia: timings: application: 2.5 ms (2.5 ms)"),
                                    QStringLiteral("arnelia: timings: fonts: 0.0 ms (2.5 ms)")}));
}

TEST(StartupTimings, SilentUnlessAskedFor)
{
    Recorder r;
    platform::StartupTimings timings = r.timings(false);
    // Each way of marking is tried once, including a real paint, since any one of them could
    // forget the switch.
    timings.markBeforeMain();
    timings.mark(QStringLiteral("application"));
    QWidget window;
    timings.markAtFirstPaint(&window, QStringLiteral("shown"));
    window.show();
    window.repaint();
    EXPECT_TRUE(r.lines.isEmpty());
}

TEST(StartupTimings, TheWindowsFirstPaintOnly)
{
    Recorder r;
    platform::StartupTimings timings = r.timings(true);
    QWidget window;
    window.resize(100, 100);
    timings.markAtFirstPaint(&window, QStringLiteral("title menu painted"));
    // The clock moves after the mark is set up and before the window shows, so the 1.0 ms proves
    // the time is taken at the paint.
    r.now += 1'000'000;
    window.show();
    window.repaint();
    // A second forced paint, and then any still queued, must add no line.
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(r.lines, QStringList(QStringLiteral("arnelia: timings: title menu painted: 1.0 ms (1.0 ms)")));
}

TEST(StartupTimings, TheVariableTurnsThemOn)
{
    // An empty value and "0" count as off, just like an unset variable; any other text here turns
    // the timings on.
    const struct {
        const char* value;
        bool on;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"yes", true}};
    for (const auto& c : cases) {
        if (c.value)
            qputenv("ARNELIA_TIMINGS", c.value);
        else
            qunsetenv("ARNELIA_TIMINGS");
        EXPECT_EQ(platform::StartupTimings::fromEnvironment().enabled(), c.on) << (c.value ? c.value : "(unset)");
    }
    // The environment belongs to the whole process, so the variable is removed to keep it from
    // reaching later tests.
    qunsetenv("ARNELIA_TIMINGS");
}

} // namespace
