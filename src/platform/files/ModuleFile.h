#pragma once
// Where the program's loadable modules (arnelia-sound.so, arnelia-speech.so)
// are: beside the program in the build folder, and in lib/<arch>/arnelia
// once installed (the path from the program's folder is fixed when the game
// is configured). The game loads each one only when it first needs it.

#include <QString>

namespace platform {

// The module's path with symlinks resolved, or empty when it is in neither
// place. Looks, loads nothing.
QString findModuleFile(const QString& fileName);

} // namespace platform
