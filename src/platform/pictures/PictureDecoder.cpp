// Reading a picture file: its format told by the table of formats, decoded by
// that format's row, and the one warning for data no row takes.
#include "platform/pictures/DecodedPicture.h"

#include "platform/pictures/OtherKinds.h"
#include "platform/pictures/PictureFormats.h"

#include <QFile>
#include <QFileInfo>

namespace pictures {
namespace {

using diag::Diagnostic;
using diag::Kind;
using Result = diag::Checked<DecodedPicture>;

// Files larger than this are not read at all: no picture the game can hold
// needs so many bytes.
constexpr qint64 kLargestFileBytes = 512LL * 1024 * 1024;

Result refused(Kind kind, const QString& why)
{
    return {{}, {Diagnostic{kind, why}}};
}

// A bitmap is opaque: where a PNG or GIF is transparent it shows as laid
// over black, the colour of the surface a background is drawn on, rather
// than in whatever colour the tool left under a clear pixel. Laid over black
// is premultiplied and made opaque, in one pass over straight ARGB32 (what
// libpng gives) without another copy; the alpha goes into `opacity`, which
// is dropped again when every pixel turns out opaque.
QImage overBlack(QImage image, QImage& opacity)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    const bool straight = image.format() == QImage::Format_ARGB32;
    if (!straight)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    opacity = QImage(image.size(), QImage::Format_Grayscale8);
    uint32_t allAlpha = 0xFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        uchar* alpha = opacity.isNull() ? nullptr : opacity.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            allAlpha &= uint32_t(qAlpha(pixel));
            if (alpha)
                alpha[x] = uchar(qAlpha(pixel));
            row[x] = (straight ? qPremultiply(pixel) : pixel) | 0xFF000000u;
        }
    }
    if (allAlpha == 0xFF)
        opacity = QImage();
    return image.reinterpretAsFormat(QImage::Format_RGB32) ? image : QImage();
}

// A JPEG or GIF that ends early still shows what it holds, as a cut-short
// BMP does, and says so once.
void sayIfCutShort(Result& result, const PictureFormat& format, const QByteArray& data)
{
    if (format.cutShort && !result.value.isNull() && format.cutShort(data))
        result.problems.push_back(
            {Kind::PictureCutShort, QStringLiteral("is cut short: its %1 data ends before the last pixel; the rest "
                                                   "shows blank")
                                        .arg(QString::fromLatin1(format.name))});
}

Result unknownKind(const QByteArray& data)
{
    const QString name = otherKindName(data);
    if (data.isEmpty())
        return refused(Kind::PictureUnknownKind, QStringLiteral("the file is empty"));
    if (name.isEmpty())
        return refused(Kind::PictureUnknownKind, QStringLiteral("not a picture format that can be read"));
    return refused(Kind::PictureUnknownKind,
                   QStringLiteral("it holds %1 data; the game shows %2").arg(name, shownPictureFormats()));
}

Result decodeFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(Kind::FileMissing, QStringLiteral("the file does not exist"));
    if (info.isDir())
        return refused(Kind::FileUnreadable, QStringLiteral("it is a folder, not a file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Kind::FileUnreadable, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    if (file.size() > kLargestFileBytes)
        return refused(Kind::PictureTooLarge, QStringLiteral("the file is larger than any picture the game holds"));
    return decodePictureData(file.readAll());
}

} // namespace

Result bitmapPicture(diag::Checked<QImage> decoded)
{
    Result result;
    if (!decoded.value.isNull())
        result.value.image = overBlack(std::move(decoded.value), result.value.opacity);
    result.problems = std::move(decoded.problems);
    return result;
}

Result decodePictureData(const QByteArray& data)
{
    const PictureFormat* format = pictureFormatOf(data);
    if (!format)
        return unknownKind(data);
    Result result = format->decode(data);
    sayIfCutShort(result, *format, data);
    return result;
}

Result decodePicture(const QString& path)
{
    Result result = decodeFile(path);
    for (Diagnostic& problem : result.problems)
        problem.where.file = path;
    return result;
}

} // namespace pictures
