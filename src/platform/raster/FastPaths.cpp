// The fast paths' table, the loops of the entries that are plain loops, and
// the one look at the processor.
#include "platform/raster/FastPaths.h"

#include "platform/raster/RasterOps.h"

#include <array>
#include <cstring>

namespace gdi::detail {

const CpuFeatures& cpuFeatures()
{
    static const CpuFeatures features = [] {
        CpuFeatures found;
#ifdef ARNELIA_X86
        __builtin_cpu_init();
        found.ssse3 = __builtin_cpu_supports("ssse3") != 0;
        found.avx2 = __builtin_cpu_supports("avx2") != 0;
#endif
        return found;
    }();
    return features;
}

namespace {

// The loops below run once per pixel of the scene; each is written once,
// without branches, and compiled for every processor and for AVX2. The
// colours are copied into locals first: the compiler cannot tell that the
// stores leave them alone, and would read them again at every pixel.

// How a kernel puts a pixel p onto the target's pixel d: colour pixels keep
// their opaque alpha, monochrome ones their one bit.
struct CopyPixel {
    template <typename T>
    T operator()(T, T p) const { return p; }
};
struct AndColour {
    uint32_t operator()(uint32_t d, uint32_t p) const { return d & p; }
};
struct OrColour {
    uint32_t operator()(uint32_t d, uint32_t p) const { return ((d | p) & kColorBits) | kOpaque; }
};
struct AndMono {
    uint8_t operator()(uint8_t d, uint8_t p) const { return uint8_t(d & p & 1); }
};
struct OrMono {
    uint8_t operator()(uint8_t d, uint8_t p) const { return uint8_t((d | p) & 1); }
};
struct AndNotMono {
    uint8_t operator()(uint8_t d, uint8_t p) const { return uint8_t(d & ~p & 1); }
};

// Monochrome onto colour: a 1 gives `one`, a 0 `zero` (the first half of
// every masked draw ANDs them in).
template <typename Put>
ARNELIA_LOOP void monoIntoColour(void* dst, const void* src, int n, const RowColours& c)
{
    auto* __restrict d = static_cast<uint32_t*>(dst);
    const auto* __restrict s = static_cast<const uint8_t*>(src);
    const uint32_t zero = c.zero;
    const uint32_t differ = c.one ^ zero;
    for (int i = 0; i < n; ++i)
        d[i] = Put{}(d[i], zero ^ (differ * uint32_t(s[i] & 1)));
}

// Pixels of one kind onto the same kind: colour for the paint step,
// monochrome for the masks and patterns of the effects.
template <typename T, typename Put>
ARNELIA_LOOP void sameKind(void* dst, const void* src, int n, const RowColours&)
{
    auto* __restrict d = static_cast<T*>(dst);
    const auto* __restrict s = static_cast<const T*>(src);
    for (int i = 0; i < n; ++i)
        d[i] = Put{}(d[i], s[i]);
}

// Colour to monochrome, every mask step: 1 where the pixel is the key,
// inverted for NOTSRCCOPY.
template <uint8_t Flip>
ARNELIA_LOOP void matchKey(void* dst, const void* src, int n, const RowColours& c)
{
    auto* __restrict d = static_cast<uint8_t*>(dst);
    const auto* __restrict s = static_cast<const uint32_t*>(src);
    const uint32_t key = c.key;
    for (int i = 0; i < n; ++i)
        d[i] = uint8_t(uint8_t((s[i] & kColorBits) == key) ^ Flip);
}

// Plain copies gain nothing from being compiled again.
template <size_t PixelBytes>
void copyPixels(void* d, const void* s, int n, const RowColours&)
{
    std::memmove(d, s, size_t(n) * PixelBytes);
}

template <auto Body>
constexpr Variants<RowKernel> twice()
{
    return CompiledTwice<Body>::variants();
}

constexpr Variants<RowKernel> once(RowKernel kernel) { return {kernel, nullptr, nullptr}; }

std::array<FastPath, 15> table()
{
    using enum RasterOp;
    using enum Format;
    return {{
        {SrcCopy, Colour, Colour, once(&copyPixels<4>)},
        {SrcPaint, Colour, Colour, twice<&sameKind<uint32_t, OrColour>>()},
        {SrcAnd, Mono, Colour, twice<&monoIntoColour<AndColour>>()},
        {SrcCopy, Mono, Colour, twice<&monoIntoColour<CopyPixel>>()},
        {SrcPaint, Mono, Colour, twice<&monoIntoColour<OrColour>>()},
        {SrcCopy, Mono, Mono, once(&copyPixels<1>)},
        {SrcAnd, Mono, Mono, twice<&sameKind<uint8_t, AndMono>>()},
        {SrcPaint, Mono, Mono, twice<&sameKind<uint8_t, OrMono>>()},
        {DstAndNotSrc, Mono, Mono, twice<&sameKind<uint8_t, AndNotMono>>()},
        {SrcCopy, Colour, Mono, twice<&matchKey<0>>()},
        {NotSrcCopy, Colour, Mono, twice<&matchKey<1>>()},
        {SrcCopy, Rows24, Colour, kRows24ToColour},
        {SrcCopy, Colour, Rows24, kColourToRows24},
        {SrcPaint, Rows24, Colour, kOrRows24IntoColour},
        {SrcAnd, Mono, Rows24, kAndMonoIntoRows24},
    }};
}

constexpr size_t kOps = size_t(RasterOp::Ternary) + 1;
constexpr size_t kFormats = size_t(Format::Rows24) + 1;

// The chosen variant of each entry, found by operation and formats.
using Chosen = std::array<std::array<std::array<RowKernel, kFormats>, kFormats>, kOps>;

} // namespace

std::span<const FastPath> fastPaths()
{
    static const std::array<FastPath, 15> entries = table();
    return entries;
}

RowKernel fastPath(RasterOp op, Format source, Format target)
{
    static const Chosen chosen = [] {
        Chosen byKey{};
        for (const FastPath& entry : fastPaths())
            byKey[size_t(entry.op)][size_t(entry.source)][size_t(entry.target)] = best(entry.kernel);
        return byKey;
    }();
    if (paths() != Paths::Fast)
        return nullptr;
    return chosen[size_t(op)][size_t(source)][size_t(target)];
}

} // namespace gdi::detail
