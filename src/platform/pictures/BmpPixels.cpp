#include "platform/pictures/BmpPixels.h"

#include "platform/language/Language.h"
#include "platform/pictures/BmpHeader.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace pictures {
namespace {

using diag::Kind;

// A palette index for every pixel, bottom row first as the file stores them;
// what the file does not set stays 0. Rows from `held` on were never set.
struct IndexRows {
    int width;
    int height;
    std::vector<uint8_t> index;
    int held = 0;
    uint8_t& at(int x, int row) { return index[size_t(row) * size_t(width) + size_t(x)]; }
};

// How many rows start inside the data; the rest read as zero throughout.
// A file cut short may claim thousands of rows it does not hold, and those
// are filled at once rather than read pixel by pixel.
int rowsHeld(const Bytes& bytes, qsizetype at, const DibHeader& header)
{
    const qsizetype stride = header.rowBytes();
    return int(std::min<qsizetype>(header.height, (bytes.size() - at + stride - 1) / stride));
}

// The RLE escapes: end of row, end of picture, a jump right and up.
enum : uint8_t { kEndOfRow = 0, kEndOfPicture = 1, kDelta = 2 };

// Runs of one index (RLE8) or of two alternating ones (RLE4), and literal
// stretches padded to a 16-bit boundary. A run that would pass the row's end
// is cut there; a jump past the last row ends the picture. Returns false when
// the data ends before the picture does.
bool decodeRle(const Bytes& bytes, qsizetype at, bool four, IndexRows& rows)
{
    int x = 0;
    int row = 0;
    auto put = [&](uint8_t value) {
        if (x < rows.width && row < rows.height) {
            rows.at(x, row) = value;
            rows.held = std::max(rows.held, row + 1);
        }
        ++x;
    };
    auto nibble = [four](uint8_t byte, int i) { return four ? uint8_t(i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte; };
    while (row < rows.height) {
        if (!bytes.has(at, 2))
            return false;
        const uint8_t count = bytes.u8(at);
        const uint8_t value = bytes.u8(at + 1);
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < rows.width; ++i)
                put(nibble(value, i));
            continue;
        }
        if (value == kEndOfRow) {
            x = 0;
            ++row;
        } else if (value == kEndOfPicture) {
            return true;
        } else if (value == kDelta) {
            if (!bytes.has(at, 2))
                return false;
            x += bytes.u8(at);
            row += bytes.u8(at + 1);
            at += 2;
        } else {
            const qsizetype stored = four ? (value + 1) / 2 : value;
            if (!bytes.has(at, stored))
                return false;
            for (int i = 0; i < value; ++i)
                put(nibble(bytes.u8(at + (four ? i / 2 : i)), i));
            at += (stored + 1) / 2 * 2;
        }
    }
    return true;
}

void decodePackedRows(const Bytes& bytes, qsizetype at, const DibHeader& header, IndexRows& rows)
{
    const qsizetype stride = header.rowBytes();
    const int bits = header.bits;
    const int perByte = 8 / bits;
    const uint8_t mask = uint8_t((1 << bits) - 1);
    rows.held = rowsHeld(bytes, at, header);
    for (int row = 0; row < rows.held; ++row) {
        const qsizetype start = at + stride * row;
        for (int x = 0; x < rows.width; ++x) {
            const uint8_t byte = bytes.u8(start + x / perByte);
            const int shift = 8 - bits * (x % perByte + 1);
            rows.at(x, row) = uint8_t((byte >> shift) & mask);
        }
    }
}

// One channel's value scaled from its mask's width to 8 bits, so that a
// full 10-bit red is 255 and a 3-bit one of 4 is 146.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint64_t top = 0; // the largest value the mask holds

    explicit Channel(uint32_t m) : mask(m)
    {
        if (m == 0)
            return;
        shift = std::countr_zero(m);
        top = (uint64_t(1) << std::bit_width(m >> shift)) - 1;
    }
    int of(uint32_t pixel) const
    {
        if (top == 0)
            return 0;
        const uint64_t value = (pixel & mask) >> shift;
        return int((value * 255 + top / 2) / top);
    }
};

