// The script language alone: any bytes, as a chapter script, read line by
// line into typed commands, with no window, no timer and no file written
// per input. (The checker's judgement of the same lines is the story_check
// target's.)
//
// Checked for every line:
//  - its kind says what its first character is: no command, a command alone
//    on its line, or a command with its row;
//  - the value is the one its command character stands for, and holds what
//    that value promises: a slot of its own for each figure command, no
//    negative picture or character (the sign became "laid over" or
//    "mirrored"), a pause of 0 to 32 seconds, a sound named by the whole
//    argument, at most the roster's 21 items;
//  - a refusal is only ever of a number argument, and it says why.
#include "FuzzSupport.h"
#include "ScriptLines.h"

#include "script/Command.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace {

using script::Command;
using script::LineKind;
using script::ParsedLine;

QString describe(int number, const QString& line)
{
    return QStringLiteral("line %1: \"%2\"").arg(number).arg(line);
}

// Which alternative of CommandValue each command character decodes into,
// when its argument is not refused.
std::size_t expectedAlternative(QChar code)
{
    switch (code.unicode()) {
    case u'0': return 1; // Pause
    case u'1':
    case u'2': return 2; // Sound
    case u'3': return 3; // Background
    case u'4': return 4; // EventPicture
    case u'5':
    case u'6':
    case u'7': return 5; // Figure
    case u'8':
    case u'9': return 6; // Message
    case u'A': return 7; // BlackOut
    case u'B': return 8; // RosterList
    case u'C':
    case u'F': return 9; // HeroName
    default: return 10;  // ChapterTitle: D, E
    }
}

void checkValue(const Command& command, const QString& where)
{
    const QChar code = command.code();
    const script::CommandValue& value = command.value;
    if (const auto* refused = std::get_if<script::Refused>(&value)) {
        FUZZ_CHECK(command.row->argument == script::Argument::Number, where + QStringLiteral(" refused"));
        FUZZ_CHECK(!refused->problem.what.isEmpty(), where + QStringLiteral(" refused without a word"));
        return;
    }
    FUZZ_CHECK(value.index() == expectedAlternative(code),
               where + QStringLiteral(" decoded into alternative %1").arg(value.index()));
    if (command.row->argument == script::Argument::Number && code != u'0')
        FUZZ_CHECK(command.number.has_value(), where + QStringLiteral(" used a number it does not have"));

    if (const auto* pause = std::get_if<script::Pause>(&value)) {
        FUZZ_CHECK(command.number && pause->seconds == *command.number, where);
        FUZZ_CHECK(pause->interval.ms >= 0 && pause->interval.ms <= script::kLongestSeconds * 1000,
                   where + QStringLiteral(" pauses %1 ms").arg(pause->interval.ms));
        // A number the pause does not use as it stands is said so.
        const bool asItStands = pause->seconds >= 1 && pause->seconds <= script::kLongestSeconds;
        FUZZ_CHECK(asItStands == pause->interval.adjustment.isEmpty(), where);
        if (asItStands)
            FUZZ_CHECK(pause->interval.ms == pause->seconds * 1000, where);
    } else if (const auto* sound = std::get_if<script::Sound>(&value)) {
        FUZZ_CHECK(sound->file == command.argument, where + QStringLiteral(" names another file"));
        FUZZ_CHECK((sound->wait == script::SoundWait::UntilEnd) == (code == u'1'), where);
    } else if (const auto* background = std::get_if<script::Background>(&value)) {
        const int16_t n = *command.number;
        const script::Fill fill = n == -1 ? script::Fill::Black : n == 0 ? script::Fill::White : script::Fill::Picture;
        FUZZ_CHECK(background->fill == fill, where);
        if (fill == script::Fill::Picture)
            FUZZ_CHECK(background->picture == n, where);
    } else if (const auto* picture = std::get_if<script::EventPicture>(&value)) {
        FUZZ_CHECK(picture->picture >= 0, where);
        FUZZ_CHECK(picture->overlay == (*command.number < 0), where);
        FUZZ_CHECK(picture->picture == (picture->overlay ? -*command.number : *command.number), where);
    } else if (const auto* figure = std::get_if<script::Figure>(&value)) {
        FUZZ_CHECK(figure->slot == code.unicode() - u'5', where + QStringLiteral(" in slot %1").arg(figure->slot));
        FUZZ_CHECK(figure->character >= 0, where);
        FUZZ_CHECK(figure->mirrored == (*command.number < 0), where);
        FUZZ_CHECK(!figure->mirrored || figure->character > 0, where + QStringLiteral(" mirrors no one"));
    } else if (const auto* message = std::get_if<script::Message>(&value)) {
        FUZZ_CHECK(message->waits == (code == u'8'), where);
    } else if (const auto* roster = std::get_if<script::RosterList>(&value)) {
        FUZZ_CHECK(roster->line.items.size() <= std::size_t(script::kRosterSize), where);
        FUZZ_CHECK(roster->line.listed >= qsizetype(roster->line.items.size()), where);
        FUZZ_CHECK(roster->line.cut.has_value() == (roster->line.listed > script::kRosterSize), where);
        for (const script::RosterItem& item : roster->line.items) {
            FUZZ_CHECK(item.character.has_value() != item.problem.has_value(), where);
            FUZZ_CHECK(!item.character || *item.character >= 0, where);
        }
    } else if (const auto* hero = std::get_if<script::HeroName>(&value)) {
        FUZZ_CHECK((hero->hero == script::Hero::First) == (code == u'C'), where);
    } else if (const auto* title = std::get_if<script::ChapterTitle>(&value)) {
        FUZZ_CHECK(title->shown == (code == u'D'), where);
    }
}

void checkParse(int number, const QString& line, const ParsedLine& parsed)
{
    const QString where = describe(number, line);

    if (line.isEmpty()) {
        FUZZ_CHECK(parsed.kind == LineKind::Empty, where);
        return;
    }
    const script::CommandRow* row = script::findCommand(line.front());
    if (!row) {
        FUZZ_CHECK(parsed.kind == LineKind::Unknown, where + QStringLiteral(" ran though it names no command"));
        return;
    }
    FUZZ_CHECK(parsed.kind == LineKind::Command || parsed.kind == LineKind::NoArgument,
               where + QStringLiteral(" was not read as its command"));
    FUZZ_CHECK(parsed.command.row == row, where + QStringLiteral(" read by another row"));
    if (parsed.kind == LineKind::NoArgument) {
        FUZZ_CHECK(row->argument != script::Argument::None, where + QStringLiteral(" needs no argument"));
        return;
    }
    FUZZ_CHECK(parsed.command.text == QStringView(line), where);
    checkValue(parsed.command, where);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A line's meaning depends on nothing around it, so a few dozen lines
    // an input find what a whole chapter would, at many times the pace
    // (about 15,000 inputs a second against 4,000 for chapters of 4 KB).
    fuzz::useDefaultFlags(argc, argv, {"-max_len=512", "-rss_limit_mb=3072"});
    fuzz::initializeDecoding();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QString> lines = fuzz::scriptLines(fuzz::bytesOf(data, size));
    int number = 0;
    for (const QString& line : lines) {
        ++number;
        checkParse(number, line, script::parseLine(line));
    }
    return 0;
}
