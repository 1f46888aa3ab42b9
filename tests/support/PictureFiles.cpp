/*
 * Builds picture files in memory as test input. The BMP makers encode their pixels first and pass
 * them to bmpFile, which puts the headers and palette in front, since sizes and offsets depend on
 * the finished data. The icon makers share the info header but write an icon directory in place of
 * the BMP file header. The GIF is written out by hand, while encodePicture leaves the format to
 * Qt's image writer.
 */
#include "PictureFiles.h"

#include "LittleEndian.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>

namespace support {
namespace {

// BMP rows take a multiple of four bytes: 5 bytes get three zeros, 8 stay as they are.
void padTo4(QByteArray& row)
{
    while (row.size() % 4)
        row += '\0';
}

// The 40-byte header of BMP and icon images. A positive height means the bottom row comes first,
// so callers with differing rows write them from last to first.
QByteArray infoHeader(int width, int height, int bits, int compression, int imageBytes, int colours)
{
    QByteArray h;
    putLe(h, 40, 4);
    putLe(h, width, 4);
    putLe(h, height, 4);
    putLe(h, 1, 2);
    putLe(h, bits, 2);
    putLe(h, compression, 4);
    putLe(h, imageBytes, 4);
    putLe(h, 2835, 4);
    putLe(h, 2835, 4);
    putLe(h, colours, 4);
    putLe(h, 0, 4);
    return h;
}

// Writes exactly `entries` colours, black where the palette is shorter: 2 colours with 16 entries
// still give 64 bytes. Each is stored blue, green, red and a zero byte.
QByteArray paletteBytes(const std::vector<QRgb>& palette, size_t entries)
{
    QByteArray p;
    for (size_t i = 0; i < entries; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        p += static_cast<char>(qBlue(c));
        p += static_cast<char>(qGreen(c));
        p += static_cast<char>(qRed(c));
        p += '\0';
    }
    return p;
}

// A BMP with the 40-byte header: file header, info header, palette, pixels.
QByteArray bmpFile(int width, int height, int bits, int compression, const QByteArray& palette,
                   const QByteArray& pixels)
{
    const int colours = static_cast<int>(palette.size() / 4);
    const QByteArray info = infoHeader(width, height, bits, compression, static_cast<int>(pixels.size()), colours);
    QByteArray file("BM");
    // Where the pixels start: the 14-byte file header, the info header and the palette, so 14 + 40
    // + 64 = 118 with 16 colours.
    const qsizetype offset = 14 + info.size() + palette.size();
    putLe(file, offset + pixels.size(), 4);
    putLe(file, 0, 4);
    putLe(file, offset, 4);
    return file + info + palette + pixels;
}

QByteArray bmpFile(const IndexedPicture& picture, int bits, int compression, const QByteArray& pixels,
                   size_t entries)
{
    return bmpFile(picture.width(), picture.height(), bits, compression, paletteBytes(picture.palette, entries),
                   pixels);
}

// Two pixels to a byte, the left one in the high half: the row 1, 2, 3 becomes 0x12 0x30 and two
// bytes of padding. Indices must be 0 to 15, or they spill into the neighbouring pixel.
QByteArray packed4Bit(const std::vector<int>& row)
{
    QByteArray out;
    for (size_t x = 0; x < row.size(); x += 2) {
        const int high = row[x];
        const int low = x + 1 < row.size() ? row[x + 1] : 0;
        out += static_cast<char>((high << 4) | low);
    }
    padTo4(out);
    return out;
}

} // namespace

QByteArray bmpRle8(const IndexedPicture& picture)
{
    QByteArray data;
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::vector<int>& row = picture.rows[size_t(y)];
        for (size_t x = 0; x < row.size();) {
            // A run's length is stored in one byte, so 300 equal pixels become runs of 255 and 45.
            // It is at least 1, as a zero count would start an escape code.
            size_t run = 1;
            while (x + run < row.size() && row[x + run] == row[x] && run < 255)
                ++run;
            data += static_cast<char>(run);
            data += static_cast<char>(row[x]);
            x += run;
        }
        data += QByteArray("\0\0", 2); // end of line
    }
    data += QByteArray("\0\1", 2); // end of bitmap
    return bmpFile(picture, 8, 1, data, picture.palette.size());
}

