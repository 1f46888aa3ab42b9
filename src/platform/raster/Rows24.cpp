// Conversions between 24-bit rows (blue, green, red bytes) and RGB32 pixels,
// for DIB sections and GetDIBits/SetDIBits.
//
// The general loops go byte by byte; compilers vectorise three-byte strides
// poorly, so on x86 byte shuffles move four (SSSE3) or eight (AVX2) pixels
// at a time. Every variant must give the general loop's bytes; each is an
// entry of the fast paths' table.
#include "platform/raster/FastPaths.h"
#include "platform/raster/RasterOps.h"

namespace gdi::detail {

namespace {

void fromRowGeneral(uint32_t* out, const uint8_t* in, int n)
{
    for (int x = 0; x < n; ++x, in += 3)
        out[x] = kOpaque | (uint32_t(in[2]) << 16) | (uint32_t(in[1]) << 8) | in[0];
}

void toRowGeneral(uint8_t* out, const uint32_t* in, int n)
{
    for (int x = 0; x < n; ++x, out += 3) {
        out[0] = uint8_t(in[x]);
        out[1] = uint8_t(in[x] >> 8);
        out[2] = uint8_t(in[x] >> 16);
    }
}

void orRowGeneral(uint32_t* d, const uint8_t* in, int n)
{
    for (int x = 0; x < n; ++x, in += 3)
        d[x] = ((d[x] | (uint32_t(in[2]) << 16) | (uint32_t(in[1]) << 8) | in[0]) & kColorBits) | kOpaque;
}

void andMonoGeneral(uint8_t* d, const uint8_t* s, int n, uint32_t one, uint32_t zero)
{
    for (int x = 0; x < n; ++x, d += 3) {
        const uint32_t c = (s[x] & 1) ? one : zero;
        d[0] = uint8_t(d[0] & c);
        d[1] = uint8_t(d[1] & (c >> 8));
        d[2] = uint8_t(d[2] & (c >> 16));
    }
}

#ifdef ARNELIA_X86
// Each step reads or writes 16 bytes for 12 of pixels, so it runs while
// those 16 lie inside the row; the last pixels go the general way.
ARNELIA_TARGET_SSSE3 void fromRowSsse3(uint32_t* out, const uint8_t* in, int n)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(kOpaque));
    int x = 0;
    for (; 3 * int64_t(x) + 16 <= 3 * int64_t(n); x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * size_t(x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_shuffle_epi8(v, spread), opaque));
    }
    fromRowGeneral(out + x, in + 3 * size_t(x), n - x);
}

// The four bytes after each step's twelve are written too, and put right
// by the next step or by the general tail.
ARNELIA_TARGET_SSSE3 void toRowSsse3(uint8_t* out, const uint32_t* in, int n)
{
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; 3 * int64_t(x) + 16 <= 3 * int64_t(n); x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * size_t(x)), _mm_shuffle_epi8(v, pack));
    }
    toRowGeneral(out + 3 * size_t(x), in + x, n - x);
}

// Eight pixels of a 24-bit row (32 bytes read, 24 used) as eight 32-bit
// pixels without their top byte: the bytes are spread so that each 128-bit
// lane holds the twelve of its four pixels, then shuffled as above.
ARNELIA_TARGET_AVX2 inline __m256i spreadEightAvx2(const uint8_t* in)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 3, 4, 5, 6);
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0, 1, 2, -1, 3, 4,
                                            5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
    return _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(v, lanes), spread);
}

ARNELIA_TARGET_AVX2 void fromRowAvx2(uint32_t* out, const uint8_t* in, int n)
{
    const __m256i opaque = _mm256_set1_epi32(int(kOpaque));
    int x = 0;
    for (; 3 * int64_t(x) + 32 <= 3 * int64_t(n); x += 8) {
        const __m256i pixels = spreadEightAvx2(in + 3 * size_t(x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(pixels, opaque));
    }
    fromRowSsse3(out + x, in + 3 * size_t(x), n - x);
}

// Each lane packs its four pixels into twelve bytes; the two runs are then
// joined, and the eight bytes after them are put right by the next step.
ARNELIA_TARGET_AVX2 void toRowAvx2(uint8_t* out, const uint32_t* in, int n)
{
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6,
                                          8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    int x = 0;
    for (; 3 * int64_t(x) + 32 <= 3 * int64_t(n); x += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, pack), join);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 3 * size_t(x)), packed);
    }
    toRowSsse3(out + 3 * size_t(x), in + x, n - x);
}

// Eight pixels a step, spread as fromRowAvx2 does and ORed into the row.
ARNELIA_TARGET_AVX2 void orRowAvx2(uint32_t* d, const uint8_t* in, int n)
{
    const __m256i opaque = _mm256_set1_epi32(int(kOpaque));
    int x = 0;
    for (; 3 * int64_t(x) + 32 <= 3 * int64_t(n); x += 8) {
        const __m256i pixels = spreadEightAvx2(in + 3 * size_t(x));
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_or_si256(_mm256_or_si256(old, pixels), opaque));
    }
    orRowGeneral(d + x, in + 3 * size_t(x), n - x);
}

