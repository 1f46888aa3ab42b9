// Every variant of every entry of the fast paths' table that this processor
// runs, held to the general path on seeded random rows biased toward 0 and
// 255: the source converted to the target's format and combined by
// combineRow, a 24-bit target going through colour pixels. The BitBlt tests
// reach only the variant the processor is given; this reaches them all.
#include "random_pixels.h"

#include "platform/raster/FastPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

using namespace gdi::detail;
using rastertest::PathsGuard;
using rastertest::randomChannel;

namespace {

constexpr size_t bytesPerPixel(Format f) { return f == Format::Colour ? 4 : f == Format::Mono ? 1 : 3; }

std::vector<uint32_t> asColour(Format f, const uint8_t* row, int n, const RowColours& c)
{
    std::vector<uint32_t> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (f == Format::Mono)
            out[size_t(i)] = (row[i] & 1) ? c.one : c.zero;
        else if (f == Format::Rows24)
            out[size_t(i)] = kOpaque | uint32_t(row[3 * i + 2]) << 16 | uint32_t(row[3 * i + 1]) << 8 | row[3 * i];
        else
            std::memcpy(&out[size_t(i)], row + 4 * i, 4);
    }
    return out;
}

std::vector<uint8_t> asMono(Format f, const uint8_t* row, int n, const RowColours& c)
{
    std::vector<uint8_t> out(static_cast<size_t>(n));
    const std::vector<uint32_t> colour = f == Format::Mono ? std::vector<uint32_t>{} : asColour(f, row, n, c);
    for (int i = 0; i < n; ++i)
        out[size_t(i)] = f == Format::Mono ? uint8_t(row[i] & 1) : uint8_t((colour[size_t(i)] & kColorBits) == c.key);
    return out;
}

// What the general path makes of the target row `d` (changed in place).
void generalPath(const FastPath& entry, uint8_t* d, const uint8_t* s, int n, const RowColours& c)
{
    if (entry.target == Format::Mono) {
        std::vector<uint8_t> source = asMono(entry.source, s, n, c);
        combineRow<uint8_t>(entry.op, 0, d, source.data(), n, 0, 1, 0);
        return;
    }
    std::vector<uint32_t> source = asColour(entry.source, s, n, c);
    std::vector<uint32_t> target = asColour(entry.target, d, n, c);
    combineRow<uint32_t>(entry.op, 0, target.data(), source.data(), n, 0, kColorBits, kOpaque);
    for (int i = 0; i < n; ++i) {
        if (entry.target == Format::Colour) {
            std::memcpy(d + 4 * i, &target[size_t(i)], 4);
            continue;
        }
        for (int k = 0; k < 3; ++k)
            d[3 * i + k] = uint8_t(target[size_t(i)] >> (8 * k));
    }
}

// A row of n pixels of the format, with whole colour pixels (0xFF alpha) and
// a key colour among them, monochrome pixels 0 or 1.
void fillRow(Format f, uint8_t* row, int n, uint32_t key, std::mt19937& rng)
{
    for (int i = 0; i < n; ++i) {
        uint32_t colour = kOpaque | uint32_t(randomChannel(rng)) << 16 | uint32_t(randomChannel(rng)) << 8 |
                          uint32_t(randomChannel(rng));
        if (rng() % 4 == 0)
            colour = kOpaque | key;
        if (f == Format::Mono)
            row[i] = uint8_t(rng() % 2);
        else if (f == Format::Colour)
            std::memcpy(row + 4 * i, &colour, 4);
        else
            for (int k = 0; k < 3; ++k)
                row[3 * i + k] = uint8_t(colour >> (8 * k));
    }
}

std::vector<std::pair<const char*, RowKernel>> runnable(const Variants<RowKernel>& kernel)
{
    const CpuFeatures& cpu = cpuFeatures();
    std::vector<std::pair<const char*, RowKernel>> variants{{"baseline", kernel.baseline}};
    if (cpu.ssse3 && kernel.ssse3)
        variants.emplace_back("ssse3", kernel.ssse3);
    if (cpu.avx2 && kernel.avx2)
        variants.emplace_back("avx2", kernel.avx2);
    return variants;
}

TEST(KernelTable, EveryVariantAgreesWithTheGeneralPath)
{
    std::mt19937 rng(1103);
    for (const FastPath& entry : fastPaths()) {
        for (const auto& [level, kernel] : runnable(entry.kernel)) {
            ASSERT_NE(kernel, nullptr);
            for (int n = 0; n <= 70; ++n) {
                // Guard bytes before and after catch a write past either end;
                // the byte offsets move the rows against vector alignment.
                const size_t offset = entry.target == Format::Colour ? 4 * (n % 2) : size_t(n % 5);
                const size_t sourceOffset = entry.source == Format::Colour ? 4 * (n % 3 / 2) : size_t(n % 3);
                SCOPED_TRACE(testing::Message() << "op " << int(entry.op) << " from " << int(entry.source) << " to "
                                                << int(entry.target) << " " << level << " " << n << " pixels");
                const uint32_t key = uint32_t(rng()) & kColorBits;
                const RowColours colours{kOpaque | (uint32_t(rng()) & kColorBits), kOpaque | (uint32_t(rng()) & kColorBits),
                                         key};
                std::vector<uint8_t> source(bytesPerPixel(entry.source) * size_t(n) + 40, 0xC3);
                std::vector<uint8_t> target(bytesPerPixel(entry.target) * size_t(n) + 40, 0x3C);
                fillRow(entry.source, source.data() + sourceOffset, n, key, rng);
                fillRow(entry.target, target.data() + offset, n, key, rng);
                std::vector<uint8_t> expected = target;
                {
                    const PathsGuard general(Paths::GeneralOnly);
                    generalPath(entry, expected.data() + offset, source.data() + sourceOffset, n, colours);
                }
                kernel(target.data() + offset, source.data() + sourceOffset, n, colours);
                ASSERT_EQ(target, expected);
            }
        }
    }
}

TEST(KernelTable, HoldsEachKeyOnceAndStepsAsideForTheGeneralPath)
{
    std::set<std::tuple<int, int, int>> keys;
    for (const FastPath& entry : fastPaths()) {
        EXPECT_TRUE(keys.emplace(int(entry.op), int(entry.source), int(entry.target)).second);
        EXPECT_NE(entry.kernel.baseline, nullptr);
        EXPECT_EQ(fastPath(entry.op, entry.source, entry.target), best(entry.kernel));
        const PathsGuard general(Paths::GeneralOnly);
        EXPECT_EQ(fastPath(entry.op, entry.source, entry.target), nullptr);
    }
    EXPECT_EQ(fastPath(RasterOp::Ternary, Format::Colour, Format::Colour), nullptr);
}

} // namespace
