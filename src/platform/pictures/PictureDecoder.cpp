// Reading a picture file: its format told by the table of formats, decoded by
// that format's row, and the one warning for data no row takes.
#include "platform/pictures/DecodedPicture.h"

#include "platform/language/Language.h"
#include "platform/pictures/OtherKinds.h"
#include "platform/pictures/PictureFormats.h"

#include <QFileInfo>

namespace pictures {
namespace {

using diag::Diagnostic;
using diag::Kind;
using Result = diag::Checked<DecodedPicture>;

// Files larger than this are not read, only looked at: no picture the game
// holds needs so many bytes (a 600 x 400 scene is under 1 MB in any format,
// the largest picture held 128 MB of pixels, which no file needs half as
// many bytes for), and sounds are held to the same.
constexpr qint64 kLargestFileBytes = 64LL * 1024 * 1024;
// What is looked at of a file too large to read: enough for every format's
// and every other kind's mark.
constexpr qint64 kLookedAtBytes = 64 * 1024;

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
            {Kind::PictureCutShort, platform::translate("pictures", "is cut short: its %1 data ends before the last pixel; the rest "
                                                   "shows blank")
                                        .arg(QString::fromLatin1(format.name))});
}

Result unknownKind(const QByteArray& data)
{
    const QString name = otherKindName(data);
    if (data.isEmpty())
        return refused(Kind::PictureUnknownKind, platform::translate("pictures", "the file is empty"));
    if (name.isEmpty())
        return refused(Kind::PictureUnknownKind, platform::translate("pictures", "not a picture format that can be read"));
    return refused(Kind::PictureUnknownKind,
                   platform::translate("pictures", "it holds %1 data; the game shows %2").arg(name, shownPictureFormats()));
}

// A file too large to read: named by its first bytes, as a picture too
// large or as data of another kind.
Result tooLargeToRead(const QByteArray& head, qint64 size)
{
    if (!pictureFormatOf(head))
        return unknownKind(head);
    return refused(Kind::PictureTooLarge, platform::translate("pictures", "the file is %1 MB, more than the %2 MB any picture the "
                                                         "game holds needs")
                                              .arg((size + (1 << 20) - 1) >> 20)
                                              .arg(kLargestFileBytes >> 20));
}

Result decodeFile(const storyfile::StoryPath& file)
{
    diag::Checked<storyfile::StoryFile> opened = storyfile::StoryFile::open(file);
    if (!opened.clean())
        return {{}, std::move(opened.problems)};
    const storyfile::StoryFile& story = opened.value;
    // Its first bytes are looked at before it is read at all.
    if (story.size() > kLargestFileBytes)
        return tooLargeToRead(story.head(kLookedAtBytes), story.size());
    const QByteArray data = story.readUpTo(kLargestFileBytes);
    // It grew after it was opened.
    if (data.size() > kLargestFileBytes)
        return tooLargeToRead(data.left(kLookedAtBytes), data.size());
    return decodePictureData(data);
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

Result decodePicture(const storyfile::StoryPath& file)
{
    Result result = decodeFile(file);
    for (Diagnostic& problem : result.problems)
        problem.where.file = file.path;
    return result;
}

Result decodePicture(const QString& path)
{
    return decodePicture({QFileInfo(path).absolutePath(), path});
}

} // namespace pictures
