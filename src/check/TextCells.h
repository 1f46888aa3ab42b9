#pragma once
// A text line of the message window in cells: every character takes one
// whole cell, half-width ones too, and blanks at the line's end cost nothing
// when the window cuts them off.

#include <QChar>
#include <QStringView>

namespace check {

// A space, a tab or a full-width space.
bool isBlank(QChar c);
// True for an empty text too.
bool isBlank(QStringView text);

// The cells a text line fills up to its last character that is not blank.
// Script text comes from CP932, so every character is one UTF-16 unit and
// one cell.
int visibleCells(QStringView text);

} // namespace check
