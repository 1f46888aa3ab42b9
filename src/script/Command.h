#pragma once
// The script language's commands: one row per command character, saying what
// the command takes from its line and which handler runs it. The game window
// executes lines through these rows and the story checker judges them
// through the same rows, so the two cannot read a line differently; a new
// command is a new row here and a new handler both of them must write.

#include "diagnostics/Diagnostic.h"

#include <QChar>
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

// Everything a script line can ask for. The game window runs each; the
// checker judges each.
class CommandHandler {
public:
    virtual ~CommandHandler() = default;
    virtual Flow pause(const Command& command) = 0;          // 0
    virtual Flow soundWaiting(const Command& command) = 0;   // 1
    virtual Flow sound(const Command& command) = 0;          // 2
    virtual Flow background(const Command& command) = 0;     // 3
    virtual Flow eventPicture(const Command& command) = 0;   // 4
    virtual Flow figure(const Command& command) = 0;         // 5, 6, 7
    virtual Flow messageWaiting(const Command& command) = 0; // 8
    virtual Flow message(const Command& command) = 0;        // 9
    virtual Flow blackOut(const Command& command) = 0;       // A
    virtual Flow roster(const Command& command) = 0;         // B
    virtual Flow firstHeroName(const Command& command) = 0;  // C
    virtual Flow showTitle(const Command& command) = 0;      // D
    virtual Flow hideTitle(const Command& command) = 0;      // E
    virtual Flow secondHeroName(const Command& command) = 0; // F

protected:
    CommandHandler() = default;
    CommandHandler(const CommandHandler&) = default;
    CommandHandler& operator=(const CommandHandler&) = default;
};

struct CommandRow {
    char16_t code;
    Argument argument;
    const char* name; // for reports: "pause", "left figure"
    Flow (CommandHandler::*run)(const Command&);
};

// Every command, in the order of their characters.
std::span<const CommandRow> commandTable();
// The row of a command character; null for a character that is no command
// (commands are 0-9 and upper-case A-F).
const CommandRow* findCommand(QChar code);

// A script line that holds a command.
struct Command {
    const CommandRow* row = nullptr;
    QStringView text;     // the whole line
    QStringView argument; // from the third character; empty when shorter
    // For Argument::Number: the argument as a 16-bit number, no value when
    // it is none.
    std::optional<int16_t> number;
    diag::Where where;

    QChar code() const { return text.front(); }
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

// Runs the command's row on `handler`.
Flow run(CommandHandler& handler, const Command& command);

} // namespace script
