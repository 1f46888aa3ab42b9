#pragma once
// Which story folder a run plays. A folder given on the command line wins;
// otherwise the first of these that holds a story: the folder of the
// executable (a build folder, or a Windows-made story with the program copied
// in), the installed data folder found relative to the executable (so a
// moved prefix still works), then each $XDG_DATA_DIRS entry + "/arnelia".
// A folder holds a story when it has dat/f00, both names in any case.

#include <QString>
#include <QStringList>

namespace platform {

// Where a search without a folder given looks, in order.
struct StorySearch {
    QString programFolder;     // the executable's own folder, symlinks resolved
    QString installedRelative; // the data folder relative to programFolder, e.g. "../share/arnelia"
    QString xdgDataDirs;       // $XDG_DATA_DIRS as set (empty: the standard default)
};

// The folders a search looks in, in order, without repeats.
QStringList storySearchPath(const StorySearch& search);

// True when `folder` has dat/f00 (either name in any case).
bool holdsStory(const QString& folder);

// The story chosen for a run, or why there is none.
struct StoryChoice {
    QString folder; // absolute, without a closing separator; empty on error
    // True when the folder is the one the program finds by itself; its
    // progress stays in the shared arnelia.ini, as it always has.
    bool foundBySearch = false;
    QString error; // a whole sentence for standard error
};

// `given` is the folder from the command line, or empty.
StoryChoice chooseStory(const QString& given, const StorySearch& search);

// Reads the story from `story.folder` from now on. A story found by the
// search keeps its progress in the shared arnelia.ini (as the game always
// has); any other folder in its own file under `configHome`/arnelia/stories
// (see state/ProgressFile.h).
void useStory(const StoryChoice& story, const QString& configHome);

} // namespace platform
