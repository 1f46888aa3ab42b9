#pragma once
// Timer intervals from script and settings numbers. Times are whole seconds
// turned into milliseconds as a 16-bit product; these helpers say what
// stands in where that product does not fit or would never tick.

#include "state/SettingsTable.h"

#include <QString>
#include <cstdint>

namespace script {

// The longest pause and automatic interval: 32 s, the largest whole number
// of seconds whose product with 1000 fits 16 bits.
inline constexpr int16_t kLongestSeconds = 32;
// What stands in for an automatic interval of no use (the settings default).
inline constexpr int16_t kDefaultAutoSeconds = settings::kMessageTimer.fallback;

struct Interval {
    int ms = 0;          // 0: no pause at all
    QString adjustment;  // empty when the number was used as it stands
};

// Command "0": the pause for `seconds`. Zero or less gives no pause (0 ms),
// since a timer of interval 0 would never tick and the game would wait for
// ever; more than 32 s is held at 32 s.
Interval pauseInterval(int16_t seconds);

// tm_Auto's interval for Message_timer `seconds`: more than 32 s is held at
// 32 s, zero or less takes the default 3 s, so automatic advance always ticks.
Interval autoInterval(int16_t seconds);

} // namespace script
