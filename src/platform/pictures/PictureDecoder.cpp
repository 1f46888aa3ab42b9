#include "platform/pictures/DecodedPicture.h"

#include "platform/pictures/BmpPixels.h"
#include "platform/pictures/Ico.h"
#include "platform/pictures/PictureKinds.h"
#include "platform/pictures/PluginMessages.h"
#include "platform/pictures/Png.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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
// than in whatever colour the tool left under a clear pixel.
QImage overBlack(QImage image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Laid over black is premultiplied and made opaque, in one pass over
    // straight ARGB32 (what libpng gives) without another copy.
    const bool straight = image.format() == QImage::Format_ARGB32;
    if (!straight)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = (straight ? qPremultiply(row[x]) : row[x]) | 0xFF000000u;
    }
    return image.reinterpretAsFormat(QImage::Format_RGB32) ? image : QImage();
}

Result bitmap(diag::Checked<QImage> decoded)
{
    Result result;
    if (!decoded.value.isNull())
        result.value.image = overBlack(decoded.value);
    result.problems = std::move(decoded.problems);
    return result;
}

// Qt's GIF reader leaves the rows after an early end as 0 in an RGB32
// image, whose unused byte must be 0xFF: drawn they show black, but they no
// longer equal black where colours are compared. Made the black they show.
QImage opaqueRgb32(QImage image)
{
    if (image.format() != QImage::Format_RGB32)
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    return image;
}

// GIF and JPEG through Qt's plugins (giflib's and libjpeg's rules), with
// their words kept for the warning when a file cannot be read.
diag::Checked<QImage> decodeWithQt(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(int(kLargestPicturePixels * 4 / (1024 * 1024)));
    QImage image;
    QString words;
    {
        // Reading the size already parses the header, and libjpeg speaks
        // up about a broken one then: its words belong to this picture's
        // warning, not on standard error after it.
        const PluginMessages messages;
        if (const QSize size = reader.size();
            size.isValid() && qint64(size.width()) * size.height() > kLargestPicturePixels)
            return {{},
                    {Diagnostic{Kind::PictureTooLarge, QStringLiteral("the picture is %1 × %2 pixels, more than the "
                                                                      "game holds")
                                                           .arg(size.width())
                                                           .arg(size.height())}}};
        image = reader.read();
        words = messages.joined();
    }
    if (!image.isNull())
        return {opaqueRgb32(image), {}};
    QString reason = QStringLiteral("%1 data cannot be decoded (%2")
                         .arg(QString::fromLatin1(format).toUpper(), reader.errorString());
    if (!words.isEmpty())
        reason += QStringLiteral("; ") + words;
    return {{}, {Diagnostic{Kind::PictureUndecodable, reason + u')'}}};
}

// A JPEG or GIF that ends early still shows what it holds, as a cut-short
// BMP does, and says so once.
Result shownIfCutShort(diag::Checked<QImage> decoded, bool cutShort, const char* format)
{
    Result result = bitmap(std::move(decoded));
    if (cutShort && !result.value.isNull())
        result.problems.push_back(
            {Kind::PictureCutShort, QStringLiteral("is cut short: its %1 data ends before the last pixel; the rest "
                                                   "shows blank")
                                        .arg(QString::fromLatin1(format))});
    return result;
}

Result decodeBmpFile(const QByteArray& data)
{
    const Bytes bytes(data);
    if (!bytes.has(0, 18))
        return refused(Kind::PictureUndecodable, QStringLiteral("the file ends inside its BMP header"));
    return bitmap(decodeDib(bytes, DibSource{14, qsizetype(bytes.u32(10)), false}));
}

Result unknownKind(const QByteArray& data)
{
    const QString name = otherKindName(data);
    if (data.isEmpty())
        return refused(Kind::PictureUnknownKind, QStringLiteral("the file is empty"));
    if (name.isEmpty())
        return refused(Kind::PictureUnknownKind, QStringLiteral("not a picture format that can be read"));
    return refused(Kind::PictureUnknownKind, QStringLiteral("it holds %1 data; the game shows BMP, ICO, GIF, "
                                                            "JPEG and PNG")
                                                 .arg(name));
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

Result decodePictureData(const QByteArray& data)
{
    switch (dataKindOf(data)) {
    case DataKind::Bmp:
        return decodeBmpFile(data);
    case DataKind::Icon:
        return decodeIcon(data);
    case DataKind::Png:
        return bitmap(decodePng(data));
    case DataKind::Gif:
        return shownIfCutShort(decodeWithQt(data, "gif"), gifIsCutShort(data), "GIF");
    case DataKind::Jpeg:
        return shownIfCutShort(decodeWithQt(data, "jpeg"), jpegIsCutShort(data), "JPEG");
    case DataKind::Other:
        break;
    }
    return unknownKind(data);
}

Result decodePicture(const QString& path)
{
    Result result = decodeFile(path);
    for (Diagnostic& problem : result.problems)
        problem.where.file = path;
    return result;
}

} // namespace pictures
