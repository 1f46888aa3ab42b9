// The game's command line: what starts the game, what answers and ends, and
// what is refused with the usage line.
#include "platform/program/CommandLine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The parser expects the program's own path as the first entry, as in argv, so it is put in front
// here. The list is taken by value, which leaves the caller's table untouched.
CommandLineOutcome parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("/usr/bin/arnelia"));
    return parseGameCommandLine(arguments);
}

} // namespace

TEST(GameCommandLine, StartsTheGame)
{
    // After "--" a leading dash no longer marks an option, so "-story" is a folder. "-platform"
    // has to take "offscreen" as its value, otherwise that word would count as a first folder and
    // "s" as a second.
    const struct {
        const char* name;
        QStringList arguments;
        const char* storyFolder;
    } cases[] = {
        {"nothing", {}, ""},
        {"a folder", {QStringLiteral("/home/me/story")}, "/home/me/story"},
        {"a folder named like an option after --", {QStringLiteral("--"), QStringLiteral("-story")}, "-story"},
        // Qt's own options go on to QApplication.
        {"Qt's platform option", {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("s")}, "s"},
        {"Qt's reverse switch", {QStringLiteral("-reverse")}, ""},
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = parse(c.arguments);
        // Reading the fields of an empty optional is undefined, so this must stop the test rather
        // than only record a failure.
        ASSERT_TRUE(outcome.options.has_value()) << c.name << ": " << qPrintable(outcome.err);
        EXPECT_EQ(outcome.options->storyFolder, QString::fromUtf8(c.storyFolder)) << c.name;
        EXPECT_EQ(outcome.out, QString()) << c.name;
        EXPECT_EQ(outcome.err, QString()) << c.name;
    }
}

TEST(GameCommandLine, TheScaleIsAutoOrAWholeFactorOneToFour)
{
    // A scale of 0 stands for auto, both when the option is absent and when the word is given. The
    // last case also checks that the value after --scale is not mistaken for the story folder.
    const struct {
        QStringList arguments;
        int scale;
    } cases[] = {
        {{}, 0},
        {{QStringLiteral("--scale"), QStringLiteral("auto")}, 0},
        {{QStringLiteral("--scale=1")}, 1},
        {{QStringLiteral("--scale"), QStringLiteral("4"), QStringLiteral("story")}, 4},
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = parse(c.arguments);
        ASSERT_TRUE(outcome.options.has_value()) << qPrintable(c.arguments.join(u' '));
        EXPECT_EQ(outcome.options->scale, c.scale) << qPrintable(c.arguments.join(u' '));
    }
    // The values just outside the range, a fraction, an empty value, a word and a negative number.
    // "0" is refused as typed text even though 0 is how auto is stored.
    for (const char* refused : {"0", "5", "1.5", "", "two", "-1"}) {
        // Joined with "=" so that the empty text and "-1" reach the parser as the value of --scale
        // and not as arguments of their own.
        const CommandLineOutcome outcome = parse({QStringLiteral("--scale=") + QLatin1String(refused)});
        EXPECT_FALSE(outcome.options.has_value()) << refused;
        EXPECT_EQ(outcome.exitStatus, 2) << refused;
        // Only the first line of the error is compared, because the usage lines follow it.
        EXPECT_EQ(outcome.err.section(u'\n', 0, 0),
                  QStringLiteral("arnelia: --scale takes a whole factor 1 to 4 or auto, not '%1'").arg(QLatin1String(refused)))
            << refused;
    }
}

TEST(GameCommandLine, SpeakIsASwitchThatTakesNoValue)
{
    // The third case is the one that matters for a switch: "story" right after --speak stays the
    // folder. The fourth puts the switch between a folder and another option, so order makes no
    // difference.
    const struct {
        QStringList arguments;
        bool speak;
        const char* storyFolder;
    } cases[] = {
        {{}, false, ""},
        {{QStringLiteral("--speak")}, true, ""},
        {{QStringLiteral("--speak"), QStringLiteral("story")}, true, "story"},
        {{QStringLiteral("story"), QStringLiteral("--speak"), QStringLiteral("--scale=2")}, true, "story"},
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = parse(c.arguments);
        ASSERT_TRUE(outcome.options.has_value()) << qPrintable(c.arguments.join(u' '));
        EXPECT_EQ(outcome.options->speak, c.speak) << qPrintable(c.arguments.join(u' '));
        EXPECT_EQ(outcome.options->storyFolder, QString::fromUtf8(c.storyFolder));
    }
    // Even a value that sounds like consent is bad usage, with the same status 2 as any other
    // refused line.
    const CommandLineOutcome valued = parse({QStringLiteral("--speak=yes")});
    EXPECT_FALSE(valued.options.has_value());
    EXPECT_EQ(valued.exitStatus, 2);
}