struct Palette {
    std::vector<QRgb> colours;
    QRgb of(uint8_t index) const { return index < colours.size() ? colours[index] : qRgb(0, 0, 0); }
};

// The colour table as far as the file holds it before the pixels: a short
// table (OS/2 tools write only the colours they use) leaves the rest black
// and the pixels where the file says they are.
Palette readPalette(const Bytes& bytes, const DibHeader& header, qsizetype pixelsAt)
{
    Palette palette;
    qsizetype room = header.paletteEntries;
    if (pixelsAt >= header.paletteAt)
        room = std::min<qsizetype>(room, (pixelsAt - header.paletteAt) / header.paletteEntryBytes);
    for (qsizetype i = 0; i < room; ++i) {
        const qsizetype at = header.paletteAt + i * header.paletteEntryBytes;
        palette.colours.push_back(qRgb(bytes.u8(at + 2), bytes.u8(at + 1), bytes.u8(at)));
    }
    return palette;
}

// Direct colour: 16, 24 or 32 bits a pixel. Alpha is kept only for an icon
// entry; a bitmap is opaque, as the screen shows it.
void decodeDirectRows(const Bytes& bytes, qsizetype at, const DibHeader& header, QImage& image, bool keepAlpha)
{
    const Channel red(header.masks[0]), green(header.masks[1]), blue(header.masks[2]), alpha(header.masks[3]);
    const qsizetype stride = header.rowBytes();
    const int step = header.bits / 8;
    // Pixel value 0 is clear in an icon entry's alpha, black otherwise.
    const int held = rowsHeld(bytes, at, header);
    if (held < header.height)
        image.fill(keepAlpha ? 0u : 0xFF000000u);
    for (int row = 0; row < held; ++row) {
        const qsizetype start = at + stride * row;
        const int y = header.topDown ? row : header.height - 1 - row;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header.width; ++x) {
            const qsizetype p = start + qsizetype(x) * step;
            if (header.bits == 24 && header.compression == DibCompression::None) {
                out[x] = qRgb(bytes.u8(p + 2), bytes.u8(p + 1), bytes.u8(p));
                continue;
            }
            const uint32_t pixel = step == 2 ? bytes.u16(p) : step == 3 ? bytes.u32(p) & 0xFFFFFF : bytes.u32(p);
            const int a = keepAlpha ? alpha.of(pixel) : 255;
            out[x] = qRgba(red.of(pixel), green.of(pixel), blue.of(pixel), a);
        }
    }
}

QImage paletted(const IndexRows& rows, const Palette& palette, bool topDown)
{
    QImage image(rows.width, rows.height, QImage::Format_RGB32);
    if (rows.held < rows.height)
        image.fill(palette.of(0));
    for (int row = 0; row < rows.held; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(topDown ? row : rows.height - 1 - row));
        const uint8_t* in = rows.index.data() + size_t(row) * size_t(rows.width);
        for (int x = 0; x < rows.width; ++x)
            out[x] = palette.of(in[x]);
    }
    return image;
}

QString missingWords(const DibHeader& header)
{
    return header.bits <= 8 ? platform::translate("pictures", "show in its first palette colour") : platform::translate("pictures", "show black");
}

// The AND mask of an icon entry, under its colour rows: a set bit lets the
// background through. Used when the colours carry no alpha of their own.
void applyAndMask(const Bytes& bytes, qsizetype at, const DibHeader& header, QImage& image, bool alphaUsed)
{
    if (alphaUsed)
        return;
    const qsizetype stride = (qsizetype(header.width) + 31) / 32 * 4;
    for (int row = 0; row < header.height; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(header.height - 1 - row));
        // A mask row past the end of the data is all 0: opaque.
        if (!bytes.has(at + stride * row, 1)) {
            for (int x = 0; x < header.width; ++x)
                out[x] |= 0xFF000000u;
            continue;
        }
        for (int x = 0; x < header.width; ++x) {
            const bool clear = (bytes.u8(at + stride * row + x / 8) >> (7 - x % 8)) & 1;
            out[x] = clear ? qRgba(0, 0, 0, 0) : (out[x] | 0xFF000000u);
        }
    }
}

