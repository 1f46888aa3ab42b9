// The fast byte formulas against their plain definitions: exhaustively where
// the inputs allow, else on seeded random bytes biased toward 0 and 255.

#include "effects/PixelFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace DrawEffect::detail;

namespace {

// The reference the fast versions are held to. nearbyint follows the current rounding mode, by
// default half to the even neighbour; std::round would turn 76.5 into 77. The weights add up to 1,
// so the level stays within 0 to 255.
int plainMonotoneLevel(int blue, int green, int red)
{
    return int(std::nearbyint(0.2 * blue + 0.5 * green + 0.3 * red));
}

// The same seed gives the same bytes on every run, so a failure can be repeated.
std::vector<uint8_t> randomBytes(size_t n, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(n);
    for (uint8_t& b : bytes) {
        const auto r = uint32_t(random());
        // The low two bits choose the kind of byte and bits 8 to 15 give its value, so the choice
        // does not skew the value. For example 0x1236 leaves 2 and gives 0x12, while 0x1234 leaves
        // 0 and gives 0.
        b = r % 4 == 0 ? 0 : r % 4 == 1 ? 255 : uint8_t(r >> 8);
    }
    return bytes;
}

TEST(PixelFormulas, MonotoneLevelIsTheDoubleSumRoundedHalfToEvenForEveryColour)
{
    long mismatches = 0;
    // The counter goes up just on a mismatch, since && skips it otherwise. The first four are
    // reported and the rest merely counted, so a broken formula does not flood the log with up to
    // 2^24 failures.
    for (int blue = 0; blue < 256; ++blue)
        for (int green = 0; green < 256; ++green)
            for (int red = 0; red < 256; ++red)
                if (monotoneLevel(blue, green, red) != plainMonotoneLevel(blue, green, red) && ++mismatches < 5)
                    ADD_FAILURE() << "blue " << blue << " green " << green << " red " << red;
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(monotoneLevel(0, 255, 0), 128); // 127.5
    EXPECT_EQ(monotoneLevel(0, 0, 255), 76);  // 76.5
    EXPECT_EQ(monotoneLevel(0, 1, 0), 0);     // 0.5
}

TEST(PixelFormulas, MixBytesTruncatesTowardZeroForEveryByteAndLevel)
{
    // Both kernels; one byte more than the pairs, so that the vector kernel
    // leaves a tail to the portable loop.
    std::vector<uint8_t> target(256 * 256 + 1);
    // Index i stands for the pair target i / 256, source i % 256. The extra index 65536 wraps to
    // the pair 0, 0 in the byte casts.
    std::vector<uint8_t> source(target.size());
    for (const auto mix : {mixBytes, mixBytesPortable}) {
        // Both ends are valid levels: 0 gives the source, 256 gives the target unchanged.
        for (int level = 0; level <= 256; ++level) {
            // mix writes its result into target, so the pairs have to be laid out again for each
            // level.
            for (size_t i = 0; i < target.size(); ++i) {
                target[i] = uint8_t(i / 256);
                source[i] = uint8_t(i % 256);
            }
            mix(target, source, level);
            for (size_t i = 0; i < target.size(); ++i) {
                const int t = int(uint8_t(i / 256));
                const int s = int(uint8_t(i % 256));
                // t - s may be negative, and the division then drops toward zero where a right
                // shift would round down. With t 0, s 1 and level 1 it is 1 + (-1) / 256 = 1; a
                // shift would give 0.
                ASSERT_EQ(target[i], s + (t - s) * level / 256) << "target " << t << " source " << s << " level "
                                                                 << level;
            }
        }
    }
}

TEST(PixelFormulas, HalfTintAndMonotoneBytesMatchTheirDefinitions)
{
    const Channels effects[] = {{0, 0, 0}, {255, 255, 255}, {200, 100, 50}, {1, 254, 127}};
    // Counts just below, at and just above 16 pixels, plus a single pixel and a long run, vary the
    // tail left over by a kernel that works in blocks.
    for (const size_t pixels : {size_t(1), size_t(4), size_t(15), size_t(16), size_t(17), size_t(600 * 3)}) {
        for (const Channels& e : effects) {
            SCOPED_TRACE(testing::Message() << pixels << " pixels, effect " << e.red << "," << e.green << ","
                                            << e.blue);
            // Both routines work in place, so the untouched original is kept to compute the
            // expected bytes. The seed differs for each pair of size and effect in this table.
            const std::vector<uint8_t> original = randomBytes(pixels * 3, uint32_t(pixels * 31 + size_t(e.red)));
            std::vector<uint8_t> half = original;
            std::vector<uint8_t> mono = original;
            halfTintBytes(half, e);
            monotoneBytes(mono, e);
            for (size_t k = 0; k < original.size(); k += 3) {
                const int b = original[k], g = original[k + 1], r = original[k + 2];
                ASSERT_EQ(half[k], (b + e.blue) / 2);
                ASSERT_EQ(half[k + 1], (g + e.green) / 2);
                ASSERT_EQ(half[k + 2], (r + e.red) / 2);
                const int v = plainMonotoneLevel(b, g, r);
                // The level is rounded first and the product then truncated: effect 200 at level
                // 128 gives 25600 / 255 = 100.
                ASSERT_EQ(mono[k], e.blue * v / 255);
                ASSERT_EQ(mono[k + 1], e.green * v / 255);
                ASSERT_EQ(mono[k + 2], e.red * v / 255);
            }
        }
    }
}

// Every colour once, as pixels of 24-bit rows, blue in the low byte.
std::vector<uint8_t> everyColour()
{
    // This is 50,331,648 bytes, and the test that uses it holds three such buffers at once.
    std::vector<uint8_t> bytes((size_t(1) << 24) * 3);
    for (size_t c = 0; c < (size_t(1) << 24); ++c) {
        bytes[c * 3] = uint8_t(c);
        bytes[c * 3 + 1] = uint8_t(c >> 8);
        bytes[c * 3 + 2] = uint8_t(c >> 16);
    }
    return bytes;
}

TEST(PixelFormulas, MonotoneBytesMatchTheDefinitionForEveryColour)
{
    // With white every channel shows the level itself; the next test covers
    // the scaling by every effect channel.
    const std::vector<uint8_t> original = everyColour();
    for (const Channels& e : {Channels{255, 255, 255}}) {
        SCOPED_TRACE(testing::Message() << "effect " << e.red << "," << e.green << "," << e.blue);
        std::vector<uint8_t> fast = original;
        std::vector<uint8_t> portable = original;
        monotoneBytes(fast, e);
        monotoneBytesPortable(portable, e);
        long mismatches = 0;
        for (size_t k = 0; k < original.size(); k += 3) {
            const int v = plainMonotoneLevel(original[k], original[k + 1], original[k + 2]);
            const uint8_t expected[3] = {uint8_t(e.blue * v / 255), uint8_t(e.green * v / 255),
                                         uint8_t(e.red * v / 255)};
            for (size_t c = 0; c < 3; ++c) {
                // Mismatches are counted per channel, not per pixel. Pixel k / 3 is the colour
                // number itself, so the hexadecimal in the message reads as red, green, blue.
                if ((fast[k + c] != expected[c] || portable[k + c] != expected[c]) && ++mismatches < 5)
                    ADD_FAILURE() << "colour " << std::hex << k / 3 << std::dec << " channel " << c << ": fast "
                                  << int(fast[k + c]) << ", portable " << int(portable[k + c]) << ", defined "
                                  << int(expected[c]);
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(PixelFormulas, MonotoneScalesEveryLevelByEveryEffectChannel)
{
    // Grey pixels have their own grey as the level; 256 of them against
    // every channel value covers each product effect x level \ 255.
    std::vector<uint8_t> greys(256 * 3);
    for (size_t v = 0; v < 256; ++v)
        greys[v * 3] = greys[v * 3 + 1] = greys[v * 3 + 2] = uint8_t(v);
    for (int e = 0; e < 256; ++e) {
        // The three values differ for nearly every e, such as 100, 155 and 50, so channels taken
        // in the wrong order show up as well as wrong products.
        const Channels effect{e, 255 - e, e / 2};
        std::vector<uint8_t> bytes = greys;
        monotoneBytes(bytes, effect);
        for (int v = 0; v < 256; ++v) {
            ASSERT_EQ(bytes[size_t(v) * 3], effect.blue * v / 255) << "effect " << e << " level " << v;
            ASSERT_EQ(bytes[size_t(v) * 3 + 1], effect.green * v / 255) << "effect " << e << " level " << v;
            ASSERT_EQ(bytes[size_t(v) * 3 + 2], effect.red * v / 255) << "effect " << e << " level " << v;
        }
    }
}

} // namespace
