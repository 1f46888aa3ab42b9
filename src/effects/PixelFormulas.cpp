#include "effects/PixelFormulas.h"
#include "platform/raster/Kernels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace DrawEffect::detail {

namespace {

// The effect colour repeated over 16 pixels, so that the half-tint loop
// works on fixed 48-byte blocks the compiler can turn into vector code.
constexpr size_t kBlock = 48;

std::array<uint8_t, kBlock> channelPattern(Channels effect)
{
    std::array<uint8_t, kBlock> pattern{};
    for (size_t i = 0; i < kBlock; ++i)
        pattern[i] = uint8_t(i % 3 == 0 ? effect.blue : i % 3 == 1 ? effect.green : effect.red);
    return pattern;
}

// The brightness from n = 2 x blue + 5 x green + 3 x red, ten times the
// exact value: away from a half the double sum, whose error is far below
// 0.1, rounds the same way as n / 10 does, so only the halves (n mod 10 = 5)
// need the double sum itself. -1 marks them.
constexpr int kMaxWeighted = 2550;
constexpr std::array<int16_t, kMaxWeighted + 1> kLevelOfWeighted = [] {
    std::array<int16_t, kMaxWeighted + 1> table{};
    for (int n = 0; n <= kMaxWeighted; ++n)
        table[size_t(n)] = n % 10 == 5 ? int16_t(-1) : int16_t((n + 5) / 10);
    return table;
}();

std::array<uint8_t, 256> scaleTable(int effect)
{
    std::array<uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v)
        table[size_t(v)] = uint8_t(effect * v / 255);
    return table;
}

} // namespace

using gdi::detail::best;
using gdi::detail::CompiledTwice;
using gdi::detail::Variants;

namespace {

ARNELIA_LOOP void halfTintLoop(std::span<uint8_t> bytes, Channels effect)
{
    const std::array<uint8_t, kBlock> pattern = channelPattern(effect);
    uint8_t* p = bytes.data();
    const size_t n = bytes.size();
    size_t k = 0;
    for (; k + kBlock <= n; k += kBlock)
        for (size_t i = 0; i < kBlock; ++i)
            p[k + i] = uint8_t((unsigned(p[k + i]) + pattern[i]) >> 1);
    for (; k < n; ++k)
        p[k] = uint8_t((unsigned(p[k]) + pattern[k % kBlock]) >> 1);
}

} // namespace

void halfTintBytes(std::span<uint8_t> bytes, Channels effect)
{
    static const auto chosen = best(CompiledTwice<&halfTintLoop>::variants());
    chosen(bytes, effect);
}

inline int levelOf(int blue, int green, int red)
{
    const int level = kLevelOfWeighted[size_t(2 * blue + 5 * green + 3 * red)];
    if (level >= 0) [[likely]]
        return level;
    // Blue weighs 0.2 and red 0.3, added in this order; a half goes to the
    // even neighbour under the default rounding mode.
    return int(std::nearbyint(0.2 * blue + 0.5 * green + 0.3 * red));
}

int monotoneLevel(int blue, int green, int red) { return levelOf(blue, green, red); }

void monotoneBytesPortable(std::span<uint8_t> bytes, Channels effect)
{
    const std::array<uint8_t, 256> blue = scaleTable(effect.blue);
    const std::array<uint8_t, 256> green = scaleTable(effect.green);
    const std::array<uint8_t, 256> red = scaleTable(effect.red);
    uint8_t* p = bytes.data();
    for (size_t k = 0; k + 2 < bytes.size(); k += 3) {
        const auto v = size_t(levelOf(p[k], p[k + 1], p[k + 2]));
        p[k] = blue[v];
        p[k + 1] = green[v];
        p[k + 2] = red[v];
    }
}

#ifdef ARNELIA_X86
namespace {

// x \ 255 for x = e x v <= 65025, as (x + 1 + x \ 256) \ 256.
ARNELIA_TARGET_AVX2 inline __m256i scaleLevels(__m256i e, __m256i v)
{
    const __m256i x = _mm256_mullo_epi16(e, v);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)),
                             8);
}

// The definition's level for four pixels given as 32-bit lanes.
ARNELIA_TARGET_AVX2 inline __m128i exactLevels(__m128i b, __m128i g, __m128i r)
{
    const __m256d sum = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(0.2), _mm256_cvtepi32_pd(b)),
                                                    _mm256_mul_pd(_mm256_set1_pd(0.5), _mm256_cvtepi32_pd(g))),
                                      _mm256_mul_pd(_mm256_set1_pd(0.3), _mm256_cvtepi32_pd(r)));
    return _mm256_cvtpd_epi32(_mm256_round_pd(sum, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC));
}

