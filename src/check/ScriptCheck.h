#pragma once
// The story checker behind arnelia-check: reads the chapters of a data folder
// as the game reads them, in play order, and lists with file and line what
// would go wrong in play: lines that do nothing or are malformed, numbers out
// of range, messages that do not fit the message window, figures the roster
// does not hold, pictures and sounds that are missing or do not decode, and
// sounds waited for that stop the story for long; then, as notes, what the
// story ships and never uses, and what each chapter holds for the player to
// read.

#include <QString>
#include <QStringList>

#include <vector>

class QTextStream;

namespace check {

enum class Severity {
    Problem, // something the author must fix; the check fails
    Note,    // harmless, reported for tidiness; the check still passes
};

struct Finding {
    // The chapter as the game names it, "dat/f02", or a file of the story
    // as it lies in the folder, "img/Back05".
    QString file;
    int line = 0;  // 1-based; 0 when the finding is about the whole file
    Severity severity = Severity::Problem;
    QString text;
    // 1-based, in characters of the line as the game decodes it; 0 when the
    // finding points at no one character.
    int column = 0;

    // "dat/f02:14: unknown command ...", "dat/f02:3: note: empty line ...",
    // "dat/f03: the chapter script is missing".
    QString toString() const;
};

// What one chapter gives the player to read.
struct ChapterSummary {
    QString file;       // "dat/f02"
    int messages = 0;   // message lines ("8" and "9") that run
    int characters = 0; // the characters they type, with the default names
    qint64 readingMs = 0; // estimateReadingMs(messages, characters)

    // "23 messages, 812 characters, about 4 min 12 s to read at the default
    // speed".
    QString text() const;
};

struct CheckReport {
    std::vector<Finding> findings; // chapter by chapter, line by line
    // Notes known only once the whole story is read: roster characters never
    // drawn (at their roster lines, in play order), then the pictures and
    // sounds that no line uses (by their place in the folder).
    std::vector<Finding> unused;
    std::vector<ChapterSummary> chapters; // the chapters that were read

    int problemCount() const;
    int noteCount() const;
    int chaptersWithProblems() const;
    // "3 problems in 2 chapters", "1 problem in 1 chapter", "no problems",
    // with ", 1 note" when there are notes.
    QString summary() const;
    // 0 when there is no problem, 1 otherwise.
    int exitCode() const;
};

// Checks the story in `folder` (which holds dat, img and snd): the chapters
// dat/f00 to dat/f05 and every picture and sound they name. The check keeps
// a roster of its own and reads the folder by name: nothing of the game's
// state (its data folder, its roster) is read or changed.
CheckReport checkStory(const QString& folder);

// The time the player takes over `messages` messages that type
// `characters` characters at the default display speed: each character's
// typing delay, and kReadingAllowanceMs for each message. A second: at the
// default pace of ten characters a second a player reads along as the text
// is typed, so what is left is the last line and the click that goes on.
inline constexpr qint64 kReadingAllowanceMs = 1000;
qint64 estimateReadingMs(int messages, int characters);

// The command line of arnelia-check, `arguments` without the program's name:
// writes the report and its summary to `out` (plain or, with --format json,
// one JSON object a line), usage errors to `err`, and returns the exit
// status: 0 no problem, 1 problems, 2 bad usage.
int runStoryCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The text --help prints.
QString storyCheckHelp();

} // namespace check
