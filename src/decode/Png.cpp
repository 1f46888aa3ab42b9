#include "decode/Png.h"

#include <png.h>

#include <memory>

namespace decode {
namespace {

struct ImageGuard {
    png_image* image;
    ~ImageGuard() { png_image_free(image); }
};

} // namespace

bool looksLikePng(const QByteArray& data)
{
    return data.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8));
}

diag::Checked<QImage> decodePng(const QByteArray& data)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const ImageGuard guard{&image};
    auto failed = [&image](const char* stage) {
        const QString words = QString::fromLocal8Bit(image.message).trimmed();
        return diag::Checked<QImage>{
            {},
            {diag::Diagnostic{diag::Kind::PictureUndecodable,
                              QStringLiteral("PNG data cannot be decoded (%1%2)")
                                  .arg(QString::fromLatin1(stage), words.isEmpty() ? QString() : QStringLiteral(": ") + words)}}};
    };
    if (!png_image_begin_read_from_memory(&image, data.constData(), size_t(data.size())))
        return failed("its header");
    if (qint64(image.width) * image.height > kLargestPicturePixels)
        return {{},
                {diag::Diagnostic{diag::Kind::PictureTooLarge,
                                  QStringLiteral("the picture is %1 × %2 pixels, more than the game holds")
                                      .arg(image.width)
                                      .arg(image.height)}}};
    // BGRA in memory is QImage's ARGB32 on a little-endian machine; libpng
    // turns 16-bit samples, grey, palettes and tRNS into it.
    image.format = PNG_FORMAT_BGRA;
    // Without a gamma chunk, 16-bit samples are meant as the 8-bit ones are
    // (sRGB); libpng would otherwise take them for linear light and brighten.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    QImage out(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (out.isNull())
        return failed("memory");
    if (!png_image_finish_read(&image, nullptr, out.bits(), png_int_32(out.bytesPerLine()), nullptr))
        return failed("its pixels");
    return {out, {}};
}

} // namespace decode
