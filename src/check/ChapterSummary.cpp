// What a chapter gives the player to read, and how long that takes at the
// display speed a new player starts with.

#include "check/ScriptCheck.h"

#include "state/SettingsTable.h"

namespace check {
namespace {

QString counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

// Whole seconds are precise enough for an estimate; minutes make a long
// chapter readable at a glance.
QString duration(qint64 ms)
{
    const qint64 seconds = (ms + 500) / 1000;
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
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
    return QStringLiteral("%1, %2, about %3 to read at the default speed")
        .arg(counted(messages, "message", "messages"), counted(characters, "character", "characters"),
             duration(readingMs));
}

} // namespace check
