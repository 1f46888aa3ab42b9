#pragma once
// A look at the settings file before the store reads it, and what the store
// may then do with it. Nothing that could block is opened (a FIFO), nothing
// far larger than settings is read (100 MB of noise), and nothing that could
// still hold the player's progress is written over: a file that does not read
// as settings is moved aside to "<file>.bad" and the store starts afresh; a
// file with some lines that are not settings is read, and copied aside first,
// since saving it drops those lines.

#include <QString>

namespace state {

enum class SettingsFileUse {
    ReadAndWrite, // the store's file: read, and saved at every change
    ReadOnly,     // read, never written this run (it could not be kept aside)
    Neither,      // neither read nor written this run: values live in memory
};

struct SettingsFileCheck {
    SettingsFileUse use = SettingsFileUse::ReadAndWrite;
    // What the player is told, once, at the first use; empty when all is well.
    QString said;
};

// The largest file read as settings, in bytes: the game's own file is a few
// hundred bytes, so anything near this is not one.
inline constexpr qint64 kMaxSettingsFileBytes = 1 << 20;

// Looks at the file at `path` (absent is fine: a first run) and moves or
// copies it aside where the rules above say.
SettingsFileCheck checkSettingsFile(const QString& path);

} // namespace state
