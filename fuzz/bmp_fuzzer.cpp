// The BMP decoder on bytes: every header (OS/2 12 and 16-64 bytes, Windows
// 40, 52, 56, 108, 124), every depth and compression, as a BMP file in
// memory. Inputs that the game would not take for a BMP are rejected.
//
// Checked: the promises of every decoder (DecoderChecks.h), and the pixels
// against Qt's BMP reader where both show the picture and the file is of a
// kind that both read the same way (layoutOf).
#include "DecoderChecks.h"
#include "FuzzSupport.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Decoding twice and comparing is cheap for the small pictures fuzzing
// makes; a large one (up to the game's limit) would take most of the run.
constexpr qint64 kComparedPixels = 512 * 512;

using fuzz::le16;
using fuzz::le32;

// How many bits of each channel a file stores: Qt scales a channel of w
// bits by shifting it left (5 bits of 16 give 8 * v), the game as Windows
// does (to v * 255 / 31), so the two agree on the stored bits only. Zero for
// a mask that Qt cannot read: wider than 8 bits (Qt's scale is then 0) or
// with gaps in it.
int storedBits(uint32_t mask)
{
    if (mask == 0)
        return 8;
    while ((mask & 1) == 0)
        mask >>= 1;
    if ((mask & (mask + 1)) != 0)
        return 0;
    const int width = std::bit_width(mask);
    return width <= 8 ? width : 0;
}

// Whether an RLE stream sets every pixel once, row by row: runs and
// literals that fill each row exactly, each row ended, and the picture
// ended (or the data) with the last one. On such a stream Qt and the game
// agree; they part where one jumps or ends early, since the pixels left out
// are memory to Qt and the first palette colour to the game.
bool fillsEveryPixel(const QByteArray& b, qsizetype at, bool four, qint64 width, qint64 height)
{
    qint64 x = 0;
    qint64 row = 0;
    while (row < height) {
        if (at + 2 > b.size())
            return false;
        const int count = uint8_t(b[at]);
        const int escape = uint8_t(b[at + 1]);
        at += 2;
        if (count > 0)
            x += count;
        else if (escape == 0 || escape == 1) {
            if (x != width || (escape == 1 && row != height - 1))
                return false;
            x = 0;
            ++row;
        } else if (escape == 2) {
            return false;
        } else {
            x += escape;
            const qsizetype stored = four ? (escape + 1) / 2 : escape;
            at += (stored + 1) / 2 * 2;
            if (at > b.size())
                return false;
        }
        if (x > width)
            return false;
    }
    return true;
}

struct Layout {
    bool comparable = false;
    std::array<int, 3> bits{8, 8, 8}; // stored bits of red, green, blue
};

// Where Qt 6.4's reader and Windows' rules (which the game follows) part,
// found by running both over the picture corpus and over this target's
// inputs, and left out of the comparison:
//  - RLE that jumps, ends early or leaves a row short: Qt leaves the pixels
//    it skips as whatever memory held, the game shows the first colour;
//  - bit-field masks wider than 8 bits or with gaps: Qt's scale is 0 or
//    wrong (narrower ones are compared on their stored bits);
//  - a colour table longer than the depth allows: Qt reads all of it and
//    the pixels from after it, the game only 2^bits entries;
//  - a table that the pixel offset cuts short, and an offset at or past the
//    end: Qt reads on, the game takes the rows from after the table;
//  - an OS/2 12-byte header with the pixels apart from its table: Qt
//    ignores the offset there;
//  - a 1-bit picture with a one-colour table: Qt shows index 1 white, the
//    game black;
//  - a file cut short: Qt leaves the missing rows as memory held.
Layout layoutOf(const QByteArray& b)
{
    Layout layout;
    const uint32_t info = le32(b, 14);
    const bool core = info == 12;
    const int bits = core ? le16(b, 24) : le16(b, 28);
    const uint32_t compression = core ? 0 : le32(b, 30);
    if (compression == 3) {
        for (int i = 0; i < 3; ++i)
            layout.bits[size_t(i)] = storedBits(le32(b, 54 + 4 * i));
    } else if (compression == 1 || compression == 2) {
        const qint64 width = int32_t(le32(b, 18));
        const qint64 height = std::abs(qint64(int32_t(le32(b, 22))));
        if (!fillsEveryPixel(b, le32(b, 10), compression == 2, width, height))
            return layout;
    } else if (compression != 0) {
        return layout;
    } else if (bits == 16) {
        layout.bits = {5, 5, 5};
    }
    if (std::find(layout.bits.begin(), layout.bits.end(), 0) != layout.bits.end())
        return layout;
    // The colour table and where the pixels start.
    const uint32_t used = core ? 0 : le32(b, 46);
    if (bits <= 8 && used > (1u << bits))
        return layout;
    const qint64 entries = bits > 8 ? 0 : used == 0 ? (1 << bits) : used;
    const qint64 tableEnd = 14 + info + entries * (core ? 3 : 4);
    const qint64 pixelsAt = le32(b, 10);
    if (tableEnd > pixelsAt || pixelsAt >= b.size() || (core && tableEnd != pixelsAt) || (bits == 1 && entries < 2))
        return layout;
    layout.comparable = true;
    return layout;
}

// The image reduced to what both read alike: opaque (Qt keeps the alpha of
// a V4 or V5 header, a bitmap is opaque to the game), each channel cut to
// its stored bits.
QImage reduced(const QImage& image, const Layout& layout)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = row[x];
            row[x] = qRgb(qRed(c) >> (8 - layout.bits[0]), qGreen(c) >> (8 - layout.bits[1]),
                          qBlue(c) >> (8 - layout.bits[2]));
        }
    }
    return out;
}

QImage readWithQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initializePictureTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::rawBytes(data, size);
    const auto decoded = fuzz::decodeChecked(bytes, "BMP");
    if (!decoded)
        return -1;
    if (decoded->value.isNull())
        return 0;
    const QImage& image = decoded->value.image;
    const Layout layout = layoutOf(bytes);
    if (!layout.comparable || !decoded->problems.empty() || qint64(image.width()) * image.height() > kComparedPixels)
        return 0;
    const QImage qt = readWithQt(bytes);
    if (!qt.isNull())
        fuzz::checkSamePixels(reduced(image, layout), reduced(qt, layout), "qt", QStringLiteral("BMP"));
    return 0;
}
