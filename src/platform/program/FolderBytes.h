#pragma once
// A story folder named on the command line by bytes that are not text in
// the locale's encoding (unpacked from an archive made on another system):
// paths are bytes on Linux, but Qt's paths are text, and such a name does
// not survive the trip. The folder is opened once and reached through
// /proc/self/fd/N, a path of plain text that leads to it, while messages
// name it by its own bytes, readably.

#include <QByteArray>
#include <QString>

namespace platform {

// The bytes of the command line's argument that reads as `decoded` (the
// story folder as argumentList decoded it), as the system gave them; the
// last such argument, or `decoded` encoded when none is found.
QByteArray argumentBytes(int argc, char** argv, const QString& decoded);

// The path the game reaches the folder `bytes` by: its name as text when it
// is text in the locale's encoding, as nearly every name is; otherwise the
// open folder's /proc/self/fd path (the folder stays open for the run, and
// messages show readableName(bytes) for it). Where the folder cannot be
// opened, the name as text, so that the usual message says why.
QString folderPathFromBytes(const QByteArray& bytes);

// A name of any bytes as text to read: what is UTF-8 as it stands, every
// other byte as \xNN.
QString readableName(const QByteArray& bytes);

} // namespace platform
