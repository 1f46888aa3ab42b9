/*
 * Checks how problems are worded, gathered and printed. A Diagnostic joins a kind, a text and an
 * optional place. What is reported goes to the innermost living Collector, while printing to
 * standard error escapes control characters and swaps a registered folder path for a readable one.
 * The collectors and the registered folder are state shared by the whole process, so each test
 * puts back what it changes.
 */
#include "diagnostics/Diagnostic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text and the form a terminal should get; the name only labels a failure.
struct Shown {
    const char* name;
    QString text;
    QString shown;
};

TEST(DiagnosticTest, DescribesItsPlaceBeforeWhatWasFound)
{
    // The three places cover file and line, file alone and none; a part that is not given leaves
    // no stray separator in the text.
    const diag::Diagnostic onLine{diag::Kind::ScriptNumber, QStringLiteral("no number"), {QStringLiteral("dat/f02"), 14}};
    const diag::Diagnostic inFile{diag::Kind::PictureCutShort, QStringLiteral("cut short"), {QStringLiteral("img/back03")}};
    const diag::Diagnostic nowhere{diag::Kind::SoundDevice, QStringLiteral("silent")};
    EXPECT_EQ(onLine.describe(), QStringLiteral("dat/f02 line 14: no number"));
    EXPECT_EQ(inFile.describe(), QStringLiteral("img/back03: cut short"));
    EXPECT_EQ(nowhere.describe(), QStringLiteral("silent"));
}

TEST(DiagnosticTest, ACollectorTakesWhatIsReportedWhileItLivesAndNestsInAnother)
{
    diag::Collector outer;
    {
        // The inner collector takes over until its block ends, and then the outer one receives
        // reports again.
        diag::Collector inner;
        diag::report({diag::Kind::Font, QStringLiteral("a")});
        // A list is reported as separate problems: with the single report before it, Font is
        // counted twice.
        diag::report({{diag::Kind::Font, QStringLiteral("b")}, {diag::Kind::Drawing, QStringLiteral("c")}});
        EXPECT_EQ(inner.count(diag::Kind::Font), 2);
        EXPECT_TRUE(inner.has(diag::Kind::Drawing));
        EXPECT_FALSE(inner.has(diag::Kind::SoundDevice));
    }
    // Nothing is passed outwards, neither when it is reported nor when the inner collector goes.
    EXPECT_TRUE(outer.problems().empty());
    diag::report({diag::Kind::SoundDevice, QStringLiteral("d")});
    ASSERT_EQ(outer.problems().size(), 1u);
    EXPECT_EQ(outer.problems()[0].what, QStringLiteral("d"));
}

// What a story writes reaches a terminal as text to read, never as
// commands: control characters are shown escaped, everything else as is.
TEST(DiagnosticTest, ControlCharactersAreShownEscapedForATerminal)
{
    // Line feed and tab get their short escapes, other control characters \x and two lower-case
    // hex digits. A backslash is not doubled, so the result is for reading and cannot be turned
    // back without doubt.
    const std::vector<Shown> cases = {
        {"plain and Japanese text", QStringLiteral("snd/鐘の音.wav"), QStringLiteral("snd/鐘の音.wav")},
        {"a clipboard write", QStringLiteral("2,\x1b]52;c;aGk=\x07.wav"), QStringLiteral("2,\\x1b]52;c;aGk=\\x07.wav")},
        {"a clear screen", QStringLiteral("\x1b[2J"), QStringLiteral("\\x1b[2J")},
        {"the one-character CSI", QString(QChar(0x9B)) + QStringLiteral("2J"), QStringLiteral("\\x9b2J")},
        {"line feed, tab, delete, NUL", QString(QStringLiteral("a\nb\tc\x7f")) + QChar(0),
         QStringLiteral("a\\nb\\tc\\x7f\\x00")},
        {"a backslash is kept", QStringLiteral("snd\\bell.wav"), QStringLiteral("snd\\bell.wav")},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diag::escapedForTerminal(c.text), c.shown);
    }
}

TEST(DiagnosticTest, WarningsOnStandardErrorAreEscapedAndNameFoldersByTheirNames)
{
    testing::internal::CaptureStderr();
    diag::printToStandardError({diag::Kind::SoundUndecodable, QStringLiteral("sound \x1b[2J.wav not played"),
                                {QStringLiteral("dat/f01"), 3}});
    // The shown name already holds an escaped byte, and its backslash has to come through
    // unchanged.
    diag::setFolderShownAs(QStringLiteral("/proc/self/fd/7"), QStringLiteral("/home/a/story-\\xff"));
    diag::printToStandardError({diag::Kind::FileMissing, QStringLiteral("picture /proc/self/fd/7/img/back01 not shown")});
    // This path begins with the same characters but names another folder: the replacement must
    // match whole path parts, not just a prefix.
    diag::printToStandardError({diag::Kind::FileMissing, QStringLiteral("/proc/self/fd/70 is another")});
    // Clears the mapping, which would otherwise stay in force for later tests.
    diag::setFolderShownAs({}, {});
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "arnelia: warning: dat/f01 line 3: sound \\x1b[2J.wav not played\n"
                       "arnelia: warning: picture /home/a/story-\\xff/img/back01 not shown\n"
                       "arnelia: warning: /proc/self/fd/70 is another\n");
}

} // namespace