QByteArray bmp4Bit(const IndexedPicture& picture)
{
    QByteArray data;
    for (int y = picture.height() - 1; y >= 0; --y)
        data += packed4Bit(picture.rows[size_t(y)]);
    // All 16 palette entries are written, however few colours the picture has.
    return bmpFile(picture, 4, 0, data, 16);
}

// Writes a GIF of a single image. Indices must be 0 to 3, because 4 and 5 are the clear and end
// codes. A negative transparentIndex leaves out the transparency extension.
QByteArray gif(const IndexedPicture& picture, int transparentIndex)
{
    QByteArray out("GIF89a");
    putLe(out, picture.width(), 2);
    putLe(out, picture.height(), 2);
    out += static_cast<char>(0x80 | 0x01); // global table of 4 colours
    out += '\0';
    out += '\0';
    for (size_t i = 0; i < 4; ++i) {
        // GIF stores red first, unlike the BMP palette.
        const QRgb c = i < picture.palette.size() ? picture.palette[i] : 0;
        out += static_cast<char>(qRed(c));
        out += static_cast<char>(qGreen(c));
        out += static_cast<char>(qBlue(c));
    }
    if (transparentIndex >= 0) {
        // A graphic control extension naming the transparent index.
        out += QByteArray("\x21\xF9\x04\x01\x00\x00", 6);
        out += static_cast<char>(transparentIndex);
        out += '\0';
    }
    out += ',';
    putLe(out, 0, 4);
    putLe(out, picture.width(), 2);
    putLe(out, picture.height(), 2);
    out += '\0';

    // LZW with a clear code before every second pixel keeps the codes at
    // three bits: the table never grows far enough to widen them.
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    std::vector<int> codes;
    // Starts at 2 so that the first code written is a clear code.
    int sinceClear = 2;
    for (const auto& row : picture.rows) {
        for (int index : row) {
            if (sinceClear == 2) {
                codes.push_back(kClear);
                sinceClear = 0;
            }
            codes.push_back(index);
            ++sinceClear;
        }
    }
    codes.push_back(kEnd);
    QByteArray packed;
    uint32_t bitBuffer = 0;
    int bitCount = 0;
    for (int code : codes) {
        // Codes are packed from the lowest bit up: 4, 1, 2 give 4 + 8 + 128 = 0x8C, with one bit
        // left over for the next byte.
        bitBuffer |= uint32_t(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed += static_cast<char>(bitBuffer & 0xFF);
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    }
    if (bitCount > 0)
        packed += static_cast<char>(bitBuffer & 0xFF);

    out += '\2'; // minimum code size
    // The data goes in blocks of at most 255 bytes, each after its length; the zero byte after the
    // loop ends them.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    out += ';';
    return out;
}

// An icon of one image: the colour rows, then a one-bit mask in which a set bit is a transparent
// pixel. Both halves run bottom row first with padded rows. `transparent` needs a row for each row
// of the picture.
QByteArray ico4Bit(const IndexedPicture& picture, const std::vector<std::vector<bool>>& transparent)
{
    QByteArray pixels;
    for (int y = picture.height() - 1; y >= 0; --y)
        pixels += packed4Bit(picture.rows[size_t(y)]);
    for (int y = picture.height() - 1; y >= 0; --y) {
        QByteArray maskRow;
        int bits = 0;
        int count = 0;
        for (bool clear : transparent[size_t(y)]) {
            bits = (bits << 1) | (clear ? 1 : 0);
            if (++count == 8) {
                maskRow += static_cast<char>(bits);
                bits = count = 0;
            }
        }
        // The leftmost pixel belongs in the highest bit, so a partly filled byte is moved up: a
        // row 10 wide leaves 2 bits, shifted by 6.
        if (count > 0)
            maskRow += static_cast<char>(bits << (8 - count));
        padTo4(maskRow);
        pixels += maskRow;
    }
    // The icon's header counts the XOR and AND halves in its height.
    const QByteArray info =
        infoHeader(picture.width(), picture.height() * 2, 4, 0, static_cast<int>(pixels.size()), 16);
    const QByteArray image = info + paletteBytes(picture.palette, 16) + pixels;

    QByteArray file;
    putLe(file, 0, 2);
    putLe(file, 1, 2); // icon
    putLe(file, 1, 2); // one image
    file += static_cast<char>(picture.width());
    file += static_cast<char>(picture.height());
    file += '\x10'; // 16 colours
    file += '\0';
    putLe(file, 1, 2);
    putLe(file, 4, 2);
    putLe(file, image.size(), 4);
    // The image starts after the 6-byte directory header and its one 16-byte entry.
    putLe(file, 6 + 16, 4);
    return file + image;
}

QByteArray bmp24(int width, int height, uint32_t rgb)
{
    // Rounds up to a multiple of four: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    QByteArray row;
    // The low three bytes of 0xRRGGBB, lowest first, come out as blue, green, red, the order BMP
    // wants.
    for (int x = 0; x < width; ++x)
        putLe(row, rgb, 3);
    row.resize(rowBytes, '\0');
    return bmpFile(width, height, 24, 0, {}, row.repeated(height));
}

QByteArray bmpRle8Plain(int width, int height, uint32_t rgb)
{
    QByteArray data;
    for (int y = 0; y < height; ++y) {
        // Each pixel is palette index 0, so a row is only run lengths: a width of 600 gives 255,
        // 255 and 90.
        for (int left = width; left > 0; left -= 255) {
            data += static_cast<char>(std::min(left, 255));
            data += '\0';
        }
        data += QByteArray("\0\0", 2); // end of line
    }
    data += QByteArray("\0\1", 2); // end of picture
    QByteArray palette;
    putLe(palette, rgb, 4);
    return bmpFile(width, height, 8, 1, palette, data);
}

QByteArray pngMono(int width, int height)
{
    // One bit a pixel keeps even a large picture small in memory: 8000 by 8000 takes 8 MB.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(1);
    return encodePicture(image, "png");
}

QImage solidImage(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QByteArray encodePicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A failed write marks the test as failed but does not stop it; the caller still gets whatever
    // bytes were written.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// The images are built before the directory, whose entries state each one's size and offset.
QByteArray icoOfSizes(const std::vector<SolidIcon>& entries)
{
    std::vector<QByteArray> images;
    for (const SolidIcon& entry : entries) {
        const int w = entry.size.width();
        const int h = entry.size.height();
        QByteArray pixels;
        for (int i = 0; i < w * h; ++i)
            putLe(pixels, entry.colour | 0xFF000000u, 4);
        // Mask rows are whole 32-bit words: a width of 48 takes two words, 8 bytes.
        const QByteArray mask(((w + 31) / 32 * 4) * h, '\0'); // every pixel shows
        images.push_back(infoHeader(w, h * 2, 32, 0, static_cast<int>(pixels.size() + mask.size()), 0) + pixels +
                         mask);
    }
    QByteArray file;
    putLe(file, 0, 2);
    putLe(file, 1, 2);
    putLe(file, static_cast<uint32_t>(entries.size()), 2);
    // The first image follows the whole directory: with two entries it starts at 6 + 32 = 38.
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // The size has one byte a side, so 256 becomes 0, which is how the icon format writes 256.
        file += static_cast<char>(entries[i].size.width() & 0xFF);
        file += static_cast<char>(entries[i].size.height() & 0xFF);
        file += '\0';
        file += '\0';
        putLe(file, 1, 2);
        putLe(file, 32, 2);
        putLe(file, static_cast<uint32_t>(images[i].size()), 4);
        putLe(file, offset, 4);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const QByteArray& image : images)
        file += image;
    return file;
}

} // namespace support
