#pragma once
// Picture files written at test time. Byte by byte for the formats and the
// oddities Qt can read but not write (RLE and 4-bit BMP, GIF, an old 4-bit
// icon whose transparency comes from its AND mask, sizes given in the
// header alone); through Qt's writers for plain pictures. Sizes in pixels,
// colours as 0xRRGGBB.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace support {

// A tiny picture as rows of palette indices (top row first) and its palette.
struct IndexedPicture {
    std::vector<std::vector<int>> rows;
    std::vector<QRgb> palette;
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

QByteArray bmpRle8(const IndexedPicture& picture);
QByteArray bmp4Bit(const IndexedPicture& picture);
// At most 4 colours; `transparentIndex` (0 to 3) names the one the file
// makes transparent.
QByteArray gif(const IndexedPicture& picture, int transparentIndex = -1);
// `transparent[y][x]` set means the AND mask lets the background through.
QByteArray ico4Bit(const IndexedPicture& picture, const std::vector<std::vector<bool>>& transparent);

// A 24-bit BMP of one colour; width and height go into the header as given
// (a negative height is a top-down picture).
QByteArray bmp24(int width, int height, uint32_t rgb);
// An 8-bit RLE BMP of one colour, small on disk whatever its size.
QByteArray bmpRle8Plain(int width, int height, uint32_t rgb);
// A 1-bit PNG of one colour: 10 000 x 10 000 pixels take a few kilobytes.
QByteArray pngMono(int width, int height);

// A 32-bit icon file holding one opaque square of one colour per entry.
struct SolidIcon {
    QSize size;
    QRgb colour;
};
QByteArray icoOfSizes(const std::vector<SolidIcon>& entries);

// An RGB32 image of one colour.
QImage solidImage(QSize size, QRgb colour);
// The image as a file of `format` ("BMP", "PNG", ...) would hold it; a
// failed write is a test failure.
QByteArray encodePicture(const QImage& image, const char* format = "BMP");

} // namespace support
