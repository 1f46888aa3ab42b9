// Character picture names, roster searches, and what the scene commands do
// with bad data: missing and broken pictures, numbers that are not numbers,
// rosters that do not fit.
#include "scene_rules.h"
#include "stage_fixture.h"

#include "platform/toolkit/PictureSurface.h"
#include "support/Problems.h"

using namespace stage_test;
using platform::PictureType;
using stage::CharacterImageName;
using stage::RosterIndexOf;

namespace {

// The hundreds choose the prefix, except that "oa" starts at 40: below 40 "ed" with the number
// itself, 40 to 99 "oa" with n - 40, then "fo", "ig", and from 300 on "my" with n - 300. Two
// digits are the least, not the most: 45 gives "oa05", while 415 gives "my115". Negative numbers
// stay with "ed" and keep their sign before the padded digits.
TEST(CharacterImageName, PrefixAndNumberByRange)
{
    const struct {
        int16_t n;
        const char* name;
    } cases[] = {{7, "ed07"},    {0, "ed00"},    {39, "ed39"},   {-5, "ed-05"},  {40, "oa00"},
                 {45, "oa05"},   {99, "oa59"},   {100, "fo00"},  {123, "fo23"},  {199, "fo99"},
                 {200, "ig00"},  {299, "ig99"},  {300, "my00"},  {415, "my115"}, {32767, "my32467"},
                 {-32768, "ed-32768"}};
    for (const auto& c : cases)
        EXPECT_EQ(CharacterImageName(c.n), QString::fromLatin1(c.name)) << c.n;
}

class RosterIndexTest : public ::testing::Test {
protected:
    void setRoster(std::initializer_list<int16_t> entries)
    {
        auto& state = Module1::state;
        state.Roster.fill(77);
        int i = 0;
        for (int16_t e : entries)
            state.Roster[size_t(i++)] = e;
        state.Roster_top = int16_t(i - 1);
    }
    support::SharedState m_shared;
};

// A number that is not found yields top + 1, here 3 + 1 = 4, so the result alone does not tell a
// caller whether the search succeeded.
TEST_F(RosterIndexTest, FirstMatchUpToTheTopElseTheEntryAfterIt)
{
    setRoster({3, 45, 120, 45});
    EXPECT_EQ(RosterIndexOf(3), 0);
    EXPECT_EQ(RosterIndexOf(45), 1); // the lowest index wins
    EXPECT_EQ(RosterIndexOf(120), 2);
    EXPECT_EQ(RosterIndexOf(99), 4);
    // Entries above the top are never searched, whatever they hold.
    EXPECT_EQ(RosterIndexOf(77), 4);
}

// With a top of -1 the entry after the top is 0, although the array holds 77 there.
TEST_F(RosterIndexTest, EmptyRosterFindsNothingAndSelectsEntryZero)
{
    setRoster({});
    EXPECT_EQ(Module1::state.Roster_top, -1);
    EXPECT_EQ(RosterIndexOf(77), 0);
}

TEST_F(RosterIndexTest, FullRosterNotFoundSelectsTheLastSurfaceThatCanHoldAPicture)
{
    setRoster({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
    EXPECT_EQ(RosterIndexOf(21), 20);
    EXPECT_EQ(RosterIndexOf(22), 21);
    // A top beyond the array (never written by the game) is kept inside it.
    Module1::state.Roster_top = 500;
    // Plain top + 1 would be 501, so the result has to be limited before it is used as an index.
    EXPECT_EQ(RosterIndexOf(22), 21);
}

class BadDataTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        writeAllPictures();
    }

    // Runs the line and returns what it wrote on standard error.
    std::string runCapturingWarnings(const QString& line)
    {
        // The lambda selects the overload below, so the capturing is written only once.
        return runCapturingWarnings([&] { run(line); });
    }
    // The test framework allows a single capture of standard error at a time, so the work passed
    // in must not start another.
    std::string runCapturingWarnings(const std::function<void()>& work)
    {
        ::testing::internal::CaptureStderr();
        work();
        return ::testing::internal::GetCapturedStderr();
    }
    // The problems the line reported; nothing else may reach standard error.
    std::vector<diag::Diagnostic> problemsOfLine(const QString& line)
    {
        std::vector<diag::Diagnostic> problems;
        // The reported problems are collected inside the capture. A problem that is printed
        // instead of reported then shows up in the printed text and fails the check below.
        const std::string printed = runCapturingWarnings([&] { problems = support::problemsOf([&] { run(line); }); });
        EXPECT_EQ(printed, "");
        return problems;
    }
};

// Each warning ends with a line break, so the number of line breaks is the number of warnings.
int lineCount(const std::string& text)
{
    return int(std::count(text.begin(), text.end(), '\n'));
}

// A figure is on the scene before the failing command, so the snapshot would also reveal a redraw
// of the plain background. The back surface must keep picture 12 as well, since later commands
// draw from it.
TEST_F(BadDataTest, MissingBackgroundLeavesTheSceneAndWarnsOnceWithFileAndLine)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("5,3"));
    const QImage before = snapshot(main());
    const std::vector<diag::Diagnostic> problems = problemsOfLine(QStringLiteral("3,44"));
    ASSERT_EQ(problems.size(), 1u) << support::describe(problems);
    EXPECT_EQ(problems[0].kind, diag::Kind::FileMissing);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("back44"))) << support::describe(problems);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("dat/f03 line 7"))) << support::describe(problems);
    EXPECT_TRUE(snapshot(main()) == before);
    EXPECT_TRUE(regionIs(scene().back, QRect(0, 0, 600, 400), background(12)));
}

