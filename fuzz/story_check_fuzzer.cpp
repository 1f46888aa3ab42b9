// The story checker over a whole story: the input is up to six chapter
// scripts, dat/f00 to dat/f05, separated by two NUL bytes (a chapter the
// input does not reach is missing). They are written into a story folder
// made once in the scratch folder, beside a picture and a sound that do not
// decode, and the checker reads the folder as arnelia-check does.
//
// Checked for every input:
//  - the report is one line a finding in either form, whatever the scripts
//    hold: the plain form has exactly one line for each finding, each
//    chapter and the summary, and each JSON line is one object of a known
//    kind, the problems and notes counted as the summary says;
//  - findings name a chapter or a file of the story, a line the chapter
//    has, and come in play order, chapter by chapter and line by line;
//  - a chapter's summary counts no more messages than it has lines, and
//    its reading time is the estimate for what it counts;
//  - the exit status is 1 exactly when there is a problem;
//  - the checker and the game agree on the lines that do nothing: a line
//    the game skips (no command, a command without its argument, an
//    argument refused, a pause of no time) is exactly a line the checker
//    says does nothing or goes on at once.
#include "FuzzSupport.h"
#include "ScriptLines.h"

#include "check/ReportFormat.h"
#include "check/ScriptCheck.h"
#include "script/Command.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QTextStream>

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

namespace {

constexpr int kChapters = 6;

QString storyFolder()
{
    return fuzz::scratchFolder() + QStringLiteral("/story");
}

QString chapterName(int chapter)
{
    return QStringLiteral("dat/f0%1").arg(chapter);
}

// What the game makes of the line: nothing at all, or something.
bool gameSkips(const QString& line)
{
    const script::ParsedLine parsed = script::parseLine(line);
    if (parsed.kind != script::LineKind::Command)
        return true;
    if (std::holds_alternative<script::Refused>(parsed.command.value))
        return true;
    const auto* pause = std::get_if<script::Pause>(&parsed.command.value);
    return pause && pause->interval.ms <= 0;
}

bool saysNothingHappens(const check::Finding& finding)
{
    return finding.text.endsWith(QStringLiteral("(the line does nothing)"))
           || finding.text.endsWith(QStringLiteral("(the game goes on at once)"));
}

// Each line of each chapter the game skips, and only those, has a finding
// that says so.
void checkAgreement(const check::CheckReport& checked, const std::array<QList<QString>, kChapters>& lines,
                    const std::array<bool, kChapters>& present)
{
    std::array<QSet<int>, kChapters> nothing;
    for (const check::Finding& finding : checked.findings) {
        if (finding.line > 0 && saysNothingHappens(finding))
            nothing[finding.file.back().unicode() - u'0'].insert(finding.line);
    }
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        if (!present[chapter])
            continue;
        for (int number = 1; number <= lines[chapter].size(); ++number) {
            const QString& line = lines[chapter][number - 1];
            const bool skips = gameSkips(line);
            FUZZ_CHECK(skips == nothing[chapter].contains(number),
                       QStringLiteral("%1:%2: \"%3\": %4")
                           .arg(chapterName(chapter))
                           .arg(number)
                           .arg(line)
                           .arg(skips ? QStringLiteral("the game skips it, the checker does not say so")
                                      : QStringLiteral("the checker says it does nothing, the game runs it")));
        }
    }
}

QString report(const check::CheckReport& checked, check::ReportFormat format)
{
    QString text;
    QTextStream out(&text);
    check::writeReport(checked, format, out);
    out.flush();
    return text;
}

void checkFindingPlaces(const check::CheckReport& checked, const std::array<QList<QString>, kChapters>& lines,
                        const std::array<bool, kChapters>& present)
{
    int lastChapter = -1;
    int lastLine = 0;
    for (const check::Finding& finding : checked.findings) {
        const QString where = finding.toString();
        FUZZ_CHECK(finding.file.size() == 7 && finding.file.startsWith(QStringLiteral("dat/f0")), where);
        const int chapter = finding.file.back().unicode() - u'0';
        FUZZ_CHECK(chapter >= 0 && chapter < kChapters, where);
        FUZZ_CHECK(chapter >= lastChapter, where + QStringLiteral(" (after chapter %1)").arg(lastChapter));
        if (chapter != lastChapter)
            lastLine = 0;
        FUZZ_CHECK(finding.line >= lastLine, where + QStringLiteral(" (after line %1)").arg(lastLine));
        FUZZ_CHECK(finding.line <= lines[chapter].size(),
                   where + QStringLiteral(" (of %1 lines)").arg(lines[chapter].size()));
        FUZZ_CHECK(present[chapter] || finding.line == 0, where + QStringLiteral(" in a missing chapter"));
        FUZZ_CHECK(!finding.text.isEmpty() && finding.column >= 0, where);
        lastChapter = chapter;
        lastLine = finding.line;
    }
    for (const check::Finding& finding : checked.unused) {
        FUZZ_CHECK(finding.severity == check::Severity::Note, finding.toString());
        FUZZ_CHECK(finding.file.startsWith(QStringLiteral("dat/")) || finding.file.startsWith(QStringLiteral("img/"))
                       || finding.file.startsWith(QStringLiteral("snd/")),
                   finding.toString());
    }
}