bool anyAlpha(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb c) { return qAlpha(c) != 0; }))
            return true;
    }
    return false;
}

qsizetype pixelStart(const Bytes& bytes, const DibHeader& header, const DibSource& source)
{
    const qsizetype afterTable = header.paletteAt + qsizetype(header.paletteEntries) * header.paletteEntryBytes;
    // An offset inside the headers or past the end is a writer's slip; the
    // rows then follow the colour table.
    if (source.pixelsAt < header.paletteAt || source.pixelsAt >= bytes.size())
        return afterTable;
    return source.pixelsAt;
}

} // namespace

diag::Checked<QImage> decodeDib(const Bytes& bytes, const DibSource& source)
{
    diag::Checked<std::optional<DibHeader>> read = readDibHeader(bytes, source.headerAt, source.iconEntry);
    if (!read.value)
        return {{}, std::move(read.problems)};
    const DibHeader& header = *read.value;
    const qsizetype at = pixelStart(bytes, header, source);
    if (!bytes.has(at, 1))
        return {{}, {diag::Diagnostic{Kind::PictureUndecodable, platform::translate("pictures", "the file ends before its first pixel")}}};
    diag::Checked<QImage> result;
    const bool rle = header.compression == DibCompression::Rle8 || header.compression == DibCompression::Rle4;
    const qsizetype needed = header.rowBytes() * header.height;
    if (rle) {
        IndexRows rows{header.width, header.height, std::vector<uint8_t>(size_t(header.width) * size_t(header.height))};
        if (!decodeRle(bytes, at, header.compression == DibCompression::Rle4, rows))
            result.problems.push_back({Kind::PictureCutShort,
                                       platform::translate("pictures", "is cut short: its %1 data ends before the last row; the rest "
                                                      "shows in its first palette colour")
                                           .arg(header.compression == DibCompression::Rle4 ? u"RLE4" : u"RLE8")});
        result.value = paletted(rows, readPalette(bytes, header, at), header.topDown);
    } else {
        if (!bytes.has(at, needed))
            result.problems.push_back({Kind::PictureCutShort,
                                       platform::translate("pictures", "is cut short: %1 bytes of its pixel rows are missing and %2")
                                           .arg(needed - (bytes.size() - at))
                                           .arg(missingWords(header))});
        if (header.bits <= 8) {
            IndexRows rows{header.width, header.height,
                           std::vector<uint8_t>(size_t(header.width) * size_t(header.height))};
            decodePackedRows(bytes, at, header, rows);
            result.value = paletted(rows, readPalette(bytes, header, at), header.topDown);
        } else {
            result.value = QImage(header.width, header.height,
                                  source.iconEntry ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            decodeDirectRows(bytes, at, header, result.value, source.iconEntry && header.bits == 32);
        }
    }
    if (source.iconEntry) {
        // In place: an entry may be as large as any picture.
        result.value.convertTo(QImage::Format_ARGB32);
        const bool alphaUsed = header.bits == 32 && anyAlpha(result.value);
        // An RLE icon has no place for its mask that Windows agrees on: opaque.
        applyAndMask(bytes, at + needed, header, result.value, alphaUsed || rle);
    }
    return result;
}

QSize dibIconSize(const Bytes& bytes, qsizetype headerAt)
{
    const diag::Checked<std::optional<DibHeader>> read = readDibHeader(bytes, headerAt, true);
    return read.value ? QSize(read.value->width, read.value->height) : QSize();
}

} // namespace pictures
