// Timers, sleeping and the manual clock the other tests run on.
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/EventPump.h"
#include "platform/toolkit/Timer.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Records the manual time of every tick of a timer.
class TickLog {
public:
    TickLog(Timer& timer, ManualClock& clock)
    {
        QObject::connect(&timer, &Timer::tick, [this, &clock] { times.push_back(clock.nowMs()); });
    }
    std::vector<int64_t> times;
};

class TimerTest : public ::testing::Test {
protected:
    ManualClock m_clock;
};

} // namespace

TEST_F(TimerTest, StartingBeginsAFreshInterval)
{
    Timer timer(nullptr, 100);
    TickLog log(timer, m_clock);
    timer.start();
    m_clock.advance(99);
    EXPECT_TRUE(log.times.empty());
    m_clock.advance(1);
    EXPECT_EQ(log.times, std::vector<int64_t>{100});

    m_clock.advance(50);
    timer.stop();
    timer.start(); // at 150: the next tick comes a whole interval later
    m_clock.advance(99);
    EXPECT_EQ(log.times.size(), 1u);
    m_clock.advance(1);
    EXPECT_EQ(log.times, (std::vector<int64_t>{100, 250}));
}

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled)
{
    Timer timer(nullptr, 100);
    TickLog log(timer, m_clock);
    timer.start();
    m_clock.advance(350);
    EXPECT_EQ(log.times, (std::vector<int64_t>{100, 200, 300}));
    timer.stop();
    m_clock.advance(1000);
    EXPECT_EQ(log.times.size(), 3u);
}

TEST_F(TimerTest, StartingAnEnabledTimerKeepsItsInterval)
{
    Timer timer(nullptr, 100);
    TickLog log(timer, m_clock);
    timer.start();
    m_clock.advance(60);
    timer.start();
    m_clock.advance(40);
    EXPECT_EQ(log.times, std::vector<int64_t>{100});
}

TEST_F(TimerTest, AnIntervalOfZeroOrLessNeverTicks)
{
    for (int interval : {0, -1, -32768}) {
        SCOPED_TRACE(interval);
        Timer timer(nullptr, interval);
        TickLog log(timer, m_clock);
        timer.start();
        EXPECT_TRUE(timer.isEnabled());
        EXPECT_FALSE(m_clock.isArmed(&timer));
        m_clock.advance(100000);
        EXPECT_TRUE(log.times.empty());
    }
}

TEST_F(TimerTest, ChangingTheIntervalRestartsAnEnabledTimer)
{
    Timer timer(nullptr, 100);
    TickLog log(timer, m_clock);
    timer.start();
    m_clock.advance(60);
    timer.setInterval(200); // at 60: the new interval runs from here
    m_clock.advance(199);
    EXPECT_TRUE(log.times.empty());
    m_clock.advance(1);
    EXPECT_EQ(log.times, std::vector<int64_t>{260});

    // Setting the interval it already has changes nothing.
    m_clock.advance(100);
    timer.setInterval(200);
    m_clock.advance(100);
    EXPECT_EQ(log.times, (std::vector<int64_t>{260, 460}));

    // An interval of 0 on an enabled timer silences it; a positive one wakes it.
    timer.setInterval(0);
    m_clock.advance(1000);
    EXPECT_EQ(log.times.size(), 2u);
    timer.setInterval(50);
    m_clock.advance(50);
    EXPECT_EQ(log.times.back(), m_clock.nowMs());
}

TEST_F(TimerTest, ChangingTheIntervalOfAStoppedTimerStartsNothing)
{
    Timer timer(nullptr, 0);
    TickLog log(timer, m_clock);
    timer.setInterval(100);
    m_clock.advance(500);
    EXPECT_TRUE(log.times.empty());
    EXPECT_FALSE(m_clock.isArmed(&timer));
}

// The game's pattern: each handler stops its own timer, so a start gives one tick.
TEST_F(TimerTest, AHandlerThatStopsItsTimerGetsOneTickPerStart)
{
    Timer timer(nullptr, 100);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] {
        timer.stop();
        ++ticks;
    });
    timer.start();
    m_clock.advance(1000);
    EXPECT_EQ(ticks, 1);
    timer.start();
    m_clock.advance(1000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, TicksAreEventsDeliveredAtTheNextPump)
{
    Timer timer(nullptr, 100);
    TickLog log(timer, m_clock);
    timer.start();

    // Sleeping blocks: a timer that falls due meanwhile ticks only when
    // events are pumped, and ticks missed during a long sleep fold into one.
    Sleep(250);
    EXPECT_TRUE(log.times.empty());
    pumpEvents();
    EXPECT_EQ(log.times, std::vector<int64_t>{250});
    // The next deadline keeps the timer's own rhythm.
    EXPECT_EQ(m_clock.deadlineOf(&timer), 300);
}

TEST_F(TimerTest, ATimerStoppedBeforeThePumpDoesNotTick)
{
    Timer timer(nullptr, 100);
    TickLog log(timer, m_clock);
    timer.start();
    Sleep(150);
    timer.stop();
    pumpEvents();
    EXPECT_TRUE(log.times.empty());

    // Restarted before the pump: the stale tick is dropped, the fresh interval counts.
    timer.start();
    Sleep(150);
    timer.stop();
    timer.start();
    pumpEvents();
    EXPECT_TRUE(log.times.empty());
    m_clock.advance(100);
    EXPECT_EQ(log.times, std::vector<int64_t>{400});
}

