#include "platform/pictures/PictureKinds.h"

#include "platform/pictures/Bytes.h"
#include "platform/pictures/Ico.h"
#include "platform/pictures/Png.h"

#include <array>
#include <string_view>

namespace pictures {
namespace {

bool startsWith(const QByteArray& data, const char* magic, qsizetype at = 0)
{
    const QByteArray wanted(magic);
    return data.mid(at, wanted.size()) == wanted;
}

// TGA has no mark at its start; its header's fields must make sense
// together (and a newer file ends with its signature).
bool looksLikeTga(const QByteArray& data)
{
    const Bytes bytes(data);
    if (data.size() >= 26 && data.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18)))
        return true;
    if (data.size() < 18)
        return false;
    const uint8_t mapType = bytes.u8(1);
    const uint8_t type = bytes.u8(2);
    const uint8_t depth = bytes.u8(16);
    const bool knownType = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool knownDepth = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    return mapType <= 1 && knownType && knownDepth && bytes.u16(12) > 0 && bytes.u16(14) > 0;
}

// Whether the icon directory's first entry points at data inside the file,
// past the directory: true of every icon a tool writes, and seldom of other
// data whose first bytes happen to read as an icon directory.
bool firstIconEntryFits(const QByteArray& data)
{
    const Bytes bytes(data);
    const qsizetype at = bytes.u32(18);
    return at >= 6 + 16 && at < data.size();
}

using namespace std::string_view_literals;

struct Named {
    std::string_view magic;
    qsizetype at;
    const char* name;
};

const std::array kMagics = {
    Named{"II*\0"sv, 0, "TIFF"},       Named{"MM\0*"sv, 0, "TIFF"},     Named{"8BPS"sv, 0, "Photoshop"},
    Named{"gimp xcf"sv, 0, "GIMP XCF"}, Named{"DDS "sv, 0, "DirectDraw surface"}, Named{"qoif"sv, 0, "QOI"},
    Named{"WEBP"sv, 8, "WebP"},        Named{"WAVE"sv, 8, "RIFF WAVE sound"}, Named{"AVI "sv, 8, "AVI video"},
    Named{"ftypavif"sv, 4, "AVIF"},    Named{"ftypheic"sv, 4, "HEIF"},  Named{"ftypmif1"sv, 4, "HEIF"},
    Named{"\0\0\0\x0cjP  "sv, 0, "JPEG 2000"}, Named{"icns"sv, 0, "Mac icon"}, Named{"\xd7\xcd\xc6\x9a"sv, 0, "WMF"},
    Named{" EMF"sv, 40, "EMF"},        Named{"BA"sv, 0, "OS/2 bitmap array"}, Named{"OggS"sv, 0, "Ogg"},
    Named{"fLaC"sv, 0, "FLAC sound"},  Named{"ID3"sv, 0, "MP3 sound"},  Named{"PK\x03\x04"sv, 0, "ZIP archive"},
};

} // namespace

DataKind dataKindOf(const QByteArray& data)
{
    if (startsWith(data, "BM"))
        return DataKind::Bmp;
    if (looksLikePng(data))
        return DataKind::Png;
    if (startsWith(data, "GIF87a") || startsWith(data, "GIF89a"))
        return DataKind::Gif;
    if (startsWith(data, "\xff\xd8\xff"))
        return DataKind::Jpeg;
    // A TGA with no colour map starts 00 00 02 00 like a cursor's directory;
    // only where the directory leads nowhere is it taken for a TGA, so that
    // a broken icon still gets an icon's warning.
    if (looksLikeIcon(data) && (firstIconEntryFits(data) || !looksLikeTga(data)))
        return DataKind::Icon;
    return DataKind::Other;
}

QString otherKindName(const QByteArray& data)
{
    for (const Named& named : kMagics) {
        const QByteArray magic = QByteArray::fromRawData(named.magic.data(), qsizetype(named.magic.size()));
        if (data.mid(named.at, magic.size()) == magic)
            return QString::fromLatin1(named.name);
    }
    if (data.size() >= 3 && data[0] == 'P' && data[1] >= '1' && data[1] <= '7' && QByteArray(" \t\r\n").contains(data[2]))
        return QStringLiteral("netpbm");
    if (data.size() >= 4 && static_cast<uint8_t>(data[0]) == 0x0A && static_cast<uint8_t>(data[1]) <= 5 &&
        static_cast<uint8_t>(data[2]) == 1)
        return QStringLiteral("PCX");
    if (looksLikeTga(data))
        return QStringLiteral("TGA");
    return {};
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

bool gifIsCutShort(const QByteArray& data)
{
    const Bytes bytes(data);
    auto colourTable = [&bytes](qsizetype flagsAt) {
        const uint8_t flags = bytes.u8(flagsAt);
        return (flags & 0x80) ? qsizetype(3) << ((flags & 7) + 1) : 0;
    };
    auto skipBlocks = [&bytes](qsizetype at) {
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
