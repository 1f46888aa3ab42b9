// The icon decoder on bytes: the directory, its bitmap entries (with their
// AND masks) and PNG entries, as an icon or cursor file in memory. Inputs
// that the game would not take for an icon are rejected.
//
// Checked: the promises of every decoder (DecoderChecks.h), and each size
// against Qt's icon reader where both show the icon and it is of a kind
// that both read the same way (entryComparable).
#include "DecoderChecks.h"
#include "FuzzSupport.h"

#include <QBuffer>
#include <QImageReader>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Decoding twice and comparing is cheap for the small icons fuzzing makes;
// thousands of large entries (up to the game's limit) would take the run.
constexpr int kComparedEntries = 16;
constexpr qint64 kComparedPixels = 512 * 512;

using fuzz::byteOf;
using fuzz::le16;
using fuzz::le32;

struct Entry {
    qsizetype at = 0;
    QSize listed; // as the directory says, 0 standing for 256
};

Entry entryOf(const QByteArray& b, int i)
{
    const qsizetype at = 6 + 16 * qsizetype(i);
    const int w = byteOf(b, at);
    const int h = byteOf(b, at + 1);
    return {qsizetype(le32(b, at + 12)), QSize(w == 0 ? 256 : w, h == 0 ? 256 : h)};
}

bool allAlphaZero(const QByteArray& b, qsizetype pixelsAt, qint64 pixels)
{
    for (qint64 i = 0; i < pixels; ++i) {
        if (byteOf(b, pixelsAt + 4 * i + 3) != 0)
            return false;
    }
    return true;
}

// Where Qt 6.4's icon reader and Windows' rules (which the game follows)
// part, measured by running both over the picture corpus and over this
// target's inputs:
//  - the size: Qt takes the directory's, the game the entry's own header's;
//  - 24-bit entries: Qt leaves out their AND mask;
//  - 32-bit entries whose alpha is all zero: Qt shows them clear, the game
//    takes their shape from the AND mask, as Windows does;
//  - what the BMP target leaves out: compression, short palettes.
bool entryComparable(const QByteArray& b, const Entry& entry)
{
    if (b.mid(entry.at, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8))
        return true;
    if (le32(b, entry.at) != 40 || le32(b, entry.at + 16) != 0)
        return false;
    const int width = int32_t(le32(b, entry.at + 4));
    const int height = int32_t(le32(b, entry.at + 8)) / 2;
    if (QSize(width, height) != entry.listed)
        return false;
    const int bits = le16(b, entry.at + 14);
    const uint32_t used = le32(b, entry.at + 32);
    if (bits == 32)
        return !allAlphaZero(b, entry.at + 40, qint64(width) * height);
    return (bits == 1 || bits == 4 || bits == 8) && (used == 0 || used == (1u << bits));
}

std::vector<QImage> readWithQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        images.push_back(reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return images;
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
    const auto decoded = fuzz::decodeChecked(bytes, "ICO");
    if (!decoded)
        return -1;
    if (decoded->value.isNull())
        return 0;
    // Sizes are told apart by their place in the directory: only where
    // both read every entry, and only as many as are cheap to read twice.
    const std::vector<QImage>& ours = decoded->value.iconSizes;
    const int count = le16(bytes, 4);
    qint64 pixels = 0;
    for (const QImage& image : ours)
        pixels += qint64(image.width()) * image.height();
    if (ours.size() != size_t(count) || count > kComparedEntries || pixels > kComparedPixels)
        return 0;
    const std::vector<QImage> qt = readWithQt(bytes);
    if (qt.size() != size_t(count))
        return 0;
    for (int i = 0; i < count; ++i) {
        const Entry entry = entryOf(bytes, i);
        if (!qt[size_t(i)].isNull() && entryComparable(bytes, entry))
            fuzz::checkSamePixels(ours[size_t(i)], qt[size_t(i)], "qt", QStringLiteral("icon entry %1").arg(i));
    }
    return 0;
}
