#pragma once
// Where a story folder other than the bundled one keeps its progress and
// options: its own settings file, so that playing one story never reads or
// changes another's.
//
//   <config>/arnelia/stories/<folder name>-<8 hex digits>.ini
//
// The folder's own name makes the file easy to find by eye; the digits are
// the start of the SHA-1 of the folder's full path (symlinks resolved), so
// two folders of one name keep apart and the same folder always finds its
// file again. A story moved or renamed starts afresh; its old file stays.

#include <QString>

namespace state {

// `configHome` is $XDG_CONFIG_HOME (or ~/.config), `storyFolder` the folder
// that holds dat, img and snd. The name never starts with '-' (a folder
// named "-dash" keeps its progress in "dash-<digits>.ini").
QString storyProgressFile(const QString& configHome, const QString& storyFolder);

// The same file, for the game to use: one that earlier builds named with the
// folder's leading '-' is renamed to it first, so no progress is left behind.
QString adoptStoryProgressFile(const QString& configHome, const QString& storyFolder);

} // namespace state
