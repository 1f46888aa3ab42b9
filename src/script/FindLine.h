#pragma once
// Where a line of a script stands after the script was edited, so that a
// reading place or an author's reload finds its message again.

#include <QString>
#include <QStringList>

namespace script {

struct LineAnchor {
    int line = 0;   // 1-based, in the script as it was
    QString text;   // the line then
    QString before; // the line above it then; empty when unknown
    QString after;  // the line below it then; empty when unknown
};

// The 1-based line of `lines` that stands for the anchor: the same line if
// it still holds that text, else the line holding that text nearest the old
// place (lines were added or taken out above it); if the text is nowhere
// (the line itself was edited), the message line just below its old upper
// neighbour or just above its old lower one; else the message line nearest
// its old place. 0 when the script holds no message at all.
int findLineAgain(const QStringList& lines, const LineAnchor& anchor);

// Whether a script line holds a message ("8" or "9").
bool isMessageLine(const QString& line);

} // namespace script
