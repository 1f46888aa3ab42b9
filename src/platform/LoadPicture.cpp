#include "platform/DataPath.h"
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Qt refuses to decode a picture whose pixels would take more than this, and
// its default has changed between versions, so it is fixed here: 128 MB of
// 32-bit pixels is about 5800 x 5800, far beyond the 600 x 400 the scene
// shows, and leaves room for the copies that drawing makes. A larger picture
// is refused with a warning, like any picture that cannot be read.
constexpr int kLargestPictureMegabytes = 128;

void warnUnreadable(const QString& path, const QString& context, const QString& reason)
{
    if (context.isEmpty()) {
        std::fprintf(stderr, "arnelia: warning: picture %s not shown: %s\n", qPrintable(path), qPrintable(reason));
    } else {
        std::fprintf(stderr, "arnelia: warning: picture %s (%s) not shown: %s\n", qPrintable(path),
                     qPrintable(context), qPrintable(reason));
    }
}

// Collects what the image plugins print while one picture is read (libpng
// says "Read Error" on a line of its own), so that a broken file gives one
// warning that carries their words, and a good file with a quirk none.
class PluginMessages {
public:
    PluginMessages() : m_previous(qInstallMessageHandler(&collect)) { s_active = this; }
    ~PluginMessages()
    {
        qInstallMessageHandler(m_previous);
        s_active = nullptr;
    }
    PluginMessages(const PluginMessages&) = delete;
    PluginMessages& operator=(const PluginMessages&) = delete;

    QString joined() const { return m_messages.join(QStringLiteral("; ")); }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (!s_active)
            return;
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            if (s_active->m_previous)
                s_active->m_previous(type, context, message);
            return;
        }
        s_active->m_messages << message.trimmed();
    }

    static inline PluginMessages* s_active = nullptr;
    QtMessageHandler m_previous;
    QStringList m_messages;
};

uint32_t readLe(const QByteArray& bytes, int at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

// An uncompressed BMP that ends before its last pixel row: Qt decodes the
// rows that are there, says nothing, and leaves the memory of the others as
// it found it. Its rows lie at a known place, so what is missing can be
// counted and shown black.
struct BmpShortfall {
    qint64 missingBytes = 0; // 0 when nothing is missing or not such a BMP
    int missingRows = 0;     // rows not wholly in the file
    bool topDown = false;    // rows stored from the top (negative height)
};

BmpShortfall bmpShortfall(const QString& path, qint64 fileSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(34);
    // Only the Windows header (40 bytes or more) with BI_RGB or BI_BITFIELDS.
    if (head.size() < 34 || !head.startsWith("BM") || readLe(head, 14, 4) < 40)
        return {};
    const uint32_t compression = readLe(head, 30, 4);
    if (compression != 0 && compression != 3)
        return {};
    const qint64 offset = readLe(head, 10, 4);
    const qint64 width = static_cast<int32_t>(readLe(head, 18, 4));
    const qint64 signedHeight = static_cast<int32_t>(readLe(head, 22, 4));
    const qint64 height = std::abs(signedHeight);
    const qint64 bits = readLe(head, 28, 2);
    if (width <= 0 || bits == 0)
        return {};
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    const qint64 needed = offset + rowBytes * height;
    if (needed <= fileSize)
        return {};
    const qint64 wholeRows = std::clamp<qint64>((fileSize - offset) / rowBytes, 0, height);
    return {needed - fileSize, static_cast<int>(height - wholeRows), signedHeight < 0};
}

// Paints black the rows of `image` that the file did not hold.
QImage blackenMissingRows(QImage image, const BmpShortfall& shortfall)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    const int rows = std::min(shortfall.missingRows, image.height());
    const int first = shortfall.topDown ? image.height() - rows : 0;
    for (int y = first; y < first + rows; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), qRgb(0, 0, 0));
    return image;
}

QString decodeFailure(const QByteArray& format, const QImageReader& reader, const QString& pluginWords)
{
    if (format.isEmpty())
        return QStringLiteral("not a picture format that can be read");
    QString reason = QStringLiteral("%1 data cannot be decoded (%2")
                         .arg(QString::fromLatin1(format).toUpper(), reader.errorString());
    if (!pluginWords.isEmpty())
        reason += QStringLiteral("; ") + pluginWords;
    return reason + u')';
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
    reader.setAllocationLimit(kLargestPictureMegabytes);
    // The reader forgets the format once it has read, so ask first.
    const QByteArray format = reader.format();
    QImage image;
    QString pluginWords;
    {
        const PluginMessages messages;
        image = reader.read();
        pluginWords = messages.joined();
    }
    if (image.isNull()) {
        warnUnreadable(path, context, decodeFailure(format, reader, pluginWords));
        return {};
    }
    if (format == "bmp") {
        if (const BmpShortfall shortfall = bmpShortfall(resolved, info.size()); shortfall.missingBytes > 0) {
            const QString where = context.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(context);
            std::fprintf(stderr, "arnelia: warning: picture %s%s is cut short: %lld bytes of its pixel rows are "
                                 "missing and show black\n",
                         qPrintable(path), qPrintable(where), static_cast<long long>(shortfall.missingBytes));
            image = blackenMissingRows(image, shortfall);
        }
    }
    if (format == "ico" || format == "cur")
        return Picture::fromIcon(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return Picture::fromImage(image);
}

} // namespace platform
