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

// Describes each value it is given in a few words: which handler the line
// reached and what it was decoded into.
class Recorder final : public script::CommandHandler {
public:
    // One entry per handler call, in order, so a test can see both what was called and how often.
    std::vector<std::string> calls;

private:
    // The handlers that describe a value end here. GoOn is returned each time, so the recorder
    // doesn't ask for a stop.
    Flow note(std::string text)
    {
        calls.push_back(std::move(text));
        return Flow::GoOn;
    }
    static std::string number(int n) { return std::to_string(n); }

    // Reached in place of the command's own handler when its number can't be used. The kind of the
    // problem is checked here too, so each refused line in the tables below also proves that it is
    // reported as ScriptNumber.
    Flow refused(const script::Refused& v, const script::Command&) override
    {
        const char* why = v.reason == script::Refusal::NotANumber         ? "not a number"
                          : v.reason == script::Refusal::OutsideSixteenBits ? "outside 16 bits"
                                                                             : "no negation";
        EXPECT_EQ(v.problem.kind, diag::Kind::ScriptNumber);
        return note(std::string("refused: ") + why);
    }
    // Shows the seconds as written beside the interval in use, so a correction is visible: "0,33"
    // gives "pause 33 s: 32000 ms, adjusted".
    Flow pause(const script::Pause& v, const script::Command&) override
    {
        return note("pause " + number(v.seconds) + " s: " + number(v.interval.ms) + " ms"
                    + (v.interval.adjustment.isEmpty() ? "" : ", adjusted"));
    }
    // The quotes make blanks visible: "1, a.wav" keeps the blank before the name, and "2," gives
    // an empty one.
    Flow sound(const script::Sound& v, const script::Command&) override
    {
        return note("sound '" + v.file.toString().toStdString() + "'"
                    + (v.wait == script::SoundWait::UntilEnd ? " waiting" : ""));
    }
    Flow background(const script::Background& v, const script::Command&) override
    {
        // Black and white return at once; a picture leaves the switch and is described by its
        // number. Only -1 and 0 are colours in the cases below, so "3,-2" comes out as picture -2.
        switch (v.fill) {
        case script::Fill::Black:
            return note("background black");
        case script::Fill::White:
            return note("background white");
        case script::Fill::Picture:
            break;
        }
        return note("background " + number(v.picture));
    }
    // The sign of the argument arrives as a flag and the number without it: "4,-7" is picture 7
    // laid over, while "4,-0" is plain picture 0.
    Flow eventPicture(const script::EventPicture& v, const script::Command&) override
    {
        return note("event picture " + number(v.picture) + (v.overlay ? " laid over" : ""));
    }
    // The slot comes from the command character, 5, 6 or 7 for slots 0, 1 and 2, and a minus sign
    // means mirrored: "6,-45" is character 45 mirrored in slot 1.
    Flow figure(const script::Figure& v, const script::Command&) override
    {
        return note("figure in slot " + number(v.slot) + ": " + number(v.character) + (v.mirrored ? " mirrored" : ""));
    }
    // Name and lines are added only when the message has text, with '|' between the lines so that
    // an empty last one shows: "9,0,,text," gives "text|". A bad position is counted as a problem
    // and the message still arrives, as "9,x,A,b" does at position 0.
    Flow message(const script::Message& v, const script::Command&) override
    {
        std::string text = std::string(v.waits ? "message, waiting" : "message") + " at " + number(v.parts.position);
        if (v.parts.hasText)
            text += " by '" + v.parts.name.toStdString() + "': " + v.parts.lines.join(u'|').toStdString();
        if (!v.parts.problems.empty())
            text += " (" + number(int(v.parts.problems.size())) + " problem)";
        return note(text);
    }
    Flow blackOut(const script::BlackOut&, const script::Command&) override { return note("black-out"); }
    // An item without a character becomes a dash and keeps its place. "B,3,-45,x," gives "3 45 -
    // -": the sign is dropped, x is no number and the last comma opens an empty item.
    Flow roster(const script::RosterList& v, const script::Command&) override
    {
        std::string text = "roster";
        for (const script::RosterItem& item : v.line.items)
            text += item.character ? " " + number(*item.character) : std::string(" -");
        return note(text);
    }
    Flow heroName(const script::HeroName& v, const script::Command&) override
    {
        return note(v.hero == script::Hero::First ? "first hero's name" : "second hero's name");
    }
    Flow chapterTitle(const script::ChapterTitle& v, const script::Command&) override
    {
        return note(v.shown ? "title shown" : "title hidden");
    }
};

// Parses one line, runs it against a fresh recorder and returns what was called. EXPECT_EQ doesn't
// end the function, so the kind is tested again before running; a line that is no command gives an
// empty list.
std::vector<std::string> runLine(const QString& line)
{
    const script::ParsedLine parsed = script::parseLine(line);
    EXPECT_EQ(parsed.kind, LineKind::Command) << line.toStdString();
    Recorder recorder;
    if (parsed.kind == LineKind::Command)
        script::run(recorder, parsed.command);
    return recorder.calls;
}

