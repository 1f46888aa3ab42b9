// arnelia-check as an author runs it: the program built beside the game, on
// the bundled story and on small folders, with its output and exit status.

#include "check_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct CheckerRun {
    int exitCode = -1;
    QString out;
    QString err;
};

QString checkerPath()
{
    return buildFolder() + QStringLiteral("/arnelia-check");
}

CheckerRun runChecker(const QStringList& arguments)
{
    QProcess process;
    process.start(checkerPath(), arguments);
    CheckerRun run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        run.err = QStringLiteral("arnelia-check did not run: ") + process.errorString();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class CheckProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(checkerPath()).isExecutable()) << qPrintable(checkerPath()) << " was not built";
    }
};

TEST_F(CheckProgram, BundledStoryComesOutClean)
{
    ASSERT_TRUE(QFileInfo(buildFolder() + QStringLiteral("/dat/f00")).exists()) << "the story was not generated";
    const CheckerRun run = runChecker({buildFolder()});
    EXPECT_EQ(run.out, QStringLiteral("no problems\n"));
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(CheckProgram, CleanFolderExitsZero)
{
    CheckedStory story;
    const CheckerRun run = runChecker({story.path()});
    EXPECT_EQ(run.out, QStringLiteral("no problems\n"));
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(CheckProgram, ProblemsArePrintedWithASummaryAndExitOne)
{
    CheckedStory story;
    story.writeChapter(2, {QStringLiteral("3,9"), QStringLiteral("2,noise.wav"), QStringLiteral(""),
                           QStringLiteral("a,1")});
    story.removeFile(QStringLiteral("dat/f04"));
    const CheckerRun run = runChecker({story.path()});
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << qPrintable(run.out);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("dat/f02:1: background picture img/back09 does not decode")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("dat/f02:2: sound snd/noise.wav does not decode as a wave file")));
    EXPECT_EQ(lines[2], QStringLiteral("dat/f02:3: note: empty line (the line does nothing)"));
    EXPECT_EQ(lines[3], QStringLiteral("dat/f02:4: unknown command \"a\" (the line does nothing)"));
    EXPECT_EQ(lines[4], QStringLiteral("dat/f04: the chapter script is missing"));
    EXPECT_EQ(lines[5], QStringLiteral("4 problems in 2 chapters, 1 note"));
    // The game's loaders warn on standard error; the checker says it in its
    // own report instead.
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(CheckProgram, HelpExplainsWhatIsAProblem)
{
    const CheckerRun run = runChecker({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: arnelia-check DIR\n")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("reported as notes and are not problems")));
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

struct BadUsage {
    const char* name;
    QStringList arguments;
    const char* error; // the first line on standard error
};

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
    };
    for (const BadUsage& c : cases) {
        const CheckerRun run = runChecker(c.arguments);
        const QString expected = QString::fromUtf8(c.error).replace(QStringLiteral("%1"), story.path());
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(run.err.section(u'\n', 0, 0), expected) << c.name;
        EXPECT_TRUE(run.err.contains(QStringLiteral("Usage: arnelia-check DIR"))) << c.name;
        EXPECT_EQ(run.out, QString()) << c.name;
    }
}

TEST_F(CheckProgram, DoubleDashEndsOptions)
{
    CheckedStory story;
    const CheckerRun run = runChecker({QStringLiteral("--"), story.path()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("no problems\n"));
}

TEST(CheckCommandLine, InProcessRunWritesTheSameReport)
{
    CheckedStory story;
    story.writeChapter(0, {QStringLiteral("0,99")});
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    EXPECT_EQ(check::runStoryCheck({story.path()}, outStream, errStream), 1);
    EXPECT_EQ(out, QStringLiteral("dat/f00:1: pause of 99 seconds is outside 1 to 32 (the game pauses 32 seconds)\n"
                                  "1 problem in 1 chapter\n"));
    EXPECT_EQ(err, QString());
}

} // namespace
