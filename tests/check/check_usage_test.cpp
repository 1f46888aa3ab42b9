// What only the whole story tells: the pictures and sounds it ships and no
// line uses, and the roster characters no figure line draws.

#include "check_fixture.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using check::CheckReport;

QStringList toStrings(const std::vector<const char*>& texts)
{
    QStringList strings;
    for (const char* text : texts)
        strings << QString::fromUtf8(text);
    return strings;
}

TEST(UnusedFiles, EachFileNoLineUsesIsNotedByWhatItsNameStandsFor)
{
    CheckedStory story;
    QDir(story.path()).mkpath(QStringLiteral("img/old"));
    QDir(story.path()).mkpath(QStringLiteral("snd/Voice"));
    const QByteArray picture = bmpPicture(QSize(4, 8));
    for (const char* name : {"img/back05", "img/back-05", "img/back00", "img/fibent02", "img/oa06", "img/my12",
                             "img/ed40", "img/title.png", "img/old/back01", "img/BACK01"})
        story.writeFile(QString::fromLatin1(name), picture);
    story.writeFile(QStringLiteral("snd/unused.wav"), pcmWave(80));
    story.writeFile(QStringLiteral("snd/Voice/Hello.WAV"), pcmWave(80));
    // Not the story's pictures and sounds: what file managers leave, hidden
    // files, and whatever lies beside img and snd.
    for (const char* name : {"img/Thumbs.db", "snd/desktop.ini", "img/.back06", "dat/notes.txt", "arnelia", "readme"})
        story.writeFile(QString::fromLatin1(name), QByteArray("x"));
    // A sound found in another case and with the other separator is used.
    story.writeChapter(5, CheckedStory::cleanChapter(5) << QStringLiteral("2,VOICE\\hello.wav"));

    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(reportLines(report), QStringList());
    EXPECT_EQ(unusedLines(report),
              toStrings({
                  "img/BACK01: note: unused picture: background 1 is read from img/back01, which the game finds first",
                  "img/back-05: note: unused picture: no line shows background -5",
                  // 0 fills the scene white.
                  "img/back00: note: unused picture: no line can show it under the picture naming rules",
                  "img/back05: note: unused picture: no line shows background 5",
                  // Character 40 is oa00.
                  "img/ed40: note: unused picture: no line can show it under the picture naming rules",
                  "img/fibent02: note: unused picture: no line shows event picture 2",
                  "img/my12: note: unused picture: no roster line loads character 312",
                  "img/oa06: note: unused picture: no roster line loads character 46",
                  "img/old/back01: note: unused picture: no line can show it, as pictures are read from img itself, "
                  "not from folders in it",
                  "img/title.png: note: unused picture: no line can show it under the picture naming rules",
                  "snd/unused.wav: note: unused sound: no sound line plays it",
              }));
    // Notes: the story still passes.
    EXPECT_EQ(report.summary(), QStringLiteral("no problems, 11 notes"));
    EXPECT_EQ(report.exitCode(), 0);
}

// A line that names a file uses it, whatever else is wrong with the line;
// a name that finds no file (blanks around it) uses none.
TEST(UnusedFiles, WhatALineNamesIsUsedEvenWhereTheLineIsAProblem)
{
    CheckedStory story;
    story.writeFilesOfTheBadCases();
    story.writeChapter(2, {QStringLiteral("3,9"), QStringLiteral("3,8"), QStringLiteral("2,noise.wav"),
                           QStringLiteral("1,short.wav"), QStringLiteral("2, voice/hello.wav")});
    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(unusedLines(report),
              QStringList{QStringLiteral("snd/Voice/Hello.WAV: note: unused sound: no sound line plays it")});
}

TEST(UnusedFiles, StoryFoldersInAnyCaseAreLookedThrough)
{
    CheckedStory story;
    story.writeFile(QStringLiteral("snd/unused.wav"), pcmWave(80));
    story.renameEntry(QStringLiteral("snd"), QStringLiteral("SND"));
    EXPECT_EQ(unusedLines(check::checkStory(story.path())),
              QStringList{QStringLiteral("SND/unused.wav: note: unused sound: no sound line plays it")});
}

