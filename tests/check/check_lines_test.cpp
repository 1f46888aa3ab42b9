// The checker on small chapters, one fault each: the exact findings and the
// exit status an author would get from arnelia-check. What a case's story
// then leaves unused (its own rosters, the other cases' files) is said after
// the findings and tested in check_usage_test.

#include "check_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One row of the table below: a chapter script and what the checker must say of it. The test makes
// a story folder, puts these lines in place of one chapter's script, runs the checker over the
// whole folder and compares the findings in order, then the exit status. Rows that expect no
// finding matter as much as the others: they hold the limits at which the checker must stay
// silent, as "0,1" and "0, 32 " do beside "0,40".
struct BadChapter {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int chapter;                       // the chapter whose script is replaced
    std::vector<const char*> lines;    // its new lines, UTF-8
    std::vector<const char*> expected; // the findings, before the unused and the summaries
    // 0 where the findings are none or all notes, 1 as soon as one of them is a problem.
    int exitCode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadChapter. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadChapter& c, std::ostream* os)
{
    *os << c.name;
}

// Reads both sides of a row, script and findings, as UTF-8, so the Japanese text in this source is
// compared as characters. An empty list gives an empty QStringList, which is what a report without
// findings must equal; an empty text stays an item of its own, as the empty line of
// EmptyLineIsANote needs.
QStringList toStrings(const std::vector<const char*>& texts)
{
    QStringList strings;
    for (const char* text : texts)
        strings << QString::fromUtf8(text);
    return strings;
}