TEST(CommandTable, EveryCharacterHasOneRowThatReachesItsHandler)
{
    // The same argument, 1, is given to each command, so the differences come from the row alone.
    // For 8 and 9 it is a position with no text after it, which counts as one problem.
    const struct {
        char16_t code;
        const char* call;
    } kExpected[] = {
        {u'0', "pause 1 s: 1000 ms"},
        {u'1', "sound '1' waiting"},
        {u'2', "sound '1'"},
        {u'3', "background 1"},
        {u'4', "event picture 1"},
        {u'5', "figure in slot 0: 1"},
        {u'6', "figure in slot 1: 1"},
        {u'7', "figure in slot 2: 1"},
        {u'8', "message, waiting at 1 (1 problem)"},
        {u'9', "message at 1 (1 problem)"},
        {u'A', "black-out"},
        {u'B', "roster 1"},
        {u'C', "first hero's name"},
        {u'D', "title shown"},
        {u'E', "title hidden"},
        {u'F', "second hero's name"},
    };
    // Equal sizes, together with finding each expected code below, mean that a row added to the
    // table fails here until it is listed.
    ASSERT_EQ(script::commandTable().size(), std::size(kExpected));
    for (const auto& expected : kExpected) {
        const QString line = QString(QChar(expected.code)) + QStringLiteral(",1");
        // Pointers are compared: parsing must hand back the very row that the lookup finds, not
        // one that looks like it.
        EXPECT_EQ(script::parseLine(line).command.row, script::findCommand(QChar(expected.code)));
        // Comparing with a list of one entry also fails when a line reaches no handler or more
        // than one.
        EXPECT_EQ(runLine(line), std::vector<std::string>{expected.call}) << char(expected.code);
    }
}

// What each line means is decided here once; the game and the checker take
// these values as they are.
TEST(CommandValues, LinesDecodeIntoWhatTheyMean)
{
    // The edges of the 16-bit range matter most here. 32767 is accepted, but -32768 is refused for
    // pictures and figures, because dropping its sign would need 32768, one more than fits. 99999
    // doesn't fit at all and is refused for another reason than "x" or an empty argument. A pause
    // of 0 stays at 0 ms but is marked as adjusted.
    const struct {
        const char* line;
        const char* call;
    } kCases[] = {
        {"0,5", "pause 5 s: 5000 ms"},
        {"0,32", "pause 32 s: 32000 ms"},
        {"0,33", "pause 33 s: 32000 ms, adjusted"},
        {"0,0", "pause 0 s: 0 ms, adjusted"},
        {"0,x", "refused: not a number"},
        {"0,", "refused: not a number"},
        {"0,99999", "refused: outside 16 bits"},
        {"1, a.wav", "sound ' a.wav' waiting"},
        {"2,", "sound ''"},
        {"3,-1", "background black"},
        {"3,0", "background white"},
        {"3,-2", "background -2"},
        {"3,1.5", "refused: not a number"},
        {"4,0", "event picture 0"},
        {"4,-0", "event picture 0"},
        {"4,7", "event picture 7"},
        {"4,-7", "event picture 7 laid over"},
        {"4,-32768", "refused: no negation"},
        {"4,32767", "event picture 32767"},
        {"6,-45", "figure in slot 1: 45 mirrored"},
        {"7,0", "figure in slot 2: 0"},
        {"5,-32768", "refused: no negation"},
        {"5,+3", "figure in slot 0: 3"},
        {"8,1,＠,「ただいま」,二行目", "message, waiting at 1 by '＠': 「ただいま」|二行目"},
        {"9,0,,text,", "message at 0 by '': text|"},
        {"9,x,A,b", "message at 0 by 'A': b (1 problem)"},
        {"9,2", "message at 2 (1 problem)"},
        {"B,3,-45,x,", "roster 3 45 - -"},
        {"B,", "roster"},
        {"Ax", "black-out"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(runLine(QString::fromUtf8(c.line)), std::vector<std::string>{c.call}) << c.line;
}

TEST(CommandTable, CodesAreUniqueAndNothingElseIsACommand)
{
    std::set<char16_t> codes;
    for (const script::CommandRow& row : script::commandTable()) {
        // insert() reports false in second when the code is already in the set, which is how a
        // duplicate row shows.
        EXPECT_TRUE(codes.insert(row.code).second) << char(row.code);
        EXPECT_NE(row.decode, nullptr);
    }
    // Codes are matched exactly: small letters, the letter after F, blanks, a byte-order mark and
    // the full-width zero are not commands.
    for (const char16_t other : {u'a', u'f', u'G', u' ', u'\t', u'\uFEFF', u'０'})
        EXPECT_EQ(script::findCommand(QChar(other)), nullptr) << int(other);
}

struct LineCase {
    const char* line;
    LineKind kind;
    const char* argument;
    // Empty when the argument isn't a whole number that fits 16 bits; this alone doesn't make the
    // line a problem.
    std::optional<int16_t> number;
    int problems;
};

// GoogleTest finds this by argument-dependent lookup and prints the script line for a failing
// case, where it would otherwise dump the bytes of the struct.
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
    // For the other kinds the argument and number of the case are only placeholders and aren't
    // compared.
    if (c.kind != LineKind::Command)
        return;
    EXPECT_EQ(parsed.command.argument.toString(), QString::fromUtf8(c.argument));
    EXPECT_EQ(parsed.command.number, c.number);
}

// Parsing and decoding report different things. "5,32768" is one above the largest 16-bit value,
// yet it parses as a command without a problem and merely lacks a number; the refusal comes when
// such a line is run. In "3, -1 " the blanks stay in the argument but don't keep the number from
// being read.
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
