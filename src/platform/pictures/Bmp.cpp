/*
 * Recognises a BMP file by its first two bytes and hands the bitmap behind the 14-byte file header
 * to decodeDib.
 */
#include "platform/pictures/Bmp.h"

#include "platform/language/Language.h"
#include "platform/pictures/BmpPixels.h"
#include "platform/pictures/Bytes.h"

namespace pictures {

bool looksLikeBmp(const QByteArray& data)
{
    return data.startsWith("BM");
}

diag::Checked<QImage> decodeBmp(const QByteArray& data)
{
    const Bytes bytes(data);
    // 14 bytes of file header plus the 4-byte size that opens the info header.
    if (!bytes.has(0, 18))
        return {{}, {diag::Diagnostic{diag::Kind::PictureUndecodable, platform::translate("pictures", "the file ends inside its BMP header")}}};
    // The file header says where the pixel rows start.
    return decodeDib(bytes, DibSource{14, qsizetype(bytes.u32(10)), false});
}

} // namespace pictures