// Sixteen pixels (48 bytes) a step: each mask byte is repeated over its
// pixel's three bytes, and chooses, byte by byte, between the two colours
// laid out in the same three-byte rhythm.
ARNELIA_TARGET_SSSE3 void andMonoSsse3(uint8_t* d, const uint8_t* s, int n, uint32_t one, uint32_t zero)
{
    const __m128i repeat[3] = {_mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5),
                               _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10),
                               _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15)};
    // The colours' bytes from byte 0, 16 and 32 of the run: phases 0, 1, 2.
    auto rhythm = [](uint32_t c, int phase) {
        alignas(16) uint8_t bytes[16];
        for (int k = 0; k < 16; ++k)
            bytes[k] = uint8_t(c >> (8 * ((k + phase) % 3)));
        return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    };
    __m128i zeros[3];
    __m128i differ[3];
    for (int k = 0; k < 3; ++k) {
        zeros[k] = rhythm(zero, k);
        differ[k] = _mm_xor_si128(zeros[k], rhythm(one, k));
    }
    const __m128i low = _mm_set1_epi8(1);
    int x = 0;
    for (; x + 16 <= n; x += 16) {
        const __m128i bits = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x)), low);
        const __m128i ones = _mm_cmpeq_epi8(bits, low);
        uint8_t* row = d + 3 * size_t(x);
        for (int k = 0; k < 3; ++k) {
            const __m128i choose = _mm_shuffle_epi8(ones, repeat[k]);
            const __m128i color = _mm_xor_si128(zeros[k], _mm_and_si128(differ[k], choose));
            __m128i* at = reinterpret_cast<__m128i*>(row + 16 * k);
            _mm_storeu_si128(at, _mm_and_si128(_mm_loadu_si128(at), color));
        }
    }
    andMonoGeneral(d + 3 * size_t(x), s + x, n - x, one, zero);
}
#endif

// The loops above as row kernels of the table.
template <auto Loop>
void fromRows(void* d, const void* s, int n, const RowColours&)
{
    Loop(static_cast<uint32_t*>(d), static_cast<const uint8_t*>(s), n);
}

template <auto Loop>
void toRows(void* d, const void* s, int n, const RowColours&)
{
    Loop(static_cast<uint8_t*>(d), static_cast<const uint32_t*>(s), n);
}

template <auto Loop>
void maskRows(void* d, const void* s, int n, const RowColours& c)
{
    Loop(static_cast<uint8_t*>(d), static_cast<const uint8_t*>(s), n, c.one, c.zero);
}

// The general loop, or the table's variant when the fast paths are chosen.
void run(RasterOp op, Format source, Format target, RowKernel general, void* d, const void* s, int n,
         const RowColours& colours = {})
{
    const RowKernel fast = fastPath(op, source, target);
    (fast ? fast : general)(d, s, n, colours);
}

} // namespace

#ifdef ARNELIA_X86
const Variants<RowKernel> kRows24ToColour{&fromRows<fromRowGeneral>, &fromRows<fromRowSsse3>, &fromRows<fromRowAvx2>};
const Variants<RowKernel> kColourToRows24{&toRows<toRowGeneral>, &toRows<toRowSsse3>, &toRows<toRowAvx2>};
const Variants<RowKernel> kOrRows24IntoColour{&fromRows<orRowGeneral>, nullptr, &fromRows<orRowAvx2>};
const Variants<RowKernel> kAndMonoIntoRows24{&maskRows<andMonoGeneral>, &maskRows<andMonoSsse3>, nullptr};
#else
const Variants<RowKernel> kRows24ToColour{&fromRows<fromRowGeneral>};
const Variants<RowKernel> kColourToRows24{&toRows<toRowGeneral>};
const Variants<RowKernel> kOrRows24IntoColour{&fromRows<orRowGeneral>};
const Variants<RowKernel> kAndMonoIntoRows24{&maskRows<andMonoGeneral>};
#endif

void orRows24IntoColor(uint32_t* d, const uint8_t* in, int n)
{
    run(RasterOp::SrcPaint, Format::Rows24, Format::Colour, kOrRows24IntoColour.baseline, d, in, n);
}

void andMonoIntoRows24(uint8_t* d, const uint8_t* s, int n, uint32_t one, uint32_t zero)
{
    run(RasterOp::SrcAnd, Format::Mono, Format::Rows24, kAndMonoIntoRows24.baseline, d, s, n, {one, zero});
}

void rows24ToColor(uint32_t* out, const uint8_t* in, int n)
{
    run(RasterOp::SrcCopy, Format::Rows24, Format::Colour, kRows24ToColour.baseline, out, in, n);
}

void colorToRows24(uint8_t* out, const uint32_t* in, int n)
{
    run(RasterOp::SrcCopy, Format::Colour, Format::Rows24, kColourToRows24.baseline, out, in, n);
}

} // namespace gdi::detail
