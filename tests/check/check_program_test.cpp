// arnelia-check as an author runs it: the program built beside the game, on
// the bundled story and on small folders, with its output and exit status.

#include "check_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// What one run of the program left behind. The exit code stays -1 when the program did not start,
// did not end in time or crashed, so such a run cannot pass for one of the statuses 0, 1 and 2 the
// tests expect.
struct CheckerRun {
    int exitCode = -1;
    QString out;
    QString err;
};

QString checkerPath()
{
    return buildFolder() + QStringLiteral("/arnelia-check");
}

// Runs the built program to its end and collects both outputs. The arguments go over as a list and
// not through a shell, so a folder name with blanks or an empty argument list arrives as it is
// given.
CheckerRun runChecker(const QStringList& arguments)
{
    QProcess process;
    process.start(checkerPath(), arguments);
    CheckerRun run;
    // Up to 10 s to start and 60 s to finish, so a checker that hangs fails its test and does not
    // block the whole run. The second wait is skipped if the first fails. The reason goes into
    // err, where the tests that expect an empty standard error will print it.
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        run.err = QStringLiteral("arnelia-check did not run: ") + process.errorString();
        return run;
    }
    // After a crash QProcess::exitCode() means nothing, so the exit status is asked first.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Read only after the process has finished, when its whole output is there.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// What every chapter of CheckedStory gives to read: one message of seven
// characters, 0.7 s of typing and a second to read it.
const QString kCleanChapters = QStringLiteral(
    "dat/f00: summary: 1 message, 7 characters, about 2 s to read at the default speed\n"
    "dat/f01: summary: 1 message, 7 characters, about 2 s to read at the default speed\n"
    "dat/f02: summary: 1 message, 7 characters, about 2 s to read at the default speed\n"
    "dat/f03: summary: 1 message, 7 characters, about 2 s to read at the default speed\n"
    "dat/f04: summary: 1 message, 7 characters, about 2 s to read at the default speed\n"
    "dat/f05: summary: 1 message, 7 characters, about 2 s to read at the default speed\n");

// Groups the tests that need the built program. The last test of this file calls the checker as a
// function and so does without this fixture.
class CheckProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing program is
        // reported once by its path and not as a row of wrong outputs.
        ASSERT_TRUE(QFileInfo(checkerPath()).isExecutable()) << qPrintable(checkerPath()) << " was not built";
    }
};

// The bundled story has no problem and uses all it ships; what it notes is
// the room its lines leave for the heroes' names.
TEST_F(CheckProgram, BundledStoryComesOutClean)
{
    // The story is generated into the build folder; without this check its absence would look like
    // a fault of the checker.
    ASSERT_TRUE(QFileInfo(buildFolder() + QStringLiteral("/dat/f00")).exists()) << "the story was not generated";
    const CheckerRun run = runChecker({buildFolder()});
    // The output ends with a line feed, which would otherwise give an empty last item and shift
    // the counting from the end below.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Six chapter summaries and the closing line are the least a full report has. The check must
    // stop the test here, since the indexes below count back 7 from the end.
    ASSERT_EQ(lines.size() >= 7, true) << qPrintable(run.out);
    // Only the start is compared, because the number of notes may follow on the same line.
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("no problems"))) << qPrintable(lines.back());
    // What stands before the last seven lines must be notes about the room for a name. With
    // exactly seven lines the loop does not run, which is fine as well. The size is made an int
    // first so that the subtraction is signed.
    for (int i = 0; i < int(lines.size()) - 7; ++i) {
        EXPECT_TRUE(lines[i].contains(QStringLiteral(": note: message line "))) << qPrintable(lines[i]);
        EXPECT_TRUE(lines[i].contains(QStringLiteral("cells that show (the name entry sets no length limit)")))
            << qPrintable(lines[i]);
    }
    for (int chapter = 0; chapter <= 5; ++chapter) {
        // Chapter 0 is at size - 7 and chapter 5 at size - 2, which leaves size - 1 for the
        // closing line.
        const QString line = lines[lines.size() - 7 + chapter];
        EXPECT_TRUE(line.startsWith(QStringLiteral("dat/f0%1: summary: ").arg(chapter))) << qPrintable(line);
    }
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 0);
}

