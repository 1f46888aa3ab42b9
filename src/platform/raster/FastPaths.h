#pragma once
// The fast paths of the raster layer as one table: a row kernel for each
// raster operation between two pixel formats that the game's drawing makes
// often, in the variants the build has for each level of processor. The
// general path (combineRow after a format conversion, and the plain loops of
// the 24-bit rows) handles everything and is the reference every entry of
// the table must agree with.

#include "platform/raster/Kernels.h"

#include <cstdint>
#include <span>

namespace gdi::detail {

enum class RasterOp; // RasterOps.h

// How a row of pixels is laid out: RGB32 words of a colour bitmap, one byte
// (0 or 1) per pixel of a monochrome one, or the blue, green, red bytes of a
// 24-bit DIB row.
enum class Format { Colour, Mono, Rows24 };

// What a row kernel needs beyond the pixels, all as RGB32 words: the colours
// a monochrome 0 and 1 become on a colour row, and the colour that gives 1 on
// a monochrome row made from a colour one.
struct RowColours {
    uint32_t one = 0;
    uint32_t zero = 0;
    uint32_t key = 0;
};

// d[0..n) <- op(d, s) for n pixels, d in the target's format and s in the
// source's; d and s never overlap.
using RowKernel = void (*)(void* d, const void* s, int n, const RowColours& colours);

struct FastPath {
    RasterOp op;
    Format source;
    Format target;
    Variants<RowKernel> kernel;
};

// The whole table, for the tests to hold every variant to the general path.
std::span<const FastPath> fastPaths();

// The variant chosen for this processor of the fast path of `op` from
// `source` to `target`; null when the table has none, or when the general
// path alone is chosen.
RowKernel fastPath(RasterOp op, Format source, Format target);

// The table's entries for 24-bit rows, which Rows24.cpp defines.
extern const Variants<RowKernel> kRows24ToColour;
extern const Variants<RowKernel> kColourToRows24;
extern const Variants<RowKernel> kOrRows24IntoColour;
extern const Variants<RowKernel> kAndMonoIntoRows24;

} // namespace gdi::detail
