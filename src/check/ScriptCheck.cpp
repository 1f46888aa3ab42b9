// The story checker: the chapters in play order, the report and the command
// line of arnelia-check.

#include "check/ScriptCheck.h"

#include "check/ReportFormat.h"
#include "check/ScriptCheckChapter.h"
#include "check/ScriptCheckFiles.h"
#include "check/StoryUse.h"
#include "check/UnusedFiles.h"
#include "diagnostics/Diagnostic.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/files/ScriptFile.h"
#include "platform/language/Language.h"
#include "platform/program/CommandLine.h"
#include "platform/program/Version.h"
#include "script/Intervals.h"
#include "script/MessageText.h"
#include "script/Names.h"
#include "script/Roster.h"
#include "state/GameState.h"
#include "state/SettingsTable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QTextStream>

#include <algorithm>

namespace check {
namespace {

// Both ends are included, so six chapters are checked, f00 to f05. The help text spells out the
// same range and has to change with it.
constexpr int16_t kFirstChapter = 0;
constexpr int16_t kLastChapter = 5;

// Japanese text in CP932 is almost never valid UTF-8 (its lead bytes are
// UTF-8 continuation bytes), so a script that decodes cleanly as UTF-8 and
// is not plain ASCII was saved in the wrong encoding.
bool isUtf8Text(const QByteArray& bytes)
{
    // The cast matters where char is signed: a byte such as 0x83 would be negative there and pass
    // as ASCII. An empty script counts as ASCII too, so it is not reported as UTF-8.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder does its work when its result is turned into a QString, so hasError() has an
    // answer only after this line.
    const QString text = utf8(bytes);
    return !text.isEmpty() && !utf8.hasError();
}

// One run over one story. checkChapter() is called for each chapter in play order, because what
// one chapter leaves behind is handed to the next; finish() comes once, after the last, and moves
// the report out, which leaves the object spent.
class StoryCheck {
public:
    explicit StoryCheck(const QString& folder) : m_folder(folder), m_files(folder) {}
    void checkChapter(int16_t chapter);
    // What only the whole story tells: the roster characters and the files
    // it never uses.
    CheckReport finish();

private:
    void fileProblem(const QString& file, const QString& text)
    {
        m_report.findings.push_back({file, 0, Severity::Problem, text});
    }
    // The next line, and what the game says while it reads it (a line or a
    // script beyond what is read) as the line's findings.
    QString readLine(platform::ScriptFile& script, const QString& file)
    {
        // The collector has to be there before the line is read, as it gathers what is reported
        // during the read. Each problem keeps the line number it was reported with.
        const diag::Collector heard;
        const QString line = script.readLine();
        for (const diag::Diagnostic& problem : heard.problems())
            m_report.findings.push_back({file, problem.where.line, Severity::Problem, problem.what});
        return line;
    }

