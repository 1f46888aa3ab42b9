/*
 * Puts a name to data by its leading bytes. A table of fixed marks at fixed offsets is tried
 * first, then netpbm, PCX and TGA, which need ranges or several fields compared. The first match
 * wins, and data matching nothing gives an empty text. The icon code also calls the TGA test, to
 * settle data that could be either.
 */
#include "platform/pictures/OtherKinds.h"

#include "platform/language/Language.h"
#include "platform/pictures/Bytes.h"

#include <array>
#include <string_view>

namespace pictures {

// Its header's fields must make sense together (and a newer file ends with
// its signature).
bool looksLikeTga(const QByteArray& data)
{
    const Bytes bytes(data);
    // The length 18 is passed so that the closing NUL is compared too.
    if (data.size() >= 26 && data.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18)))
        return true;
    // A TGA header is 18 bytes; the fields read below all lie inside it.
    if (data.size() < 18)
        return false;
    const uint8_t mapType = bytes.u8(1);
    const uint8_t type = bytes.u8(2);
    const uint8_t depth = bytes.u8(16);
    const bool knownType = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool knownDepth = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    // Width is at 12 and height at 14; a picture with either at zero is not taken.
    return mapType <= 1 && knownType && knownDepth && bytes.u16(12) > 0 && bytes.u16(14) > 0;
}

namespace {

using namespace std::string_view_literals;

struct Named {
    std::string_view magic;
    qsizetype at;
    const char* name;
};

// The sv suffix keeps NUL bytes inside a mark, so "II*\0" is four bytes long. WebP, WAVE and AVI
// are told at offset 8, after the RIFF tag and size they share. Names under QT_TRANSLATE_NOOP are
// only marked here and translated when looked up.
const std::array kMagics = {
    Named{"II*\0"sv, 0, "TIFF"},       Named{"MM\0*"sv, 0, "TIFF"},     Named{"8BPS"sv, 0, QT_TRANSLATE_NOOP("pictures", "Photoshop")},
    Named{"gimp xcf"sv, 0, QT_TRANSLATE_NOOP("pictures", "GIMP XCF")}, Named{"DDS "sv, 0, QT_TRANSLATE_NOOP("pictures", "DirectDraw surface")}, Named{"qoif"sv, 0, "QOI"},
    Named{"WEBP"sv, 8, "WebP"},        Named{"WAVE"sv, 8, QT_TRANSLATE_NOOP("pictures", "RIFF WAVE sound")}, Named{"AVI "sv, 8, QT_TRANSLATE_NOOP("pictures", "AVI video")},
    Named{"ftypavif"sv, 4, "AVIF"},    Named{"ftypheic"sv, 4, "HEIF"},  Named{"ftypmif1"sv, 4, "HEIF"},
    Named{"\0\0\0\x0cjP  "sv, 0, "JPEG 2000"}, Named{"icns"sv, 0, QT_TRANSLATE_NOOP("pictures", "Mac icon")}, Named{"\xd7\xcd\xc6\x9a"sv, 0, "WMF"},
    Named{" EMF"sv, 40, "EMF"},        Named{"BA"sv, 0, QT_TRANSLATE_NOOP("pictures", "OS/2 bitmap array")}, Named{"OggS"sv, 0, "Ogg"},
    Named{"fLaC"sv, 0, QT_TRANSLATE_NOOP("pictures", "FLAC sound")},  Named{"ID3"sv, 0, QT_TRANSLATE_NOOP("pictures", "MP3 sound")},  Named{"PK\x03\x04"sv, 0, QT_TRANSLATE_NOOP("pictures", "ZIP archive")},
};

} // namespace

QString otherKindName(const QByteArray& data)
{
    for (const Named& named : kMagics) {
        const QByteArray magic = QByteArray::fromRawData(named.magic.data(), qsizetype(named.magic.size()));
        // mid() gives fewer bytes where the data is too short, so the comparison fails without a
        // length check.
        if (data.mid(named.at, magic.size()) == magic)
            return platform::translate("pictures", named.name);
    }
    // "P6" and a line feed passes; the whitespace keeps out text such as "P2P".
    if (data.size() >= 3 && data[0] == 'P' && data[1] >= '1' && data[1] <= '7' && QByteArray(" \t\r\n").contains(data[2]))
        return QStringLiteral("netpbm");
    if (data.size() >= 4 && static_cast<uint8_t>(data[0]) == 0x0A && static_cast<uint8_t>(data[1]) <= 5 &&
        static_cast<uint8_t>(data[2]) == 1)
        return QStringLiteral("PCX");
    // Asked last, since plausible header fields are weaker evidence than a mark.
    if (looksLikeTga(data))
        return QStringLiteral("TGA");
    return {};
}

} // namespace pictures
