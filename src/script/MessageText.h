#pragma once
// A message's text taken apart: the speaker position, the speaker name and
// the text lines, with the heroes' names put in for "＠" and "＊".

#include "diagnostics/Diagnostic.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace script {

struct MessageText {
    int16_t position = 0; // 0 no balloon, 1..3 the left, centre, right slot
    QString name;         // the speaker; may be empty
    QStringList lines;    // line 1 first; empty lines count
};

// `message` is a command line's argument ("1,＠,line one,line two"). A first
// character that is not a digit 0..9 reads as position 0, and a message
// shorter than three characters as an empty name without lines; each warns
// (naming `where`). A name or line longer than 100 characters, or lines
// beyond the tenth, are cut off with a warning: none of it could be seen.
MessageText splitMessage(const QString& message, const QString& hero, const QString& heroine,
                         const diag::Where& where = {});

// The balloon's left edge in scene pixels for a speaker position: 10, 210 and
// 410 for 1, 2 and 3; outside the 600-pixel scene for 0 and 4..9.
constexpr int balloonLeft(int16_t position) { return position * 200 - 190; }

// Text cells: every character is 16 pixels wide, lines are 18 apart, and
// the text is clipped at x 561 and y 81 of the text surface.
constexpr int kCellWidth = 16;
constexpr int kLineHeight = 18;
constexpr int kTextRight = 561;
constexpr int kTextBottom = 81;

} // namespace script
