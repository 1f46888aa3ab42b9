/*
 * Reads the info header of a bitmap into a DibHeader, or refuses it with one diagnostic. The size
 * field picks a family, the family decides where the fields lie, and the compression, depth and
 * size checks then run on what was read. Masks and the colour table's place are worked out last,
 * because they depend on the checked depth and compression. No pixel is touched here.
 */
#include "platform/pictures/BmpHeader.h"

#include "platform/language/Language.h"
#include "platform/pictures/DecodedPicture.h"

namespace pictures {
namespace {

using diag::Kind;
using Result = diag::Checked<std::optional<DibHeader>>;

// A check that passes returns an empty Result, which has no value either, so callers must ask
// clean() and not look at the value.
Result refused(Kind kind, const QString& why)
{
    return {std::nullopt, {diag::Diagnostic{kind, why}}};
}

// Header sizes: 12 is the oldest OS/2 one; 40, 52, 56, 108 and 124 are the
// Windows ones; 16 to 64 otherwise is OS/2 2.x, which may be written short.
enum class Family { Os2Core, Windows, Os2 };

std::optional<Family> familyOf(uint32_t size)
{
    // The exact sizes go first: 40, 52 and 56 also lie between 16 and 64 and would otherwise be
    // taken for OS/2 2.x.
    if (size == 12)
        return Family::Os2Core;
    if (size == 40 || size == 52 || size == 56 || size == 108 || size == 124)
        return Family::Windows;
    if (size >= 16 && size <= 64)
        return Family::Os2;
    return std::nullopt;
}

// Compression numbers as the header stores them; OS/2 2.x gives 3 and 4
// other meanings (Huffman 1D and RLE24) that Windows never showed.
Result compressionOf(uint32_t code, Family family, DibHeader& header)
{
    if (family == Family::Os2 && (code == 3 || code == 4))
        return refused(Kind::PictureUnsupported, code == 3 ? platform::translate("pictures", "an OS/2 BMP with Huffman compression, "
                                                                             "which Windows does not show")
                                                           : platform::translate("pictures", "an OS/2 BMP with RLE24 compression, "
                                                                            "which Windows does not show"));
    switch (code) {
    case 0:
        header.compression = DibCompression::None;
        return {};
    case 1:
        header.compression = DibCompression::Rle8;
        return {};
    case 2:
        header.compression = DibCompression::Rle4;
        return {};
    // Both codes become BitFields, but readMasks still needs the raw code: after a 40-byte header,
    // 6 brings a fourth mask for alpha.
    case 3:
    case 6:
        header.compression = DibCompression::BitFields;
        return {};
    case 4:
    case 5:
        return refused(Kind::PictureUnsupported,
                       platform::translate("pictures", "a BMP that holds %1 data, which Windows shows only on printers")
                           .arg(code == 4 ? QStringLiteral("JPEG") : QStringLiteral("PNG")));
    default:
        return refused(Kind::PictureUnsupported, platform::translate("pictures", "a BMP with compression %1, which is no kind Windows "
                                                                "knows")
                                                     .arg(code));
    }
}

Result checkDepth(const DibHeader& header)
{
    const int bits = header.bits;
    if (bits == 2)
        return refused(Kind::PictureUnsupported, platform::translate("pictures", "a BMP of 2 bits a pixel, which Windows does not show"));
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return refused(Kind::PictureUndecodable, platform::translate("pictures", "a BMP of %1 bits a pixel, which is no BMP depth")
                                                     .arg(bits));
    // Relies on compressionOf having filled in header.compression.
    if (header.compression == DibCompression::Rle8 && bits != 8)
        return refused(Kind::PictureUndecodable, platform::translate("pictures", "RLE8 data with %1 bits a pixel").arg(bits));
    if (header.compression == DibCompression::Rle4 && bits != 4)
        return refused(Kind::PictureUndecodable, platform::translate("pictures", "RLE4 data with %1 bits a pixel").arg(bits));
    if (header.compression == DibCompression::BitFields && bits != 16 && bits != 24 && bits != 32)
        return refused(Kind::PictureUndecodable, platform::translate("pictures", "bit-field masks with %1 bits a pixel").arg(bits));
    return {};
}

Result checkSize(const DibHeader& header)
{
    // The height arrives here already made positive and, for an icon entry, halved, so an icon
    // height of 1 has become 0 and is refused.
    if (header.width <= 0 || header.height <= 0)
        return refused(Kind::PictureUndecodable,
                       platform::translate("pictures", "the BMP says it is %1 × %2 pixels").arg(header.width).arg(header.height));
    // Multiplied in 64 bits, since 65536 × 65536 would wrap to 0 in 32. 5792 × 5792 still passes,
    // 5793 × 5793 does not.
    if (qint64(header.width) * header.height > kLargestPicturePixels)
        return refused(Kind::PictureTooLarge, platform::translate("pictures", "the picture is %1 × %2 pixels, more than the game holds")
                                                  .arg(header.width)
                                                  .arg(header.height));
    return {};
}

// Masks: in the header from 52 bytes on, after a 40-byte header when it asks
// for them, and the fixed 5-5-5 and 8-8-8 layouts otherwise.
void readMasks(const Bytes& bytes, qsizetype at, uint32_t size, uint32_t code, DibHeader& header)
{
    if (header.compression == DibCompression::BitFields) {
        // With the header at 14, a 40-byte one has its masks at 54 and its colour table at 66, or
        // at 70 with alpha. A 124-byte one also has masks at 54, but its table starts at 138.
        const qsizetype masksAt = size >= 52 ? at + 40 : at + size;
        const bool withAlpha = size >= 56 || code == 6;
        for (int i = 0; i < (withAlpha ? 4 : 3); ++i)
            header.masks[size_t(i)] = bytes.u32(masksAt + 4 * i);
        header.paletteAt = size >= 52 ? at + size : masksAt + (withAlpha ? 16 : 12);
        return;
    }
    // Other depths keep zero masks: up to 8 bits go through the palette, and plain 24-bit pixels
    // are read byte by byte.
    if (header.bits == 16)
        header.masks = {0x7C00, 0x03E0, 0x001F, 0};
    else if (header.bits == 32)
        header.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    header.paletteAt = at + size;
}

} // namespace

Result readDibHeader(const Bytes& bytes, qsizetype at, bool iconEntry)
{
    const uint32_t size = bytes.u32(at);
    const std::optional<Family> family = familyOf(size);
    if (!bytes.has(at, 4) || !family)
        return refused(Kind::PictureUndecodable,
                       bytes.has(at, 4) ? platform::translate("pictures", "a BMP header of %1 bytes, which is no kind Windows knows")
                                              .arg(size)
                                        : platform::translate("pictures", "the file ends before its BMP header"));
    // A short OS/2 header needs only its first 16 bytes, which end with the bit depth; the other
    // families must be there whole.
    if (!bytes.has(at, *family == Family::Os2 ? 16 : qsizetype(size)))
        return refused(Kind::PictureUndecodable, platform::translate("pictures", "the file ends inside its BMP header"));
    DibHeader header;
    int32_t signedHeight = 0;
    uint32_t code = 0;
    // Sizes are unsigned 16-bit here, so the height is never negative. Compression and palette
    // count stay 0, which means plain rows and a full table.
    if (*family == Family::Os2Core) {
        header.width = bytes.u16(at + 4);
        signedHeight = bytes.u16(at + 6);
        header.bits = bytes.u16(at + 10);
        header.paletteEntryBytes = 3;
    } else {
        header.width = bytes.i32(at + 4);
        signedHeight = bytes.i32(at + 8);
        header.bits = bytes.u16(at + 14);
        // A short OS/2 2.x header leaves out what follows; it reads as 0.
        code = size >= 20 ? bytes.u32(at + 16) : 0;
        // Capped before the conversion so that a huge count cannot turn negative as an int.
        header.paletteEntries = size >= 36 ? int(std::min<uint32_t>(bytes.u32(at + 32), 1u << 16)) : 0;
    }
    // An icon entry is read bottom row first whatever the sign of its height.
    header.topDown = signedHeight < 0 && !iconEntry;
    // Negated in 64 bits because the lowest int32 has no positive twin; converted back to int it
    // is negative again, and checkSize refuses it.
    header.height = int(signedHeight < 0 ? -qint64(signedHeight) : signedHeight);
    if (iconEntry)
        header.height /= 2;
    // The braces evaluate left to right, so checkDepth sees the compression just set. All three
    // run before the loop starts, and the first refusal in this order is the one returned.
    for (Result step : {compressionOf(code, *family, header), checkDepth(header), checkSize(header)}) {
        if (!step.clean())
            return step;
    }
    readMasks(bytes, at, size, code, header);
    // Zero or too many entries means a full table: at 8 bits, 0 and 300 both become 256, while 16
    // stays 16.
    if (header.bits <= 8 && (header.paletteEntries <= 0 || header.paletteEntries > (1 << header.bits)))
        header.paletteEntries = 1 << header.bits;
    // With no entries counted, pixelStart falls back to paletteAt itself when the file gives no
    // usable pixel offset.
    if (header.bits > 8)
        header.paletteEntries = 0;
    return {header, {}};
}

} // namespace pictures
