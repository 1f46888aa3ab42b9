#include "decode/DecodedPicture.h"
#include "decode/PluginMessages.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace decode {
namespace {

using diag::Diagnostic;
using diag::Kind;

// Files larger than this are not read at all: no picture the game can hold
// needs so many bytes.
constexpr qint64 kLargestFileBytes = 512LL * 1024 * 1024;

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

BmpShortfall bmpShortfall(const QByteArray& head, qint64 fileSize)
{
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

diag::Checked<DecodedPicture> refused(Kind kind, const QString& why)
{
    return {{}, {Diagnostic{kind, why}}};
}

} // namespace

diag::Checked<DecodedPicture> decodePictureData(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(int(kLargestPicturePixels * 4 / (1024 * 1024)));
    // The reader forgets the format once it has read, so ask first.
    const QByteArray format = reader.format();
    QImage image;
    QString pluginWords;
    {
        const PluginMessages messages;
        image = reader.read();
        pluginWords = messages.joined();
    }
    if (image.isNull())
        return refused(format.isEmpty() ? Kind::PictureUnknownKind : Kind::PictureUndecodable,
                       decodeFailure(format, reader, pluginWords));
    diag::Checked<DecodedPicture> result;
    if (format == "ico" || format == "cur") {
        result.value.kind = PictureKind::Icon;
        result.value.image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        result.value.iconSizes = {result.value.image};
        return result;
    }
    result.value.image = image.convertToFormat(QImage::Format_RGB32);
    if (format == "bmp") {
        if (const BmpShortfall shortfall = bmpShortfall(data.left(34), data.size()); shortfall.missingBytes > 0) {
            result.problems.push_back(
                {Kind::PictureCutShort, QStringLiteral("is cut short: %1 bytes of its pixel rows are missing and "
                                                       "show black")
                                            .arg(shortfall.missingBytes)});
            result.value.image = blackenMissingRows(result.value.image, shortfall);
        }
    }
    return result;
}

namespace {

diag::Checked<DecodedPicture> decodeFile(const QString& path)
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

diag::Checked<DecodedPicture> decodePicture(const QString& path)
{
    diag::Checked<DecodedPicture> result = decodeFile(path);
    for (Diagnostic& problem : result.problems)
        problem.where.file = path;
    return result;
}

} // namespace decode