// The whole output is compared, which fixes the order too: the chapters from 0 to 5, then the
// verdict.
TEST_F(CheckProgram, CleanFolderExitsZero)
{
    CheckedStory story;
    const CheckerRun run = runChecker({story.path()});
    EXPECT_EQ(run.out, kCleanChapters + QStringLiteral("no problems\n"));
    EXPECT_EQ(run.exitCode, 0);
}

// Chapter 2 gets three problems and a note, and chapter 4 is taken away. The report must then hold
// 14 lines: 5 findings in chapter order, 3 unused files, 5 summaries and the closing line. The
// missing chapter has no summary, so chapter 5 follows chapter 3.
TEST_F(CheckProgram, ProblemsArePrintedWithASummaryAndExitOne)
{
    CheckedStory story;
    story.writeFilesOfTheBadCases();
    story.writeChapter(2, {QStringLiteral("3,9"), QStringLiteral("2,noise.wav"), QStringLiteral(""),
                           QStringLiteral("a,1")});
    story.removeFile(QStringLiteral("dat/f04"));
    const CheckerRun run = runChecker({story.path()});
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Guards the fixed indexes below and prints the output when the count is off.
    ASSERT_EQ(lines.size(), 14) << qPrintable(run.out);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("dat/f02:1: background picture img/back09 does not decode")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("dat/f02:2: sound snd/noise.wav does not decode as a wave file")));
    EXPECT_EQ(lines[2], QStringLiteral("dat/f02:3: note: empty line (the line does nothing)"));
    EXPECT_EQ(lines[3], QStringLiteral("dat/f02:4: unknown command \"a\" (the line does nothing)"));
    EXPECT_EQ(lines[4], QStringLiteral("dat/f04: the chapter script is missing"));
    // What no line uses once the whole story is read, then the chapters read.
    EXPECT_EQ(lines[5], QStringLiteral("img/back08: note: unused picture: no line shows background 8"));
    EXPECT_EQ(lines[6], QStringLiteral("snd/Voice/Hello.WAV: note: unused sound: no sound line plays it"));
    EXPECT_EQ(lines[7], QStringLiteral("snd/short.wav: note: unused sound: no sound line plays it"));
    EXPECT_EQ(lines[8], QStringLiteral("dat/f00: summary: 1 message, 7 characters, about 2 s to read at the default "
                                       "speed"));
    // The new script holds no message, so the estimate is 0 s; the chapter is still listed because
    // it could be read.
    EXPECT_EQ(lines[10], QStringLiteral("dat/f02: summary: 0 messages, 0 characters, about 0 s to read at the default "
                                        "speed"));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("dat/f05: summary: ")));
    // Three problems in chapter 2 and one in chapter 4; the notes are the empty line and the three
    // unused files.
    EXPECT_EQ(lines[13], QStringLiteral("4 problems in 2 chapters, 4 notes"));
    // The game's loaders warn on standard error; the checker says it in its
    // own report instead.
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 1);
}

// Looks for single phrases, so the rest of the help text can be reworded without touching this
// test. Help is an answer and not bad usage, hence status 0 and standard output.
TEST_F(CheckProgram, HelpExplainsWhatIsAProblem)
{
    const CheckerRun run = runChecker({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: arnelia-check [--format FORMAT] DIR\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("Notes are not problems")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("  --format FORMAT  plain (the default)")));
    // The estimate's figures, from the settings table and the checker.
    EXPECT_TRUE(run.out.contains(QStringLiteral("100 ms for each character typed, and 1000 ms for each message")));
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("Exit status: 0 when there is no problem, 1 when there is any, 2 on bad")));
}

