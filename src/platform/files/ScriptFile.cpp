#include "platform/files/ScriptFile.h"

#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/language/Language.h"
#include "platform/storyfile/StoryFile.h"
#include "platform/text/Cp932.h"

#include <QDir>

namespace platform {
namespace {

bool isLeadByte(uchar b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The longest start of `line` of at most `most` bytes that does not end
// inside a double-byte character.
qsizetype wholeCharacters(QByteArrayView line, qsizetype most)
{
    qsizetype at = 0;
    while (at < most) {
        const qsizetype width = isLeadByte(uchar(line[at])) && at + 1 < line.size() ? 2 : 1;
        if (at + width > most)
            break;
        at += width;
    }
    return at;
}

QString kibibytes(qsizetype bytes)
{
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 KiB").arg(bytes / 1024);
}

} // namespace

bool ScriptFile::open(const QString& path, const QString& storyFolder)
{
    close();
    m_path = path;
    m_error.clear();
    const QString resolved = resolveExisting(path);
    const storyfile::StoryPath file =
        storyFolder.isEmpty() ? storyPathOf(resolved) : storyfile::StoryPath{storyFolder, resolved};
    diag::Checked<storyfile::StoryFile> opened = storyfile::StoryFile::open(file);
    if (!opened.clean()) {
        m_error = opened.problems.front().what;
        m_errorKind = opened.problems.front().kind;
        return false;
    }
    openBytes(opened.value.readUpTo(kLargestScript), path);
    // Its warnings name it as the story does: "dat/f01".
    m_shown = QDir(file.folder).relativeFilePath(file.path);
    return true;
}

void ScriptFile::openBytes(QByteArray data, const QString& path)
{
    close();
    m_path = path;
    m_error.clear();
    m_cut = data.size() > kLargestScript;
    if (m_cut)
        data.truncate(kLargestScript);
    m_data = std::move(data);
    m_shown = path;
    m_open = true;
}

bool ScriptFile::atEnd() const
{
    return !m_open || m_pos >= m_data.size();
}

QString ScriptFile::readLine()
{
    return decodeCp932(readRawLine());
}

QByteArrayView ScriptFile::readRawLine()
{
    if (atEnd())
        return {};
    // CR never occurs inside a CP932 character (trail bytes start at 0x40),
    // so the bytes can be split before they are decoded.
    const qsizetype cr = m_data.indexOf('\r', m_pos);
    const qsizetype end = cr < 0 ? m_data.size() : cr;
    QByteArrayView line(m_data.constData() + m_pos, end - m_pos);
    m_pos = end;
    if (cr >= 0) {
        ++m_pos;
        if (m_pos < m_data.size() && m_data.at(m_pos) == '\n')
            ++m_pos;
    }
    ++m_line;
    // What lies beyond the limits is left unread, said once where it is.
    if (line.size() > kLongestLine) {
        line = line.first(wholeCharacters(line, kLongestLine));
        diag::report({diag::Kind::ScriptTooLong,
                      platform::translate("files", "the line is longer than %1; only its first %1 are read").arg(kibibytes(kLongestLine)),
                      {m_shown, m_line}});
    }
    if (m_cut && atEnd())
        diag::report({diag::Kind::ScriptTooLong,
                      platform::translate("files", "the script is larger than %1; it is read to here and no further")
                          .arg(kibibytes(kLargestScript)),
                      {m_shown, m_line}});
    return line;
}

QStringList ScriptFile::lines() const
{
    // Read again for an author's reload: what the first reading said of its
    // limits is not said twice.
    const diag::Collector quiet;
    ScriptFile copy = *this;
    copy.m_pos = 0;
    copy.m_line = 0;
    QStringList all;
    while (!copy.atEnd())
        all << copy.readLine();
    return all;
}

void ScriptFile::close()
{
    m_data.clear();
    m_pos = 0;
    m_line = 0;
    m_open = false;
    m_cut = false;
}

} // namespace platform