// An author's start: a chapter, a line of it, a watch on its script.
TEST(GameCommandLine, AChapterALineAndAWatchForAuthors)
{
    const CommandLineOutcome start = parse({QStringLiteral("story"), QStringLiteral("--chapter"), QStringLiteral("3"),
                                            QStringLiteral("--line"), QStringLiteral("300"), QStringLiteral("--watch")});
    ASSERT_TRUE(start.options.has_value()) << qPrintable(start.err);
    EXPECT_EQ(start.options->chapter, int16_t(3));
    EXPECT_EQ(start.options->line, 300);
    EXPECT_TRUE(start.options->watch);
    // Without the options the chapter is an empty optional and the line is 0, which cannot be
    // confused with a request since lines are counted from 1.
    const CommandLineOutcome plain = parse({});
    EXPECT_FALSE(plain.options->chapter.has_value());
    EXPECT_EQ(plain.options->line, 0);
    EXPECT_FALSE(plain.options->watch);
    // Chapter 0 is the prologue and a real choice, which is why an absent chapter cannot be stored
    // as 0.
    EXPECT_EQ(parse({QStringLiteral("--chapter=0")}).options->chapter, int16_t(0));

    // 6 is the first number past the epilogue and 0 the first below the lowest line. The last case
    // is a valid line number that is refused only because no chapter goes with it.
    const struct {
        QStringList arguments;
        const char* error;
    } refused[] = {
        {{QStringLiteral("--chapter=6")}, "arnelia: --chapter takes a chapter 0 (the prologue) to 5 (the epilogue), not '6'"},
        {{QStringLiteral("--chapter=x")}, "arnelia: --chapter takes a chapter 0 (the prologue) to 5 (the epilogue), not 'x'"},
        {{QStringLiteral("--chapter=1"), QStringLiteral("--line=0")}, "arnelia: --line takes a line number from 1, not '0'"},
        {{QStringLiteral("--line=4")}, "arnelia: --line needs --chapter: the line of which chapter?"},
    };
    for (const auto& c : refused) {
        const CommandLineOutcome outcome = parse(c.arguments);
        EXPECT_FALSE(outcome.options.has_value()) << c.error;
        EXPECT_EQ(outcome.exitStatus, 2) << c.error;
        EXPECT_EQ(outcome.err.section(u'\n', 0, 0), QString::fromUtf8(c.error));
    }
}

TEST(GameCommandLine, HelpAndVersionAnswerAndEnd)
{
    // An empty options value means the game does not start; the exit status tells an answered
    // question, 0 with text for standard output, from a refusal, 2 with text for standard error.
    const struct {
        const char* name;
        QStringList arguments;
        const char* firstLine;
    } cases[] = {
        {"--help", {QStringLiteral("--help")}, "Usage: arnelia [OPTION]... [STORY_FOLDER]"},
        {"-h", {QStringLiteral("-h")}, "Usage: arnelia [OPTION]... [STORY_FOLDER]"},
        {"help wins over a folder", {QStringLiteral("story"), QStringLiteral("--help")},
         "Usage: arnelia [OPTION]... [STORY_FOLDER]"},
        {"--version", {QStringLiteral("--version")}, "arnelia 1.0.1"},
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = parse(c.arguments);
        EXPECT_FALSE(outcome.options.has_value()) << c.name;
        EXPECT_EQ(outcome.exitStatus, 0) << c.name;
        EXPECT_EQ(outcome.out.section(u'\n', 0, 0), QString::fromUtf8(c.firstLine)) << c.name;
        // The text has to bring its own final newline.
        EXPECT_TRUE(outcome.out.endsWith(u'\n')) << c.name;
        EXPECT_EQ(outcome.err, QString()) << c.name;
    }
}

TEST(GameCommandLine, HelpListsEveryOptionAndWhereProgressIsKept)
{
    // Each option is looked for in the form the help prints it, with its placeholder, so renaming
    // a placeholder in the help means changing it here too.
    const QString help = parse({QStringLiteral("--help")}).out;
    for (const char* text : {"-h, --help", "--version", "--scale FACTOR", "--chapter N", "--line L", "--watch",
                             "--speak", "arnelia/arnelia.ini", "arnelia/stories/"})
        EXPECT_TRUE(help.contains(QLatin1String(text))) << text;
    // Qt's options are let through, not offered.
    EXPECT_FALSE(help.contains(QStringLiteral("platform")));
}

TEST(GameCommandLine, BadUsageIsRefusedWithTheUsageLine)
{
    // Errors worded in lower case are the game's own; "Unexpected value after" and "Missing value
    // after" are the wording of Qt's command line parser, so a Qt that rephrased them would fail
    // these cases. The empty folder name is a list holding one empty string, unlike the empty
    // list, which starts the game.
    const struct {
        const char* name;
        QStringList arguments;
        const char* error;
    } cases[] = {
        // Named as typed, with its dashes and without a value given to it.
        {"unknown long option", {QStringLiteral("--fullscreen")}, "arnelia: unknown option '--fullscreen'"},
        {"unknown short option", {QStringLiteral("-x")}, "arnelia: unknown option '-x'"},
        {"unknown single-dash word", {QStringLiteral("-fullscreen")}, "arnelia: unknown option '-fullscreen'"},
        {"unknown option with a value", {QStringLiteral("story"), QStringLiteral("--speed=3")},
         "arnelia: unknown option '--speed'"},
        {"a value given to a switch", {QStringLiteral("--version=2")},
         "arnelia: Unexpected value after '--version'."},
        {"two folders", {QStringLiteral("a"), QStringLiteral("b")}, "arnelia: one story folder at a time, not 2"},
        {"an empty folder name", {QString()}, "arnelia: the story folder given is an empty name"},
        {"Qt's option without its value", {QStringLiteral("-platform")}, "arnelia: Missing value after '-platform'."},
    };
    for (const auto& c : cases) {
        const CommandLineOutcome outcome = parse(c.arguments);
        EXPECT_FALSE(outcome.options.has_value()) << c.name;
        EXPECT_EQ(outcome.exitStatus, 2) << c.name;
        EXPECT_EQ(outcome.out, QString()) << c.name;
        // At least three lines are asked for, since the lines below are read by index and a final
        // newline adds an empty entry to the split.
        const QStringList lines = outcome.err.split(u'\n');
        ASSERT_GE(lines.size(), 3) << c.name;
        EXPECT_EQ(lines[0], QString::fromUtf8(c.error)) << c.name;
        EXPECT_EQ(lines[1], QStringLiteral("Usage: arnelia [OPTION]... [STORY_FOLDER]")) << c.name;
        EXPECT_EQ(lines[2], QStringLiteral("Try 'arnelia --help' for more information.")) << c.name;
    }
}
