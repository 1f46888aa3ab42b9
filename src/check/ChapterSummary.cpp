// What a chapter gives the player to read, and how long that takes at the
// display speed a new player starts with.

#include "check/ScriptCheck.h"

#include "platform/language/Language.h"
#include "state/SettingsTable.h"

namespace check {
namespace {

// Whole seconds are precise enough for an estimate; minutes make a long
// chapter readable at a glance.
QString duration(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds < 60)
        return platform::translate("check", "%1 s").arg(seconds);
    return platform::translate("check", "%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

qint64 estimateReadingMs(int messages, int characters)
{
    // Every typed character waits the default speed's delay (the message
    // window does so even for blanks and for what the window cuts off); the
    // allowance is the time after the last character in which the player
    // finishes reading and goes on.
    const qint64 typing = qint64(characters) * settings::typingDelayMs(settings::kMessageSpeed.fallback);
    return typing + qint64(messages) * kReadingAllowanceMs;
}

QString ChapterSummary::text() const
{
    return platform::translate("check", "%1, %2, about %3 to read at the default speed")
        .arg(platform::translate("check", "%n message(s)", nullptr, messages),
             platform::translate("check", "%n character(s)", nullptr, characters), duration(readingMs));
}

} // namespace check
