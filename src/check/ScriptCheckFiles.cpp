#include "check/ScriptCheckFiles.h"

#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "platform/pictures/DecodedPicture.h"
#include "platform/sound/decode/SoundDecode.h"

#include <QFileInfo>
#include <QStringList>


namespace check {
namespace {

// A file the game does not open at all, said as what it is rather than as
// data that does not decode; empty for any other problem.
QString notOpened(const std::vector<diag::Diagnostic>& problems, const QString& instead)
{
    for (const diag::Diagnostic& problem : problems) {
        if (problem.kind == diag::Kind::FileLeadsOut || problem.kind == diag::Kind::FileNotRegular) {
            // "it leads out of ..." follows the file's name as "leads out of
            // ..."; a language that says it without "it" keeps it whole.
            const QString what = problem.what.startsWith(QStringLiteral("it ")) ? problem.what.mid(3) : problem.what;
            return platform::translate("check", "%1; %2").arg(what, instead);
        }
    }
    return {};
}

// The picture decoded by the game's own decoder: the same verdict, in the
// words of the problems it returns.
FileVerdict decodePicture(const storyfile::StoryPath& file)
{
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePicture(file);
    const bool usable = !decoded.value.isNull();
    if (const QString refused = notOpened(decoded.problems, platform::translate("check", "the game does not show it")); !refused.isEmpty())
        return {false, refused};
    QStringList words;
    for (const diag::Diagnostic& problem : decoded.problems)
        words << (usable ? problem.what : platform::translate("check", "does not decode as a picture (%1)").arg(problem.what));
    return {usable, words.join(QStringLiteral("; "))};
}

// Whether the sound plays as itself rather than as the default sound.
FileVerdict decodeSound(const storyfile::StoryPath& file)
{
    const diag::Checked<sound::SoundVerdict> verdict = sound::checkSound(file);
    if (const QString refused = notOpened(verdict.problems, platform::translate("check", "the default sound plays instead")); !refused.isEmpty())
        return {false, refused};
    if (!verdict.value.plays)
        return {false, platform::translate("check", "does not decode as a wave file (%1; the default sound plays instead)")
                           .arg(verdict.problems.empty() ? QString() : verdict.problems.front().what)};
    return {true, {}, verdict.value.durationMs};
}

} // namespace

QString DataFiles::resolve(const script::DataName& name) const
{
    // dataPath reports a name that leaves the folder itself; the checker
    // says so in its own words.
    const diag::Collector quiet;
    return platform::dataPathIn(m_folder, name.path());
}

FileVerdict DataFiles::checkPicture(const script::DataName& name) const
{
    const QString path = resolve(name);
    if (path.isEmpty())
        return {false, platform::translate("check", "is not a name inside the data folder")};
    const QFileInfo info(path);
    if (!info.exists())
        return {false, platform::translate("check", "is missing")};
    if (info.isDir())
        return {false, platform::translate("check", "is a folder, not a picture")};
    return decodePicture({m_folder, path});
}

FileVerdict DataFiles::checkSound(const script::DataName& name) const
{
    const QString path = resolve(name);
    if (path.isEmpty())
        return {false, platform::translate("check", "is not in the folder snd (the line plays nothing)")};
    const QFileInfo info(path);
    if (!info.exists()) {
        // A blank typed around a name is easily missed in the script.
        const QString trimmed = name.file.trimmed();
        if (trimmed != name.file && !trimmed.isEmpty()
            && QFileInfo::exists(resolve(script::soundName(trimmed))))
            return {
                false, platform::translate("check", "is missing; snd/%1 exists, without the blanks around the name").arg(trimmed)};
        return {false, platform::translate("check", "is missing (the default sound plays instead)")};
    }
    return decodeSound({m_folder, path});
}

FileVerdict DataFiles::remembered(QHash<QString, FileVerdict>& verdicts, const script::DataName& name,
                                  FileVerdict (DataFiles::*check)(const script::DataName&) const)
{
    const QString key = name.shown();
    const auto known = verdicts.constFind(key);
    if (known != verdicts.cend())
        return *known;
    return *verdicts.insert(key, (this->*check)(name));
}

FileVerdict DataFiles::picture(const script::DataName& name)
{
    return remembered(m_pictures, name, &DataFiles::checkPicture);
}

FileVerdict DataFiles::sound(const script::DataName& name)
{
    return remembered(m_sounds, name, &DataFiles::checkSound);
}

} // namespace check
