#pragma once
// The program folder and the data files beside it. Story data was written for
// a file system where '\' separates folders and names have no case, so a
// name is first tried as it stands and then found case-insensitively, one
// folder at a time.

#include "platform/storyfile/StoryFile.h"

#include <QString>

namespace platform {

// The folder the story is read from, without a closing separator: the one
// set with setProgramFolder (the game sets the story folder it chose at
// start, the story checker the folder it checks, tests their own), else the
// folder that holds the executable.
QString programFolder();
void setProgramFolder(const QString& folder);

// Resolves `relative` (e.g. "\\snd\\bell.wav", "\\img\\back03") below the
// program folder: '\' and '/' both separate, each part is matched exactly or
// else without regard to case. A part "..", an absolute path or a drive
// letter would leave the data folders and gives an empty result (with a
// warning): scripts name files, never other places. A name that does not
// exist resolves to the path it would have, so callers report it missing.
QString dataPath(const QString& relative);
// The same below `folder` instead of the program folder (the story checker
// reads a story folder without moving the game's).
QString dataPathIn(const QString& folder, const QString& relative);

// `relative` below `folder`, resolved as dataPath does but without its
// guard: for the program's own names, never a script's.
QString resolveBelow(const QString& folder, const QString& relative);

// An absolute path as it stands if it exists, else with each part found
// without regard to case; unchanged when nothing matches.
QString resolveExisting(const QString& path);

// The story file at `path` (as dataPath gives it) with the folder it must
// stay inside when it is opened (see storyfile/StoryFile.h): the program
// folder, when the path lies below it, as every path of the story's does;
// else the folder that holds it.
storyfile::StoryPath storyPathOf(const QString& path);

} // namespace platform