// The definition's levels for eight pixels given as 16-bit lanes.
ARNELIA_TARGET_AVX2 inline __m128i exactLevels8(__m128i b, __m128i g, __m128i r)
{
    return _mm_packs_epi32(exactLevels(_mm_cvtepu16_epi32(b), _mm_cvtepu16_epi32(g), _mm_cvtepu16_epi32(r)),
                           exactLevels(_mm_cvtepu16_epi32(_mm_srli_si128(b, 8)),
                                       _mm_cvtepu16_epi32(_mm_srli_si128(g, 8)),
                                       _mm_cvtepu16_epi32(_mm_srli_si128(r, 8))));
}

// A 128-bit shuffle pattern in both lanes of a 256-bit one.
ARNELIA_TARGET_AVX2 inline __m256i bothLanes(__m128i pattern)
{
    return _mm256_broadcastsi128_si256(pattern);
}

ARNELIA_TARGET_AVX2 inline __m128i load16(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Sixteen pixels (48 bytes) a step in sixteen-bit lanes, eight in each
// 128-bit half: the level from the integer n = 2 x blue + 5 x green + 3 x red
// as above, and, for a step that holds a half, the definition's own double
// sum for its pixels, with the same products and additions in the same
// order and the current rounding mode, as nearbyint. The processor must not
// fuse a multiply and an add: this target has no FMA, and the exhaustive
// test holds the kernel to the definition.
ARNELIA_TARGET_AVX2 void monotoneBytesAvx2(std::span<uint8_t> bytes, Channels effect)
{
    // Of each half's eight pixels, bytes 0-15 (lo) and 8-23 (hi) into the
    // lanes of each channel; -1 gives 0.
    const __m256i blueLo = bothLanes(_mm_setr_epi8(0, -1, 3, -1, 6, -1, 9, -1, 12, -1, 15, -1, -1, -1, -1, -1));
    const __m256i blueHi = bothLanes(_mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, -1, 13, -1));
    const __m256i greenLo = bothLanes(_mm_setr_epi8(1, -1, 4, -1, 7, -1, 10, -1, 13, -1, -1, -1, -1, -1, -1, -1));
    const __m256i greenHi = bothLanes(_mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 8, -1, 11, -1, 14, -1));
    const __m256i redLo = bothLanes(_mm_setr_epi8(2, -1, 5, -1, 8, -1, 11, -1, 14, -1, -1, -1, -1, -1, -1, -1));
    const __m256i redHi = bothLanes(_mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 9, -1, 12, -1, 15, -1));
    // Back to bytes: from (blue 0..7, green 0..7) and (red 0..7, red 0..7).
    const __m256i firstBg = bothLanes(_mm_setr_epi8(0, 8, -1, 1, 9, -1, 2, 10, -1, 3, 11, -1, 4, 12, -1, 5));
    const __m256i firstR = bothLanes(_mm_setr_epi8(-1, -1, 0, -1, -1, 1, -1, -1, 2, -1, -1, 3, -1, -1, 4, -1));
    const __m256i restBg = bothLanes(_mm_setr_epi8(13, -1, 6, 14, -1, 7, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    const __m256i restR = bothLanes(_mm_setr_epi8(-1, 5, -1, -1, 6, -1, -1, 7, -1, -1, -1, -1, -1, -1, -1, -1));
    const __m256i five = _mm256_set1_epi16(5);
    const __m256i tenth = _mm256_set1_epi16(-13107); // 52429: (x * 52429) >> 19 is x / 10 here
    const __m256i ten = _mm256_set1_epi16(10);
    const __m256i eBlue = _mm256_set1_epi16(int16_t(effect.blue));
    const __m256i eGreen = _mm256_set1_epi16(int16_t(effect.green));
    const __m256i eRed = _mm256_set1_epi16(int16_t(effect.red));

    uint8_t* p = bytes.data();
    const size_t pixels = bytes.size() / 3;
    size_t i = 0;
    for (; i + 16 <= pixels; i += 16, p += 48) {
        const __m256i lo = _mm256_inserti128_si256(_mm256_castsi128_si256(load16(p)), load16(p + 24), 1);
        const __m256i hi = _mm256_inserti128_si256(_mm256_castsi128_si256(load16(p + 8)), load16(p + 32), 1);
        const __m256i b = _mm256_or_si256(_mm256_shuffle_epi8(lo, blueLo), _mm256_shuffle_epi8(hi, blueHi));
        const __m256i g = _mm256_or_si256(_mm256_shuffle_epi8(lo, greenLo), _mm256_shuffle_epi8(hi, greenHi));
        const __m256i r = _mm256_or_si256(_mm256_shuffle_epi8(lo, redLo), _mm256_shuffle_epi8(hi, redHi));
        const __m256i n5 = _mm256_add_epi16(
            _mm256_add_epi16(_mm256_add_epi16(_mm256_slli_epi16(b, 1), _mm256_add_epi16(_mm256_slli_epi16(g, 2), g)),
                             _mm256_add_epi16(_mm256_slli_epi16(r, 1), r)),
            five);
        __m256i v = _mm256_srli_epi16(_mm256_mulhi_epu16(n5, tenth), 3);
        const __m256i half = _mm256_cmpeq_epi16(_mm256_mullo_epi16(v, ten), n5);
        if (!_mm256_testz_si256(half, half)) {
            const __m128i first =
                exactLevels8(_mm256_castsi256_si128(b), _mm256_castsi256_si128(g), _mm256_castsi256_si128(r));
            const __m128i second = exactLevels8(_mm256_extracti128_si256(b, 1), _mm256_extracti128_si256(g, 1),
                                                _mm256_extracti128_si256(r, 1));
            v = _mm256_blendv_epi8(v, _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1), half);
        }
        const __m256i bg = _mm256_packus_epi16(scaleLevels(eBlue, v), scaleLevels(eGreen, v));
        const __m256i red = scaleLevels(eRed, v);
        const __m256i rr = _mm256_packus_epi16(red, red);
        const __m256i head = _mm256_or_si256(_mm256_shuffle_epi8(bg, firstBg), _mm256_shuffle_epi8(rr, firstR));
        const __m256i tail = _mm256_or_si256(_mm256_shuffle_epi8(bg, restBg), _mm256_shuffle_epi8(rr, restR));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(head));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16), _mm256_castsi256_si128(tail));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 24), _mm256_extracti128_si256(head, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 40), _mm256_extracti128_si256(tail, 1));
    }
    monotoneBytesPortable(bytes.subspan(i * 3), effect);
}

} // namespace
#endif

