#pragma once
// A message's text taken apart: the speaker position, the speaker name and
// the text lines, with the heroes' names put in for "＠" and "＊".

#include "diagnostics/Diagnostic.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace script {

struct MessageText {
    int16_t position = 0; // 0 no balloon, 1..3 the left, centre, right slot
    QString name;         // the speaker; may be empty
    QStringList lines;    // line 1 first; empty lines count
};

// A message's parts as the script holds them, before the heroes' names are
// put in (they may change between the reading of a line and its showing).
struct MessageParts {
    QString message;      // the whole argument, as written
    QChar positionMark;   // the first character as written; null when none
    int16_t position = 0; // its digit, or 0 when it is none
    bool hasText = false; // false for a message of fewer than three characters
    QString name;         // part 0, the speaker
    QStringList lines;    // parts 1 to n
    // What the game reports about the message as written: a first character
    // that is not a digit 0..9 (read as position 0), a message shorter than
    // three characters (an empty name without lines).
    std::vector<diag::Diagnostic> problems;
};

// `message` is a command line's argument ("1,＠,line one,line two"), split at
// every ","; empty parts count. Nothing is reported: the problems are kept.
MessageParts splitParts(const QString& message, const diag::Where& where = {});

// The parts with "＠" replaced by `hero`, then "＊" by `heroine`. A name or
// line longer than 100 characters, or lines beyond the tenth, are cut off
// with a warning (naming `where`): none of it could be seen.
MessageText withNames(const MessageParts& parts, const QString& hero, const QString& heroine,
                      const diag::Where& where = {});

// splitParts, its problems reported, then withNames.
MessageText splitMessage(const QString& message, const QString& hero, const QString& heroine,
                         const diag::Where& where = {});

// The lines of a message as one text to read: its lines that are not blank,
// joined by a space (a line break in the window is only where the text
// wrapped).
QString readableLines(const QStringList& lines);
// "speaker: line one line two", or the lines alone when nobody speaks: how
// the backlog and a screen reader give a message.
QString readableMessage(const QString& speaker, const QStringList& lines);

// The characters of a line as the player sees them, one to a cell: a pair
// of surrogates (a character an input method may give beyond the 16-bit
// range) is one character, not two broken halves.
QStringList charactersOf(const QString& text);

// The balloon's left edge in scene pixels for a speaker position: 10, 210 and
// 410 for 1, 2 and 3; outside the 600-pixel scene for 0 and 4..9.
constexpr int balloonLeft(int16_t position) { return position * 200 - 190; }

// Text cells: every character is 16 pixels wide, lines are 18 apart, and
// the text is clipped at x 561 and y 81 of the text surface.
constexpr int kCellWidth = 16;
constexpr int kLineHeight = 18;
constexpr int kTextRight = 561;
constexpr int kTextBottom = 81;
// The longest name the name entry box shows whole: 8 full-width characters
// in its 145 pixels. The entry takes longer ones, but a player who sees the
// name cut in the box while typing it rarely goes on; the story checker
// counts names up to this length when it looks for lines they would push
// past the message window.
constexpr int kLongestNameShown = 8;
// Whole cells of a line and whole lines that show: 35 and 4.
constexpr int kCellsShown = kTextRight / kCellWidth;
constexpr int kLinesShown = kTextBottom / kLineHeight;

} // namespace script
