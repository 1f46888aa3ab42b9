#pragma once
// The story checker behind arnelia-check: reads the chapters of a data folder
// as the game reads them, in play order, and lists with file and line what
// would go wrong in play: lines that do nothing or are malformed, numbers out
// of range, messages that do not fit the message window, figures the roster
// does not hold, pictures and sounds that are missing or do not decode, and
// sounds waited for that stop the story for long.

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
    QString file;  // the chapter as the game names it: "dat/f02"
    int line = 0;  // 1-based; 0 when the finding is about the whole file
    Severity severity = Severity::Problem;
    QString text;

    // "dat/f02:14: unknown command ...", "dat/f02:3: note: empty line ...",
    // "dat/f03: the chapter script is missing".
    QString toString() const;
};

struct CheckReport {
    std::vector<Finding> findings; // chapter by chapter, line by line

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

// The command line of arnelia-check, `arguments` without the program's name:
// writes the report and its summary to `out`, usage errors to `err`, and
// returns the exit status: 0 no problem, 1 problems, 2 bad usage.
int runStoryCheck(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The text --help prints.
QString storyCheckHelp();

} // namespace check
