#pragma once
// Per-user texts of application "arnelia", section "setting", kept between
// runs in $XDG_CONFIG_HOME/arnelia/arnelia.ini (~/.config when unset); a
// story folder given on the command line has its own file instead (see
// state/ProgressFile.h), set with setFilePath at start.
//
// Every write is saved at once and atomically (a temporary file renamed over
// the old one), so a failed or interrupted write leaves the earlier file
// whole. A failure to save is reported on standard error when saving stops
// working, and again when it works once more; the game goes on with the
// value in memory for the rest of the run. Before the first read the file is
// looked at (state/SettingsFileCheck.h): one that does not read as settings
// is moved aside and the store starts afresh, and one that cannot be kept
// aside is never written over.

#include <QString>

namespace SettingsStore {

// The stored text of key, or `defaultText` when the key does not exist.
QString ReadValue(const QString& key, const QString& defaultText);
// A numeric default comes back as its decimal text.
QString ReadValue(const QString& key, int defaultNumber);

// Creates the key or replaces its text.
void WriteValue(const QString& key, const QString& text);

// While on, writes are kept for this run only and the file is never
// written (a chapter started by an author from the command line): what is
// read is the file's, with this run's writes over it.
void setKeptInMemory(bool on);
bool isKeptInMemory();

// The file in use. Tests point the store elsewhere with setFilePath (an empty
// path returns to the user's configuration folder).
QString filePath();
void setFilePath(const QString& path);

} // namespace SettingsStore
