#include "effects/PixelFormulas.h"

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

void halfTintBytes(std::span<uint8_t> bytes, Channels effect)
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

void monotoneBytes(std::span<uint8_t> bytes, Channels effect)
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

void mixBytes(std::span<uint8_t> target, std::span<const uint8_t> source, int level)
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

} // namespace DrawEffect::detail
