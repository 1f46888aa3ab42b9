#include "platform/pictures/QtReader.h"

#include "platform/language/Language.h"
#include "platform/pictures/DecodedPicture.h"
#include "platform/pictures/PluginMessages.h"

#include <QBuffer>
#include <QImageReader>

namespace pictures {
namespace {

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

} // namespace

diag::Checked<QImage> decodeWithQt(const QByteArray& data, const char* format)
{
    using diag::Diagnostic;
    using diag::Kind;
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
                    {Diagnostic{Kind::PictureTooLarge, platform::translate("pictures", "the picture is %1 × %2 pixels, more than the "
                                                                      "game holds")
                                                           .arg(size.width())
                                                           .arg(size.height())}}};
        image = reader.read();
        words = messages.joined();
    }
    if (!image.isNull())
        return {opaqueRgb32(image), {}};
    QString why = reader.errorString();
    if (!words.isEmpty())
        why += QStringLiteral("; ") + words;
    const QString reason =
        platform::translate("pictures", "%1 data cannot be decoded (%2)").arg(QString::fromLatin1(format).toUpper(), why);
    return {{}, {Diagnostic{Kind::PictureUndecodable, reason}}};
}

} // namespace pictures
