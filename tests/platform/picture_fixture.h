#pragma once
// Picture files written by hand, byte by byte, for the formats Qt can read
// but not write: RLE and 4-bit BMP, GIF, and an old 4-bit icon whose
// transparency comes from its AND mask.

#include <QByteArray>
#include <QColor>
#include <vector>

// A tiny picture as rows of palette indices (top row first) and its palette.
struct IndexedPicture {
    std::vector<std::vector<int>> rows;
    std::vector<QRgb> palette;
    int width() const { return rows.empty() ? 0 : int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

QByteArray bmpRle8(const IndexedPicture& picture);
QByteArray bmp4Bit(const IndexedPicture& picture);
QByteArray gif(const IndexedPicture& picture);  // at most 4 colours
// `transparent[y][x]` set means the AND mask lets the background through.
QByteArray ico4Bit(const IndexedPicture& picture, const std::vector<std::vector<bool>>& transparent);
