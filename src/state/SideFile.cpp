/*
 * Turns a settings path into the path of a companion file, then reads or replaces that file whole.
 * Reading gives an outcome, with words for a refusal; writing gives an error text, or nothing on
 * success. No state is kept between calls.
 */
#include "state/SideFile.h"

#include "platform/language/Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace state {

QString sideFile(const QString& settingsFile, const QString& suffix)
{
    // Only a final .ini, in any case, is dropped: with ".read", "a.b.INI" gives "a.b.read" but
    // "a.cfg" gives "a.cfg.read".
    const QFileInfo info(settingsFile);
    const QString base = info.suffix().compare(QStringLiteral("ini"), Qt::CaseInsensitive) == 0
                             ? info.completeBaseName()
                             : info.fileName();
    return info.dir().filePath(base + suffix);
}

SideContent readSideFile(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    // exists() follows links, so a dangling link looks absent; the second test sends it on to the
    // refusal below.
    if (!info.exists() && !info.isSymLink())
        return {SideRead::Missing, {}, {}};
    // A FIFO or a device would block the game or never end.
    if (!info.isFile())
        return {SideRead::Refused, {}, platform::translate("state", "it is not a regular file")};
    if (info.size() > limit)
        return {SideRead::Refused, {}, platform::translate("state", "it is larger than any the game writes")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {SideRead::Refused, {}, file.errorString()};
    // Read to one byte past the limit: a file that grew since stat() is
    // still refused rather than read without end.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return {SideRead::Refused, {}, platform::translate("state", "it is larger than any the game writes")};
    return {SideRead::Read, std::move(bytes), {}};
}

std::optional<QString> writeSideFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // Taken before cancelWriting(), which sets an error text of its own.
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace state
