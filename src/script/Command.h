#pragma once
// The script language's commands: one row per command character, saying what
// the command takes from its line and how that is decoded into a typed value
// (CommandValues.h). The game window executes the values and the story
// checker judges them, each through a handler with one method per value
// type: a new command is a table row, a value type, its execution and its
// check, and a handler that lacks one does not compile.

#include "diagnostics/Diagnostic.h"
#include "script/CommandValues.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace script {

// What a command takes from its line.
enum class Argument {
    None,   // nothing: a line of the one character works
    Text,   // the argument from the third character, as it stands
    Number, // the argument as a 16-bit number
    List,   // the argument as a list of items separated by ","
};

// What the run of lines does after a command: the game window reads on, or
// stops and waits for the player, a timer or its own close.
enum class Flow : int16_t { GoOn = 0, Wait = 1 };

struct Command;

struct CommandRow {
    char16_t code;
    Argument argument;
    const char* name; // for reports, in English: "pause", "left figure"
    CommandValue (*decode)(const Command& command);
};

// The row's name as reports give it, in the player's language.
QString commandName(const CommandRow& row);

// Every command, in the order of their characters.
std::span<const CommandRow> commandTable();
// The row of a command character; null for a character that is no command
// (commands are 0-9 and upper-case A-F).
const CommandRow* findCommand(QChar code);

// A script line that holds a command, and what it means.
struct Command {
    const CommandRow* row = nullptr;
    QStringView text;     // the whole line
    QStringView argument; // from the third character; empty when shorter
    // For Argument::Number: the argument as a 16-bit number, no value when
    // it is none.
    std::optional<int16_t> number;
    diag::Where where;
    CommandValue value; // decoded by the row

    QChar code() const { return text.front(); }
};

// Everything a script line can mean, one method per value type. `command`
// is the line it came from (its text, its place).
class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    virtual Flow refused(const Refused& value, const Command& command) = 0;
    virtual Flow pause(const Pause& value, const Command& command) = 0;
    virtual Flow sound(const Sound& value, const Command& command) = 0;
    virtual Flow background(const Background& value, const Command& command) = 0;
    virtual Flow eventPicture(const EventPicture& value, const Command& command) = 0;
    virtual Flow figure(const Figure& value, const Command& command) = 0;
    virtual Flow message(const Message& value, const Command& command) = 0;
    virtual Flow blackOut(const BlackOut& value, const Command& command) = 0;
    virtual Flow roster(const RosterList& value, const Command& command) = 0;
    virtual Flow heroName(const HeroName& value, const Command& command) = 0;
    virtual Flow chapterTitle(const ChapterTitle& value, const Command& command) = 0;

protected:
    CommandHandler() = default;
    CommandHandler(const CommandHandler&) = default;
    CommandHandler& operator=(const CommandHandler&) = default;
};

// What a line is, as the game reads it.
enum class LineKind {
    Empty,      // nothing on it
    Unknown,    // its first character is no command: the line does nothing
    NoArgument, // a command that takes an argument, alone on its line: skipped
    Command,    // a command to run
};

struct ParsedLine {
    LineKind kind = LineKind::Empty;
    Command command;                      // row set for NoArgument and Command
    std::vector<diag::Diagnostic> problems; // what the game reports about it
};

// `line` must outlive the result, which points into it.
ParsedLine parseLine(QStringView line, const diag::Where& where = {});

// Runs the command's value on `handler`.
Flow run(CommandHandler& handler, const Command& command);

} // namespace script
