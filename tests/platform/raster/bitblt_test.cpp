// Block transfers: every raster operation, the colour <-> monochrome
// conversions, clipping, overlapping copies, and the fast paths checked
// against the truth tables.
#include "platform/raster/RasterOps.h"
#include "raster_fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace gdi;
using namespace rastertest;

namespace {

// The four columns of `mono` pair destination 0, 0, 1, 1 with source 0, 1, 0, 1, so the string is
// the operation's whole truth table, not just a sample. A new entry must list its results in that
// order.
struct RopCase {
    const char* name;
    DWORD rop;
    COLORREF color; // destination 0x33CCF0 with source 0x0FAA55
    const char* mono; // destination 0011 with source 0101
};

// The expected values are worked out by hand from the two fixed operands. MERGEPAINT, for example,
// is NOT source OR destination: 0xF0 | 0x33 = 0xF3, 0x55 | 0xCC = 0xDD and 0xAA | 0xF0 = 0xFA give
// 0xF3DDFA, and the monochrome pairs give 1, 0, 1, 1.
const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, 0x0FAA55, "0101"},
    {"SRCPAINT", SRCPAINT, 0x3FEEF5, "0111"},
    {"SRCAND", SRCAND, 0x038850, "0001"},
    {"SRCINVERT", SRCINVERT, 0x3C66A5, "0110"},
    {"NOTSRCCOPY", NOTSRCCOPY, 0xF055AA, "1010"},
    {"DSTINVERT", DSTINVERT, 0xCC330F, "1100"},
    {"SRCERASE", SRCERASE, 0x0C2205, "0100"},
    {"MERGEPAINT", MERGEPAINT, 0xF3DDFA, "1011"},
    {"BLACKNESS", BLACKNESS, 0x000000, "0000"},
    {"WHITENESS", WHITENESS, 0xFFFFFF, "1111"},
    {"DSTANDNOTSRC", DSTANDNOTSRC, 0x3044A0, "0010"},
};

TEST(BitBlt, EachRasterOperationOnColourAndMonochrome)
{
    // Surfaces are made anew for each operation, because the transfer overwrites the destination
    // that the next expectation starts from.
    for (const RopCase& c : kRops) {
        SCOPED_TRACE(c.name);
        HDC dst = colorRowDc({0x33CCF0});
        HDC src = colorRowDc({0x0FAA55});
        EXPECT_TRUE(BitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.rop));
        EXPECT_EQ(GetPixel(dst, 0, 0), c.color);

        HDC monoDst = monoDc({"0011"});
        HDC monoSrc = monoDc({"0101"});
        EXPECT_TRUE(BitBlt(monoDst, 0, 0, 4, 1, monoSrc, 0, 0, c.rop));
        EXPECT_EQ(monoRows(monoDst), c.mono);

        // Black and white colour pixels follow the same truth table.
        HDC bwDst = colorRowDc({kBlack, kBlack, kWhite, kWhite});
        HDC bwSrc = colorRowDc({kBlack, kWhite, kBlack, kWhite});
        EXPECT_TRUE(BitBlt(bwDst, 0, 0, 4, 1, bwSrc, 0, 0, c.rop));
        std::vector<COLORREF> expected;
        // In black and white every channel bit of a pixel is equal, so one digit of the table
        // settles the whole pixel.
        for (int i = 0; i < 4; ++i)
            expected.push_back(c.mono[i] == '1' ? kWhite : kBlack);
        EXPECT_EQ(rowPixels(bwDst), expected);
    }
}

// Codes outside the named list are taken from their truth table, here two that combine the brush
// with the destination and so accept a null source.
TEST(BitBlt, OtherCodesFollowTheirTruthTableWithTheBrush)
{
    constexpr DWORD kPatCopy = 0x00F00021;
    constexpr DWORD kPatInvert = 0x005A0049;
    HDC dst = colorRowDc({0x33CCF0, 0x000000});
    SelectObject(dst, CreateSolidBrush(0x0FAA55));
    EXPECT_TRUE(BitBlt(dst, 0, 0, 1, 1, nullptr, 0, 0, kPatCopy));
    // This pixel starts black, and XOR with 0 leaves the brush colour, which is why both pixels
    // are expected to be 0x0FAA55.
    EXPECT_TRUE(BitBlt(dst, 1, 0, 1, 1, nullptr, 0, 0, kPatInvert));
    EXPECT_EQ(rowPixels(dst), (std::vector<COLORREF>{0x0FAA55, 0x0FAA55}));
}