TEST_F(CheckProgram, VersionAnswersAndEnds)
{
    const CheckerRun run = runChecker({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("arnelia-check (arnelia) 1.0.1\n"));
    EXPECT_EQ(run.err, QString());
}

// One wrong command line and the complaint it must get.
struct BadUsage {
    const char* name;
    QStringList arguments;
    const char* error; // the first line on standard error
};

// Each case must end with status 2, the complaint and the usage on standard error, and nothing on
// standard output. The story is made first because its path is part of the arguments.
TEST_F(CheckProgram, BadUsageExitsTwo)
{
    CheckedStory story;
    const BadUsage cases[] = {
        {"nothing", {}, "arnelia-check: no data folder given"},
        {"two folders", {story.path(), story.path()}, "arnelia-check: one data folder at a time, not 2"},
        {"unknown option", {QStringLiteral("--fix"), story.path()}, "arnelia-check: unknown option '--fix'"},
        {"unknown short option", {story.path(), QStringLiteral("-q")}, "arnelia-check: unknown option '-q'"},
        {"a value given to a switch", {QStringLiteral("--help=all")},
         "arnelia-check: Unexpected value after '--help'."},
        {"not a folder", {story.path() + QStringLiteral("/dat/f00")},
         "arnelia-check: %1/dat/f00 is not a folder"},
        {"unknown format", {QStringLiteral("--format"), QStringLiteral("xml"), story.path()},
         "arnelia-check: unknown format 'xml' (plain or json)"},
        {"format in capitals", {QStringLiteral("--format=JSON"), story.path()},
         "arnelia-check: unknown format 'JSON' (plain or json)"},
        {"format without a value", {story.path(), QStringLiteral("--format")},
         "arnelia-check: Missing value after '--format'."},
    };
    for (const BadUsage& c : cases) {
        const CheckerRun run = runChecker(c.arguments);
        // Puts the story's path in place of %1, which only the "not a folder" case holds.
        // replace() leaves the other texts alone, where arg() would warn about a missing place
        // marker.
        const QString expected = QString::fromUtf8(c.error).replace(QStringLiteral("%1"), story.path());
        EXPECT_EQ(run.exitCode, 2) << c.name;
        // The first line only; the usage text comes after it.
        EXPECT_EQ(run.err.section(u'\n', 0, 0), expected) << c.name;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: arnelia-check [--format FORMAT] DIR"))) << c.name;
        EXPECT_EQ(run.out, QString()) << c.name;
    }
}

// What follows "--" is taken as the folder, so the result must equal that of the run without it.
TEST_F(CheckProgram, DoubleDashEndsOptions)
{
    CheckedStory story;
    const CheckerRun run = runChecker({QStringLiteral("--"), story.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kCleanChapters + QStringLiteral("no problems\n"));
}

// Calls the function behind the program with string streams: it takes the arguments without the
// program's name and returns what would be the exit status. Both script lines of chapter 0 are
// sounds and pauses without a message, so its summary counts 0.
TEST(CheckCommandLine, InProcessRunWritesTheSameReport)
{
    CheckedStory story;
    story.writeChapter(0, {QStringLiteral("0,99"), QStringLiteral("1,bell.wav")});
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The run has to come before the comparisons, since it fills both strings through their
    // streams.
    EXPECT_EQ(check::runStoryCheck({story.path()}, outStream, errStream), 1);
    // section(u'\n', 1) drops the first line of the clean summaries, the one of chapter 0, and
    // keeps the other five with their last line feed. The line above them stands in for it.
    EXPECT_EQ(out,
              QStringLiteral("dat/f00:1: pause of 99 seconds is outside 1 to 32 (the game pauses 32 seconds)\n"
                             "dat/f00: summary: 0 messages, 0 characters, about 0 s to read at the default speed\n")
                  + kCleanChapters.section(u'\n', 1) + QStringLiteral("1 problem in 1 chapter\n"));
    EXPECT_EQ(err, QString());
}

} // namespace
