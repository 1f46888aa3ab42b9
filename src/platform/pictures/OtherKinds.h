#pragma once
// Data of kinds the game does not show, told from its first bytes, so that a
// warning can say "TGA data" rather than "not a picture".

#include <QByteArray>
#include <QString>

namespace pictures {

// For data that no picture format takes: "TGA", "TIFF", "RIFF WAVE sound",
// ..., or an empty text when it is nothing known (plain text among them).
QString otherKindName(const QByteArray& data);

// TGA has no mark at its start and may begin like a cursor's directory; the
// icon format asks this before it takes such data for its own.
bool looksLikeTga(const QByteArray& data);

} // namespace pictures
