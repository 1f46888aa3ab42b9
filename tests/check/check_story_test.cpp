// The checker on whole story folders: clean ones, chapter files that are
// missing or not what the game reads, and the report's summary.

#include "check_fixture.h"

#include "platform/files/DataPath.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

namespace {

using check::CheckReport;
using check::Finding;
using check::Severity;

// The base for the other tests here: the folder as CheckedStory makes it gives no finding and no
// unused file, so whatever they see comes from what they changed.
TEST(StoryCheck, CleanFolderHasNoFindings)
{
    CheckedStory story;
    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(reportLines(report), QStringList());
    EXPECT_EQ(unusedLines(report), QStringList());
    EXPECT_EQ(report.summary(), QStringLiteral("no problems"));
    EXPECT_EQ(report.exitCode(), 0);
}

TEST(StoryCheck, NamesAreFoundInAnyCaseAsTheGameFindsThem)
{
    CheckedStory story;
    story.renameEntry(QStringLiteral("img/back01"), QStringLiteral("BACK01"));
    story.renameEntry(QStringLiteral("snd/bell.wav"), QStringLiteral("Bell.WAV"));
    story.renameEntry(QStringLiteral("dat/f03"), QStringLiteral("F03"));
    // The folders are renamed after the entries in them; the other way round, "dat/f03" and
    // "img/back01" would no longer be paths that exist where case counts.
    story.renameEntry(QStringLiteral("dat"), QStringLiteral("Dat"));
    story.renameEntry(QStringLiteral("img"), QStringLiteral("IMG"));
    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(reportLines(report), QStringList());
    // And so they are used, whatever their case.
    EXPECT_EQ(unusedLines(report), QStringList());
}

// The two faults are told apart, and the findings come in chapter order although chapter 3 was
// changed first.
TEST(StoryCheck, MissingAndEmptyChaptersAreProblems)
{
    CheckedStory story;
    story.removeFile(QStringLiteral("dat/f03"));
    story.writeFile(QStringLiteral("dat/f02"), QByteArray());
    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(reportLines(report),
        (QStringList{
            QStringLiteral("dat/f02: the chapter script is empty (the chapter ends at once)"),
            QStringLiteral("dat/f03: the chapter script is missing"),
        }));
    EXPECT_EQ(report.summary(), QStringLiteral("2 problems in 2 chapters"));
    EXPECT_EQ(report.exitCode(), 1);
}

TEST(StoryCheck, ChapterThatIsAFolderCannotBeRead)
{
    CheckedStory story;
    story.removeFile(QStringLiteral("dat/f05"));
    // The file has to be gone by now: mkpath() cannot make a folder where a file of that name
    // stands.
    QDir(story.path()).mkpath(QStringLiteral("dat/f05"));
    EXPECT_EQ(reportLines(check::checkStory(story.path())),
              QStringList{QStringLiteral("dat/f05: the chapter script cannot be read (it is a folder, not a file)")});
}

TEST(StoryCheck, LineFeedsWithoutCarriageReturnsJoinLines)
{
    CheckedStory story;
    story.writeFile(QStringLiteral("dat/f00"), QByteArray("A\nD\n"));
    EXPECT_EQ(reportLines(check::checkStory(story.path())),
              (QStringList{
                  QStringLiteral("dat/f00:1: the line holds a line feed without a carriage return; the game reads on "
                                 "to the next carriage return as one line (line ends must be CR LF)"),
                  QStringLiteral("dat/f00:1: command \"A\" (black-out) takes no argument; \"D\\n\" is ignored"),
              }));
}

TEST(StoryCheck, ScriptSavedAsUtf8IsSaidOnceForTheFile)
{
    CheckedStory story;
    story.writeFile(QStringLiteral("dat/f00"), QStringLiteral("8,0,,あいう\r\n8,0,,かきく\r\n").toUtf8());
    const QStringList lines = reportLines(check::checkStory(story.path()));
    // front() needs a finding to be there, so the test stops here on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(),
        QStringLiteral("dat/f00: the chapter script is UTF-8 text; the game reads scripts as CP932 "
                       "(Shift-JIS)"));
    // Other findings may follow the first, but not the one for each line with bytes that do not
    // decode: the file's encoding has been named already.
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("not CP932 text")));
}

