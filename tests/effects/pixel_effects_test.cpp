// HalfTintFigure and MonotoneFigure: byte formulas on 24-bit rows, odd
// widths whose rows are padded, both mask modes.

#include "region_case.h"

using namespace gdi;
using namespace effects_test;

namespace {

const Rows kIsland = {"kkkkk", "krrrk", "krkrk", "krrrk", "kkkkk"};

class HalfTintFigureTest : public EffectsTest, public ::testing::WithParamInterface<RegionCase> {};
TEST_P(HalfTintFigureTest, FigurePixelsBecomeTheMeanWithTheEffectColour)
{
    runRegionCase(GetParam(), DrawEffect::HalfTintFigure);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, HalfTintFigureTest,
    ::testing::Values(
        // 255 becomes 127 and 1 becomes 0: the halves are dropped.
        RegionCase{"BlackHalves", -1, kBlack, {"wpk", "Kbw"}, {"hqk", "Hbh"},
                   {{'p', RGB(1, 1, 255)}, {'q', RGB(0, 0, 127)}, {'h', RGB(127, 127, 127)},
                    {'H', RGB(127, 0, 63)}}},
        RegionCase{"EffectColour", -1, RGB(100, 50, 200), {"pk"}, {"qk"},
                   {{'p', RGB(10, 21, 255)}, {'q', RGB(55, 35, 227)}}},
        RegionCase{"BorderTintsIsland", 0, kBlack, kIsland, {"kkkkk", "kqqqk", "kqIqk", "kqqqk", "kkkkk"},
                   {{'q', RGB(5, 10, 15)}, {'I', RGB(127, 0, 64)}}},
        RegionCase{"PlainKeepsIsland", -1, kBlack, kIsland, {"kkkkk", "kqqqk", "kqkqk", "kqqqk", "kkkkk"},
                   {{'q', RGB(5, 10, 15)}}}),
    caseName);

class MonotoneFigureTest : public EffectsTest, public ::testing::WithParamInterface<RegionCase> {};
TEST_P(MonotoneFigureTest, FigurePixelsBecomeTheEffectColourByBrightness)
{
    runRegionCase(GetParam(), DrawEffect::MonotoneFigure);
}
const Legend kPrimaries = {{'G', RGB(0, 255, 0)}, {'R', RGB(255, 0, 0)}, {'B', RGB(0, 0, 255)},
                           {'1', RGB(0, 1, 0)}};
Legend primariesAnd(Legend more)
{
    Legend legend = kPrimaries;
    legend.insert(more.begin(), more.end());
    return legend;
}
INSTANTIATE_TEST_SUITE_P(
    Cases, MonotoneFigureTest,
    ::testing::Values(
        // 127.5 goes to 128 and 76.5 to 76: a half goes to the even neighbour.
        RegionCase{"White", -1, kWhite, {"GRB", "1wk"}, {"xyz", "bwk"},
                   primariesAnd({{'x', RGB(128, 128, 128)}, {'y', RGB(76, 76, 76)}, {'z', RGB(51, 51, 51)}})},
        RegionCase{"Black", -1, kBlack, {"GRB", "1wk"}, {"bbb", "bbk"}, kPrimaries},
        // Each channel scales on its own: (200, 100, 50) x 128 \ 255.
        RegionCase{"Coloured", -1, RGB(200, 100, 50), {"Gr"}, {"xy"},
                   primariesAnd({{'x', RGB(100, 50, 25)}, {'y', RGB(14, 7, 3)}})},
        // The key colour's brightness: 25.6 + 0 + 76.5 = 102.1.
        RegionCase{"BorderTintsIsland", 0, kWhite, kIsland, {"kkkkk", "kqqqk", "kqIqk", "kqqqk", "kkkkk"},
                   {{'q', RGB(19, 19, 19)}, {'I', RGB(102, 102, 102)}}},
        RegionCase{"PlainKeepsIsland", -1, kWhite, kIsland, {"kkkkk", "kqqqk", "kqkqk", "kqqqk", "kkkkk"},
                   {{'q', RGB(19, 19, 19)}}}),
    caseName);

// Widths that are not a multiple of 4 widen the rows; the extra columns are
// read from the context and changed, but never drawn back.
TEST_F(EffectsTest, TintRoutinesWorkOnEveryWidthAndLeaveTheRightSideAlone)
{
    const Legend legend = withLegend({{'h', RGB(127, 127, 127)}, {'x', RGB(255, 255, 255)}});
    for (const int width : {1, 2, 3, 4, 5, 6, 7, 9}) {
        for (const int height : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            const Rows before = rowsWhere(width, height, 'w', 'k', [](int i, int j) { return (i + j) % 3 == 0; });
            const Rows half = rowsWhere(width, height, 'h', 'k', [](int i, int j) { return (i + j) % 3 == 0; });
            HDC dc = makeSurface(before, legend);
            DrawEffect::HalfTintFigure(dc, 1, 1, width, height);
            EXPECT_TRUE(regionIs(dc, 1, 1, half, legend));
            DrawEffect::Effect_color = kWhite;
            HDC mono = makeSurface(before, legend);
            DrawEffect::MonotoneFigure(mono, 1, 1, width, height);
            EXPECT_TRUE(regionIs(mono, 1, 1, before, legend));
            DrawEffect::Effect_color = kBlack;
        }
    }
}

// A region that ends at the bitmap's right edge: the widened copy is cut
// off there and nothing outside any buffer is touched.
TEST_F(EffectsTest, TintRoutinesAtTheRightEdgeOfTheBitmap)
{
    const Legend legend = withLegend({{'h', RGB(127, 127, 127)}});
    HDC dc = makeSurface(5, 2, kWhite);
    DrawEffect::HalfTintFigure(dc, 2, 0, 3, 2);
    EXPECT_TRUE(regionIs(dc, 0, 0, {"wwhhh", "wwhhh"}, legend));
    DrawEffect::MonotoneFigure(dc, 4, 1, 1, 1);
    EXPECT_TRUE(regionIs(dc, 0, 0, {"wwhhh", "wwhhb"}, legend));
}

} // namespace
