#pragma once
// The room a message line leaves for the heroes' names. The name entry sets
// no length limit and the store keeps any name, so a text line that holds
// "＠" or "＊" can always be pushed past the cells that show; what an author
// can act on is how long a name the line still shows whole.

#include "script/MessageText.h"

#include <QChar>
#include <QString>

#include <vector>

namespace check {

struct NameRoom {
    int line = 0;  // the message's text line, 1-based
    QChar mark;    // "＠" (the first hero) or "＊" (the second)
    int marks = 0; // how often the mark stands in the line
    // The longest name, in cells, with which the line still shows whole;
    // the other hero keeps the default name.
    int room = 0;
    // Where the mark first stands, counted from the start of the message
    // (the command's argument), 0-based.
    int offset = 0;

    // "message line 2 holds "＠": a name of more than 14 cells there runs the
    // line past the 35 cells that show (the name entry sets no length limit)"
    QString text() const;
};

// Each mark of each text line that shows (the first kLinesShown), when the
// line fits with the default names; a line that does not is a problem of
// its own. The lines are taken as written, before the names are put in.
std::vector<NameRoom> nameRooms(const script::MessageParts& parts);

} // namespace check