TEST(StoryCheck, BytesThatAreNotCp932AreNamedByLine)
{
    CheckedStory story;
    // A lead byte with no trail byte before the line's end.
    story.writeFile(QStringLiteral("dat/f00"), QByteArray("8,0,,\x82\r\nA\r\n"));
    EXPECT_EQ(reportLines(check::checkStory(story.path())),
              QStringList{QStringLiteral("dat/f00:1: the line holds bytes that are not CP932 text")});
}

TEST(StoryCheck, ReportLinesStayOneLineEach)
{
    const Finding finding{QStringLiteral("dat/f01"), 4, Severity::Problem, QStringLiteral("a\tb\nc\x01")};
    EXPECT_EQ(finding.toString(), QStringLiteral("dat/f01:4: a\\tb\\nc\\x01"));
    const Finding note{QStringLiteral("dat/f01"), 2, Severity::Note, QStringLiteral("empty")};
    EXPECT_EQ(note.toString(), QStringLiteral("dat/f01:2: note: empty"));
    const Finding file{QStringLiteral("dat/f03"), 0, Severity::Problem, QStringLiteral("missing")};
    EXPECT_EQ(file.toString(), QStringLiteral("dat/f03: missing"));
}

// A made-up report and the closing line and status it must give; no story folder is needed.
struct SummaryCase {
    std::vector<std::pair<const char*, Severity>> findings; // file, severity
    const char* summary;
    int exitCode;
};

// A chapter counts once however many problems it has: one in f00 and two in f02 are "3 problems in
// 2 chapters". A chapter with notes only does not count, so f02 is left out of the last case's "1
// chapter".
TEST(StoryCheck, SummaryCountsProblemsChaptersAndNotes)
{
    const auto problem = Severity::Problem;
    const auto note = Severity::Note;
    const SummaryCase cases[] = {
        {{}, "no problems", 0},
        {{{"dat/f00", note}}, "no problems, 1 note", 0},
        {{{"dat/f00", problem}}, "1 problem in 1 chapter", 1},
        {{{"dat/f00", problem}, {"dat/f02", problem}, {"dat/f02", problem}}, "3 problems in 2 chapters", 1},
        {{{"dat/f01", problem}, {"dat/f01", note}, {"dat/f02", note}, {"dat/f01", problem}},
         "2 problems in 1 chapter, 2 notes", 1},
    };
    for (const SummaryCase& c : cases) {
        CheckReport report;
        // Line number and text are the same in each finding, as only the file and the severity
        // matter here.
        for (const auto& [file, severity] : c.findings)
            report.findings.push_back({QString::fromLatin1(file), 1, severity, QStringLiteral("x")});
        EXPECT_EQ(report.summary(), QString::fromLatin1(c.summary));
        EXPECT_EQ(report.exitCode(), c.exitCode) << c.summary;
    }
}

// The program folder and the roster are state shared by the whole process, and the checked scripts
// load rosters of their own. A game running in the same process must find both as they were.
TEST(StoryCheck, LeavesTheGamesFolderAndRosterAsItFoundThem)
{
    CheckedStory story;
    const QString folder = platform::programFolder();
    // 7 in every item and a top of 3 are marks, easy to tell from an emptied roster.
    Module1::state.Roster.fill(7);
    Module1::state.Roster_top = 3;
    check::checkStory(story.path());
    EXPECT_EQ(platform::programFolder(), folder);
    EXPECT_EQ(Module1::state.Roster_top, 3);
    EXPECT_EQ(Module1::state.Roster[0], 7);
    // The 21st item, the last a roster line can fill; with the first one it shows that neither end
    // was touched.
    EXPECT_EQ(Module1::state.Roster[20], 7);
    // Sets the roster back to zeros for the tests that run after this one. The checks above are
    // EXPECTs, so a failure does not skip this.
    Module1::state.Roster.fill(0);
    Module1::state.Roster_top = 0;
}

} // namespace
