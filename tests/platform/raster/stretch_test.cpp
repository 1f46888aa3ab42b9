// Stretching: nearest-neighbour scaling and the mirroring rule of negative
// extents.
#include "raster_fixture.h"

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

// Four distinct reds that also differ from o, so a column taken from the wrong place or never
// drawn shows up in the comparison.
constexpr COLORREF A = RGB(1, 0, 0), B = RGB(2, 0, 0), C = RGB(3, 0, 0), D = RGB(4, 0, 0);
constexpr COLORREF o = RGB(9, 9, 9); // untouched

struct StretchCase {
    const char* name;
    int x, width;   // destination columns on a 4-wide row
    int sx, sw;     // source columns of the row A B C D
    std::vector<COLORREF> expected;
};

TEST(StretchBlt, ColumnsTable)
{
    // A negative width covers columns x + width + 1 to x, with x included. So x = 1 and width = -4
    // cover -2..1: the doubled mirror of A B is B B A A, and columns 0 and 1 show its last two, A
    // A. Halving reads the source at (i + 0.5) * 2, which is columns 1 and 3, B and D. From x = -1
    // the first column falls off the left edge and column 3 is not reached.
    const StretchCase cases[] = {
        {"same size", 0, 4, 0, 4, {A, B, C, D}},
        {"double", 0, 4, 1, 2, {B, B, C, C}},
        {"halve samples the centre of each pair", 0, 2, 0, 4, {B, D, o, o}},
        {"exact mirror ends at x", 3, -4, 0, 4, {D, C, B, A}},
        {"mirror of part", 2, -3, 0, 3, {C, B, A, o}},
        {"negative source width mirrors too", 0, 4, 3, -4, {D, C, B, A}},
        {"both negative is no mirror", 3, -4, 3, -4, {A, B, C, D}},
        {"mirror doubled, only its right half inside", 1, -4, 0, 2, {A, A, o, o}},
        {"mirror doubled from the last column", 3, -8, 0, 4, {B, B, A, A}},
        {"wholly left of the target", -1, 4, 0, 4, {B, C, D, o}},
        {"zero width draws nothing", 0, 0, 0, 4, {o, o, o, o}},
        {"zero source width draws nothing", 0, 4, 0, 0, {o, o, o, o}},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        HDC src = colorRowDc({A, B, C, D});
        HDC dst = colorDc(4, 1, o);
        // Drawing nothing for a zero extent still counts as success.
        EXPECT_TRUE(StretchBlt(dst, c.x, 0, c.width, 1, src, c.sx, 0, c.sw, 1, SRCCOPY));
        EXPECT_EQ(rowPixels(dst), c.expected);
    }
}

TEST(StretchBlt, HundredWideIntoMinusTwoHundredAtColumnNinetyNine)
{
    // Column i of the picture holds RGB(i, 0, 0). The mirror image, scaled
    // to 200 columns, ends at column 99: columns -100..99, of which 0..99
    // show the picture's left half doubled and mirrored.
    HDC src = colorDc(100, 2);
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 2; ++y)
            SetPixelV(src, x, y, RGB(x, 0, 0));
    HDC dst = colorDc(100, 2, o);
    EXPECT_TRUE(StretchBlt(dst, 99, 0, -200, 2, src, 0, 0, 100, 2, SRCCOPY));
    // In whole numbers (99 - x) / 2 gives 0 for columns 99 and 98, and 49 for columns 1 and 0.
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 2; ++y)
            ASSERT_EQ(GetPixel(dst, x, y), RGB((99 - x) / 2, 0, 0)) << "column " << x;
}

TEST(StretchBlt, TwoHundredWideMirrorIsExact)
{
    HDC src = colorDc(200, 1);
    for (int x = 0; x < 200; ++x)
        SetPixelV(src, x, 0, RGB(x, 0, 0));
    HDC dst = colorDc(200, 1, o);
    EXPECT_TRUE(StretchBlt(dst, 199, 0, -200, 1, src, 0, 0, 200, 1, SRCCOPY));
    for (int x = 0; x < 200; ++x)
        ASSERT_EQ(GetPixel(dst, x, 0), RGB(199 - x, 0, 0)) << "column " << x;
}

