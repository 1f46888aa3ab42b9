#include "platform/pictures/Jpeg.h"

#include "platform/pictures/Bytes.h"
#include "platform/pictures/QtReader.h"

namespace pictures {

bool looksLikeJpeg(const QByteArray& data)
{
    return data.startsWith("\xff\xd8\xff");
}

diag::Checked<QImage> decodeJpeg(const QByteArray& data)
{
    return decodeWithQt(data, "jpeg");
}

bool jpegIsCutShort(const QByteArray& data)
{
    const Bytes bytes(data);
    // Walk the segments to the first scan; after it, the picture is whole
    // only if an end-of-image mark follows.
    qsizetype at = 2;
    while (bytes.has(at, 4)) {
        if (bytes.u8(at) != 0xFF)
            return true;
        const uint8_t marker = bytes.u8(at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const qsizetype length = (bytes.u8(at + 2) << 8) | bytes.u8(at + 3);
        if (marker == 0xDA)
            return data.indexOf(QByteArray("\xff\xd9", 2), at + 2 + length) < 0;
        at += 2 + length;
    }
    return true;
}

} // namespace pictures
