// The naming rules and the roster as a "B" line loads it.

#include "script/Names.h"
#include "script/Roster.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// path() starts with a backslash and uses backslashes; shown() is the same name with forward
// slashes and no leading one. Background numbers are padded to two digits but not cut: 3 gives
// back03, 123 gives back123, and -5 gives back-05 with the sign outside the padding. A figure
// number is not written whole: 45 gives oa05. A sound name keeps its blanks.
TEST(Names, EachKindOfFileInItsFolder)
{
    const struct {
        script::DataName name;
        const char* path;
        const char* shown;
    } kCases[] = {
        {script::chapterName(2), "\\dat\\f02", "dat/f02"},
        {script::backgroundName(3), "\\img\\back03", "img/back03"},
        {script::backgroundName(123), "\\img\\back123", "img/back123"},
        {script::backgroundName(-5), "\\img\\back-05", "img/back-05"},
        {script::eventPictureName(12), "\\img\\fibent12", "img/fibent12"},
        {script::figureName(45), "\\img\\oa05", "img/oa05"},
        {script::figureName(7), "\\img\\ed07", "img/ed07"},
        {script::soundName(u" a b.wav"), "\\snd\\ a b.wav", "snd/ a b.wav"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.name.path(), QString::fromLatin1(c.path));
        EXPECT_EQ(c.name.shown(), QString::fromLatin1(c.shown));
    }
}

// listed counts what the line names, characters holds what is kept; they differ when the roster is
// cut. An empty optional marks an item that keeps its place though it is no character number.
struct RosterCase {
    const char* line;
    qsizetype listed;
    std::vector<std::optional<int16_t>> characters;
    bool cut;
};

void PrintTo(const RosterCase& c, std::ostream* os)
{
    *os << c.line;
}

class ParseRosterTable : public ::testing::TestWithParam<RosterCase> {};

TEST_P(ParseRosterTable, ItemsAndProblems)
{
    const RosterCase& c = GetParam();
    const QString line = QString::fromLatin1(c.line);
    const script::RosterLine roster = script::parseRoster(line, {QStringLiteral("dat/f02"), 9});
    EXPECT_EQ(roster.listed, c.listed);
    ASSERT_EQ(roster.items.size(), c.characters.size());
    for (size_t i = 0; i < roster.items.size(); ++i) {
        EXPECT_EQ(roster.items[i].character, c.characters[i]) << i;
        // An item that is no character number is said, with its line.
        EXPECT_EQ(roster.items[i].problem.has_value(), !c.characters[i].has_value()) << i;
        if (roster.items[i].problem) {
            EXPECT_EQ(roster.items[i].problem->kind, diag::Kind::ScriptNumber);
            EXPECT_EQ(roster.items[i].problem->where.line, 9);
        }
    }
    EXPECT_EQ(roster.cut.has_value(), c.cut);
    if (roster.cut) {
        EXPECT_EQ(roster.cut->kind, diag::Kind::ScriptRoster);
    }
}

// Lists 23 numbers, two more than the 21 the parser is expected to keep.
std::string longRoster()
{
    std::string line = "B";
    for (int i = 1; i <= 23; ++i)
        line += "," + std::to_string(i);
    return line;
}
// The case holds only a char pointer into this string, so it has to outlive the tests; a temporary
// would leave the pointer dangling.
const std::string kLongRoster = longRoster();

std::vector<std::optional<int16_t>> oneTo(int last)
{
    std::vector<std::optional<int16_t>> numbers;
    for (int i = 1; i <= last; ++i)
        numbers.push_back(int16_t(i));
    return numbers;
}

// The sign is dropped, so -7 becomes 7; -32768 has no int16 counterpart, as 32768 exceeds 32767,
// and is no character number. An empty place between commas is an item with a problem, but "B,"
// lists nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseRosterTable,
    ::testing::Values(RosterCase{"B,3,45,120", 3, {3, 45, 120}, false},
                      // Mirrored numbers name the same character.
                      RosterCase{"B,-7, 8 ", 2, {7, 8}, false},
                      RosterCase{"B,x,5", 2, {std::nullopt, 5}, false},
                      RosterCase{"B,-32768,1", 2, {std::nullopt, 1}, false},
                      RosterCase{"B,1,,2", 3, {1, std::nullopt, 2}, false},
                      // Nothing listed: an empty roster.
                      RosterCase{"B,", 0, {}, false}, RosterCase{kLongRoster.c_str(), 23, oneTo(21), true}));

// The search covers indexes 0 to top inclusive and the first match wins, so 45 gives 1 although
// index 2 holds it too. Without a match the result is top + 1: a top of 2 gives 3, and -1 searches
// nothing and gives 0.
TEST(RosterIndexOf, FirstEntryUpToTheTopElseTheOneAfter)
{
    script::RosterEntries roster{};
    roster[0] = 3;
    roster[1] = 45;
    roster[2] = 45;
    roster[3] = 9;
    EXPECT_EQ(script::RosterIndexOf(roster, 2, 45), 1);
    EXPECT_EQ(script::RosterIndexOf(roster, 2, 9), 3); // beyond the top
    EXPECT_EQ(script::RosterIndexOf(roster, -1, 3), 0);
    // A top beyond the array is held inside it.
    EXPECT_EQ(script::RosterIndexOf(roster, 500, 77), script::kRosterSize);
}

} // namespace
