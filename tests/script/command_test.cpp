// The command table and the reading of a line into a command.

#include "script/Command.h"

#include <QString>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using script::Flow;
using script::LineKind;

// Notes which handler each command reaches.
class Recorder final : public script::CommandHandler {
public:
    // Handler names in call order, so a second or wrong call shows up as well as a missing one.
    std::vector<std::string> calls;

private:
    // Every override ends here and answers GoOn, so what is recorded depends only on which handler
    // the table row calls.
    Flow note(const char* name)
    {
        calls.emplace_back(name);
        return Flow::GoOn;
    }
    Flow pause(const script::Command&) override { return note("pause"); }
    Flow soundWaiting(const script::Command&) override { return note("soundWaiting"); }
    Flow sound(const script::Command&) override { return note("sound"); }
    Flow background(const script::Command&) override { return note("background"); }
    Flow eventPicture(const script::Command&) override { return note("eventPicture"); }
    Flow figure(const script::Command&) override { return note("figure"); }
    Flow messageWaiting(const script::Command&) override { return note("messageWaiting"); }
    Flow message(const script::Command&) override { return note("message"); }
    Flow blackOut(const script::Command&) override { return note("blackOut"); }
    Flow roster(const script::Command&) override { return note("roster"); }
    Flow firstHeroName(const script::Command&) override { return note("firstHeroName"); }
    Flow showTitle(const script::Command&) override { return note("showTitle"); }
    Flow hideTitle(const script::Command&) override { return note("hideTitle"); }
    Flow secondHeroName(const script::Command&) override { return note("secondHeroName"); }
};

// Follows each code along the whole path, from a text line through parseLine and the table row to
// the handler. Codes 5, 6 and 7 share the figure handler, so the handler name alone does not tell
// their rows apart; the row comparison does.
TEST(CommandTable, EveryCharacterHasOneRowThatReachesItsHandler)
{
    const struct {
        char16_t code;
        const char* handler;
    } kExpected[] = {
        {u'0', "pause"},          {u'1', "soundWaiting"}, {u'2', "sound"},   {u'3', "background"},
        {u'4', "eventPicture"},   {u'5', "figure"},       {u'6', "figure"},  {u'7', "figure"},
        {u'8', "messageWaiting"}, {u'9', "message"},      {u'A', "blackOut"}, {u'B', "roster"},
        {u'C', "firstHeroName"},  {u'D', "showTitle"},    {u'E', "hideTitle"}, {u'F', "secondHeroName"},
    };
    // Equal sizes, with every expected code found and no code used twice (the next test), leave no
    // room for an extra row.
    ASSERT_EQ(script::commandTable().size(), std::size(kExpected));
    for (const auto& expected : kExpected) {
        // The argument is needed: "0" alone parses as NoArgument and would stop at the kind check,
        // while "0,1" is a Command.
        const QString line = QString(QChar(expected.code)) + QStringLiteral(",1");
        const script::ParsedLine parsed = script::parseLine(line);
        ASSERT_EQ(parsed.kind, LineKind::Command) << char(expected.code);
        EXPECT_EQ(parsed.command.row, script::findCommand(QChar(expected.code)));
        Recorder recorder;
        script::run(recorder, parsed.command);
        EXPECT_EQ(recorder.calls, std::vector<std::string>{expected.handler}) << char(expected.code);
    }
}

TEST(CommandTable, CodesAreUniqueAndNothingElseIsACommand)
{
    std::set<char16_t> codes;
    for (const script::CommandRow& row : script::commandTable()) {
        // insert reports false in second when the code is already in the set, which is how a
        // duplicate row shows.
        EXPECT_TRUE(codes.insert(row.code).second) << char(row.code);
        EXPECT_NE(row.run, nullptr);
    }
    // Lookup is exact: lower-case letters, the letter after F, blanks, a byte order mark and a
    // full-width zero all find no row. A failure prints the code as a number, since several of
    // these have no visible shape.
    for (const char16_t other : {u'a', u'f', u'G', u' ', u'\t', u'\uFEFF', u'０'})
        EXPECT_EQ(script::findCommand(QChar(other)), nullptr) << int(other);
}

// argument and number are compared only for lines of kind Command; in other rows they are fillers.
// problems is compared for every kind.
struct LineCase {
    const char* line;
    LineKind kind;
    const char* argument;
    std::optional<int16_t> number;
    int problems;
};

// GoogleTest finds this by argument-dependent lookup and prints the script line instead of the raw
// bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class ParseLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseLineTable, KindArgumentAndNumber)
{
    const LineCase& c = GetParam();
    const QString line = QString::fromUtf8(c.line);
    const diag::Where where{QStringLiteral("dat/f01"), 4};
    const script::ParsedLine parsed = script::parseLine(line, where);
    EXPECT_EQ(parsed.kind, c.kind);
    EXPECT_EQ(int(parsed.problems.size()), c.problems);
    for (const diag::Diagnostic& problem : parsed.problems) {
        EXPECT_EQ(problem.kind, diag::Kind::ScriptLine);
        EXPECT_EQ(problem.where.line, 4);
    }
    if (c.kind != LineKind::Command)
        return;
    EXPECT_EQ(parsed.command.argument.toString(), QString::fromUtf8(c.argument));
    EXPECT_EQ(parsed.command.number, c.number);
}

// The argument starts at the third character, so "0," has an empty one while "0" has none and is
// reported. The number is read from the argument with blanks around it ignored: " -1 " gives -1
// though the text keeps its blanks. An argument that is no int16 leaves number empty without a
// problem: 32768 is one above the largest value, 32767.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLineTable,
    ::testing::Values(LineCase{"", LineKind::Empty, "", std::nullopt, 0},
                      LineCase{"x,1", LineKind::Unknown, "", std::nullopt, 0},
                      LineCase{"a", LineKind::Unknown, "", std::nullopt, 0},
                      // A command that takes an argument, alone: skipped, said once.
                      LineCase{"0", LineKind::NoArgument, "", std::nullopt, 1},
                      LineCase{"B", LineKind::NoArgument, "", std::nullopt, 1},
                      LineCase{"A", LineKind::Command, "", std::nullopt, 0},
                      // Two characters: the command is run with an empty argument.
                      LineCase{"0,", LineKind::Command, "", std::nullopt, 0},
                      LineCase{"0,5", LineKind::Command, "5", int16_t(5), 0},
                      LineCase{"3, -1 ", LineKind::Command, " -1 ", int16_t(-1), 0},
                      LineCase{"0,x", LineKind::Command, "x", std::nullopt, 0},
                      LineCase{"5,32768", LineKind::Command, "32768", std::nullopt, 0},
                      // Text is taken as it stands, blanks and commas kept.
                      LineCase{"1, bell.wav", LineKind::Command, " bell.wav", std::nullopt, 0},
                      LineCase{"9,1,名前,一行目", LineKind::Command, "1,名前,一行目", std::nullopt, 0},
                      // The second character is never read.
                      LineCase{"3;12", LineKind::Command, "12", int16_t(12), 0}));

} // namespace
