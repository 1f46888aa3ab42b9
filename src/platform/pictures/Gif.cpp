/*
 * Tells GIF data by its signature and leaves decoding to Qt. The cut-short check decodes no
 * pixels: it steps from block to block by their stored lengths until the first picture's data ends
 * or the file does.
 */
#include "platform/pictures/Gif.h"

#include "platform/pictures/Bytes.h"
#include "platform/pictures/QtReader.h"

namespace pictures {

bool looksLikeGif(const QByteArray& data)
{
    return data.startsWith("GIF87a") || data.startsWith("GIF89a");
}

diag::Checked<QImage> decodeGif(const QByteArray& data)
{
    return decodeWithQt(data, "gif");
}

bool gifIsCutShort(const QByteArray& data)
{
    const Bytes bytes(data);
    auto colourTable = [&bytes](qsizetype flagsAt) {
        const uint8_t flags = bytes.u8(flagsAt);
        // Three bytes a colour, 2^(n+1) colours for the low three bits n: flags 0xF7 give 3 << 8 =
        // 768 bytes.
        return (flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0;
    };
    auto skipBlocks = [&bytes](qsizetype at) {
        // Each block is a length byte and that many bytes; a zero length ends the chain. -1 means
        // the data ran out first.
        while (bytes.has(at, 1) && bytes.u8(at) != 0)
            at += 1 + bytes.u8(at);
        return bytes.has(at, 1) ? at + 1 : qsizetype(-1);
    };
    qsizetype at = 13 + colourTable(10);
    while (bytes.has(at, 1)) {
        const uint8_t introducer = bytes.u8(at);
        if (introducer == 0x21) {
            at = skipBlocks(at + 2);
        } else if (introducer == 0x2C) {
            // The first picture: descriptor, its colours, code size, data.
            const qsizetype dataAt = at + 10 + colourTable(at + 9) + 1;
            return !bytes.has(dataAt, 1) || skipBlocks(dataAt) < 0;
        } else {
            return false; // the trailer, or bytes no GIF reader looks at
        }
        if (at < 0)
            return true;
    }
    return true;
}

} // namespace pictures
