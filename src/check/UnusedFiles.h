#pragma once
// The pictures and sounds of a story folder that no script line uses: the
// files below img and snd (the folders as the game finds them) that no name
// of a line resolves to, found in any case and with either separator as
// the game finds them. The folder's other files (the program copied beside
// the story, the scripts in dat) are not the story's pictures and sounds.

#include "check/ScriptCheck.h"
#include "script/Names.h"

#include <QHash>
#include <QString>

#include <vector>

namespace check {

class DataFiles;

// `folder` holds dat, img and snd; `named` holds every name the lines use,
// by its path(). One note a file, in the order of their paths.
std::vector<Finding> unusedFiles(const QString& folder, const DataFiles& files,
                                 const QHash<QString, script::DataName>& named);

} // namespace check
