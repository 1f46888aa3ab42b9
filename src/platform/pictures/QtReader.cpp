#include "platform/pictures/QtReader.h"

#include "platform/pictures/DecodedPicture.h"
#include "platform/pictures/PluginMessages.h"

#include <QBuffer>
#include <QImageReader>

namespace pictures {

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
                    {Diagnostic{Kind::PictureTooLarge, QStringLiteral("the picture is %1 × %2 pixels, more than the "
                                                                      "game holds")
                                                           .arg(size.width())
                                                           .arg(size.height())}}};
        image = reader.read();
        words = messages.joined();
    }
    if (!image.isNull())
        return {image, {}};
    QString reason = QStringLiteral("%1 data cannot be decoded (%2")
                         .arg(QString::fromLatin1(format).toUpper(), reader.errorString());
    if (!words.isEmpty())
        reason += QStringLiteral("; ") + words;
    return {{}, {Diagnostic{Kind::PictureUndecodable, reason + u')'}}};
}

} // namespace pictures
