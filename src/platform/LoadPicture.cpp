#include "platform/DataPath.h"
#include "platform/Picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace platform {
namespace {

void warnUnreadable(const QString& path, const QString& context, const QString& reason)
{
    if (context.isEmpty()) {
        std::fprintf(stderr, "arnelia: warning: picture %s not shown: %s\n", qPrintable(path), qPrintable(reason));
    } else {
        std::fprintf(stderr, "arnelia: warning: picture %s (%s) not shown: %s\n", qPrintable(path),
                     qPrintable(context), qPrintable(reason));
    }
}

} // namespace

Picture LoadPicture(const QString& path, const QString& context)
{
    const QString resolved = resolveExisting(path);
    const QFileInfo info(resolved);
    if (!info.exists()) {
        warnUnreadable(path, context, QStringLiteral("the file does not exist"));
        return {};
    }
    if (info.isDir()) {
        warnUnreadable(path, context, QStringLiteral("it is a folder, not a file"));
        return {};
    }

    QImageReader reader(resolved);
    reader.setDecideFormatFromContent(true);
    // The reader forgets the format once it has read, so ask first.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        warnUnreadable(path, context,
                       format.isEmpty() ? QStringLiteral("not a picture format that can be read")
                                        : QStringLiteral("%1 data cannot be decoded (%2)")
                                              .arg(QString::fromLatin1(format).toUpper(), reader.errorString()));
        return {};
    }
    if (format == "ico" || format == "cur")
        return Picture::fromIcon(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return Picture::fromImage(image);
}

} // namespace platform
