// The story checker: the chapters in play order, the report and the command
// line of arnelia-check.

#include "check/ScriptCheck.h"

#include "check/ScriptCheckChapter.h"
#include "check/ScriptCheckFiles.h"
#include "platform/program/Version.h"
#include "platform/files/ScriptFile.h"
#include "script/Names.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTextStream>

#include <algorithm>

namespace check {
namespace {

constexpr int16_t kFirstChapter = 0;
constexpr int16_t kLastChapter = 5;

// Japanese text in CP932 is almost never valid UTF-8 (its lead bytes are
// UTF-8 continuation bytes), so a script that decodes cleanly as UTF-8 and
// is not plain ASCII was saved in the wrong encoding.
bool isUtf8Text(const QByteArray& bytes)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !text.isEmpty() && !utf8.hasError();
}

class StoryCheck {
public:
    explicit StoryCheck(const QString& folder) : m_files(folder) {}
    void checkChapter(int16_t chapter);
    CheckReport takeReport() { return std::move(m_report); }

private:
    void fileProblem(const QString& file, const QString& text)
    {
        m_report.findings.push_back({file, 0, Severity::Problem, text});
    }

    DataFiles m_files;
    CarriedState m_carried;
    CheckReport m_report;
};

void StoryCheck::checkChapter(int16_t chapter)
{
    const script::DataName name = script::chapterName(chapter);
    const QString file = name.shown();
    const QString path = m_files.resolve(name);
    if (!QFileInfo::exists(path)) {
        fileProblem(file, QStringLiteral("the chapter script is missing"));
        return;
    }
    platform::ScriptFile script;
    if (!script.open(path)) {
        fileProblem(file, QStringLiteral("the chapter script cannot be read (%1)").arg(script.errorString()));
        return;
    }
    if (script.atEnd()) {
        fileProblem(file, QStringLiteral("the chapter script is empty (the chapter ends at once)"));
        return;
    }
    ChapterCheck lines(file, m_carried, m_files, m_report.findings);
    QFile raw(path);
    if (raw.open(QIODevice::ReadOnly) && isUtf8Text(raw.readAll())) {
        fileProblem(
            file, QStringLiteral("the chapter script is UTF-8 text; the game reads scripts as CP932 (Shift-JIS)"));
        lines.setUndecodableBytesReported();
    }
    while (!script.atEnd()) {
        const QString line = script.readLine();
        lines.checkLine(script.lineNumber(), line);
    }
}

QString plural(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

QString usageLine()
{
    return QStringLiteral("Usage: arnelia-check DIR   (arnelia-check --help tells more)\n");
}

int usageError(QTextStream& err, const QString& what)
{
    err << "arnelia-check: " << what << '\n' << usageLine();
    err.flush();
    return 2;
}

} // namespace

QString Finding::toString() const
{
    QString shown = file;
    if (line > 0)
        shown += u':' + QString::number(line);
    shown += QStringLiteral(": ");
    if (severity == Severity::Note)
        shown += QStringLiteral("note: ");
    // One finding, one line: control characters that a malformed line
    // carries (a lone line feed, a tab) are shown, not obeyed.
    for (const QChar c : text) {
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else
            shown += c;
    }
    return shown;
}

int CheckReport::problemCount() const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [](const Finding& f) { return f.severity == Severity::Problem; }));
}

int CheckReport::noteCount() const
{
    return int(findings.size()) - problemCount();
}

int CheckReport::chaptersWithProblems() const
{
    QSet<QString> files;
    for (const Finding& f : findings) {
        if (f.severity == Severity::Problem)
            files.insert(f.file);
    }
    return int(files.size());
}

QString CheckReport::summary() const
{
    const int problems = problemCount();
    QString text = problems == 0
        ? QStringLiteral("no problems")
        : QStringLiteral("%1 in %2")
              .arg(plural(problems, "problem", "problems"), plural(chaptersWithProblems(), "chapter", "chapters"));
    if (const int notes = noteCount(); notes > 0)
        text += QStringLiteral(", ") + plural(notes, "note", "notes");
    return text;
}

