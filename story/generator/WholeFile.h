#pragma once
// Writing a generated file whole or not at all: the bytes go to a new file
// beside the target, which replaces it only once every byte is written. A
// write cut short (a full disk, a file size limit) is a failure with the
// system's reason, never a short file reported as written.

#include <QByteArray>
#include <QString>

namespace story {

// False with `error` naming the file and the reason when any byte failed.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace story