TEST_F(BadDataTest, UndecodableEventPictureLeavesTheSceneAndTheViewSurface)
{
    // The first two bytes are those of a bitmap file, so the file exists and looks like a picture
    // but cannot be decoded.
    writeFile(QStringLiteral("fibent09"), QByteArray("BM this is no bitmap at all"));
    run(QStringLiteral("3,12"));
    run(QStringLiteral("4,8"));
    const QImage before = snapshot(main());
    // Both signs name the same file, so the laid-over way of showing it has to fail just as
    // cleanly, and view must keep picture 8 both times.
    for (const char* line : {"4,9", "4,-9"}) {
        SCOPED_TRACE(line);
        const std::vector<diag::Diagnostic> problems = problemsOfLine(QString::fromLatin1(line));
        ASSERT_EQ(problems.size(), 1u) << support::describe(problems);
        EXPECT_EQ(problems[0].kind, diag::Kind::PictureUndecodable);
        EXPECT_TRUE(support::names(problems[0], QStringLiteral("fibent09"))) << support::describe(problems);
        EXPECT_TRUE(snapshot(main()) == before);
        EXPECT_TRUE(regionIs(scene().view, QRect(0, 0, 600, 400), [](int x, int y) { return eventPixel(8, x, y); }));
    }
}

TEST_F(BadDataTest, NumberArgumentThatIsNotANumberDoesNothing)
{
    run(QStringLiteral("3,12"));
    run(QStringLiteral("B,3"));
    run(QStringLiteral("5,3"));
    const QImage before = snapshot(main());
    const QImage work = snapshot(scene().work);
    // Covers a missing argument, an empty one, text, a fraction and 40000, which is above the
    // 16-bit limit of 32767. -32768 fits in 16 bits, but its absolute value 32768 does not, so the
    // commands that use the sign as a flag refuse it.
    for (const char* line : {"3,x", "3,", "3", "4,1.5", "4,-32768", "5,abc", "6,", "7,40000", "6,-32768"}) {
        SCOPED_TRACE(line);
        m_pumps = 0;
        const std::string warning = runCapturingWarnings(QString::fromLatin1(line));
        EXPECT_EQ(lineCount(warning), 1) << warning;
        EXPECT_NE(warning.find("dat/f03 line 7"), std::string::npos) << warning;
        // Commands 5 to 7 normally pump once. A refused one returns before that.
        EXPECT_EQ(m_pumps, 0);
        EXPECT_TRUE(snapshot(main()) == before);
        EXPECT_TRUE(snapshot(scene().work) == work);
        // Command 4 sets this mode, so a refused "4,..." must leave it alone too.
        EXPECT_EQ(scene().Overlay_mode, 0);
    }
}

TEST_F(BadDataTest, BlanksAroundANumberAreAccepted)
{
    run(QStringLiteral("3, 12 "));
    EXPECT_TRUE(regionIs(main(), kMainArea, background(12)));
}

