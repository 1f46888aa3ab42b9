// Chapter scripts at the edges of size: an empty file, a file of one line a
// megabyte long, and a roster line of a thousand commas. Each gives a
// warning where something is wrong, and the game goes on.
#include "edges_fixture.h"

#include "platform/files/ScriptFile.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Timer.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/SettingsStore.h"

#include <QWidget>

#include <string>

using namespace edges_test;

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

using ScriptEdges = EdgesTest;

TEST_F(ScriptEdges, EmptyFileHasNoLines)
{
    const QString path = writeFile(QStringLiteral("dat/f01"), {});
    platform::ScriptFile file;
    ASSERT_TRUE(file.open(path)) << file.errorString().toStdString();
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(file.readLine(), QString());
    EXPECT_EQ(file.lineNumber(), 0);
}

// An empty chapter warns, ends at once as a chapter does, and the next
// chapter opens a second later.
TEST_F(ScriptEdges, EmptyChapterWarnsAndTheNextChapterOpens)
{
    writeFile(QStringLiteral("dat/f01"), {});
    writeFile(QStringLiteral("dat/f02"), "D\r\n8,0,,two\r\n");
    std::string warnings;
    Form1* form = nullptr;
    warnings = warningsOf([&] { form = &startChapter(1); });
    EXPECT_NE(warnings.find("warning: dat/f01: the chapter script is empty"), std::string::npos) << warnings;
    EXPECT_EQ(Module1::state.Chapter_no, 2);
    EXPECT_EQ(SettingsStore::ReadValue(QStringLiteral("Chapter_no"), QString()), QStringLiteral("2"));
    advance(1000);
    EXPECT_EQ(form->lbl_Chapter->text(), QStringLiteral("Chapter 2"));
    EXPECT_FALSE(form->messageWindow().lbl_Next->isHidden());
    EXPECT_TRUE(m_boxes.isEmpty());
}

// A line is read up to the line limit, with a warning naming it; the next
// line is read as it stands.
TEST_F(ScriptEdges, MegabyteLineIsReadUpToTheLineLimit)
{
    const QByteArray line = "9,1,," + QByteArray(kMegabyte, 'x');
    const QString path = writeFile(QStringLiteral("dat/f01"), line + "\r\nD\r\n");
    platform::ScriptFile file;
    ASSERT_TRUE(file.open(path));
    const std::string warnings = warningsOf([&] {
        EXPECT_EQ(file.readLine().size(), platform::ScriptFile::kLongestLine);
        EXPECT_EQ(file.readLine(), QStringLiteral("D"));
    });
    EXPECT_TRUE(file.atEnd());
    EXPECT_NE(warnings.find("warning: dat/f01 line 1: the line is longer than 64 KiB"), std::string::npos) << warnings;
}

struct LongLineCase {
    const char* name;
    QByteArray line;
    const char* warning; // a part of the warning the line gives; "" for none
};

void PrintTo(const LongLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class LongLines : public EdgesTest, public ::testing::WithParamInterface<LongLineCase> {};

// A megabyte line of each kind, at the normal display speed on the manual
// clock: the next lines run (the title shows, the waiting message shows its
// mark) and the warning names the line.
TEST_P(LongLines, WarnsAndTheNextLinesRun)
{
    const LongLineCase& c = GetParam();
    writeFile(QStringLiteral("dat/f01"), c.line + "\r\nD\r\n8,0,,end\r\n");
    Module1::state.Message_speed = 1;
    Form1* form = nullptr;
    const std::string warnings = warningsOf([&] {
        form = &startChapter(1);
        // A waiting message holds the next lines until the player goes on.
        if (c.line.startsWith('8'))
            form->AdvanceScript();
    });
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->lbl_Chapter->isHidden());
    EXPECT_FALSE(form->messageWindow().lbl_Next->isHidden());
    if (*c.warning == '\0') {
        EXPECT_EQ(warnings, "");
        return;
    }
    EXPECT_NE(warnings.find("warning: dat/f01 line 1: "), std::string::npos) << warnings.substr(0, 400);
    EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings.substr(0, 400);
}

TEST_P(LongLines, TypesNoLongerThanAWindowCanShow)
{
    const LongLineCase& c = GetParam();
    writeFile(QStringLiteral("dat/f01"), c.line + "\r\n");
    Module1::state.Message_speed = 1;
    warningsOf([&] { startChapter(1); });
    // 100 ms a character, at most 10 lines of 100: under two minutes where
    // the whole line would have taken more than a day.
    EXPECT_LE(m_clock->totalSleptMs(), 10 * 100 * 100);
}

const LongLineCase kLongLines[] = {
    {"message", "9,1,name," + QByteArray(kMegabyte, 'x'), "message \"1,name,xxxx"},
    {"message_of_many_lines", "9,1,name" + QByteArray(kMegabyte, ','), "only the first 10 of its 65528 lines"},
    {"message_of_a_long_name", "9,1," + QByteArray(kMegabyte, 'n') + ",hello", "the name is cut to 100"},
    {"waiting_message", "8,1,name," + QByteArray(kMegabyte, 'x'), "1 line cut to 100 characters"},
    {"number", "3," + QByteArray(kMegabyte, '1'), "\"3,1111"},
    {"roster", "B," + QByteArray(kMegabyte / 2, '1').replace("11", "1,"), "\"B,1,1,1"},
    {"no_command", QByteArray(kMegabyte, 'x'), "the line is longer than 64 KiB; only its first 64 KiB are read"},
};

INSTANTIATE_TEST_SUITE_P(Edges, LongLines, ::testing::ValuesIn(kLongLines), caseName<LongLineCase>);

} // namespace