TEST(StretchBlt, NegativeHeightMirrorsTopToBottom)
{
    HDC src = colorDc(1, 3);
    SetPixelV(src, 0, 0, A);
    SetPixelV(src, 0, 1, B);
    SetPixelV(src, 0, 2, C);
    HDC dst = colorDc(1, 3, o);
    // The same rule holds for rows: y = 2 and height -3 cover rows 0..2, with the source's first
    // row at row 2.
    EXPECT_TRUE(StretchBlt(dst, 0, 2, 1, -3, src, 0, 0, 1, 3, SRCCOPY));
    EXPECT_EQ(GetPixel(dst, 0, 0), C);
    EXPECT_EQ(GetPixel(dst, 0, 1), B);
    EXPECT_EQ(GetPixel(dst, 0, 2), A);
}

TEST(StretchBlt, StretchesTwoDimensionsAndConvertsToMonochrome)
{
    HDC src = colorDc(2, 2, kKey);
    SetPixelV(src, 1, 1, kRed);
    // A colour pixel becomes 1 where it equals the source's background colour and 0 elsewhere, so
    // only the red quarter gives zeros.
    SetBkColor(src, kKey);
    HDC mask = monoDc({"0000", "0000", "0000", "0000"});
    EXPECT_TRUE(StretchBlt(mask, 0, 0, 4, 4, src, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(monoRows(mask), "1111/1111/1100/1100");
    // Mirrored, with the raster operation applied.
    HDC mirrored = monoDc({"1111", "1111", "1111", "1111"});
    EXPECT_TRUE(StretchBlt(mirrored, 3, 0, -4, 4, src, 0, 0, 2, 2, SRCAND));
    EXPECT_EQ(monoRows(mirrored), "1111/1111/0011/0011");
}

TEST(StretchBlt, MonochromeSourceTakesTheDestinationColours)
{
    HDC mask = monoDc({"10"});
    HDC dst = colorDc(4, 1, o);
    // A 1 bit takes the target's background colour and a 0 bit its text colour, so 10, doubled and
    // mirrored, is black black white white.
    SetBkColor(dst, kWhite);
    SetTextColor(dst, kBlack);
    EXPECT_TRUE(StretchBlt(dst, 3, 0, -4, 1, mask, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(rowPixels(dst), (std::vector<COLORREF>{kBlack, kBlack, kWhite, kWhite}));
}

TEST(StretchBlt, WithinOneBitmapReadsTheOldPixels)
{
    HDC dc = colorRowDc({A, B, C, D});
    // Source and target overlap. Writing column by column from the live row would put A in column
    // 1 before that column is read for column 2, giving A A A A.
    EXPECT_TRUE(StretchBlt(dc, 0, 0, 4, 1, dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(rowPixels(dc), (std::vector<COLORREF>{A, A, B, B}));
}

} // namespace

namespace {

TEST(StretchBlt, ExtremeExtentsNeitherOverflowNorDrawOutside)
{
    HDC src = colorRowDc({A, B, C, D});
    HDC dst = colorDc(4, 1, o);
    // INT32_MIN has no positive counterpart in 32 bits, and INT32_MAX as both position and width
    // overflows when the two are added in 32 bits.
    EXPECT_TRUE(StretchBlt(dst, 0, 0, INT32_MIN, 1, src, 0, 0, 4, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dst, INT32_MAX, 0, INT32_MAX, 1, src, 0, 0, 4, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dst, 0, 0, 4, 1, src, INT32_MIN, 0, INT32_MIN, 1, SRCCOPY));
    // SRCCOPY needs a source, so a null one is a failure, unlike extents that merely miss.
    EXPECT_FALSE(StretchBlt(dst, 0, 0, 8, 1, nullptr, 0, 0, 4, 1, SRCCOPY));
    // The enormous mirror ends at column 0, which shows the picture's first
    // column; the other calls draw nothing.
    EXPECT_EQ(rowPixels(dst), (std::vector<COLORREF>{A, o, o, o}));
}

} // namespace
