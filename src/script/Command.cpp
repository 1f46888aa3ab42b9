/*
 * Turns a script line into a typed value and hands that value to a handler. parseLine finds the
 * table row by the first character, fills in the command's text, argument, place and, for number
 * commands, its number, and then lets the row's decoder make the value. A decoder that cannot use
 * its number returns a Refused holding the diagnostic, so the complaint travels the same way as a
 * good value. run then calls the handler method for the value's type. Lines without a usable
 * command stop in parseLine and get no value.
 */
#include "script/Command.h"

#include "platform/language/Language.h"
#include "script/Arguments.h"
#include "state/Int16.h"

#include <QString>

#include <array>
#include <cstdlib>

namespace script {
namespace {

// Digits with at most a sign and blanks around them: a number, if only it
// fitted 16 bits.
bool looksLikeInteger(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype i = !trimmed.isEmpty() && (trimmed.front() == u'+' || trimmed.front() == u'-') ? 1 : 0;
    // Nothing is left after the sign, or there was nothing at all: "", "  " and "+" are no
    // numbers.
    if (i == trimmed.size())
        return false;
    for (; i < trimmed.size(); ++i) {
        // Compared with the ASCII digits themselves, so full-width digits do not count.
        if (trimmed[i] < u'0' || trimmed[i] > u'9')
            return false;
    }
    return true;
}

// Asked only when command.number is empty, to say why: "40000" is all digits and so is outside 16
// bits, while "12a" is not a number.
Refusal numberRefusal(const Command& command)
{
    return looksLikeInteger(command.argument) ? Refusal::OutsideSixteenBits : Refusal::NotANumber;
}

// A scene command whose argument is no 16-bit number does nothing.
Refused notANumber(const Command& command)
{
    return {numberRefusal(command),
            {diag::Kind::ScriptNumber,
             platform::translate("script", "\"%1\": \"%2\" is not a number from -32768 to 32767; line skipped")
                 .arg(command.text.toString(), command.argument.toString()),
             command.where}};
}

// A number whose sign says something more (laid over, mirrored): -32768 has
// no size in 16 bits.
Refused noNegation(const Command& command)
{
    // Reads *command.number, so the caller must have checked that there is one.
    return {Refusal::NoNegation,
            {diag::Kind::ScriptNumber,
             platform::translate("script", "\"%1\": %2 has no positive counterpart in 16 bits; line skipped")
                 .arg(command.text.toString(), QString::number(*command.number)),
             command.where}};
}

CommandValue decodePause(const Command& command)
{
    // A pause that is not a 16-bit number waits for nothing: reading goes
    // on at once, as with a pause of 0 s, rather than the game stopping for
    // a length nobody wrote.
    if (!command.number) {
        return Refused{numberRefusal(command),
                       {diag::Kind::ScriptNumber,
                        platform::translate("script", "pause \"%1\" is not a 16-bit number; going on at once").arg(command.argument),
                        command.where}};
    }
    // The value carries the number as written together with the interval worked out from it.
    return Pause{*command.number, pauseInterval(*command.number)};
}

CommandValue decodeSoundWaiting(const Command& command)
{
    return Sound{command.argument, SoundWait::UntilEnd};
}

CommandValue decodeSound(const Command& command)
{
    return Sound{command.argument, SoundWait::None};
}

CommandValue decodeBackground(const Command& command)
{
    if (!command.number)
        return notANumber(command);
    // Two numbers stand for plain fills and carry picture number 0; another number, such as 7,
    // becomes Fill::Picture with that number.
    switch (*command.number) {
    case -1:
        return Background{Fill::Black, 0};
    case 0:
        return Background{Fill::White, 0};
    default:
        return Background{Fill::Picture, *command.number};
    }
}

CommandValue decodeEventPicture(const Command& command)
{
    if (!command.number)
        return notANumber(command);
    // Must come before the abs below: 32768 does not fit int16_t, and the cast would give a
    // negative number again.
    if (*command.number == INT16_MIN)
        return noNegation(command);
    // The sign is split off as a flag: -12 becomes picture 12 with true, 12 becomes picture 12
    // with false.
    return EventPicture{int16_t(std::abs(*command.number)), *command.number < 0};
}

CommandValue decodeFigure(const Command& command)
{
    if (!command.number)
        return notANumber(command);
    if (*command.number == INT16_MIN)
        return noNegation(command);
    // One decoder serves three rows, and the position comes from the character: "5" gives 0, "6"
    // gives 1, "7" gives 2. The three characters must therefore stay consecutive. As with event
    // pictures, the sign becomes a flag, so "6 -3" is position 1, figure 3, true.
    return Figure{command.code().unicode() - u'5', int16_t(std::abs(*command.number)), *command.number < 0};
}

CommandValue decodeMessageWaiting(const Command& command)
{
    // Differs from decodeMessage only in the flag, which is true for "8" and false for "9".
    return Message{splitParts(command.argument.toString(), command.where), true};
}

CommandValue decodeMessage(const Command& command)
{
    return Message{splitParts(command.argument.toString(), command.where), false};
}

// Takes no argument, so whatever follows the character on the line is ignored.
CommandValue decodeBlackOut(const Command&)
{
    return BlackOut{};
}

CommandValue decodeRoster(const Command& command)
{
    // Unlike the other decoders, this one passes on the whole line and not just the argument.
    return RosterList{parseRoster(command.text, command.where)};
}

CommandValue decodeFirstHero(const Command&)
{
    return HeroName{Hero::First};
}

CommandValue decodeSecondHero(const Command&)
{
    return HeroName{Hero::Second};
}

CommandValue decodeShowTitle(const Command&)
{
    return ChapterTitle{true};
}

CommandValue decodeHideTitle(const Command&)
{
    return ChapterTitle{false};
}

// The one command table of the program. Its names are marked for lupdate
// and given in the player's language by commandName.
constexpr std::array<CommandRow, 16> kCommands{{
    {u'0', Argument::Number, QT_TRANSLATE_NOOP("script", "pause"), &decodePause},
    {u'1', Argument::Text, QT_TRANSLATE_NOOP("script", "sound, waiting"), &decodeSoundWaiting},
    {u'2', Argument::Text, QT_TRANSLATE_NOOP("script", "sound"), &decodeSound},
    {u'3', Argument::Number, QT_TRANSLATE_NOOP("script", "background"), &decodeBackground},
    {u'4', Argument::Number, QT_TRANSLATE_NOOP("script", "event picture"), &decodeEventPicture},
    {u'5', Argument::Number, QT_TRANSLATE_NOOP("script", "left figure"), &decodeFigure},
    {u'6', Argument::Number, QT_TRANSLATE_NOOP("script", "centre figure"), &decodeFigure},
    {u'7', Argument::Number, QT_TRANSLATE_NOOP("script", "right figure"), &decodeFigure},
    {u'8', Argument::Text, QT_TRANSLATE_NOOP("script", "message, waiting"), &decodeMessageWaiting},
    {u'9', Argument::Text, QT_TRANSLATE_NOOP("script", "message"), &decodeMessage},
    {u'A', Argument::None, QT_TRANSLATE_NOOP("script", "black-out"), &decodeBlackOut},
    {u'B', Argument::List, QT_TRANSLATE_NOOP("script", "roster"), &decodeRoster},
    {u'C', Argument::None, QT_TRANSLATE_NOOP("script", "first hero's name"), &decodeFirstHero},
    {u'D', Argument::None, QT_TRANSLATE_NOOP("script", "chapter title"), &decodeShowTitle},
    {u'E', Argument::None, QT_TRANSLATE_NOOP("script", "hide chapter title"), &decodeHideTitle},
    {u'F', Argument::None, QT_TRANSLATE_NOOP("script", "second hero's name"), &decodeSecondHero},
}};

// Each value reaches the handler's method of its type; a value type without
// one leaves this without an overload and the program does not compile.
struct Dispatch {
    // Both are references, which is enough because a Dispatch lives only for the one visit in run.
    CommandHandler& handler;
    const Command& command;
    Flow operator()(const Refused& v) const { return handler.refused(v, command); }
    Flow operator()(const Pause& v) const { return handler.pause(v, command); }
    Flow operator()(const Sound& v) const { return handler.sound(v, command); }
    Flow operator()(const Background& v) const { return handler.background(v, command); }
    Flow operator()(const EventPicture& v) const { return handler.eventPicture(v, command); }
    Flow operator()(const Figure& v) const { return handler.figure(v, command); }
    Flow operator()(const Message& v) const { return handler.message(v, command); }
    Flow operator()(const BlackOut& v) const { return handler.blackOut(v, command); }
    Flow operator()(const RosterList& v) const { return handler.roster(v, command); }
    Flow operator()(const HeroName& v) const { return handler.heroName(v, command); }
    Flow operator()(const ChapterTitle& v) const { return handler.chapterTitle(v, command); }
};

} // namespace

std::span<const CommandRow> commandTable()
{
    // The span points at a table that lasts for the whole run, so callers may keep it and pointers
    // to its rows.
    return kCommands;
}

QString commandName(const CommandRow& row)
{
    // Translated at each call, since the table holds only the English text.
    return platform::translate("script", row.name);
}

const CommandRow* findCommand(QChar code)
{
    for (const CommandRow& row : kCommands) {
        // An exact comparison: "a" does not find the row of "A".
        if (row.code == code.unicode())
            return &row;
    }
    return nullptr;
}

ParsedLine parseLine(QStringView line, const diag::Where& where)
{
    ParsedLine parsed;
    // The result stays Empty with no row; front() below needs at least one character.
    if (line.isEmpty())
        return parsed;
    const CommandRow* row = findCommand(line.front());
    if (!row) {
        // Nothing is reported here, and the command keeps its null row.
        parsed.kind = LineKind::Unknown;
        return parsed;
    }
    // The decoders read these fields, so they are filled before decode is called. Text and
    // argument are views into the caller's line.
    parsed.command.row = row;
    parsed.command.text = line;
    parsed.command.argument = argumentOf(line);
    parsed.command.where = where;
    // A command that takes something from its line finds nothing on a line
    // of one character: the line is skipped (a pause then never waits).
    if (row->argument != Argument::None && line.size() < 2) {
        // The row is already set, so a caller can still tell which command lacked its argument.
        parsed.kind = LineKind::NoArgument;
        parsed.problems.push_back({diag::Kind::ScriptLine,
                                   platform::translate("script", "command \"%1\" (%2) has no argument; line skipped")
                                       .arg(line.front())
                                       .arg(commandName(*row)),
                                   where});
        return parsed;
    }
    // A line of two characters also gets here, with an empty argument, and its decoder has to deal
    // with that. The kind is Command even if the decoder refuses: the refusal is then in the
    // value, not in problems.
    parsed.kind = LineKind::Command;
    // Other commands leave number empty, so their decoders must not read it.
    if (row->argument == Argument::Number)
        parsed.command.number = parseInt16(parsed.command.argument);
    parsed.command.value = row->decode(parsed.command);
    return parsed;
}

Flow run(CommandHandler& handler, const Command& command)
{
    // Meant for a line of kind Command, since only there has a decoder set the value. The
    // handler's Flow is returned unchanged.
    return std::visit(Dispatch{handler, command}, command.value);
}

} // namespace script