void monotoneBytes(std::span<uint8_t> bytes, Channels effect)
{
#ifdef ARNELIA_X86
    static const auto chosen = best(Variants<decltype(&monotoneBytesPortable)>{&monotoneBytesPortable, nullptr,
                                                                                &monotoneBytesAvx2});
#else
    static const auto chosen = &monotoneBytesPortable;
#endif
    chosen(bytes, effect);
}

void mixBytesPortable(std::span<uint8_t> target, std::span<const uint8_t> source, int level)
{
    // |target - source| x level fits 16 bits for level <= 256, and the
    // truncated quotient toward zero is the quotient of the magnitude with
    // the sign put back: written so, the loop vectorises.
    const auto weight = uint16_t(std::clamp(level, 0, 256));
    uint8_t* t = target.data();
    const uint8_t* s = source.data();
    const size_t n = std::min(target.size(), source.size());
    for (size_t i = 0; i < n; ++i) {
        const uint8_t a = t[i];
        const uint8_t b = s[i];
        const uint8_t high = a > b ? a : b;
        const uint8_t low = a > b ? b : a;
        const auto q = uint8_t(uint16_t(uint16_t(high - low) * weight) >> 8);
        t[i] = a > b ? uint8_t(b + q) : uint8_t(b - q);
    }
}

#ifdef ARNELIA_X86
namespace {

// Thirty-two bytes a step. The quotient |target - source| x level \ 256 is
// the high half of (|target - source| x 256) x level, so a multiply-high on
// the difference placed in the upper byte of each 16-bit lane gives it.
ARNELIA_TARGET_AVX2 void mixBytesAvx2(std::span<uint8_t> target, std::span<const uint8_t> source,
                                                   int level)
{
    const __m256i weight = _mm256_set1_epi16(int16_t(std::clamp(level, 0, 256)));
    const __m256i zero = _mm256_setzero_si256();
    uint8_t* t = target.data();
    const uint8_t* s = source.data();
    const size_t n = std::min(target.size(), source.size());
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i difference = _mm256_sub_epi8(_mm256_max_epu8(a, b), _mm256_min_epu8(a, b));
        const __m256i low = _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, difference), weight);
        const __m256i high = _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, difference), weight);
        const __m256i q = _mm256_packus_epi16(low, high);
        const __m256i targetNotBelow = _mm256_cmpeq_epi8(_mm256_subs_epu8(b, a), zero);
        const __m256i mixed = _mm256_blendv_epi8(_mm256_sub_epi8(b, q), _mm256_add_epi8(b, q), targetNotBelow);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(t + i), mixed);
    }
    mixBytesPortable(target.subspan(i, n - i), source.subspan(i, n - i), level);
}

} // namespace
#endif

void mixBytes(std::span<uint8_t> target, std::span<const uint8_t> source, int level)
{
#ifdef ARNELIA_X86
    static const auto chosen =
        best(Variants<decltype(&mixBytesPortable)>{&mixBytesPortable, nullptr, &mixBytesAvx2});
#else
    static const auto chosen = &mixBytesPortable;
#endif
    chosen(target, source, level);
}

} // namespace DrawEffect::detail
