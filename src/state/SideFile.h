#pragma once
// Small files of the game's own beside a story's settings file, for what the
// player's progress does not hold (which messages were read, where reading
// stopped): "<settings file without .ini><suffix>". They are read only when
// first needed, written whole and atomically, and never touch the settings
// file itself. A file that is not a regular file, or larger than any the
// game writes, is not read at all.

#include <QByteArray>
#include <QString>

#include <optional>

namespace state {

// The file beside `settingsFile` (e.g. ".../arnelia.ini") with `suffix`
// (".read") in place of its own.
QString sideFile(const QString& settingsFile, const QString& suffix);

enum class SideRead {
    Read,    // bytes holds the file
    Missing, // there is none: nothing was kept yet
    Refused, // there, but not a regular file, too large, or unreadable; `why` says which
};

struct SideContent {
    SideRead outcome = SideRead::Missing;
    QByteArray bytes;
    QString why;
};

// Reads at most `limit` bytes; a larger file is refused, never read whole.
SideContent readSideFile(const QString& path, qint64 limit);

// Writes through a temporary file renamed over the old one; the error's
// words when it failed (the old file is then whole).
std::optional<QString> writeSideFile(const QString& path, const QByteArray& bytes);

} // namespace state
