#include "platform/pictures/PictureFormats.h"

#include "platform/language/Language.h"
#include "platform/pictures/Bmp.h"
#include "platform/pictures/Gif.h"
#include "platform/pictures/Ico.h"
#include "platform/pictures/Jpeg.h"
#include "platform/pictures/Png.h"

#include <QStringList>

#include <array>

namespace pictures {
namespace {

diag::Checked<DecodedPicture> bmp(const QByteArray& data)
{
    return bitmapPicture(decodeBmp(data));
}

diag::Checked<DecodedPicture> gif(const QByteArray& data)
{
    return bitmapPicture(decodeGif(data));
}

diag::Checked<DecodedPicture> jpeg(const QByteArray& data)
{
    return bitmapPicture(decodeJpeg(data));
}

diag::Checked<DecodedPicture> png(const QByteArray& data)
{
    return bitmapPicture(decodePng(data));
}

// BMP and ICO are read here (no library gets every variant Windows tools
// write right), PNG through libpng's own reader, GIF and JPEG through Qt's
// plugins, whose silence about an early end the cut-short checks make up for.
const std::array kFormats = {
    PictureFormat{"BMP", &looksLikeBmp, &bmp, nullptr},
    PictureFormat{"ICO", &looksLikeIcon, &decodeIcon, nullptr},
    PictureFormat{"GIF", &looksLikeGif, &gif, &gifIsCutShort},
    PictureFormat{"JPEG", &looksLikeJpeg, &jpeg, &jpegIsCutShort},
    PictureFormat{"PNG", &looksLikePng, &png, nullptr},
};

} // namespace

std::span<const PictureFormat> pictureFormats()
{
    return kFormats;
}

const PictureFormat* pictureFormatOf(const QByteArray& data)
{
    for (const PictureFormat& format : kFormats) {
        if (format.sniff(data))
            return &format;
    }
    return nullptr;
}

QString shownPictureFormats()
{
    QStringList names;
    for (const PictureFormat& format : kFormats)
        names << QString::fromLatin1(format.name);
    const QString last = names.takeLast();
    return platform::translate("pictures", "%1 and %2").arg(names.join(platform::translate("pictures", ", ")), last);
}

} // namespace pictures