void checkSummaries(const check::CheckReport& checked, const std::array<QList<QString>, kChapters>& lines)
{
    QSet<QString> seen;
    for (const check::ChapterSummary& chapter : checked.chapters) {
        const int number = chapter.file.back().unicode() - u'0';
        FUZZ_CHECK(number >= 0 && number < kChapters && !seen.contains(chapter.file), chapter.file);
        seen.insert(chapter.file);
        FUZZ_CHECK(chapter.messages >= 0 && chapter.messages <= lines[number].size(),
                   chapter.file
                       + QStringLiteral(": %1 messages in %2 lines").arg(chapter.messages).arg(lines[number].size()));
        FUZZ_CHECK(chapter.characters >= 0, chapter.file);
        FUZZ_CHECK(chapter.readingMs == check::estimateReadingMs(chapter.messages, chapter.characters), chapter.file);
    }
}

void checkReports(const check::CheckReport& checked)
{
    const qsizetype expected = qsizetype(checked.findings.size() + checked.unused.size() + checked.chapters.size()) + 1;
    const QString plain = report(checked, check::ReportFormat::Plain);
    FUZZ_CHECK(plain.endsWith(u'\n'), plain);
    const QStringList plainLines = plain.split(u'\n', Qt::KeepEmptyParts).mid(0, plain.count(u'\n'));
    FUZZ_CHECK(plainLines.size() == expected,
               QStringLiteral("%1 plain lines for %2 entries:\n%3").arg(plainLines.size()).arg(expected).arg(plain));
    FUZZ_CHECK(plainLines.back() == checked.summary(), plain);

    const QString json = report(checked, check::ReportFormat::Json);
    const QStringList jsonLines = json.split(u'\n', Qt::SkipEmptyParts);
    FUZZ_CHECK(jsonLines.size() == expected, json);
    int problems = 0;
    int notes = 0;
    for (const QString& line : jsonLines) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        FUZZ_CHECK(error.error == QJsonParseError::NoError && document.isObject(), line);
        const QString kind = document.object().value(QStringLiteral("kind")).toString();
        FUZZ_CHECK(kind == u"problem" || kind == u"note" || kind == u"chapter" || kind == u"summary", line);
        problems += kind == u"problem";
        notes += kind == u"note";
    }
    FUZZ_CHECK(problems == checked.problemCount() && notes == checked.noteCount(), json);
    const QJsonObject summary = QJsonDocument::fromJson(jsonLines.back().toUtf8()).object();
    FUZZ_CHECK(summary.value(QStringLiteral("kind")).toString() == u"summary", json);
    FUZZ_CHECK(summary.value(QStringLiteral("problems")).toInt() == problems, json);
    FUZZ_CHECK(checked.exitCode() == (problems > 0 ? 1 : 0), checked.summary());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Room for a few short chapters: what one chapter carries into the next
    // (the roster, the figures shown) needs no long ones.
    fuzz::useDefaultFlags(argc, argv, {"-max_len=2048", "-rss_limit_mb=3072", fuzz::kShareByTime});
    fuzz::initialize();
    for (const char* folder : {"dat", "img", "snd"})
        QDir(storyFolder()).mkpath(QString::fromLatin1(folder));
    // Found by their names, refused by the decoders, and never used unless a
    // line names them.
    fuzz::writeScratchFile(QStringLiteral("story/img/back01"), "BM");
    fuzz::writeScratchFile(QStringLiteral("story/img/oa01"), "BM");
    fuzz::writeScratchFile(QStringLiteral("story/snd/bell.wav"), "RIFF");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes = fuzz::bytesOf(data, size);
    std::array<QList<QString>, kChapters> lines;
    std::array<bool, kChapters> present{};
    qsizetype from = 0;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        const QString name = chapterName(chapter);
        if (from > bytes.size()) {
            QFile::remove(storyFolder() + u'/' + name);
            continue;
        }
        qsizetype end = chapter + 1 < kChapters ? bytes.indexOf(QByteArrayView("\0\0", 2), from) : -1;
        if (end < 0)
            end = bytes.size();
        const QByteArrayView script = bytes.sliced(from, end - from);
        fuzz::writeScratchFile(QStringLiteral("story/") + name, script);
        lines[chapter] = fuzz::scriptLines(script);
        present[chapter] = true;
        from = end + 2;
    }
    const check::CheckReport checked = check::checkStory(storyFolder());
    checkFindingPlaces(checked, lines, present);
    checkSummaries(checked, lines);
    checkReports(checked);
    checkAgreement(checked, lines, present);
    return 0;
}
