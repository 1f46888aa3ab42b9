// How a message is paced: the sleep after every character at speeds 0 to 2,
// none at speed 3, where events are pumped, the speed read anew for every
// character, and a window closed during a pump ending the typing at once.
#include "message_fixture.h"
#include "stage_fixture.h"

#include "support/ManualClock.h"
#include "support/PaintCounter.h"

#include <QEvent>

#include <vector>

using namespace stage_test;

namespace {

class PacingTest : public StageTest {
protected:
    // Every pump, recorded with the number of sleeps before it, so that the
    // order of sleeping and pumping shows.
    void SetUp() override
    {
        StageTest::SetUp();
        m_pumpResult = [this] {
            m_sleepsAtPump.push_back(int(m_clock.sleeps().size()));
            return m_pumpsUntilClosed < 0 || --m_pumpsUntilClosed > 0;
        };
    }

    ManualClock m_clock;
    std::vector<int> m_sleepsAtPump;
    int m_pumpsUntilClosed = -1; // the pump with this number reports the window closed
};

struct SpeedCase {
    int16_t speed;
    int pause;
};

TEST_F(PacingTest, SpeedsZeroToTwoSleepAfterEveryCharacterThenPump)
{
    for (const SpeedCase c : {SpeedCase{0, 50}, SpeedCase{1, 100}, SpeedCase{2, 150}}) {
        SCOPED_TRACE(c.speed);
        Module1::state.Message_speed = c.speed;
        m_clock.clearSleeps();
        m_sleepsAtPump.clear();
        const int64_t start = m_clock.nowMs();
        ASSERT_TRUE(message().ShowMessage(QStringLiteral("1,A,0123456789"), m_pump));
        EXPECT_EQ(m_clock.sleeps(), std::vector<int>(10, c.pause));
        EXPECT_EQ(m_clock.nowMs() - start, 10 * c.pause);
        // The pump after the name comes before any sleep; then each sleep
        // is followed by its pump.
        std::vector<int> expected{0};
        for (int i = 1; i <= 10; ++i)
            expected.push_back(i);
        EXPECT_EQ(m_sleepsAtPump, expected);
    }
}

TEST_F(PacingTest, TenCharactersAtNormalSpeedTakeAtLeastASecond)
{
    Module1::state.Message_speed = 1;
    const int64_t start = m_clock.nowMs();
    message().ShowMessage(QStringLiteral("1,A,あいうえおかきくけこ"), m_pump);
    EXPECT_EQ(m_clock.sleeps(), std::vector<int>(10, 100));
    EXPECT_GE(m_clock.nowMs() - start, 1000);
}

TEST_F(PacingTest, FastestSpeedNeverSleepsAndPumpsOnceALine)
{
    Module1::state.Message_speed = 3;
    m_pumps = 0;
    ASSERT_TRUE(message().ShowMessage(QStringLiteral("1,A,0123456789,abc,,x"), m_pump));
    EXPECT_TRUE(m_clock.sleeps().empty());
    EXPECT_EQ(m_pumps, 1 + 4);
    // Every character is drawn all the same.
    for (int i = 0; i < 10; ++i)
        EXPECT_GT(inkIn(message().msg1, cellOf(1, i)), 0) << i;
}

TEST_F(PacingTest, SpeedIsReadAnewForEveryCharacter)
{
    Module1::state.Message_speed = 1;
    // The player picks the fastest speed in the settings dialog, opened
    // during the pump after the second character.
    m_pumpResult = [this] {
        if (m_pumps == 3)
            Module1::state.Message_speed = 3;
        return true;
    };
    m_pumps = 0;
    ASSERT_TRUE(message().ShowMessage(QStringLiteral("1,A,0123456789,abc"), m_pump));
    EXPECT_EQ(m_clock.sleeps(), std::vector<int>(2, 100));
    // name, two characters, then one at the end of each line.
    EXPECT_EQ(m_pumps, 1 + 2 + 2);
}

TEST_F(PacingTest, SpeedChangedToSlowerTakesEffectAtTheNextCharacter)
{
    Module1::state.Message_speed = 0;
    m_pumpResult = [this] {
        if (m_pumps == 2)
            Module1::state.Message_speed = 2;
        return true;
    };
    message().ShowMessage(QStringLiteral("1,A,abc"), m_pump);
    EXPECT_EQ(m_clock.sleeps(), (std::vector<int>{50, 150, 150}));
}

TEST_F(PacingTest, WindowClosedDuringTheNamePumpDrawsNoText)
{
    Module1::state.Message_speed = 1;
    m_pumpsUntilClosed = 1;
    EXPECT_FALSE(message().ShowMessage(QStringLiteral("1,A,abc"), m_pump));
    EXPECT_EQ(m_pumps, 1);
    EXPECT_TRUE(m_clock.sleeps().empty());
    EXPECT_EQ(inkIn(message().msg1, QRect(QPoint(0, 0), kTextSize)), 0);
}

TEST_F(PacingTest, WindowClosedDuringACharacterPumpEndsTheMessageAtOnce)
{
    Module1::state.Message_speed = 1;
    m_pumpsUntilClosed = 3; // after the name and two characters
    EXPECT_FALSE(message().ShowMessage(QStringLiteral("1,A,abcd,efg"), m_pump));
    EXPECT_EQ(m_pumps, 3);
    EXPECT_EQ(m_clock.sleeps().size(), 2u);
    EXPECT_GT(inkIn(message().msg1, cellOf(1, 1)), 0);
    EXPECT_EQ(inkIn(message().msg1, QRect(32, 0, 537, 81)), 0);
}

TEST_F(PacingTest, WindowClosedDuringALinePumpEndsTheMessageAtOnce)
{
    Module1::state.Message_speed = 3;
    m_pumpsUntilClosed = 2; // after the name and line 1
    EXPECT_FALSE(message().ShowMessage(QStringLiteral("1,A,abcd,efg"), m_pump));
    EXPECT_EQ(m_pumps, 2);
    EXPECT_GT(inkIn(message().msg1, rowsOf(1)), 0);
    EXPECT_EQ(inkIn(message().msg1, rowsOf(2)), 0);
}

TEST_F(PacingTest, EveryCharacterIsShownBeforeItsPause)
{
    // The text surface is repainted from its image after every character,
    // before the sleep: what the player sees is what has been typed.
    Module1::state.Message_speed = 1;
    std::vector<int> inkedCellsAtPump;
    m_pumpResult = [this, &inkedCellsAtPump] {
        int cells = 0;
        for (int i = 0; i < 5; ++i)
            cells += inkIn(message().msg1, cellOf(1, i)) > 0 ? 1 : 0;
        inkedCellsAtPump.push_back(cells);
        return true;
    };
    message().ShowMessage(QStringLiteral("1,A,■■■■■"), m_pump);
    EXPECT_EQ(inkedCellsAtPump, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

using support::PaintCounter;

TEST_F(PacingTest, TextSurfaceIsRepaintedAfterEveryCharacterAtEverySpeed)
{
    for (const int16_t speed : {int16_t(1), int16_t(3)}) {
        SCOPED_TRACE(speed);
        Module1::state.Message_speed = speed;
        PaintCounter counter(message().msg1);
        std::vector<int> paintsAtPump;
        m_pumpResult = [&] {
            paintsAtPump.push_back(counter.paints);
            return true;
        };
        message().ShowMessage(QStringLiteral("1,A,abcdef"), m_pump);
        // Repainted at once, not left to a later event round.
        EXPECT_GE(counter.paints, 6);
        if (speed == 1) {
            EXPECT_EQ(paintsAtPump, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        }
    }
}

} // namespace
