// Flood fill: 4-connected regions, no leaks through diagonal gaps, and large
// regions without deep recursion.
#include "raster_fixture.h"

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

// A colour context drawn as rows of '.' (black) and '#' (white).
HDC pictureDc(std::initializer_list<const char*> rows)
{
    const int height = int(rows.size());
    // The width comes from the first row alone, and the loop below reads that many characters of
    // each row, so a later row must not be shorter. The list must hold at least one row.
    const int width = int(std::string(*rows.begin()).size());
    HDC dc = colorDc(width, height);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            SetPixelV(dc, x, y, row[x] == '#' ? kWhite : kBlack);
        ++y;
    }
    return dc;
}

// The context's pixels as rows: '.' black, '#' white, 'r' red, '?' other.
std::string picture(const HDC& dc)
{
    std::string out;
    for (int y = 0; y < dc->bitmap->height(); ++y) {
        // The slash goes before each row but the first, so two rows of two pixels read "r#/#."
        // with none at the end.
        if (y)
            out += '/';
        for (int x = 0; x < dc->bitmap->width(); ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            out += c == kBlack ? '.' : c == kWhite ? '#' : c == kRed ? 'r' : '?';
        }
    }
    return out;
}

// One fill: the picture before it, the start pixel and the picture expected after it. The fill
// colour is red and the colour replaced is black in each case.
struct FillCase {
    const char* name;
    std::initializer_list<const char*> rows;
    int x, y;
    const char* expected;
};

TEST(ExtFloodFill, RegionsTable)
{
    // In the corridor case the fill starts at (1,0), runs down column 1 to row 2, right to column
    // 3, up to row 0, right to column 5 and down again. A fill that only worked downwards would
    // leave columns 3 to 5 black.
    const FillCase cases[] = {
        {"diagonal gap does not leak", {".#", "#."}, 0, 0, "r#/#."},
        {"diagonal chain does not leak", {".##", "#.#", "##."}, 2, 2, ".##/#.#/##r"},
        {"enclosed island stays", {".....", ".###.", ".#.#.", ".###.", "....."}, 0, 0,
         "rrrrr/r###r/r#.#r/r###r/rrrrr"},
        {"winding corridor filled up and down",
         {"#.#...", "#.#.#.", "#...#.", "######"},
         1, 0, "#r#rrr/#r#r#r/#rrr#r/######"},
        {"one row, split runs", {"..#..#."}, 3, 0, "..#rr#."},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        HDC dc = pictureDc(c.rows);
        SelectObject(dc, CreateSolidBrush(kRed));
        EXPECT_TRUE(ExtFloodFill(dc, c.x, c.y, kBlack, FLOODFILLSURFACE));
        EXPECT_EQ(picture(dc), c.expected);
    }
}

TEST(ExtFloodFill, StartOutsideTheColourOrTheBitmapFails)
{
    HDC dc = pictureDc({".#"});
    SelectObject(dc, CreateSolidBrush(kRed));
    // The start pixel is white here, not the black to be replaced. The next two calls start past
    // the right edge of a bitmap two pixels wide and left of it. None may change a pixel.
    EXPECT_FALSE(ExtFloodFill(dc, 1, 0, kBlack, FLOODFILLSURFACE));
    EXPECT_FALSE(ExtFloodFill(dc, 5, 0, kBlack, FLOODFILLSURFACE));
    EXPECT_FALSE(ExtFloodFill(dc, -1, 0, kBlack, FLOODFILLSURFACE));
    EXPECT_EQ(picture(dc), ".#");
}

TEST(ExtFloodFill, BrushOfTheFillColourEnds)
{
    HDC dc = pictureDc({"...", "..."});
    // The brush has the colour being replaced, so a filled pixel still looks unfilled. A fill that
    // told finished pixels by colour alone would go round for ever.
    SelectObject(dc, CreateSolidBrush(kBlack));
    EXPECT_TRUE(ExtFloodFill(dc, 1, 1, kBlack, FLOODFILLSURFACE));
    EXPECT_EQ(picture(dc), ".../...");
}

TEST(ExtFloodFill, LargeRegionFillsWithoutDeepRecursion)
{
    // A comb of one-pixel teeth makes the most runs a fill can have.
    HDC dc = colorDc(600, 400);
    // Odd columns become white walls, each with a one-pixel gap. For x = 1, 5, 9 the wall covers
    // rows 1 to 399 and the gap is at the top; for x = 3, 7, 11 it covers rows 0 to 398 and the
    // gap is at the bottom. The black pixels thus form one long path that snakes from column 0 to
    // column 599.
    for (int x = 1; x < 600; x += 2)
        for (int y = 0; y < 399; ++y)
            SetPixelV(dc, x, y + (x % 4 == 1 ? 1 : 0), kWhite);
    SelectObject(dc, CreateSolidBrush(kRed));
    EXPECT_TRUE(ExtFloodFill(dc, 0, 0, kBlack, FLOODFILLSURFACE));
    // The path is connected throughout, so a single black pixel left over means that the fill lost
    // part of it.
    int black = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            black += GetPixel(dc, x, y) == kBlack;
    EXPECT_EQ(black, 0);
    EXPECT_EQ(GetPixel(dc, 0, 399), kRed);
    EXPECT_EQ(GetPixel(dc, 598, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 599, 0), kWhite);
}

TEST(ExtFloodFill, MonochromeBitmapTakesTheBrushAsWhiteOrBlack)
{
    HDC mono = monoDc({"0010", "0110", "0000"});
    SelectObject(mono, CreateSolidBrush(kWhite));
    // The zeros at the right edge are reached only through the bottom row, and white is stored as
    // 1, so the whole bitmap ends up as ones.
    EXPECT_TRUE(ExtFloodFill(mono, 0, 0, kBlack, FLOODFILLSURFACE));
    EXPECT_EQ(monoRows(mono), "1111/1111/1111");
}

TEST(ExtFloodFill, BorderFillStopsAtTheBorderColour)
{
    HDC dc = pictureDc({"#####", "#...#", "#.#.#", "#####"});
    SetPixelV(dc, 2, 2, kGreen); // not the border colour: filled over
    SelectObject(dc, CreateSolidBrush(kRed));
    // In border mode the colour given is the one to stop at, not the one to replace. The black
    // ring and the green centre are therefore both filled, while the white frame stays.
    EXPECT_TRUE(ExtFloodFill(dc, 1, 1, kWhite, FLOODFILLBORDER));
    EXPECT_EQ(picture(dc), "#####/#rrr#/#rrr#/#####");
}

} // namespace