// A source pixel becomes 1 only if it equals the source's background colour. White therefore gives
// 0 here, since brightness doesn't count. The mask starts as the opposite of the first result, so
// a transfer that did nothing would show.
TEST(BitBlt, ColourToMonochromeGivesOneWhereTheSourceBackgroundIs)
{
    HDC src = colorRowDc({kKey, RGB(255, 0, 127), kKey, kWhite});
    SetBkColor(src, kKey);
    HDC mask = monoDc({"0101"});
    // The destination's own colours play no part.
    SetBkColor(mask, kRed);
    SetTextColor(mask, kGreen);
    EXPECT_TRUE(BitBlt(mask, 0, 0, 4, 1, src, 0, 0, SRCCOPY));
    EXPECT_EQ(monoRows(mask), "1010");
    EXPECT_TRUE(BitBlt(mask, 0, 0, 4, 1, src, 0, 0, NOTSRCCOPY));
    EXPECT_EQ(monoRows(mask), "0101");
}

// The destination supplies both colours: 1 takes its background (red) and 0 its text colour
// (white), so 1001 becomes red, white, white, red. The dark initial fill would reveal a pixel that
// was skipped.
TEST(BitBlt, MonochromeToColourGivesBackgroundForOneAndTextForZero)
{
    HDC mask = monoDc({"1001"});
    SetBkColor(mask, kGreen); // the source's colours play no part
    SetTextColor(mask, kBlue);
    HDC dst = colorDc(4, 1, RGB(10, 20, 30));
    SetBkColor(dst, kRed);
    SetTextColor(dst, kWhite);
    EXPECT_TRUE(BitBlt(dst, 0, 0, 4, 1, mask, 0, 0, SRCCOPY));
    EXPECT_EQ(rowPixels(dst), (std::vector<COLORREF>{kRed, kWhite, kWhite, kRed}));
}

// The mask becomes 100, with 1 at the key colour. The picture is then blackened under the 1,
// giving black, red, green. The target is blackened under the 0s, giving blue, black, black. OR
// joins the two without mixing colours, because at each pixel one side is black.
TEST(BitBlt, MaskedDrawLeavesTransparentPixelsAndPaintsTheFigure)
{
    // The AND-then-OR pair of a masked draw, with its own colours.
    HDC target = colorRowDc({kBlue, kBlue, kBlue});
    HDC picture = colorRowDc({kKey, kRed, kGreen});
    SetBkColor(picture, kKey);
    HDC mask = monoDc({"000"});
    BitBlt(mask, 0, 0, 3, 1, picture, 0, 0, SRCCOPY);
    // The picture's background may change only after the mask is made, since that transfer used it
    // as the key. From here the colours turn mask 1 into black and 0 into white, so the AND clears
    // just the transparent pixels.
    SetBkColor(picture, kBlack);
    SetTextColor(picture, kWhite);
    BitBlt(picture, 0, 0, 3, 1, mask, 0, 0, SRCAND);
    SetBkColor(target, kWhite);
    SetTextColor(target, kBlack);
    BitBlt(target, 0, 0, 3, 1, mask, 0, 0, SRCAND);
    BitBlt(target, 0, 0, 3, 1, picture, 0, 0, SRCPAINT);
    EXPECT_EQ(rowPixels(target), (std::vector<COLORREF>{kBlue, kRed, kGreen}));
}

TEST(BitBlt, ClipsBothRectanglesAndLeavesTheRestAlone)
{
    // Source and target differ in colour, so each red pixel in the target was really copied. With
    // the target at -1, target column 0 reads source column 1.
    HDC src = colorDc(2, 2, kRed);
    HDC dst = colorDc(4, 1, kBlue);
    // Destination from x -1: only columns 0 and 1 lie on the target, and of
    // their source columns only 1 lies in the source.
    EXPECT_TRUE(BitBlt(dst, -1, 0, 4, 1, src, 0, 0, SRCCOPY));
    EXPECT_EQ(rowPixels(dst), (std::vector<COLORREF>{kRed, kBlue, kBlue, kBlue}));
    // Wholly outside, empty or negative: nothing, and no failure.
    EXPECT_TRUE(BitBlt(dst, 10, 0, 4, 1, src, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst, 0, 0, 4, 1, src, 5, 5, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst, 0, 0, -2, 1, src, 0, 0, SRCCOPY));
    // The right edge would be 2147485000, beyond the largest 32-bit int (2147483647), so clipping
    // must not depend on a sum that wraps.
    EXPECT_TRUE(BitBlt(dst, 2147483000, 0, 2000, 1, src, -2147483000, 0, SRCCOPY));
    EXPECT_EQ(rowPixels(dst), (std::vector<COLORREF>{kRed, kBlue, kBlue, kBlue}));
}

