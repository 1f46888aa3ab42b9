/*
 * Cuts mapping text into trimmed lines that keep their origin and line number, drops those not
 * meant for this system, and offers the rest to the pad source one by one. The variable's text
 * goes first and the mapping file's second, through the same path. A refused line is reported and
 * the next one still tried; a file that fails to open or is too large leaves the variable's lines
 * in place.
 */
#include "platform/pad/PadMappings.h"

#include "platform/language/Language.h"
#include "platform/pad/module/PadSource.h"

#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {

constexpr char kVariable[] = "SDL_GAMECONTROLLERCONFIG";
constexpr char kPlatformField[] = "platform:";

// SDL's database names the platform of each line; a line for Windows or
// macOS is no mistake in a file shared between machines.
bool forThisPlatform(const QByteArray& line)
{
    const qsizetype at = line.indexOf(kPlatformField);
    if (at < 0)
        return true;
    // sizeof counts the terminating null, hence the minus one: with the field at 40, sizeof gives
    // 10 and the value starts at 49.
    const qsizetype start = at + qsizetype(sizeof kPlatformField) - 1;
    const qsizetype end = line.indexOf(',', start);
    // Without a closing comma the value runs to the end of the line, which mid takes as -1.
    const QByteArray platform = line.mid(start, end < 0 ? -1 : end - start).trimmed();
    return platform.compare("Linux", Qt::CaseInsensitive) == 0;
}

int addLines(paddevice::PadSource& source, const QByteArray& text, const QString& origin)
{
    int added = 0;
    for (const MappingLine& line : mappingLines(text, origin)) {
        QString why;
        if (source.addMapping(line.text, &why)) {
            ++added;
            continue;
        }
        diag::report({diag::Kind::PadMapping,
                      platform::translate("pad", "this is not a controller mapping SDL takes (%1); the line is left out").arg(why),
                      line.where});
    }
    return added;
}

} // namespace

std::vector<MappingLine> mappingLines(const QByteArray& text, const QString& origin)
{
    std::vector<MappingLine> lines;
    int number = 0;
    for (QByteArray line : text.split('\n')) {
        // Counted before anything is skipped, so a report gives the line's place in the whole
        // text, from 1.
        ++number;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || !forThisPlatform(line))
            continue;
        lines.push_back({line, {origin, number}});
    }
    return lines;
}

int addPlayerMappings(paddevice::PadSource& source, const QString& mappingFile)
{
    // An unset variable gives an empty array, which yields no lines.
    int added = addLines(source, qgetenv(kVariable), QString::fromLatin1(kVariable));
    if (mappingFile.isEmpty() || !QFileInfo::exists(mappingFile))
        return added;
    QFile file(mappingFile);
    if (!file.open(QIODevice::ReadOnly)) {
        diag::report({diag::Kind::PadMapping,
                      platform::translate("pad", "the controller mapping file cannot be read (%1); SDL's own mappings are used")
                          .arg(file.errorString()),
                      {mappingFile}});
        return added;
    }
    // SDL's own database is a few hundred kilobytes; a file far larger is
    // no mapping file.
    constexpr qint64 kLargest = 16 << 20;
    // Checked before readAll, so that an oversized file is not pulled into memory; exactly
    // 16777216 bytes still passes.
    if (file.size() > kLargest) {
        diag::report({diag::Kind::PadMapping,
                      platform::translate("pad", "the controller mapping file is larger than 16 MiB and is not read; SDL's own "
                                     "mappings are used"),
                      {mappingFile}});
        return added;
    }
    added += addLines(source, file.readAll(), mappingFile);
    return added;
}

} // namespace platform