struct RosterCase {
    const char* name;
    int chapter;                       // the chapter whose script is replaced
    std::vector<const char*> lines;    // its new lines
    std::vector<const char*> expected; // the notes of what is unused
};

void PrintTo(const RosterCase& c, std::ostream* os)
{
    *os << c.name;
}

const RosterCase kRosterCases[] = {
    {"CharacterNeverDrawn", 0, {"B,1,2,45", "5,1", "7,-45"},
        {"dat/f00:1: note: roster item 2, character 2, is never drawn: no figure line names it while this roster is in "
         "force"}},
    {"EveryCharacterDrawn", 0, {"B,1,2,45", "5,1", "6,2", "7,-45"}, {}},
    // Drawn only once a later roster has replaced it: never while in force.
    {"DrawnAfterTheNextRoster", 0, {"B,1,2", "5,1", "B,2", "5,2"},
        {"dat/f00:1: note: roster item 2, character 2, is never drawn: no figure line names it while this roster is in "
         "force"}},
    // The last roster stays in force to the end of the story.
    {"LastChapterRoster", 5, {"B,1,2,45", "5,1"},
        {"dat/f05:1: note: roster item 2, character 2, is never drawn: no figure line names it while this roster is in "
         "force",
         "dat/f05:1: note: roster item 3, character 45, is never drawn: no figure line names it while this roster is "
         "in force"}},
    {"RepeatedCharacter", 0, {"B,1,2,1", "5,1", "7,2"},
        {"dat/f00:1: note: roster item 3 repeats character 1 of item 1; figures are drawn from item 1, so this item is "
         "never drawn"}},
    // Figure 0 empties its slot, so character 0 cannot be drawn.
    {"CharacterZero", 0, {"B,0,1", "5,0", "5,1"},
        {"dat/f00:1: note: roster item 1, character 0, is never drawn: no figure line names it while this roster is in "
         "force"}},
    // An item that is no number is a problem of its own.
    {"ItemThatIsNoNumber", 0, {"B,1,x", "5,1"}, {}},
};

// The notes about rosters, without those about files a case leaves unused.
QStringList rosterNotes(const CheckReport& report)
{
    return unusedLines(report).filter(QRegularExpression(QStringLiteral("^dat/f0[0-5]:")));
}

class RosterUseTest : public ::testing::TestWithParam<RosterCase> {};

TEST_P(RosterUseTest, NotesTheCharactersNeverDrawn)
{
    const RosterCase& c = GetParam();
    CheckedStory story;
    story.writeChapter(c.chapter, toStrings(c.lines));
    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(rosterNotes(report), toStrings(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Checker, RosterUseTest, ::testing::ValuesIn(kRosterCases),
                         [](const ::testing::TestParamInfo<RosterCase>& param) {
                             return std::string(param.param.name);
                         });

// In one game window the last chapter's roster is in force until this
// chapter's roster line (the figure itself is a problem).
TEST(RosterUse, DrawnInTheNextChapterBeforeItsRoster)
{
    CheckedStory story;
    story.writeChapter(0, {QStringLiteral("B,1,2"), QStringLiteral("5,1")});
    story.writeChapter(1, {QStringLiteral("7,2"), QStringLiteral("B,1,2,45"), QStringLiteral("5,1"),
                           QStringLiteral("6,2"), QStringLiteral("7,45")});
    const CheckReport report = check::checkStory(story.path());
    EXPECT_EQ(reportLines(report).size(), 1) << qPrintable(reportLines(report).join(u'\n'));
    EXPECT_EQ(rosterNotes(report), QStringList());
}

TEST(RosterUse, NotesPointAtTheItem)
{
    CheckedStory story;
    story.writeChapter(0, {QStringLiteral("B,1, 2,45"), QStringLiteral("5,1"), QStringLiteral("1,bell.wav")});
    const CheckReport report = check::checkStory(story.path());
    ASSERT_EQ(report.unused.size(), 2u) << qPrintable(unusedLines(report).join(u'\n'));
    EXPECT_EQ(report.unused[0].column, 5); // " 2", blank and all
    EXPECT_EQ(report.unused[1].column, 8);
}

} // namespace
