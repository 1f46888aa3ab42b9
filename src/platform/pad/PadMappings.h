#pragma once
// The controller mappings a player adds to SDL's built-in database: the
// lines of SDL_GAMECONTROLLERCONFIG (which SDL reads itself; they are looked
// at here too, so that a broken one is said) and those of the mapping file
// in the game's configuration folder. Each line a mapping of SDL's format
// ("GUID,name,a:b0,b:b1,...,platform:Linux,"); a line SDL refuses is said
// once on standard error, with its file and line, and left out.

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace paddevice {
class PadSource;
}

namespace platform {

// The file name of the mapping file, in the game's configuration folder.
inline constexpr char kMappingFileName[] = "gamecontrollerdb.txt";

struct MappingLine {
    QByteArray text;
    diag::Where where;
};

// The lines of `text` that are mappings for this system: neither empty nor
// comments ("#"), and either without a platform or for Linux, as SDL's own
// database file is read. `origin` names the text in messages.
std::vector<MappingLine> mappingLines(const QByteArray& text, const QString& origin);

// Adds the variable's lines, then the file's (missing is fine), to `source`;
// says every line it refuses, and a file that cannot be read. Returns the
// number of lines added.
int addPlayerMappings(paddevice::PadSource& source, const QString& mappingFile);

} // namespace platform
