#include "platform/files/DataPath.h"

#include "diagnostics/Diagnostic.h"
#include "platform/files/FolderIndex.h"
#include "platform/language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>


namespace platform {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QStringList splitParts(const QString& path)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return path.split(separators, Qt::SkipEmptyParts);
}

// The entry of `folder` named `name`: as it stands when it exists, else the
// first one (in name order) that matches without regard to case; empty when
// there is none.
QString findEntry(const QString& folder, const QString& name)
{
    const QString listed = folder.isEmpty() ? QStringLiteral("/") : folder;
    if (QFileInfo::exists(listed + u'/' + name))
        return name;
    return folderIndex().find(listed, name);
}

struct Walk {
    QString path;
    bool found;
};

// Appends `parts` to `base`, matching each without regard to case while the
// folders exist; once one is missing the rest are appended as they stand.
// ".." steps up (only absolute paths of the program's own get here with it).
Walk walkParts(QString base, const QStringList& parts)
{
    bool found = true;
    for (const QString& part : parts) {
        if (part == u'.')
            continue;
        if (part == QStringLiteral("..")) {
            base = QFileInfo(base.isEmpty() ? QStringLiteral("/") : base).path();
            if (base == u'/')
                base.clear();
            continue;
        }
        QString name = part;
        if (found) {
            const QString entry = findEntry(base, part);
            if (entry.isEmpty())
                found = false;
            else
                name = entry;
        }
        base += u'/' + name;
    }
    return {base.isEmpty() ? QStringLiteral("/") : base, found};
}

// Why `relative` would leave the program folder, or empty when it stays.
QString escapeReason(const QString& relative)
{
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    static const QRegularExpression uncPrefix(QStringLiteral("^[\\\\/]{2}"));
    if (driveLetter.match(relative).hasMatch())
        return platform::translate("files", "it names a drive");
    if (uncPrefix.match(relative).hasMatch())
        return platform::translate("files", "it is an absolute network path");
    if (splitParts(relative).contains(QStringLiteral("..")))
        return platform::translate("files", "it climbs out with \"..\"");
    return {};
}

} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder)
{
    QString cleaned = QDir::fromNativeSeparators(folder);
    while (cleaned.size() > 1 && cleaned.endsWith(u'/'))
        cleaned.chop(1);
    folderOverride() = cleaned;
}

QString dataPath(const QString& relative)
{
    return dataPathIn(programFolder(), relative);
}

QString dataPathIn(const QString& folder, const QString& relative)
{
    const QString reason = escapeReason(relative);
    if (!reason.isEmpty()) {
        diag::report({diag::Kind::NameRefused, platform::translate("files", "the data file name \"%1\" is not used: %2, and story data "
                                                             "stays inside the program folder")
                                                  .arg(relative, reason)});
        return {};
    }
    return resolveBelow(folder, relative);
}

QString resolveBelow(const QString& folder, const QString& relative)
{
    QString base = folder;
    if (base == u'/')
        base.clear();
    return walkParts(base, splitParts(relative)).path;
}

QString resolveExisting(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(u'/') || path.startsWith(u'\\');
    const QString base = absolute ? QString() : QDir::currentPath();
    const Walk walk = walkParts(base, splitParts(path));
    return walk.found ? walk.path : path;
}

storyfile::StoryPath storyPathOf(const QString& path)
{
    const QString folder = programFolder();
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (path.startsWith(prefix))
        return {folder, path};
    return {QFileInfo(path).absolutePath(), QFileInfo(path).absoluteFilePath()};
}

} // namespace platform
