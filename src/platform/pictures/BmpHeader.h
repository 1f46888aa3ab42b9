#pragma once
// The info header of a device-independent bitmap, read into one shape
// whatever its version, and checked before any pixel is allocated.

#include "diagnostics/Diagnostic.h"
#include "platform/pictures/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace pictures {

enum class DibCompression { None, Rle8, Rle4, BitFields };

struct DibHeader {
    int width = 0;
    int height = 0;       // of the colour part; an icon entry's header says twice this
    bool topDown = false; // rows stored from the top (negative height)
    int bits = 0;         // bits a pixel
    DibCompression compression = DibCompression::None;
    std::array<uint32_t, 4> masks{}; // red, green, blue, alpha
    qsizetype paletteAt = 0;         // where the colour table starts
    int paletteEntries = 0;          // entries the header asks for
    int paletteEntryBytes = 4;       // 3 in the oldest OS/2 header

    qsizetype rowBytes() const { return (qsizetype(width) * bits + 31) / 32 * 4; }
};

// The header at `at`, or the reason it cannot be shown (the sentence names
// what an author would recognise: "RLE4 data with 8 bits a pixel").
diag::Checked<std::optional<DibHeader>> readDibHeader(const Bytes& bytes, qsizetype at, bool iconEntry);

} // namespace pictures
