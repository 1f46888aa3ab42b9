#pragma once
// What kind of data a file holds, told from its first bytes: the kinds the
// game shows, and the common others by name, so that a warning can say "TGA
// data" rather than a decoder's complaint about the wrong format.

#include <QByteArray>
#include <QString>

namespace pictures {

enum class DataKind { Bmp, Icon, Png, Gif, Jpeg, Other };

DataKind dataKindOf(const QByteArray& data);

// For data of kind Other: "TGA", "TIFF", "RIFF WAVE sound", ..., or an empty
// text when it is nothing known (plain text among them).
QString otherKindName(const QByteArray& data);

// Whether a JPEG's or a GIF's first picture ends before the file does. Both
// decoders show what they read and fill the rest without a word.
bool jpegIsCutShort(const QByteArray& data);
bool gifIsCutShort(const QByteArray& data);

} // namespace pictures