int CheckReport::exitCode() const
{
    return problemCount() > 0 ? 1 : 0;
}

CheckReport checkStory(const QString& folder)
{
    StoryCheck story(QDir(folder).absolutePath());
    for (int16_t chapter = kFirstChapter; chapter <= kLastChapter; ++chapter)
        story.checkChapter(chapter);
    return story.takeReport();
}

int runStoryCheck(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(QStringList{QStringLiteral("arnelia-check")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return usageError(err, parser.errorText());
        const QString dashes = unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return usageError(err, QStringLiteral("unknown option '%1'").arg(dashes + unknown.front()));
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        // The GNU form for a program that comes with a package of another name.
        out << (parser.isSet(help) ? storyCheckHelp()
                                   : QStringLiteral("arnelia-check (arnelia) %1\n").arg(platform::versionText()));
        out.flush();
        return 0;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.isEmpty())
        return usageError(err, QStringLiteral("no data folder given"));
    if (folders.size() > 1)
        return usageError(err, QStringLiteral("one data folder at a time, not %1").arg(folders.size()));
    if (!QFileInfo(folders.front()).isDir())
        return usageError(err, QStringLiteral("%1 is not a folder").arg(folders.front()));

    const CheckReport report = checkStory(folders.front());
    for (const Finding& finding : report.findings)
        out << finding.toString() << '\n';
    out << report.summary() << '\n';
    out.flush();
    return report.exitCode();
}

QString storyCheckHelp()
{
    return QStringLiteral(
        "Usage: arnelia-check DIR\n"
        "\n"
        "Checks the story in DIR, the folder that holds dat, img and snd beside the\n"
        "game, the way the game reads it: the chapter scripts dat/f00 to dat/f05 in\n"
        "play order, and every picture and sound they name. Names are found as the\n"
        "game finds them: '\\' or '/' between folders, in any case.\n"
        "\n"
        "Each finding is one line, \"FILE:LINE: what is wrong\", and a summary line\n"
        "ends the report. Problems are:\n"
        "  - chapters that are missing or cannot be read, scripts that are not CP932\n"
        "    text with CR LF line ends;\n"
        "  - lines that do nothing: unknown commands (commands are 0-9 and A-F, upper\n"
        "    case), commands without their argument, text after a command that takes\n"
        "    none;\n"
        "  - malformed lines: numbers that are not numbers or do not fit 16 bits,\n"
        "    pauses outside 1 to 32 seconds, speaker positions other than 0 to 3,\n"
        "    messages without a name or text, roster items that are not numbers;\n"
        "  - messages that do not fit the window: lines wider than 35 cells, more\n"
        "    than 4 text lines, a message drawn over an earlier one that nothing has\n"
        "    cleared (\"9\" then another message in one run);\n"
        "  - figures that the roster in force does not hold, or that rely on a roster\n"
        "    loaded by an earlier chapter (a chapter started from the chapter select\n"
        "    has no figures loaded), rosters of more than 21 items;\n"
        "  - pictures and sounds that are missing or do not decode;\n"
        "  - sounds waited for (\"1\") that play longer than 5 seconds.\n"
        "In messages \"＠\" and \"＊\" count as the default names ロウェン and リッカ;\n"
        "longer names chosen by the player can run further.\n"
        "\n"
        "Empty lines, and lines of blanks only, do nothing too, but nothing written\n"
        "in them is lost: they are reported as notes and are not problems.\n"
        "\n"
        "Options:\n"
        "  -h, --help  show this help and exit\n"
        "  --version   show the version and exit\n"
        "\n"
        "Exit status: 0 when there is no problem, 1 when there is any, 2 on bad\n"
        "usage.\n");
}

} // namespace check