// Copying left to right in place would smear the first pixel over the row, giving four reds, or
// 1111 in the monochrome case. The expected rows need each source pixel as it was before the call.
TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsTheOldPixels)
{
    HDC dc = colorRowDc({kRed, kGreen, kBlue, kWhite});
    EXPECT_TRUE(BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(rowPixels(dc), (std::vector<COLORREF>{kRed, kRed, kGreen, kBlue}));
    HDC mono = monoDc({"1100"});
    EXPECT_TRUE(BitBlt(mono, 1, 0, 3, 1, mono, 0, 0, SRCCOPY));
    EXPECT_EQ(monoRows(mono), "1110");
}

TEST(BitBlt, MissingContextsOrSourceFailWithoutDrawing)
{
    HDC dst = colorRowDc({kBlue});
    HDC none;
    EXPECT_FALSE(BitBlt(none, 0, 0, 1, 1, dst, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dst, 0, 0, 1, 1, none, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst, 0, 0, 1, 1, none, 0, 0, DSTINVERT)); // reads no source
    // Yellow is blue inverted exactly once, so this also shows that the failed SRCCOPY above left
    // the pixel alone.
    EXPECT_EQ(GetPixel(dst, 0, 0), RGB(255, 255, 0));
}

// Seeded random pixels, biased to 0 and 255 per channel.
COLORREF randomColor(std::mt19937& rng)
{
    auto channel = [&] {
        // Half the draws give an exact extreme, a quarter each for 0 and 255, and the rest are
        // uniform over 0 to 255.
        switch (rng() % 4) {
        case 0: return 0;
        case 1: return 255;
        default: return int(rng() % 256);
        }
    };
    return RGB(channel(), channel(), channel());
}

// The reference result: the operation's truth table applied bit by bit.
COLORREF truthTable(DWORD rop, COLORREF d, COLORREF s, Bitmap::Kind kind)
{
    // The brush operand is fixed at 0, so this reference suits only operations that ignore the
    // brush, as those in the test below do.
    const COLORREF r = detail::ternaryRop<COLORREF>(detail::ropTable(rop), d, s, 0);
    if (kind == Bitmap::Kind::Mono)
        return (r & 1) ? kWhite : kBlack;
    // Operations that invert also set the bits above the 24 colour bits; the mask drops them so
    // that the result compares equal to a pixel.
    return r & 0xFFFFFF;
}

TEST(BitBlt, EveryPathAgreesWithTheTruthTable)
{
    // The seed is fixed, but all rounds draw from one generator. To repeat a failing round, run
    // the loops from the start rather than jumping to it.
    std::mt19937 rng(20240517);
    const DWORD rops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, DSTINVERT,
                          SRCERASE, MERGEPAINT, BLACKNESS, WHITENESS, DSTANDNOTSRC};
    const Bitmap::Kind kinds[] = {Bitmap::Kind::Color, Bitmap::Kind::Mono};
    for (int round = 0; round < 40; ++round) {
        for (DWORD rop : rops) {
            for (Bitmap::Kind dk : kinds) {
                for (Bitmap::Kind sk : kinds) {
                    // The source is wider, so that an offset takes the row
                    // paths and offset 0 the whole-block ones.
                    const int w = 1 + int(rng() % 9), h = 1 + int(rng() % 3), sx = int(rng() % 3);
                    HDC dst = CreateCompatibleDC(nullptr), src = CreateCompatibleDC(nullptr);
                    SelectObject(dst, std::make_shared<Bitmap>(dk, w, h));
                    // With an offset the source is two columns wider, so reads stay inside it: w 5
                    // and sx 2 read columns 2 to 6 of 7. Clipping thus never enters into the
                    // expectation.
                    SelectObject(src, std::make_shared<Bitmap>(sk, sx ? w + 2 : w, h));
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            SetPixelV(dst, x, y, rng() % 2 ? kWhite : randomColor(rng));
                            SetPixelV(src, x, y, rng() % 3 ? randomColor(rng) : kKey);
                            SetPixelV(src, x + 2, y, rng() % 3 ? randomColor(rng) : kKey);
                        }
                    SetBkColor(src, kKey);
                    SetBkColor(dst, randomColor(rng));
                    SetTextColor(dst, randomColor(rng));
                    std::vector<COLORREF> expected;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            // Expected values start from pixels read back, not from the random
                            // colours, because a monochrome surface can't hold those. This must
                            // happen before the transfer overwrites the destination.
                            COLORREF s = GetPixel(src, x + sx, y);
                            if (sk == Bitmap::Kind::Color && dk == Bitmap::Kind::Mono)
                                s = s == kKey ? kWhite : kBlack;
                            else if (sk == Bitmap::Kind::Mono && dk == Bitmap::Kind::Color)
                                s = s ? dst->bkColor : dst->textColor;
                            expected.push_back(truthTable(rop, GetPixel(dst, x, y), s, dk));
                        }
                    BitBlt(dst, 0, 0, w, h, src, sx, 0, rop);
                    std::vector<COLORREF> actual;
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                            actual.push_back(GetPixel(dst, x, y));
                    ASSERT_EQ(actual, expected) << "rop " << std::hex << rop << " round " << std::dec << round;
                }
            }
        }
    }
}

} // namespace
