// BuildBorderMask: which pixels of a region count as joined to its border.

#include "effects_fixture.h"

using namespace gdi;
using namespace effects_test;

namespace {

struct BorderCase {
    const char* name;
    Rows source;       // drawn at (1, 1) inside a frame of kFrame pixels
    std::string mask;  // expected bits, row after row
    COLORREF key;      // expected result: the region's top-left colour
};

std::ostream& operator<<(std::ostream& out, const BorderCase& c) { return out << c.name; }

class BuildBorderMaskTest : public EffectsTest, public ::testing::WithParamInterface<BorderCase> {};

std::string maskBits(const HDC& mask)
{
    std::string bits;
    for (const uint8_t b : mask->bitmap->bits())
        bits += b ? '1' : '0';
    return bits;
}

TEST_P(BuildBorderMaskTest, MarksTheTopLeftColourJoinedToTheBorder)
{
    const BorderCase& c = GetParam();
    const int w = int(c.source[0].size());
    const int h = int(c.source.size());
    HDC source = makeSurface(c.source, baseLegend());
    SetBkColor(source, RGB(4, 5, 6));
    SetTextColor(source, RGB(7, 8, 9));
    HDC mask = CreateCompatibleDC(source);
    SelectObject(mask, CreateBitmap(w, h, 1, 1, nullptr));

    EXPECT_EQ(DrawEffect::BuildBorderMask(mask, source, 1, 1, w, h), c.key);
    EXPECT_EQ(maskBits(mask), c.mask);
    EXPECT_EQ(GetBkColor(source), RGB(4, 5, 6));
    EXPECT_EQ(GetTextColor(source), RGB(7, 8, 9));
    EXPECT_TRUE(regionIs(source, 1, 1, c.source, baseLegend()));
}

INSTANTIATE_TEST_SUITE_P(
    Regions, BuildBorderMaskTest,
    ::testing::Values(
        // The frame around the region has another colour, so only the
        // region's own border counts.
        BorderCase{"EveryJoinedKeyPixelCounts", {"kkkk", "krkk", "kkrk", "krrk", "kkkk"},
                   "1111" "1011" "1101" "1001" "1111", kKey},
        BorderCase{"IslandBehindADiagonalStaysOpaque", {"kkkkk", "krrrk", "krkrk", "krrrk", "kkkkk"},
                   "11111" "10001" "10001" "10001" "11111", kKey},
        BorderCase{"WhiteTopLeftPicksWhite", {"wwk", "wrw", "www"}, "110" "101" "111", kWhite},
        BorderCase{"FigureColourAtTopLeftIsTheKey", {"rrk", "rkk", "kkr"}, "110" "100" "001", kFigure},
        BorderCase{"OnePixelHighRowIsAllBorder", {"kkrkKk"}, "110101", kKey},
        BorderCase{"OnePixelWideColumnIsAllBorder", {"g", "g", "r", "g"}, "1101", kGreen},
        BorderCase{"SinglePixel", {"r"}, "1", kFigure},
        BorderCase{"NearKeyIsNotKey", {"kKk", "KkK", "kKk"}, "101" "000" "101", kKey}),
    paramName<BorderCase>);

} // namespace
