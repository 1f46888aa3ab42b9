#pragma once
// Where the game's loadable modules are (the sound module, the controller
// module): beside the program in the build folder, and in lib/<arch>/arnelia
// once installed, the path from the program's folder fixed when the game is
// configured. Looks only; loads nothing.

#include <QString>
#include <QStringList>

namespace platform {

// The places a module of that file name is looked for, in order.
QStringList moduleCandidates(const QString& fileName);
// The first of them that exists, with symlinks resolved; empty when none.
QString findModule(const QString& fileName);

} // namespace platform
