#include "state/ProgressFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace state {
namespace {

constexpr qsizetype kMaxNameLength = 40;

QString folderKey(const QString& storyFolder)
{
    const QString canonical = QFileInfo(storyFolder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(storyFolder).absolutePath()) : canonical;
}

// The folder's name with letters and digits of any script kept, and every
// run of anything else (blanks, punctuation, characters a file name cannot
// hold) made one '_'.
QString readableName(const QString& key)
{
    QString name;
    for (const QChar c : QFileInfo(key).fileName()) {
        if (c.isLetterOrNumber() || c == u'-')
            name += c;
        else if (!name.endsWith(u'_'))
            name += u'_';
    }
    while (name.startsWith(u'_'))
        name.remove(0, 1);
    while (name.endsWith(u'_'))
        name.chop(1);
    if (name.size() > kMaxNameLength)
        name.truncate(kMaxNameLength);
    return name.isEmpty() ? QStringLiteral("story") : name;
}

} // namespace

QString storyProgressFile(const QString& configHome, const QString& storyFolder)
{
    const QString key = folderKey(storyFolder);
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return configHome + QStringLiteral("/arnelia/stories/") + readableName(key) + u'-' +
           QString::fromLatin1(digest.left(8)) + QStringLiteral(".ini");
}

} // namespace state
