// Each chapter's summary: the messages that run, the characters they type
// and the time a player takes over them at the default display speed.

#include "check_fixture.h"

#include "state/SettingsTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using check::ChapterSummary;
using check::CheckReport;

// One chapter covers the rules of counting. The line B, the figures, the sound and "0,1" add
// nothing, and each message line adds one message plus the characters it really types, worked out
// beside it.
TEST(ChapterSummary, CountsMessagesAndTheCharactersTheyType)
{
    CheckedStory story;
    story.writeChapter(0, {
                              QStringLiteral("B,1,2"),
                              QStringLiteral("5,1"),
                              QStringLiteral("7,2"),
                              QStringLiteral("1,bell.wav"),
                              // The speaker's name is shown at once, not typed.
                              QStringLiteral("8,1,ナレーター,あいう,えお"), // 3 + 2
                              QStringLiteral("9,0,,a c"),                   // 3, the blank typed too
                              QStringLiteral("0,1"),
                              QStringLiteral("8,0,,＠です"), // ロウェンです: 6
                              QStringLiteral("8,1,"),       // runs, types nothing
                              QStringLiteral("8"),          // does nothing
                              // The game types 100 characters of a line, and 10 lines.
                              QStringLiteral("8,0,,") + QString(120, u'x'),
                              QStringLiteral("8,0,,1,2,3,4,5,6,7,8,9,10,11"), // 9 + 2
                          });
    const CheckReport report = check::checkStory(story.path());
    ASSERT_EQ(report.chapters.size(), 6u);
    const ChapterSummary& chapter = report.chapters.front();
    EXPECT_EQ(chapter.file, QStringLiteral("dat/f00"));
    EXPECT_EQ(chapter.messages, 6);
    // The sum is 125. The line of 120 x is cut to 100, and of the eleven short lines the last is
    // dropped, which leaves nine of one character and one of two.
    EXPECT_EQ(chapter.characters, 5 + 3 + 6 + 100 + 11);
    // 125 characters at 100 ms and six messages at 1000 ms make 18500 ms.
    EXPECT_EQ(chapter.readingMs, 125 * 100 + 6 * 1000);
}

TEST(ChapterSummary, OnlyChaptersThatAreReadHaveOne)
{
    CheckedStory story;
    story.removeFile(QStringLiteral("dat/f03"));
    // An empty script gives no summary, just like the removed one, so indexes in report.chapters
    // need not match chapter numbers.
    story.writeFile(QStringLiteral("dat/f02"), QByteArray());
    const CheckReport report = check::checkStory(story.path());
    QStringList files;
    for (const ChapterSummary& chapter : report.chapters)
        files << chapter.file;
    EXPECT_EQ(files, (QStringList{QStringLiteral("dat/f00"), QStringLiteral("dat/f01"), QStringLiteral("dat/f04"),
                                  QStringLiteral("dat/f05")}));
}

TEST(ChapterSummary, EstimateIsTheDefaultSpeedsDelayAndAnAllowancePerMessage)
{
    // The delay comes from the settings table, so the estimate has to follow the default there;
    // the next check pins its present value.
    const int delay = settings::typingDelayMs(settings::kMessageSpeed.fallback);
    EXPECT_EQ(delay, 100); // normal speed, as a new game starts
    EXPECT_EQ(check::estimateReadingMs(2, 30), 30 * delay + 2 * check::kReadingAllowanceMs);
    EXPECT_EQ(check::estimateReadingMs(0, 0), 0);
}

struct SummaryText {
    int messages;
    int characters;
    const char* text;
};

TEST(ChapterSummary, TextRoundsToWholeSeconds)
{
    // The times are rounded before they are split into minutes. 9 messages and 505 characters take
    // 9000 + 50500 = 59500 ms, which rounds to 60 s and so reads "1 min 0 s", not "60 s".
    const SummaryText cases[] = {
        {0, 0, "0 messages, 0 characters, about 0 s to read at the default speed"},
        {1, 1, "1 message, 1 character, about 1 s to read at the default speed"},
        {1, 7, "1 message, 7 characters, about 2 s to read at the default speed"},  // 1.7 s
        {9, 504, "9 messages, 504 characters, about 59 s to read at the default speed"}, // 59.4 s
        {9, 505, "9 messages, 505 characters, about 1 min 0 s to read at the default speed"}, // 59.5 s
        {10, 600, "10 messages, 600 characters, about 1 min 10 s to read at the default speed"},
    };
    for (const SummaryText& c : cases) {
        // The time comes from the estimate itself, so a row fails too if the delay or the
        // allowance per message changes.
        const ChapterSummary summary{QStringLiteral("dat/f00"), c.messages, c.characters,
                                     check::estimateReadingMs(c.messages, c.characters)};
        EXPECT_EQ(summary.text(), QString::fromUtf8(c.text));
    }
}

} // namespace
