/*
 * Turns a number of seconds into a timer interval, with a translated note whenever another value
 * stands in for the one given. Both public functions deal with the low and the high numbers first,
 * so toMs only receives 1 to 32.
 */
#include "script/Intervals.h"

#include "platform/language/Language.h"
#include "state/Int16.h"

namespace script {

namespace {

constexpr int16_t kMsPerSecond = 1000;

int toMs(int16_t seconds)
{
    // Formed as the 16-bit product the timings were made with; callers have
    // already kept `seconds` within 1..32, where it always fits.
    return multiply16(seconds, kMsPerSecond).value_or(0);
}

} // namespace

Interval pauseInterval(int16_t seconds)
{
    if (seconds <= 0)
        return {0, platform::translate("script", "a pause of %1 s is no pause; going on at once").arg(seconds)};
    // 32 itself passes: 32 * 1000 is 32000, within 32767, while 33 would give 33000.
    if (seconds > kLongestSeconds)
        return {toMs(kLongestSeconds),
                platform::translate("script", "a pause of %1 s is longer than %2 s; pausing %2 s")
                    .arg(seconds)
                    .arg(kLongestSeconds)};
    return {toMs(seconds), {}};
}

Interval autoInterval(int16_t seconds)
{
    // Zero and below must still give a running timer here, so -5 takes the default where
    // pauseInterval would return 0 ms.
    if (seconds <= 0)
        return {toMs(kDefaultAutoSeconds),
                platform::translate("script", "Message_timer %1 gives no interval; advancing after %2 s")
                    .arg(seconds)
                    .arg(kDefaultAutoSeconds)};
    if (seconds > kLongestSeconds)
        return {toMs(kLongestSeconds),
                platform::translate("script", "Message_timer %1 is longer than %2 s; advancing after %2 s")
                    .arg(seconds)
                    .arg(kLongestSeconds)};
    return {toMs(seconds), {}};
}

} // namespace script
