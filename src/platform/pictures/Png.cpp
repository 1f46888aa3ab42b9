#include "platform/pictures/Png.h"

#include <png.h>

#include <array>
#include <optional>

namespace pictures {
namespace {

struct ImageGuard {
    png_image* image;
    ~ImageGuard() { png_image_free(image); }
};

uint32_t bigEndian32(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + at;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void putBigEndian32(QByteArray& data, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        data += char((value >> shift) & 0xFF);
}

uint32_t crc32(QByteArrayView bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendChunk(QByteArray& out, QByteArrayView type, QByteArrayView body)
{
    putBigEndian32(out, uint32_t(body.size()));
    const qsizetype typeAt = out.size();
    out += type;
    out += body;
    putBigEndian32(out, crc32(QByteArrayView(out).sliced(typeAt)));
}

// A file that ends before its end chunk, made whole again: its last image
// data chunk shortened to the bytes it holds, and the end chunk added, so
// that libpng reads every row those bytes give and then stops for want of
// data. Nothing when the file is whole (an error then is damage, not an
// early end) or ends before any image data.
std::optional<QByteArray> completedIfCutShort(const QByteArray& data)
{
    qsizetype at = 8;
    bool anyImageData = false;
    while (at + 8 <= data.size()) {
        const qsizetype length = bigEndian32(data, at);
        const QByteArrayView type = QByteArrayView(data).sliced(at + 4, 4);
        if (type == "IEND")
            return std::nullopt;
        if (at + 12 + length > data.size()) {
            if (type != "IDAT")
                break;
            QByteArray out = data.left(at);
            appendChunk(out, "IDAT", QByteArrayView(data).sliced(at + 8, std::max<qsizetype>(0, data.size() - at - 8)));
            appendChunk(out, "IEND", {});
            return out;
        }
        anyImageData = anyImageData || type == "IDAT";
        at += 12 + length;
    }
    if (!anyImageData)
        return std::nullopt;
    QByteArray out = data.left(at);
    appendChunk(out, "IEND", {});
    return out;
}

// The file up to the first chunk that claims more bytes than the file holds
// after it. libpng allocates what a chunk claims before it reads the chunk
// (a few bytes could ask for two gigabytes) and then stops at the end of
// the file all the same; cut there, it stops at the same end without
// asking. Image data is read a piece at a time, so a cut-short IDAT stays.
QByteArray withoutOverlongChunk(const QByteArray& data)
{
    qsizetype at = 8;
    while (at + 8 <= data.size()) {
        const qint64 length = bigEndian32(data, at);
        if (at + 12 + length > data.size())
            return QByteArrayView(data).sliced(at + 4, 4) == "IDAT" ? data : data.left(at);
        at += 12 + length;
    }
    return data;
}

// How far libpng got with a file, and its words where it stopped.
struct Reading {
    enum class Stop { Done, Header, TooLarge, Pixels } stop = Stop::Done;
    QString words;
};

// Reads `data` into `out` (made at the file's size when null), which libpng
// fills row by row as it reads.
Reading readInto(const QByteArray& file, QImage& out)
{
    const QByteArray data = withoutOverlongChunk(file);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const ImageGuard guard{&image};
    auto stopped = [&image](Reading::Stop stop) {
        return Reading{stop, QString::fromLocal8Bit(image.message).trimmed()};
    };
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return stopped(Reading::Stop::Header);
    if (out.isNull()) {
        if (qint64(image.width) * image.height > kLargestPicturePixels)
            return {Reading::Stop::TooLarge,
                    QStringLiteral("the picture is %1 × %2 pixels, more than the game holds")
                        .arg(image.width)
                        .arg(image.height)};
        out = QImage(int(image.width), int(image.height), QImage::Format_ARGB32);
        if (out.isNull())
            return {Reading::Stop::Header, QStringLiteral("out of memory")};
        // Rows a cut-short file lacks stay clear, never what memory held.
        out.fill(0);
    }
    // BGRA in memory is QImage's ARGB32 on a little-endian machine; libpng
    // turns 16-bit samples, grey, palettes and tRNS into it.
    image.format = PNG_FORMAT_BGRA;
    // Without a gamma chunk, 16-bit samples are meant as the 8-bit ones are
    // (sRGB); libpng would otherwise take them for linear light and brighten.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), nullptr))
        return stopped(Reading::Stop::Pixels);
    return {};
}

} // namespace

bool looksLikePng(const QByteArray& data)
{
    return data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
}

diag::Checked<QImage> decodePng(const QByteArray& data)
{
    auto failed = [](const char* stage, const QString& words) {
        return diag::Checked<QImage>{
            {},
            {diag::Diagnostic{diag::Kind::PictureUndecodable,
                              QStringLiteral("PNG data cannot be decoded (%1%2)")
                                  .arg(QString::fromLatin1(stage), words.isEmpty() ? QString() : QStringLiteral(": ") + words)}}};
    };
    QImage out;
    const Reading reading = readInto(data, out);
    switch (reading.stop) {
    case Reading::Stop::Done:
        return {out, {}};
    case Reading::Stop::Header:
        return failed("its header", reading.words);
    case Reading::Stop::TooLarge:
        return {{}, {diag::Diagnostic{diag::Kind::PictureTooLarge, reading.words}}};
    case Reading::Stop::Pixels:
        break;
    }
    const std::optional<QByteArray> completed = completedIfCutShort(data);
    if (!completed)
        return failed("its pixels", reading.words);
    // Read again, made whole: the rows before the early end land in `out`,
    // and libpng's complaint that the data ran out is this warning's.
    readInto(*completed, out);
    return {out,
            {diag::Diagnostic{diag::Kind::PictureCutShort,
                              QStringLiteral("is cut short: its PNG data ends before the last row; the rest shows "
                                             "black")}}};
}

} // namespace pictures
