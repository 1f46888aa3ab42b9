#include "state/ProgressFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace state {
namespace {

constexpr qsizetype kMaxNameLength = 40;

QString folderKey(const QString& storyFolder)
{
    const QString canonical = QFileInfo(storyFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(storyFolder).absolutePath()) : canonical;
}

// How the name starts. A file name that starts with '-' reads as an option
// to every command a player may point at it (ls, cp, rm), so none does; the
// first builds kept it, and their files are still found (adoptStoryProgressFile).
enum class LeadingDash { Dropped, Kept };

// The folder's name with letters and digits of any script and '-' kept, and
// every run of anything else (blanks, punctuation, characters a file name
// cannot hold) made one '_'; none at either end.
QString readableName(const QString& key, LeadingDash dash)
{
    QString name;
    for (const QChar c : QFileInfo(key).fileName()) {
        if (c.isLetterOrNumber() || c == u'-')
            name += c;
        else if (!name.endsWith(u'_'))
            name += u'_';
    }
    const auto startsBadly = [&name, dash] {
        return name.startsWith(u'_') || (dash == LeadingDash::Dropped && name.startsWith(u'-'));
    };
    while (startsBadly())
        name.remove(0, 1);
    while (name.endsWith(u'_'))
        name.chop(1);
    if (name.size() > kMaxNameLength)
        name.truncate(kMaxNameLength);
    return name.isEmpty() ? QStringLiteral("story") : name;
}

QString progressFileNamed(const QString& configHome, const QString& key, LeadingDash dash)
{
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return configHome + QStringLiteral("/arnelia/stories/") + readableName(key, dash) + u'-' +
           QString::fromLatin1(digest.left(8)) + QStringLiteral(".ini");
}

} // namespace

QString storyProgressFile(const QString& configHome, const QString& storyFolder)
{
    return progressFileNamed(configHome, folderKey(storyFolder), LeadingDash::Dropped);
}

QString adoptStoryProgressFile(const QString& configHome, const QString& storyFolder)
{
    const QString key = folderKey(storyFolder);
    const QString file = progressFileNamed(configHome, key, LeadingDash::Dropped);
    const QString earlier = progressFileNamed(configHome, key, LeadingDash::Kept);
    if (earlier == file || QFileInfo::exists(file) || !QFileInfo::exists(earlier))
        return file;
    // Where it cannot be renamed (a read-only folder), the progress is still
    // the player's: it is used under its old name.
    return QFile::rename(earlier, file) ? file : earlier;
}

} // namespace state