    QString m_folder;
    DataFiles m_files;
    // Shared by the chapters: every ChapterCheck is built on this same object, so checking them in
    // another order could change the findings.
    CarriedState m_carried;
    // Gathers the roster in force and the file names used over the whole story; finish() draws its
    // notes from both.
    StoryUse m_use;
    CheckReport m_report;
};

// A chapter that is missing, unreadable or empty gets one problem and no entry in the report's
// chapters. The carried state then stays as the last chapter read left it, and the next chapter is
// checked against that.
void StoryCheck::checkChapter(int16_t chapter)
{
    const script::DataName name = script::chapterName(chapter);
    const QString file = name.shown();
    const QString path = m_files.resolve(name);
    if (!QFileInfo::exists(path)) {
        fileProblem(file, platform::translate("check", "the chapter script is missing"));
        return;
    }
    platform::ScriptFile script;
    if (!script.open(path, m_files.folder())) {
        fileProblem(file, platform::translate("check", "the chapter script cannot be read (%1)").arg(script.errorString()));
        return;
    }
    if (script.atEnd()) {
        fileProblem(file, platform::translate("check", "the chapter script is empty (the chapter ends at once)"));
        return;
    }
    // The chapter's check gets the report's own list of findings, the one readLine() and
    // fileProblem() add to, so they all end up in a single sequence.
    ChapterCheck lines(file, m_carried, m_files, m_use, m_report.findings);
    // The wrong encoding does not end the check: it is reported once for the file, and the lines
    // are still checked. The chapter's check has to be told before it sees the first line.
    if (isUtf8Text(script.bytes())) {
        fileProblem(
            file,
            platform::translate("check", "the chapter script is UTF-8 text; the game reads scripts as CP932 (Shift-JIS)"));
        lines.setUndecodableBytesReported();
    }
    while (!script.atEnd()) {
        // Reading is a statement of its own because lineNumber() is asked afterwards; as two
        // arguments of one call their order would be unspecified. It also puts the problems of
        // reading a line ahead of those of its content.
        const QString line = readLine(script, file);
        lines.checkLine(script.lineNumber(), line);
    }
    // Taken after the loop, when all the lines have been through the check.
    m_report.chapters.push_back(lines.summary());
}

CheckReport StoryCheck::finish()
{
    // Nothing follows the last roster to put it out of force, so it is closed here. Taking the
    // notes first would lose those on its undrawn items.
    m_use.roster.finish();
    m_report.unused = m_use.roster.takeNotes();
    // Works on the names gathered from all chapters, so it would call files unused that a later
    // chapter names if it ran sooner. These notes follow the roster's.
    for (Finding& note : unusedFiles(m_folder, m_files, m_use.names))
        m_report.unused.push_back(std::move(note));
    // A member is not moved by a plain return; without std::move the whole report would be copied.
    return std::move(m_report);
}

QString usageLine()
{
    return platform::translate("check", "Usage: arnelia-check [--format FORMAT] DIR   (arnelia-check --help tells more)\n");
}

// Counts over both lists, so the notes on unused files and roster items are part of the totals.
template <typename Predicate>
int countFindings(const CheckReport& report, Predicate predicate)
{
    return int(std::count_if(report.findings.begin(), report.findings.end(), predicate)
               + std::count_if(report.unused.begin(), report.unused.end(), predicate));
}

// Returns the exit status for bad usage, so that a caller can report and fill in Request::exitCode
// in one expression. Only err is written to, which keeps messages out of a report that is piped
// on.
int usageError(QTextStream& err, const QString& what)
{
    err << "arnelia-check: " << diag::escapedForTerminal(what) << '\n' << usageLine();
    err.flush();
    return 2;
}

} // namespace

QString Finding::toString() const
{
    // One finding, one line: control characters that a malformed line or a
    // file's name carries (a lone line feed, a tab, an escape) are shown, not
    // obeyed.
    QString shown = diag::escapedForTerminal(file);
    if (line > 0)
        shown += u':' + QString::number(line);
    shown += QStringLiteral(": ");
    if (severity == Severity::Note)
        shown += QStringLiteral("note: ");
    return shown + diag::escapedForTerminal(text);
}

int CheckReport::problemCount() const
{
    return countFindings(*this, [](const Finding& f) { return f.severity == Severity::Problem; });
}

int CheckReport::noteCount() const
{
    return countFindings(*this, [](const Finding& f) { return f.severity == Severity::Note; });
}

// Counts distinct files, however many problems each has. It looks at findings alone while
// problemCount() takes in unused as well, so the two fit together as long as unused holds nothing
// but notes.
int CheckReport::chaptersWithProblems() const
{
    QSet<QString> files;
    for (const Finding& f : findings) {
        if (f.severity == Severity::Problem)
            files.insert(f.file);
    }
    return int(files.size());
}

// Three problems in one chapter, one in another and two notes give "4 problems in 2 chapters, 2
// notes" in English. Without notes the last part is dropped; without problems the text starts with
// "no problems".
QString CheckReport::summary() const
{
    const int problems = problemCount();
    QString text = problems == 0 ? platform::translate("check", "no problems")
                                 : platform::translate("check", "%1 in %2")
                                       .arg(platform::translate("check", "%n problem(s)", nullptr, problems),
                                            platform::translate("check", "%n chapter(s)", nullptr, chaptersWithProblems()));
    if (const int notes = noteCount(); notes > 0)
        text = platform::translate("check", "%1, %2").arg(text, platform::translate("check", "%n note(s)", nullptr, notes));
    return text;
}

// Gives 0 or 1 only; status 2 is kept for bad usage, which is settled before there is a report.
int CheckReport::exitCode() const
{
    return problemCount() > 0 ? 1 : 0;
}

CheckReport checkStory(const QString& folder)
{
    // A relative folder is made absolute once, so the paths built from it do not depend on the
    // current directory later.
    StoryCheck story(QDir(folder).absolutePath());
    for (int16_t chapter = kFirstChapter; chapter <= kLastChapter; ++chapter)
        story.checkChapter(chapter);
    return story.finish();
}

namespace {

// What the command line asks for: a folder to check in a format, or an exit
// status when it is answered already (help, version, bad usage).
struct Request {
    QString folder;
    ReportFormat format = ReportFormat::Plain;
    std::optional<int> exitCode;
};

// The order of the tests decides what wins. An option the parser rejects comes first, then help
// and version, and only then the format and folder, so "--help" needs no folder and works even
// beside an unknown format.
Request parseArguments(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    // With "plain" as the default value, a command line without the option goes through the same
    // lookup as one that names it.
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"),
                                    QStringLiteral("plain"));
    parser.addOptions({help, version, format});
    // parse() reports failure by its result, where process() would print and end the program
    // itself. It takes the first string for the program's name, so one is put in front of the bare
    // arguments.
    if (!parser.parse(QStringList{QStringLiteral("arnelia-check")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown option means that something else failed, such as a --format without its
        // value; the parser's own text is used for that.
        if (unknown.isEmpty())
            return {{}, {}, usageError(err, platform::parserErrorText(parser.errorText()))};
        // The parser gives names without their dashes. One letter gets "-" back and a longer name
        // "--"; only the first unknown option is reported.
        const QString dashes = unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return {{}, {}, usageError(err, platform::translate("check", "unknown option '%1'").arg(dashes + unknown.front()))};
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        // The GNU form for a program that comes with a package of another name.
        out << (parser.isSet(help) ? storyCheckHelp()
                                   : QStringLiteral("arnelia-check (arnelia) %1\n").arg(platform::versionText()));
        out.flush();
        return {{}, {}, 0};
    }
    const QString formatName = parser.value(format);
    // The match is exact, so "JSON" in capitals is refused.
    const std::optional<ReportFormat> chosen = reportFormatNamed(formatName);
    if (!chosen)
        return {{}, {}, usageError(err, platform::translate("check", "unknown format '%1' (plain or json)").arg(formatName))};
    const QStringList folders = parser.positionalArguments();
    if (folders.isEmpty())
        return {{}, {}, usageError(err, platform::translate("check", "no data folder given"))};
    if (folders.size() > 1)
        return {{}, {}, usageError(err, platform::translate("check", "one data folder at a time, not %1").arg(folders.size()))};
    // Without this test a mistyped path would be reported as six missing chapters with status 1,
    // instead of as bad usage with status 2.
    if (!QFileInfo(folders.front()).isDir())
        return {{}, {}, usageError(err, platform::translate("check", "%1 is not a folder").arg(folders.front()))};
    return {folders.front(), *chosen, std::nullopt};
}

} // namespace

// Does not touch the process itself: everything goes through the two streams and the returned
// status. A report is written whether or not problems were found.
int runStoryCheck(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const Request request = parseArguments(arguments, out, err);
    if (request.exitCode)
        return *request.exitCode;
    const CheckReport report = checkStory(request.folder);
    writeReport(report, request.format, out);
    return report.exitCode();
}

QString storyCheckHelp()
{
    // Each arg() below fills the lowest placeholder number left, wherever it occurs, so the calls
    // have to follow the numbers and not the order of the text: the first fills %1, the call with
    // both names fills %5 and %6 together, and the last fills %13. A new value takes the next
    // higher number and a call at the end. Up to two digits are read as the number, so a digit
    // must not directly follow a placeholder. The MiB, KiB and seconds are whole-number divisions
    // and round down.
    return platform::translate("check",
        "Usage: arnelia-check [--format FORMAT] DIR\n"
        "\n"
        "Checks the story in DIR, the folder that holds dat, img and snd beside the\n"
        "game, the way the game reads it: the chapter scripts dat/f00 to dat/f05 in\n"
        "play order, and every picture and sound they name. Names are found as the\n"
        "game finds them: '\\' or '/' between folders, in any case.\n"
        "\n"
        "Each finding is one line, \"FILE:LINE: what is wrong\", and a summary line\n"
        "ends the report. Problems are:\n"
        "  - chapters that are missing or cannot be read, scripts that are not CP932\n"
        "    text with CR LF line ends, longer than %11 MiB or with lines longer than\n"
        "    %12 KiB;\n"
        "  - lines that do nothing: unknown commands (commands are 0-9 and A-F, upper\n"
        "    case), commands without their argument, text after a command that takes\n"
        "    none;\n"
        "  - malformed lines: numbers that are not numbers or do not fit 16 bits,\n"
        "    pauses outside 1 to %1 seconds, speaker positions other than 0 to 3,\n"
        "    messages without a name or text, roster items that are not numbers;\n"
        "  - messages that do not fit the window: lines wider than %2 cells, more\n"
        "    than %3 text lines, a message drawn over an earlier one that nothing has\n"
        "    cleared (\"9\" then another message in one run);\n"
        "  - figures that the roster in force does not hold, or that rely on a roster\n"
        "    loaded by an earlier chapter (a chapter started from the chapter select\n"
        "    has no figures loaded), rosters of more than %4 items;\n"
        "  - pictures and sounds that are missing or do not decode, or that the game\n"
        "    does not read: a symlink leading out of the story folder, a FIFO or\n"
        "    another file that is not a regular file, a file too large; pictures are\n"
        "    %10, known by their content whatever their names;\n"
        "  - sounds waited for (\"1\") that play longer than %13 seconds.\n"
        "In messages \"＠\" and \"＊\" count as the default names %5 and %6;\n"
        "longer names chosen by the player can run further.\n"
        "\n"
        "Notes are not problems: the exit status stays as it is. They are:\n"
        "  - empty lines, and lines of blanks only: they do nothing too, but nothing\n"
        "    written in them is lost;\n"
        "  - message lines that a hero's name can push out of the window: each text\n"
        "    line among the first %3 that holds \"＠\" or \"＊\" and would not show\n"
        "    a name as long as the name box shows (%9 cells) whole is noted with the\n"
        "    longest name, in cells, that it still shows (the other hero keeping the\n"
        "    default name);\n"
        "  - roster characters that no figure line draws while their roster is in\n"
        "    force (until the next roster line, in play order), and items that\n"
        "    repeat a character of the same roster;\n"
        "  - pictures and sounds that no line uses: every file below img and snd\n"
        "    that no background, event picture, roster or sound line names, in any\n"
        "    case and with either separator (hidden files, Thumbs.db and desktop.ini\n"
        "    left out), said after the chapters as \"FILE: note: unused ...\".\n"
        "For each chapter read, a line \"FILE: summary: ...\" before the summary\n"
        "line gives its messages, the characters they type (with the default\n"
        "names) and an estimate of its reading time at the default display speed:\n"
        "%7 ms for each character typed, and %8 ms for each message to finish\n"
        "reading it and go on.\n"
        "\n"
        "Options:\n"
        "  --format FORMAT  plain (the default): the lines above; json: the same\n"
        "                   findings in the same order, one JSON object a line:\n"
        "                   {\"kind\": \"problem\" or \"note\", \"file\", \"line\",\n"
        "                   \"column\", \"message\"}, line and column left out where\n"
        "                   the finding has none; for each chapter {\"kind\":\n"
        "                   \"chapter\", \"file\", \"message\", \"messages\",\n"
        "                   \"characters\", \"reading_ms\"}; last {\"kind\":\n"
        "                   \"summary\", \"message\", \"problems\", \"notes\"}\n"
        "  -h, --help       show this help and exit\n"
        "  --version        show the version and exit\n"
        "\n"
        "Exit status: 0 when there is no problem, 1 when there is any, 2 on bad\n"
        "usage.\n")
        .arg(script::kLongestSeconds)
        .arg(script::kCellsShown)
        .arg(script::kLinesShown)
        .arg(script::kRosterSize)
        .arg(QString::fromUtf16(Module1::kDefaultHero), QString::fromUtf16(Module1::kDefaultHeroine))
        .arg(settings::typingDelayMs(settings::kMessageSpeed.fallback))
        .arg(kReadingAllowanceMs)
        .arg(script::kLongestNameShown)
        .arg(pictures::shownPictureFormats())
        .arg(platform::ScriptFile::kLargestScript / (1024 * 1024))
        .arg(platform::ScriptFile::kLongestLine / 1024)
        .arg(kLongestWaitedSoundMs / 1000);
}

} // namespace check
