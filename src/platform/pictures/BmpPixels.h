#pragma once
// The device-independent bitmaps that BMP files and icon entries hold: every
// header Windows tools write (OS/2 12- and 64-byte, Windows 40, 52, 56, 108
// and 124 bytes), 1, 4, 8, 16, 24 and 32 bits a pixel, RLE8 and RLE4, and
// bit-field masks of any width. Pixels the file does not set are zero, as in
// a freshly made bitmap: the first palette colour, or black.

#include "diagnostics/Diagnostic.h"
#include "platform/pictures/Bytes.h"

#include <QImage>

namespace pictures {

struct DibSource {
    qsizetype headerAt = 0;  // where the info header starts
    qsizetype pixelsAt = -1; // where the pixel rows start; -1: after the colour table
    // An icon entry: its height counts the AND mask below the colours, and
    // the result keeps transparency (from 32-bit alpha, else from the mask).
    bool iconEntry = false;
};

// An opaque RGB32 image for a bitmap, an ARGB32 image for an icon entry, or
// a null image and the reason. Problems carry no place.
diag::Checked<QImage> decodeDib(const Bytes& bytes, const DibSource& source);

// The width and height an icon entry's own header gives (the colour part,
// without the AND mask), or an empty size when it cannot be read.
QSize dibIconSize(const Bytes& bytes, qsizetype headerAt);

} // namespace pictures
