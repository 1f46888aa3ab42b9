#pragma once
// The picture formats the game shows, one row each, in the order messages
// list them: how data is known to be of the format from its first bytes, how
// it is decoded, how an early end is found where the decoder does not say,
// and the name authors know it by. A format's knowledge lives in its row and
// the file the row names; adding one is a row and its file.

#include "platform/pictures/DecodedPicture.h"

#include <QByteArray>
#include <QString>

#include <span>

namespace pictures {

struct PictureFormat {
    const char* name; // "BMP", as messages name it
    // Whether `data` (a whole file, or at least its first bytes) is of the
    // format. No two rows take the same data.
    bool (*sniff)(const QByteArray& data);
    // The picture, or the reason it cannot be shown; problems carry no place.
    diag::Checked<DecodedPicture> (*decode)(const QByteArray& data);
    // Whether the data ends before its picture does, for a format whose
    // decoder shows what it read without a word; null where the decoder
    // finds an early end itself.
    bool (*cutShort)(const QByteArray& data);
};

std::span<const PictureFormat> pictureFormats();

// The row whose sniff takes `data`, or null for data of another kind.
const PictureFormat* pictureFormatOf(const QByteArray& data);

// The formats the game shows, for a sentence: "BMP, ICO, GIF, JPEG and PNG".
QString shownPictureFormats();

} // namespace pictures
