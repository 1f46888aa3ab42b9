/*
 * Checks how a count of seconds becomes an interval in milliseconds, for a pause and for automatic
 * advance. Each table row feeds one count to both functions and expects a length and whether an
 * adjustment text came back; in these rows the two lengths differ only for counts below 1.
 */
#include "script/Intervals.h"

#include <gtest/gtest.h>

namespace {

struct IntervalCase {
    int16_t seconds;
    int pauseMs;
    bool pauseAdjusted;
    int autoMs;
    bool autoAdjusted;
};

class IntervalTable : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalTable, PauseAndAutomaticInterval)
{
    const IntervalCase c = GetParam();
    const script::Interval pause = script::pauseInterval(c.seconds);
    EXPECT_EQ(pause.ms, c.pauseMs);
    EXPECT_EQ(!pause.adjustment.isEmpty(), c.pauseAdjusted);
    const script::Interval automatic = script::autoInterval(c.seconds);
    EXPECT_EQ(automatic.ms, c.autoMs);
    EXPECT_EQ(!automatic.adjustment.isEmpty(), c.autoAdjusted);
}

// 32 is the last count passed through unchanged: 32 * 1000 = 32000 fits under 32767, 33 * 1000 =
// 33000 does not.
INSTANTIATE_TEST_SUITE_P(
    Seconds, IntervalTable,
    ::testing::Values(IntervalCase{1, 1000, false, 1000, false}, IntervalCase{5, 5000, false, 5000, false},
                      IntervalCase{10, 10000, false, 10000, false}, IntervalCase{32, 32000, false, 32000, false},
                      // 33 s no longer fits the 16-bit product: held at 32 s.
                      IntervalCase{33, 32000, true, 32000, true}, IntervalCase{32767, 32000, true, 32000, true},
                      // No usable interval: no pause at all; automatic advance
                      // after the default 3 s.
                      IntervalCase{0, 0, true, 3000, true}, IntervalCase{-1, 0, true, 3000, true},
                      IntervalCase{-32768, 0, true, 3000, true}));

} // namespace