// Repeats a whole text and not a char: "あ" is three bytes in UTF-8, so the fill constructor of
// std::string could not build these lines. A count of 0 gives an empty string.
std::string repeated(const char* text, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// Kept alive for the table's const char* pointers.
const std::string k38Wide = "8,1,A," + repeated("あ", 38);
// Exactly the 35 cells that show, then three blanks. The case expects no finding, so blanks at a
// line's end must not be counted; with them the line would be 38 wide.
const std::string k35Wide = "8,1,A," + repeated("あ", 35) + "   ";
const std::string k36Narrow = "9,0,,x," + repeated("a", 36);
// The mark is one character in the script but counts as the four letters of the default name: 32 +
// 4 = 36, one over. Counted as written, the line would be 33 wide and pass.
const std::string kHeroTooWide = "8,0,," + repeated("あ", 32) + "＠"; // 32 + ロウェン
// 23 items, two more than the 21 that fit, so the finding must name items 22 to 23.
const std::string kLongRoster = "B" + repeated(",1", 23);
// Leaves 35 - 20 = 15 cells for the name, more than the 8 the name box shows, so there is nothing
// to note.
const std::string kHeroRoom15 = "8,0,," + repeated("あ", 20) + "＠";
// Fits with the default name but leaves just those 4 cells, so a name of 5 to 8 letters would run
// over. That is a note and leaves the exit status at 0.
const std::string kHeroJustFits = "8,0,," + repeated("あ", 31) + "＠"; // 31 + ロウェン: 35
// 33 + 3 = 36, one over with the default name already. The case expects the problem alone: the
// note about longer names must not be added to it.
const std::string kHeroineTooWide = "8,0,," + repeated("あ", 33) + "＊"; // 33 + リッカ
const std::string kHeroTwice = "8,0,,," + repeated("あ", 21) + "＠＠";       // (35 - 21) / 2
// With both default names in, the line is 26 + 4 + 3 = 33 cells wide and fits, so it gives two
// notes and no problem. The mark right after the position is in the speaker's field.
const std::string kBothHeroes = "8,1,＠," + repeated("あ", 26) + "＠＊";     // 35 - 26 - 3, 35 - 26 - 4
// The blanks after the mark, one full-width and one half-width, must not eat into the room for the
// name. Were they counted, the note would say 5 cells instead of 7.
const std::string kHeroThenBlanks = "8,0,," + repeated("あ", 28) + "＠　 "; // 35 - 28

// The strings above must be defined before this table, which takes their c_str() pointers while it
// is initialised. In the scripts the first character is the command and the second is skipped
// whatever it is, so "3x1" and "0x+5" are good lines while " 3,1" is an unknown command. A number
// beyond 16 bits is told apart from one merely out of range: "0,40" still pauses 32 seconds,
// "0,40000" goes on at once. Rows for chapter 1 leave chapter 0 as the fixture wrote it, and their
// findings refer to its roster line, dat/f00:1.
const BadChapter kCases[] = {
    // Lines that do nothing.
    {"LowerCaseCommand", 0, {"B,1,2", "a,1"}, {"dat/f00:2: unknown command \"a\" (the line does nothing)"}, 1},
    {"FullWidthDigit", 0, {"３,1"}, {"dat/f00:1: unknown command \"３\" (the line does nothing)"}, 1},
    {"LeadingBlank", 0, {" 3,1"}, {"dat/f00:1: unknown command \" \" (the line does nothing)"}, 1},
    {"TabCommand", 0, {"\t3,1"}, {"dat/f00:1: unknown command U+0009 (the line does nothing)"}, 1},
    {"EmptyLineIsANote", 0, {"B,1,2", "", "8,0,,x"}, {"dat/f00:2: note: empty line (the line does nothing)"}, 0},
    {"BlankLineIsANote", 0, {"  　"}, {"dat/f00:1: note: line of blanks only (the line does nothing)"}, 0},
    {"PauseAlone", 0, {"0"}, {"dat/f00:1: command \"0\" (pause) without an argument (the line does nothing)"}, 1},
    {"RosterAlone", 0, {"B"}, {"dat/f00:1: command \"B\" (roster) without an argument (the line does nothing)"}, 1},
    {"ArgumentIgnored", 0, {"A,fade"}, {"dat/f00:1: command \"A\" (black-out) takes no argument; \"fade\" is ignored"},
        1},
    {"CommandsWithoutArgument", 0, {"A", "C", "D", "E", "F", "Dx"}, {}, 0},

    // Numbers.
    {"PauseTooLong", 0, {"0,40"}, {"dat/f00:1: pause of 40 seconds is outside 1 to 32 (the game pauses 32 seconds)"},
        1},
    {"PauseOfNothing", 0, {"0,0"}, {"dat/f00:1: pause of 0 seconds is outside 1 to 32 (the game goes on at once)"}, 1},
    {"PauseNotANumber", 0, {"0,2s"}, {"dat/f00:1: pause \"2s\" is not a number (the game goes on at once)"}, 1},
    {"PauseBeyond16Bits", 0, {"0,40000"},
        {"dat/f00:1: pause 40000 is outside 16 bits, -32768 to 32767 (the game goes on at once)"}, 1},
    {"PauseLimits", 0, {"0,1", "0, 32 ", "0x+5"}, {}, 0},
    {"BackgroundNotANumber", 0, {"3,"}, {"dat/f00:1: background \"\" is not a number (the line does nothing)"}, 1},
    {"FigureNotANumber", 0, {"B,1", "5,1.5"}, {"dat/f00:2: figure \"1.5\" is not a number (the line does nothing)"}, 1},
    {"FigureWithoutMirror", 0, {"B,1", "7,-32768"},
        {"dat/f00:2: figure -32768 cannot be mirrored: 32768 does not fit 16 bits (the line does nothing)"}, 1},
    {"EventWithoutCounterpart", 0, {"4,-32768"},
        {"dat/f00:1: event picture -32768 has no counterpart 32768 in 16 bits (the line does nothing)"}, 1},

    // Pictures.
    {"BackgroundMissing", 0, {"3,7"}, {"dat/f00:1: background picture img/back07 is missing"}, 1},
    {"NegativeBackgroundName", 0, {"3,-2"}, {"dat/f00:1: background picture img/back-02 is missing"}, 1},
    {"BlackAndWhiteNameNoPicture", 0, {"3,-1", "3,0", "3x1", "4,0", "4,1", "4,-1"}, {}, 0},
    {"BackgroundDoesNotDecode", 0, {"3,9"},
        {"dat/f00:1: background picture img/back09 does not decode as a picture (not a picture format that can be "
         "read)"},
        1},
    {"BackgroundCutShort", 0, {"3,8"},
        {"dat/f00:1: background picture img/back08 is cut short: 100 bytes of its pixel rows are missing and show "
         "black"},
        1},
    {"EventPictureMissing", 0, {"4,-7"}, {"dat/f00:1: event picture img/fibent07 is missing"}, 1},

    // Sounds.
    {"SoundMissing", 0, {"1,bell2.wav"},
        {"dat/f00:1: sound snd/bell2.wav is missing (the default sound plays instead)"}, 1},
    {"SoundInAnyCase", 0, {"1,BELL.WAV", "2,Bell.wav", "1,voice\\hello.wav", "2,voice/HELLO.wav"}, {}, 0},
    {"SoundInAFolderMissing", 0, {"1,voice\\bye.wav"},
        {"dat/f00:1: sound snd/voice\\bye.wav is missing (the default sound plays instead)"}, 1},
    {"SoundNameWithBlank", 0, {"2, bell.wav"},
        {"dat/f00:1: sound snd/ bell.wav is missing; snd/bell.wav exists, without the blanks around the name"}, 1},
    {"SoundOutsideFolder", 0, {"1,..\\x.wav"},
        {"dat/f00:1: sound snd/..\\x.wav is not in the folder snd (the line plays nothing)"}, 1},
    {"SoundWithoutName", 0, {"1,"}, {"dat/f00:1: sound line without a file name (the default sound plays instead)"}, 1},
    {"SoundNotAWave", 0, {"2,noise.wav"},
        {"dat/f00:1: sound snd/noise.wav does not decode as a wave file (it is not a RIFF WAVE file; the default sound "
         "plays instead)"},
        1},
    {"LongSoundWaitedFor", 0, {"1,long.wav"},
        {"dat/f00:1: sound snd/long.wav is waited for and plays 8.0 s: the story stands still until it ends (\"2,\" "
         "lets the story go on meanwhile)"},
        1},
    {"LongSoundPlayingOn", 0, {"2,long.wav"}, {}, 0},
    {"FiveSecondsWaitedFor", 0, {"1,five.wav"}, {}, 0},
    {"SoundWithoutFrame", 0, {"1,short.wav"},
        {"dat/f00:1: sound snd/short.wav does not decode as a wave file (it holds no whole sample frame; the default "
         "sound plays instead)"},
        1},

    // Messages.
    {"MessageAlone", 0, {"8"}, {"dat/f00:1: \"8\" without a message (the line does nothing)"}, 1},
    {"MessageEmpty", 0, {"9,"}, {"dat/f00:1: \"9\" without a message"}, 1},
    {"PositionNotADigit", 0, {"8,x,A,text"},
        {"dat/f00:1: speaker position \"x\" is not a digit 0 to 3 (no balloon shows)"}, 1},
    {"PositionOutsideScene", 0, {"8,5,A,text"}, {"dat/f00:1: speaker position 5 is not 0 to 3 (no balloon shows)"}, 1},
    {"MessageWithoutText", 0, {"8,1,"}, {"dat/f00:1: message \"1,\" has no speaker name or text"}, 1},
    {"LineTooWide", 0, {k38Wide.c_str()}, {"dat/f00:1: message line 1 is 38 cells wide; only 35 show"}, 1},
    {"HalfWidthTakesAWholeCell", 0, {k36Narrow.c_str()}, {"dat/f00:1: message line 2 is 36 cells wide; only 35 show"},
        1},
    {"HeroNameCountsItsLetters", 0, {kHeroTooWide.c_str()},
        {"dat/f00:1: message line 1 is 36 cells wide; only 35 show"}, 1},
    {"WidestLineAndBlanksFit", 0, {k35Wide.c_str()}, {}, 0},

    // The room a line leaves for the heroes' names: noted when a name the
    // name box shows whole (8 cells) would run the line out of the window.
    {"AmpleRoomIsNoNote", 0, {kHeroRoom15.c_str()}, {}, 0},
    {"RoomWithTheDefaultNameOnly", 0, {kHeroJustFits.c_str()},
        {"dat/f00:1: note: message line 1 holds \"＠\": a name of more than 4 cells there runs the line past the 35 "
         "cells that show (the name box shows names of up to 8)"},
        0},
    {"NoRoomEvenForTheDefaultName", 0, {kHeroineTooWide.c_str()},
        {"dat/f00:1: message line 1 is 36 cells wide; only 35 show"}, 1},
    {"MarkTwiceSharesTheRoom", 0, {kHeroTwice.c_str()},
        {"dat/f00:1: note: message line 2 holds \"＠\" 2 times: a name of more than 7 cells there runs the line past "
         "the 35 cells that show (the name box shows names of up to 8)"},
        0},
    // Each hero's room with the other's default name in; the speaker's name
    // is no text line.
    {"BothMarks", 0, {kBothHeroes.c_str()},
        {"dat/f00:1: note: message line 1 holds \"＠\": a name of more than 6 cells there runs the line past the 35 "
         "cells that show (the name box shows names of up to 8)",
         "dat/f00:1: note: message line 1 holds \"＊\": a name of more than 5 cells there runs the line past the 35 "
         "cells that show (the name box shows names of up to 8)"},
        0},
    {"BlanksAfterTheMarkCostNothing", 0, {kHeroThenBlanks.c_str()},
        {"dat/f00:1: note: message line 1 holds \"＠\": a name of more than 7 cells there runs the line past the 35 "
         "cells that show (the name box shows names of up to 8)"},
        0},
    {"MarkOnALineThatDoesNotShow", 0, {"8,0,,1,2,3,4,＠"}, {"dat/f00:1: message has 5 text lines; only 4 show"}, 1},
    {"MarkInTheSpeakersName", 0, {"9,0,＠,x", "0,1", "8,0,＊,"}, {}, 0},
    {"TooManyLines", 0, {"8,0,,1,2,3,4,5"}, {"dat/f00:1: message has 5 text lines; only 4 show"}, 1},
    {"EmptyFifthLineFits", 0, {"8,0,,1,2,3,4,"}, {}, 0},
    {"MessageOverMessage", 0, {"9,0,,first", "8,1,A,second"},
        {"dat/f00:2: message is drawn over the message of line 1 (nothing clears the window between them)"}, 1},
    {"PauseThatGoesOnDoesNotClear", 0, {"9,0,,first", "0,0", "9,0,,second"},
        {"dat/f00:2: pause of 0 seconds is outside 1 to 32 (the game goes on at once)",
            "dat/f00:3: message is drawn over the message of line 1 (nothing clears the window between them)"},
        1},
    {"ClearedBetweenMessages", 0, {"9,0,,first", "A", "9,0,,second", "0,1", "9,0,,third", "8,0,,,below", "8,0,,x"}, {},
        0},

    // The roster.
    {"RosterTooLong", 0, {kLongRoster.c_str()},
        {"dat/f00:1: roster of 23 items; only 21 fit (items 22 to 23 are not loaded)"}, 1},
    {"RosterItemNotANumber", 0, {"B,1,x,2", "5,2"},
        {"dat/f00:1: roster item 2 \"x\" is not a character number (it shows no figure)"}, 1},
    {"RosterPictureMissing", 0, {"B,1,45,300"},
        {"dat/f00:1: character 300 (roster item 3): picture img/my00 is missing"}, 1},
    {"MirroredRosterItem", 0, {"B,-45", "6,45", "6,-45", "6,0"}, {}, 0},
    {"FigureNotInRoster", 0, {"B,1,2", "5,45"},
        {"dat/f00:2: figure 45 is not in the roster loaded by line 1 (the slot shows the background only)"}, 1},
    {"FigureOfAnOlderRoster", 0, {"B,1,2,45", "B,1", "6,99"},
        {"dat/f00:3: figure 99 is not in the roster loaded by line 2 (the slot shows character 2, left by an older "
         "roster)"},
        1},
    {"FigureBeforeAnyRoster", 0, {"5,1", "B,1"},
        {"dat/f00:1: figure 1 comes before any roster line (the slot shows the background only)"}, 1},
    {"FigureOfTheLastChapter", 1, {"6,2", "B,1,2,45"},
        {"dat/f01:1: figure 2 comes before this chapter's roster line: it shows only after dat/f00:1 in the same game "
         "window; started from the chapter select, the slot shows the background only"},
        1},
    {"FigureNotInTheLastChaptersRoster", 1, {"6,45", "B,1,2,45"},
        {"dat/f01:1: figure 45 is not in the roster loaded by dat/f00:1 (the slot shows the background only)"}, 1},
};

// Holds no set-up of its own: each case makes its CheckedStory in the test body, so the rows do
// not depend on the order they run in.
class BadChapterTest : public ::testing::TestWithParam<BadChapter> {};

TEST_P(BadChapterTest, ReportsTheFaultWithFileAndLine)
{
    const BadChapter& c = GetParam();
    CheckedStory story;
    // Ends the case here if the story folder could not be made; the findings below would then say
    // nothing about the row.
    ASSERT_TRUE(story.isValid());
    story.writeFilesOfTheBadCases();
    // The sounds for the cases about waiting, such as long.wav with its 8.0 s.
    story.writeLongSounds();
    // Comes after the other files, so that the row's lines are what the checker reads in this
    // chapter, whatever was written before.
    story.writeChapter(c.chapter, toStrings(c.lines));
    const check::CheckReport report = check::checkStory(story.path());
    // The whole list is compared, so an extra finding, a missing one or another order fails just
    // as a wrong text does. EXPECT and not ASSERT, so that a failing case still shows its exit
    // status too.
    EXPECT_EQ(reportLines(report), toStrings(c.expected));
    EXPECT_EQ(report.exitCode(), c.exitCode);
}

// Names each test after its row, as in
// Checker/BadChapterTest.ReportsTheFaultWithFileAndLine/PauseTooLong, so one case can be picked
// with a filter and keeps its name when rows are added before it. Without the lambda the cases
// would be numbered.
INSTANTIATE_TEST_SUITE_P(Checker, BadChapterTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BadChapter>& param) { return std::string(param.param.name); });

} // namespace
