/*
 * Judges the picture and sound files a script names: DataFiles looks a name up in its hash and, on
 * the first request, has checkPicture or checkSound work out the verdict it then keeps. Both
 * resolve the name to a path and rule out a missing file before decoding. LoadPicture's warnings
 * go to standard error, so StandardErrorCapture diverts that stream into a temporary file around
 * the call and hands the lines back. The stream belongs to the whole process, so whatever else is
 * written there meanwhile is caught too.
 */
#include "scenario/ScriptCheckFiles.h"

#include "platform/DataPath.h"
#include "platform/Picture.h"
#include "decode/SoundDecode.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace scenario::check {
namespace {

// The file a name below the data folder stands for, found as the game finds
// it ('\' or '/', any case).
QString resolve(const QString& name)
{
    StandardErrorCapture quiet; // dataPath says itself why a name leaves the folder
    const QString path = platform::dataPath(name);
    quiet.finish();
    return path;
}

// LoadPicture's warnings name the path it was given; what follows it is the
// part worth repeating.
QString pictureWords(const QStringList& lines, const QString& path)
{
    const QString marker = QStringLiteral("picture ") + path;
    QStringList parts;
    for (const QString& line : lines) {
        // For the path "d/a.bmp", "picture d/a.bmp not shown: bad header" is cut to "not shown:
        // bad header" and reported as "does not decode as a picture (bad header)". A line without
        // the marker is kept whole.
        const qsizetype at = line.indexOf(marker);
        QString rest = at < 0 ? line : line.mid(at + marker.size()).trimmed();
        const QString notShown = QStringLiteral("not shown: ");
        if (rest.startsWith(notShown))
            rest = QStringLiteral("does not decode as a picture (%1)").arg(rest.mid(notShown.size()));
        parts << rest;
    }
    return parts.join(QStringLiteral("; "));
}

FileVerdict checkPicture(const QString& name)
{
    const QString path = resolve(name);
    if (path.isEmpty())
        return {false, QStringLiteral("is not a name inside the data folder")};
    const QFileInfo info(path);
    if (!info.exists())
        return {false, QStringLiteral("is missing")};
    if (info.isDir())
        return {false, QStringLiteral("is a folder, not a picture")};
    StandardErrorCapture capture;
    const platform::Picture picture = platform::LoadPicture(path);
    const QStringList said = capture.finish();
    const bool usable = picture.type != platform::PictureType::None;
    if (!usable && said.isEmpty())
        return {false, QStringLiteral("does not decode as a picture")};
    // A usable picture can still carry a problem text here, so callers must look at both fields.
    return {usable, pictureWords(said, path)};
}

FileVerdict checkSound(const QString& name)
{
    const QString path = resolve(QStringLiteral("snd/") + name);
    if (path.isEmpty())
        return {false, QStringLiteral("is not in the folder snd (the line plays nothing)")};
    const QFileInfo info(path);
    if (!info.exists()) {
        // A blank typed around a name is easily missed in the script.
        const QString trimmed = name.trimmed();
        if (trimmed != name && !trimmed.isEmpty() && QFileInfo::exists(resolve(QStringLiteral("snd/") + trimmed)))
            return {
                false, QStringLiteral("is missing; snd/%1 exists, without the blanks around the name").arg(trimmed)};
        return {false, QStringLiteral("is missing (the default sound plays instead)")};
    }
    const diag::Checked<decode::SoundVerdict> verdict = decode::checkSound(path);
    if (!verdict.value.plays)
        return {false, QStringLiteral("does not decode as a wave file (%1; the default sound plays instead)")
                           .arg(verdict.problems.empty() ? QString() : verdict.problems.front().what)};
    return {};
}

} // namespace

StandardErrorCapture::StandardErrorCapture()
{
    // Text still buffered from before the capture must go to the real stream, or it would land in
    // the file.
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (!m_file)
        return;
    m_saved = ::dup(STDERR_FILENO);
    // If either call fails, restore() leaves the capture switched off; finish() then returns an
    // empty list and messages appear as usual.
    if (m_saved < 0 || ::dup2(::fileno(m_file), STDERR_FILENO) < 0)
        restore();
}

StandardErrorCapture::~StandardErrorCapture()
{
    restore();
}

QStringList StandardErrorCapture::finish()
{
    std::fflush(stderr);
    QByteArray text;
    if (m_file && m_saved >= 0) {
        // The duplicated descriptor shares one file offset with m_file, and the writes have left
        // it at the end; without the rewind nothing would be read.
        std::rewind(m_file);
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
            text.append(buffer, qsizetype(got));
    }
    restore();
    return QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts);
}

// Safe to call repeatedly: each handle is reset once released, so the destructor does nothing more
// after finish().
void StandardErrorCapture::restore()
{
    if (m_saved >= 0) {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
}

FileVerdict DataFiles::picture(const QString& name)
{
    // The key is the name exactly as given, and failures are kept too, so a file that changes
    // later keeps its first verdict for the life of this object.
    const auto known = m_pictures.constFind(name);
    if (known != m_pictures.cend())
        return *known;
    return *m_pictures.insert(name, checkPicture(name));
}

FileVerdict DataFiles::sound(const QString& name)
{
    const auto known = m_sounds.constFind(name);
    if (known != m_sounds.cend())
        return *known;
    return *m_sounds.insert(name, checkSound(name));
}

} // namespace scenario::check
