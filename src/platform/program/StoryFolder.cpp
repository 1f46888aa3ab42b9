/*
 * Decides which folder the story is read from and puts that choice into effect. storySearchPath
 * lists the candidates, and the first that holds dat/f00 counts as found. chooseStory searches
 * even when a folder is given, since it must learn whether that folder is the one the program
 * would find by itself. useStory relies on that answer to pick the progress file.
 */
#include "platform/program/StoryFolder.h"

#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "state/ProgressFile.h"
#include "state/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

QString cleanFolder(const QString& folder)
{
    // A relative folder is taken from the current directory, and ".." is removed from the text
    // without resolving symlinks.
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The same folder however it was reached (symlinks, "..", a closing "/").
QString sameFolderKey(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The canonical path is empty for a folder that does not exist, so the cleaned text stands in.
    return canonical.isEmpty() ? cleanFolder(folder) : canonical;
}

QString firstFound(const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (holdsStory(folder))
            return folder;
    }
    return {};
}

StoryChoice refuse(const QString& error)
{
    return {QString(), false, error};
}

} // namespace

QStringList storySearchPath(const StorySearch& search)
{
    QStringList folders;
    auto add = [&folders](const QString& folder) {
        const QString cleaned = cleanFolder(folder);
        // Repeats are found by text, so two symlinks to one folder both stay in the list.
        if (!folders.contains(cleaned))
            folders << cleaned;
    };
    if (!search.programFolder.isEmpty()) {
        add(search.programFolder);
        // From /opt/game/bin, "../share/arnelia" becomes /opt/game/share/arnelia once cleaned.
        if (!search.installedRelative.isEmpty())
            add(QDir(search.programFolder).filePath(search.installedRelative));
    }
    // As the XDG base directory rules say: unset or empty means the default,
    // and entries that are not absolute are ignored.
    const QString dataDirs =
        search.xdgDataDirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share") : search.xdgDataDirs;
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            add(dir + QStringLiteral("/arnelia"));
    }
    return folders;
}

bool holdsStory(const QString& folder)
{
    const QString prologue = resolveBelow(cleanFolder(folder), QStringLiteral("dat/f00"));
    return QFileInfo(prologue).isFile();
}

StoryChoice chooseStory(const QString& given, const StorySearch& search)
{
    const QStringList searched = storySearchPath(search);
    const QString found = firstFound(searched);
    if (given.isEmpty()) {
        if (found.isEmpty())
            return refuse(platform::translate("program", "no story found: none of %1 holds dat/f00; give the story folder, as in "
                                         "'arnelia STORY_FOLDER'")
                              .arg(searched.join(QStringLiteral(", "))));
        return {found, true, {}};
    }

    const QFileInfo info(given);
    // The checks go from general to particular, so the message names the first thing that is
    // wrong.
    if (!info.exists())
        return refuse(platform::translate("program", "the story folder %1 does not exist").arg(given));
    if (!info.isDir())
        return refuse(platform::translate("program", "%1 is not a folder; give the folder that holds dat, img and snd").arg(given));
    if (!holdsStory(given))
        return refuse(platform::translate("program", "%1 holds no story: it has no dat/f00 (the prologue's script)").arg(given));
    const QString folder = cleanFolder(given);
    // An empty `found` must be ruled out first: as a path it would be cleaned to the current
    // directory and could match the given folder.
    const bool same = !found.isEmpty() && sameFolderKey(folder) == sameFolderKey(found);
    return {folder, same, {}};
}

void useStory(const StoryChoice& story, const QString& configHome)
{
    setProgramFolder(story.folder);
    // An empty path selects the shared file; adoptStoryProgressFile is called only for a folder
    // the search did not arrive at.
    SettingsStore::setFilePath(story.foundBySearch ? QString() : state::adoptStoryProgressFile(configHome, story.folder));
}

} // namespace platform