// Item 20, the last one that fits, is the only 120 in the list, so finding it in entry 20 shows
// that the cut falls exactly after it. The two items beyond are dropped and their surfaces stay
// empty.
TEST_F(BadDataTest, RosterOfMoreThanTwentyOneLoadsTheFirstTwentyOne)
{
    QStringList items;
    for (int i = 0; i < 23; ++i)
        items << (i == 20 ? QStringLiteral("120") : QStringLiteral("3"));
    const std::string warning = runCapturingWarnings(QStringLiteral("B,") + items.join(u','));
    EXPECT_EQ(lineCount(warning), 1) << warning;
    EXPECT_NE(warning.find("21"), std::string::npos) << warning;
    EXPECT_EQ(Module1::state.Roster_top, 20);
    EXPECT_EQ(Module1::state.Roster[20], 120);
    EXPECT_EQ(scene().chara[20]->picture().type, PictureType::Bitmap);
    EXPECT_EQ(scene().chara[21]->picture().type, PictureType::None);
    EXPECT_EQ(scene().chara[22]->picture().type, PictureType::None);
    // The search for an unknown number ends on surface 21, which no roster fills, so nothing can
    // be drawn from it.
    EXPECT_EQ(RosterIndexOf(99), 21);
}

// Three of the five items are refused: "x", the empty one and -32768. Each is stored as 0 instead
// of being skipped, because closing the gap would shift the numbers after it away from their
// pictures.
TEST_F(BadDataTest, RosterItemThatIsNotANumberKeepsItsPlaceAndShowsNothing)
{
    run(QStringLiteral("B,120,120,120"));
    const std::string warning = runCapturingWarnings(QStringLiteral("B,3,x,45,,-32768"));
    EXPECT_EQ(lineCount(warning), 3) << warning;
    EXPECT_NE(warning.find("\"x\""), std::string::npos) << warning;
    const GameState& state = Module1::state;
    EXPECT_EQ(state.Roster_top, 4);
    const int16_t expected[] = {3, 0, 45, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(state.Roster[size_t(i)], expected[i]) << i;
    // Entry 1 held fo20 from the roster before; it is emptied, not kept.
    EXPECT_EQ(scene().chara[1]->picture().type, PictureType::None);
    EXPECT_EQ(scene().chara[2]->picture().width(), 100);
    // The refused item before it did not move 45 to another entry.
    EXPECT_EQ(RosterIndexOf(45), 2);

    run(QStringLiteral("3,12"));
    run(QStringLiteral("6,45"));
    // The picture is 100 columns wide and the slot 200, so slot columns 2k and 2k + 1 both show
    // picture column k.
    const PixelRule doubled = [](int x, int y) { return narrowFigurePixel(x / 2, y); };
    EXPECT_TRUE(regionIs(main(), kMainArea, within(slot(1), masked(inSlot(1, doubled), background(12)), background(12))));
}

TEST_F(BadDataTest, RosterPictureThatIsMissingLeavesItsEntryWithoutAFigure)
{
    // Gives entry 1 a picture first, so that the test can tell an emptied surface from one that
    // was never filled.
    run(QStringLiteral("B,3,3"));
    const std::vector<diag::Diagnostic> problems = problemsOfLine(QStringLiteral("B,120,5,3"));
    ASSERT_EQ(problems.size(), 1u) << support::describe(problems);
    EXPECT_EQ(problems[0].kind, diag::Kind::FileMissing);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("ed05"))) << support::describe(problems);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("dat/f03 line 7"))) << support::describe(problems);
    // The number is stored although its picture is missing. The search below therefore finds entry
    // 1, whose surface is empty, and only the background strip is drawn.
    EXPECT_EQ(Module1::state.Roster[1], 5);
    EXPECT_EQ(scene().chara[1]->picture().type, PictureType::None);
    // One missing picture does not stop the loading of those after it.
    EXPECT_EQ(scene().chara[2]->picture().type, PictureType::Bitmap);

    run(QStringLiteral("3,12"));
    run(QStringLiteral("5,5"));
    EXPECT_TRUE(regionIs(main(), kMainArea, background(12)));
}

// An empty roster only sets the top to -1. The entries and surfaces keep what the roster before it
// left there.
TEST_F(BadDataTest, EmptyRosterLeavesTheOldPicturesAndFindsEntryZero)
{
    run(QStringLiteral("B,3,120"));
    run(QStringLiteral("B,"));
    EXPECT_EQ(Module1::state.Roster_top, -1);
    EXPECT_EQ(Module1::state.Roster[0], 3);
    run(QStringLiteral("3,12"));
    // Every search gives entry 0, whose picture the older roster loaded.
    run(QStringLiteral("7,120"));
    // The figure shown is that of number 3, although 120 was asked for.
    EXPECT_TRUE(regionIs(main(), kMainArea, within(slot(2), masked(inSlot(2, figurePixel), background(12)),
                                                   background(12))));
}

} // namespace