TEST_F(TimerTest, DueTimersTickInDeadlineOrderAndSeeEachOthersEffects)
{
    Timer slow(nullptr, 300), fast(nullptr, 100), middle(nullptr, 200), twin(nullptr, 200);
    std::vector<const char*> order;
    QObject::connect(&slow, &Timer::tick, [&] { order.push_back("slow"); });
    QObject::connect(&fast, &Timer::tick, [&] {
        order.push_back("fast");
        fast.stop();
    });
    QObject::connect(&middle, &Timer::tick, [&] {
        order.push_back("middle");
        slow.stop(); // due later in the same advance: it must not tick
        middle.stop();
    });
    QObject::connect(&twin, &Timer::tick, [&] {
        order.push_back("twin");
        twin.stop();
    });
    slow.start();
    fast.start();
    middle.start();
    twin.start();
    m_clock.advance(1000);
    EXPECT_EQ(order, (std::vector<const char*>{"fast", "middle", "twin"}));
}

TEST_F(TimerTest, ATickDueWhileItsHandlerPumpsIsDropped)
{
    Timer timer(nullptr, 100);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1) {
            // Typing a message: sleep and pump while the timer keeps running.
            for (int i = 0; i < 5; ++i) {
                Sleep(50);
                pumpEvents();
            }
        }
        --depth;
    });
    timer.start();
    m_clock.advance(100);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(m_clock.nowMs(), 350);
    m_clock.advance(50);
    EXPECT_EQ(ticks, 2);
}

// The manual clock itself lets go of a timer that is gone; this one also
// notes which timers told it that they stopped or went.
class DisarmLog : public ManualClock {
public:
    void disarm(Timer* timer) override
    {
        told.push_back(timer);
        ManualClock::disarm(timer);
    }
    bool wasTold(const Timer* timer) const { return std::find(told.begin(), told.end(), timer) != told.end(); }
    std::vector<const Timer*> told;
};

// A timer deleted in its own handler, one deleted later from its handler and
// one deleted while armed: each ticks as often as it lived through its
// interval, tells the clock it went, and is never ticked again. (Touching a
// deleted timer shows under the sanitizers.)
TEST(TimerLifetime, ATimerDeletedInOrAfterItsHandlerIsForgotten)
{
    DisarmLog clock;
    int deletedTicks = 0;
    int laterTicks = 0;
    auto* deleted = new Timer(nullptr, 100);
    QObject::connect(deleted, &Timer::tick, [&deletedTicks, deleted] {
        ++deletedTicks;
        delete deleted;
    });
    deleted->start();

    auto* later = new Timer(nullptr, 100);
    QObject::connect(later, &Timer::tick, [&laterTicks] { ++laterTicks; });
    QObject::connect(later, &Timer::tick, later, &QObject::deleteLater);
    later->start();

    auto armed = std::make_unique<Timer>(nullptr, 100);
    armed->start();
    clock.told.clear(); // arming disarms first
    const Timer* gone = armed.get();
    armed.reset();
    EXPECT_TRUE(clock.wasTold(gone));
    EXPECT_FALSE(clock.isArmed(gone));

    clock.advance(150);
    EXPECT_EQ(deletedTicks, 1);
    EXPECT_TRUE(clock.wasTold(deleted));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clock.wasTold(later));
    EXPECT_FALSE(clock.isArmed(deleted));
    EXPECT_FALSE(clock.isArmed(later));

    clock.advance(1000);
    EXPECT_EQ(deletedTicks, 1);
    EXPECT_EQ(laterTicks, 1);
}

TEST(ManualClockTest, RecordsSleepsAndMovesTimeWithoutWaiting)
{
    QElapsedTimer wall;
    wall.start();
    ManualClock clock(1000);
    EXPECT_EQ(&timeSource(), &clock);
    EXPECT_EQ(clock.nowMs(), 1000);
    Sleep(50);
    Sleep(30000);
    Sleep(0);
    Sleep(-5); // a broken speed gives no pause, never an endless one
    EXPECT_EQ(clock.sleeps(), (std::vector<int>{50, 30000, 0, 0}));
    EXPECT_EQ(clock.totalSleptMs(), 30050);
    EXPECT_EQ(clock.nowMs(), 31050);
    clock.advance(10);
    EXPECT_EQ(clock.nowMs(), 31060);
    EXPECT_LT(wall.elapsed(), 5000);
    clock.clearSleeps();
    EXPECT_TRUE(clock.sleeps().empty());
}

TEST(ManualClockTest, PutsTheRealClockBackWhenDestroyed)
{
    TimeSource* real = &timeSource();
    {
        ManualClock clock;
        EXPECT_NE(&timeSource(), real);
    }
    EXPECT_EQ(&timeSource(), real);
}

// The one test on the real clock: the QTimer behind a Timer delivers ticks
// through the event loop, and a real sleep blocks for about its length.
TEST(RealClockTest, TimersTickThroughTheEventLoopAndSleepBlocks)
{
    Timer timer(nullptr, 1);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] {
        timer.stop();
        ++ticks;
    });
    timer.start();
    EXPECT_EQ(ticks, 0);
    QElapsedTimer wall;
    wall.start();
    while (ticks == 0 && wall.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ticks, 1);

    const int64_t before = timeSource().nowMs();
    Sleep(20);
    EXPECT_GE(timeSource().nowMs() - before, 19);
}
