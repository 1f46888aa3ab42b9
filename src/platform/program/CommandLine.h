#pragma once
// The game's command line, in the usual GNU form and read with Qt's own
// parser: `arnelia [OPTION]... [STORY_FOLDER]`. Read before any window or
// display connection exists, so that --help, --version and bad usage answer
// in a terminal without a desktop.
//
// Adding an option is one row in the table of CommandLine.cpp (names, help
// text, value name, and the function that stores its value in GameOptions)
// plus its member here.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace platform {

// What the player asked for on the command line.
struct GameOptions {
    // The story folder given, as typed (empty: look in the usual places).
    QString storyFolder;
    // --scale: a whole factor 1 to 4 for every window, or 0 for auto (a
    // factor chosen from the screen once it is known).
    int scale = 0;
    // --chapter: the game window opens straight at this chapter, as a
    // replay that stores nothing; --line: at this line of its script.
    std::optional<int16_t> chapter;
    int line = 0;
    // --watch: an edit of the open chapter's script reopens it at once.
    bool watch = false;
    // --speak: self-voicing on for this run, whatever the settings keep.
    bool speak = false;
};

// What the program does with its command line: start with `options`, or
// print `out` and `err` and end with `exitStatus` (0 after --help and
// --version, 2 after bad usage).
struct CommandLineOutcome {
    std::optional<GameOptions> options;
    QString out;
    QString err;
    int exitStatus = 0;
};

// `arguments` are the program's own, the program's name first. Qt's own
// options (-platform, -style, …) are accepted and left to QApplication.
CommandLineOutcome parseGameCommandLine(const QStringList& arguments);

// What Qt's command-line parser says of a value missing after an option or
// given to one that takes none, in the player's language (Qt's own words
// come without a catalogue of Qt's); another text as Qt gave it.
QString parserErrorText(const QString& qtText);

// The program's arguments as the operating system gave them, decoded from
// the locale (for reading them before QApplication exists).
QStringList argumentList(int argc, char** argv);

} // namespace platform
