#include "WholeFile.h"

#include <QSaveFile>

namespace story {

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // Qt keeps a small file's bytes in its buffer until the file is closed,
    // so what write() returns says nothing of the disk: flush() does. Qt
    // 6.4's commit() does not see a flush that fails inside it and renames
    // the cut file into place, hence the flush of our own; a failed one
    // leaves the temporary file to be removed and the target untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

} // namespace story
