#include "platform/pictures/Png.h"

#include "platform/language/Language.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstring>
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
// The result may point into `data`, which must outlive it.
QByteArray withoutOverlongChunk(const QByteArray& data)
{
    qsizetype at = 8;
    while (at + 8 <= data.size()) {
        const qint64 length = bigEndian32(data, at);
        if (at + 12 + length > data.size())
            // The start as a view of the file's bytes, which may be a whole
            // mapped file: a copy could be as large as the file.
            return QByteArrayView(data).sliced(at + 4, 4) == "IDAT" ? data
                                                                    : QByteArray::fromRawData(data.constData(), at);
        at += 12 + length;
    }
    return data;
}

// How far libpng got with a file, and its words where it stopped.
struct Reading {
    enum class Stop { Done, Header, TooLarge, Pixels } stop = Stop::Done;
    QString words;
};

// `out` made at the picture's size unless it is already, its pixels clear;
// false, with the reason, for a picture larger than the game holds.
std::optional<Reading> makeOut(QImage& out, png_uint_32 width, png_uint_32 height)
{
    if (!out.isNull())
        return std::nullopt;
    if (qint64(width) * height > kLargestPicturePixels)
        return Reading{Reading::Stop::TooLarge,
                       platform::translate("pictures", "the picture is %1 × %2 pixels, more than the game holds").arg(width).arg(height)};
    out = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (out.isNull())
        return Reading{Reading::Stop::Header, platform::translate("pictures", "out of memory")};
    // Rows a cut-short file lacks stay clear, never what memory held.
    out.fill(0);
    return std::nullopt;
}

// Whether the file has 16-bit samples and Adam7 interlacing, as IHDR says.
// libpng 1.6's simplified reader puts the passes of such a file together at
// the wrong pixel width (wrong colours wherever a row holds pixels of more
// than one pass), so these go through its row reader instead.
bool isInterlaced16(const QByteArray& data)
{
    constexpr qsizetype kDepthAt = 8 + 8 + 8;
    constexpr qsizetype kInterlaceAt = kDepthAt + 4;
    return data.size() > kInterlaceAt && uint8_t(data[kDepthAt]) == 16 && uint8_t(data[kInterlaceAt]) == 1;
}

// libpng's row reader, set up with the transforms its simplified reader
// applies for 8-bit BGRA output (the same gamma defaults, 16 bits scaled to
// 8 with rounding, an opaque alpha added where the file has none), so that
// it gives the simplified reader's pixels. Errors jump back here: nothing in
// these frames has a destructor.
struct RowReader {
    const uint8_t* next;
    size_t left;
    char message[200];
    std::jmp_buf jump;
};

// Said through libpng's error callback with libpng's own words, which are
// English; this one is the program's and is shown in the player's language.
constexpr char kDataEndsEarly[] = QT_TRANSLATE_NOOP("pictures", "the data ends early");

void readBytes(png_structp png, png_bytep into, size_t count)
{
    auto* reader = static_cast<RowReader*>(png_get_io_ptr(png));
    if (count > reader->left)
        png_error(png, kDataEndsEarly);
    std::memcpy(into, reader->next, count);
    reader->next += count;
    reader->left -= count;
}

[[noreturn]] void stopAt(png_structp png, png_const_charp message)
{
    auto* reader = static_cast<RowReader*>(png_get_error_ptr(png));
    std::snprintf(reader->message, sizeof reader->message, "%s", message);
    std::longjmp(reader->jump, 1);
}

void setUpRows(png_structp png, png_infop info)
{
    const png_byte colour = png_get_color_type(png, info);
    const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_scale_16(png);
    if (!alpha)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_bgr(png);
}

// Returns how far it got; `out` gets the rows of every pass read.
Reading::Stop readRows(RowReader& reader, png_structp png, png_infop info, QImage& out, Reading& tooLarge)
{
    if (setjmp(reader.jump))
        return out.isNull() ? Reading::Stop::Header : Reading::Stop::Pixels;
    png_read_info(png, info);
    if (const std::optional<Reading> refused = makeOut(out, png_get_image_width(png, info), png_get_image_height(png, info))) {
        tooLarge = *refused;
        return refused->stop;
    }
    setUpRows(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    uchar* const bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    const int height = out.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y)
            png_read_row(png, bits + y * stride, nullptr);
    }
    return Reading::Stop::Done;
}

Reading readInterlaced16(const QByteArray& data, QImage& out)
{
    RowReader reader{reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()), {}, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, &stopAt, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {Reading::Stop::Header, platform::translate("pictures", "out of memory")};
    }
    png_set_read_fn(png, &reader, &readBytes);
    Reading result;
    result.stop = readRows(reader, png, info, out, result);
    png_destroy_read_struct(&png, &info, nullptr);
    if (result.stop != Reading::Stop::Done && result.stop != Reading::Stop::TooLarge)
        result.words = std::strcmp(reader.message, kDataEndsEarly) == 0
                           ? platform::translate("pictures", kDataEndsEarly)
                           : QString::fromLocal8Bit(reader.message).trimmed();
    return result;
}

// Reads `data` into `out` (made at the file's size when null), which libpng
// fills row by row as it reads.
Reading readInto(const QByteArray& file, QImage& out)
{
    const QByteArray data = withoutOverlongChunk(file);
    if (isInterlaced16(data))
        return readInterlaced16(data, out);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const ImageGuard guard{&image};
    auto stopped = [&image](Reading::Stop stop) {
        return Reading{stop, QString::fromLocal8Bit(image.message).trimmed()};
    };
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return stopped(Reading::Stop::Header);
    if (const std::optional<Reading> refused = makeOut(out, image.width, image.height))
        return *refused;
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
    auto failed = [](const QString& stage, const QString& words) {
        return diag::Checked<QImage>{
            {},
            {diag::Diagnostic{diag::Kind::PictureUndecodable,
                              platform::translate("pictures", "PNG data cannot be decoded (%1%2)")
                                  .arg(stage, words.isEmpty() ? QString() : QStringLiteral(": ") + words)}}};
    };
    QImage out;
    const Reading reading = readInto(data, out);
    switch (reading.stop) {
    case Reading::Stop::Done:
        return {out, {}};
    case Reading::Stop::Header:
        return failed(platform::translate("pictures", "its header"), reading.words);
    case Reading::Stop::TooLarge:
        return {{}, {diag::Diagnostic{diag::Kind::PictureTooLarge, reading.words}}};
    case Reading::Stop::Pixels:
        break;
    }
    const std::optional<QByteArray> completed = completedIfCutShort(data);
    if (!completed)
        return failed(platform::translate("pictures", "its pixels"), reading.words);
    // Read again, made whole: the rows before the early end land in `out`,
    // and libpng's complaint that the data ran out is this warning's.
    readInto(*completed, out);
    return {out,
            {diag::Diagnostic{diag::Kind::PictureCutShort,
                              platform::translate("pictures", "is cut short: its PNG data ends before the last row; the rest shows "
                                             "black")}}};
}

} // namespace pictures
