#include "check/UnusedFiles.h"

#include "check/ScriptCheckFiles.h"
#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "script/Names.h"
#include "state/Int16.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace check {
namespace {

// What a picture's file name stands for by the naming rules, when a line
// can name it at all.
enum class Role { Background, EventPicture, Character };

struct Named {
    Role role;
    int16_t number;
    script::DataName name;
};

struct CharacterPrefix {
    const char16_t* prefix;
    int first; // the character its 00 stands for
};

// Tries each rule backwards: the number after the rule's prefix, then the
// rule itself must give the very name back ("back5" and "ed45" are no
// rule's names, "back-05" is background -5's).
std::optional<Named> namedBy(const QString& file)
{
    const QString name = file.toLower();
    const auto number = [&](const char16_t* prefix) -> std::optional<int16_t> {
        const QString start = QString::fromUtf16(prefix);
        return name.startsWith(start) ? parseInt16(QStringView(name).mid(start.size())) : std::nullopt;
    };
    // -1 and 0 fill the scene black and white; 0 shows the background again.
    if (const auto n = number(u"back"); n && *n != -1 && *n != 0 && script::backgroundName(*n).file == name)
        return Named{Role::Background, *n, script::backgroundName(*n)};
    if (const auto n = number(u"fibent"); n && *n > 0 && script::eventPictureName(*n).file == name)
        return Named{Role::EventPicture, *n, script::eventPictureName(*n)};
    static constexpr std::array<CharacterPrefix, 5> kCharacters{
        {{u"ed", 0}, {u"oa", 40}, {u"fo", 100}, {u"ig", 200}, {u"my", 300}}};
    for (const CharacterPrefix& rule : kCharacters) {
        const auto n = number(rule.prefix);
        // A roster loads the picture of a number without its sign.
        const int character = n ? *n + rule.first : -1;
        if (n && character >= 0 && character <= INT16_MAX
            && script::figureName(int16_t(character)).file == name)
            return Named{Role::Character, int16_t(character), script::figureName(int16_t(character))};
    }
    return std::nullopt;
}

QString unusedPicture(const Named& named)
{
    switch (named.role) {
    case Role::Background:
        return platform::translate("check", "unused picture: no line shows background %1").arg(named.number);
    case Role::EventPicture:
        return platform::translate("check", "unused picture: no line shows event picture %1").arg(named.number);
    case Role::Character:
        break;
    }
    return platform::translate("check", "unused picture: no roster line loads character %1").arg(named.number);
}

// A file that another of the same name in another case stands in front of:
// names are matched exactly first, then in any case.
QString hiddenPicture(const Named& named, const QString& read)
{
    switch (named.role) {
    case Role::Background:
        return platform::translate("check", "unused picture: background %1 is read from %2, which the game finds first")
            .arg(named.number)
            .arg(read);
    case Role::EventPicture:
        return platform::translate("check", "unused picture: event picture %1 is read from %2, which the game finds first")
            .arg(named.number)
            .arg(read);
    case Role::Character:
        break;
    }
    return platform::translate("check", "unused picture: the picture of character %1 is read from %2, which the game finds first")
        .arg(named.number)
        .arg(read);
}

// File managers leave these in every folder they show; they are no part
// of the story, and an author cannot keep them out of a folder made on
// Windows.
bool isFileManagersOwn(const QString& name)
{
    return name.compare(QStringLiteral("Thumbs.db"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("desktop.ini"), Qt::CaseInsensitive) == 0;
}

// Every file below `folder` as a path built the way the game's lookup
// builds it, hidden ones left out, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList paths;
    if (!QFileInfo(folder).isDir())
        return paths;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!isFileManagersOwn(it.fileName()))
            paths << path;
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

class UnusedFiles {
public:
    UnusedFiles(const QString& folder, const DataFiles& files, const QHash<QString, script::DataName>& named)
        : m_folder(folder), m_files(files), m_named(named)
    {
        // A file may be named in several ways (cases, separators) that all
        // find it.
        for (const script::DataName& name : named) {
            const QString path = files.resolve(name);
            if (!path.isEmpty())
                m_used.insert(path);
        }
    }

    void pictures(std::vector<Finding>& notes) const;
    void sounds(std::vector<Finding>& notes) const;

private:
    QString shown(const QString& path) const { return QDir(m_folder).relativeFilePath(path); }
    QString pictureText(const QString& path, const QString& imgFolder) const;

    QString m_folder;
    const DataFiles& m_files;
    const QHash<QString, script::DataName>& m_named;
    QSet<QString> m_used;
};

QString UnusedFiles::pictureText(const QString& path, const QString& imgFolder) const
{
    const QFileInfo info(path);
    if (info.path() != imgFolder)
        return platform::translate("check", "unused picture: no line can show it, as pictures are read from img itself, not from "
                              "folders in it");
    const std::optional<Named> named = namedBy(info.fileName());
    if (!named)
        return platform::translate("check", "unused picture: no line can show it under the picture naming rules");
    if (m_named.contains(named->name.path()))
        return hiddenPicture(*named, shown(m_files.resolve(named->name)));
    return unusedPicture(*named);
}

void UnusedFiles::pictures(std::vector<Finding>& notes) const
{
    const QString img = platform::resolveBelow(m_folder, QStringLiteral("img"));
    for (const QString& path : filesBelow(img)) {
        if (!m_used.contains(path))
            notes.push_back({shown(path), 0, Severity::Note, pictureText(path, img)});
    }
}

void UnusedFiles::sounds(std::vector<Finding>& notes) const
{
    for (const QString& path : filesBelow(platform::resolveBelow(m_folder, QStringLiteral("snd")))) {
        if (!m_used.contains(path))
            notes.push_back({shown(path), 0, Severity::Note, platform::translate("check", "unused sound: no sound line plays it")});
    }
}

} // namespace

std::vector<Finding> unusedFiles(const QString& folder, const DataFiles& files,
                                 const QHash<QString, script::DataName>& named)
{
    std::vector<Finding> notes;
    const UnusedFiles unused(folder, files, named);
    unused.pictures(notes);
    unused.sounds(notes);
    return notes;
}

} // namespace check
