/*
 * Looks up a script line's first character in a fixed table and runs the handler method its row
 * points to. parseLine only classifies the line and collects problems, leaving it to the caller to
 * report them. run then calls the row's method on the handler it is given, so one parsed command
 * can serve different handlers.
 */
#include "script/Command.h"

#include "script/Arguments.h"
#include "state/Int16.h"

#include <QString>

#include <array>

namespace script {
namespace {

using H = CommandHandler;

// The one command table of the program.
constexpr std::array<CommandRow, 16> kCommands{{
    {u'0', Argument::Number, "pause", &H::pause},
    {u'1', Argument::Text, "sound, waiting", &H::soundWaiting},
    {u'2', Argument::Text, "sound", &H::sound},
    {u'3', Argument::Number, "background", &H::background},
    {u'4', Argument::Number, "event picture", &H::eventPicture},
    {u'5', Argument::Number, "left figure", &H::figure},
    {u'6', Argument::Number, "centre figure", &H::figure},
    {u'7', Argument::Number, "right figure", &H::figure},
    {u'8', Argument::Text, "message, waiting", &H::messageWaiting},
    {u'9', Argument::Text, "message", &H::message},
    {u'A', Argument::None, "black-out", &H::blackOut},
    {u'B', Argument::List, "roster", &H::roster},
    {u'C', Argument::None, "first hero's name", &H::firstHeroName},
    {u'D', Argument::None, "chapter title", &H::showTitle},
    {u'E', Argument::None, "hide chapter title", &H::hideTitle},
    {u'F', Argument::None, "second hero's name", &H::secondHeroName},
}};

} // namespace

std::span<const CommandRow> commandTable()
{
    // The span views a constant array that lives as long as the program, so callers may keep it.
    return kCommands;
}

const CommandRow* findCommand(QChar code)
{
    for (const CommandRow& row : kCommands) {
        // The match is exact: "a" does not find the row of "A".
        if (row.code == code.unicode())
            return &row;
    }
    return nullptr;
}

ParsedLine parseLine(QStringView line, const diag::Where& where)
{
    ParsedLine parsed;
    if (line.isEmpty())
        return parsed;
    const CommandRow* row = findCommand(line.front());
    if (!row) {
        // The row stays null here, so such a line must not reach run.
        parsed.kind = LineKind::Unknown;
        return parsed;
    }
    // Filled in before the argument check, so a NoArgument result still tells which command it
    // was.
    parsed.command = {row, line, argumentOf(line), std::nullopt, where};
    // A command that takes something from its line finds nothing on a line
    // of one character: the line is skipped (a pause then never waits).
    if (row->argument != Argument::None && line.size() < 2) {
        // Only the length counts: "8," has two characters and passes, reaching its handler with an
        // empty argument.
        parsed.kind = LineKind::NoArgument;
        parsed.problems.push_back({diag::Kind::ScriptLine,
                                   QStringLiteral("command \"%1\" (%2) has no argument; line skipped")
                                       .arg(line.front())
                                       .arg(QString::fromLatin1(row->name)),
                                   where});
        return parsed;
    }
    parsed.kind = LineKind::Command;
    // Text that is no number leaves `number` empty, yet the line stays a Command and no problem is
    // added; the handler has to test for the value.
    if (row->argument == Argument::Number)
        parsed.command.number = parseInt16(parsed.command.argument);
    return parsed;
}

Flow run(CommandHandler& handler, const Command& command)
{
    // `row` must be set. The call through the member pointer is virtual, so the handler's own
    // override runs.
    return (handler.*command.row->run)(command);
}

} // namespace script
