// BlendPictureMasked: the source figure mixed into the target by level, with
// the quotient truncated toward zero, levels kept within 0..256, and odd
// widths whose working rows are padded.

#include "effects_fixture.h"

using namespace gdi;
using namespace effects_test;

namespace {

struct BlendCase {
    const char* name;
    int16_t plainMask;
    int16_t level;
    Rows target;   // drawn at (1, 1)
    Rows source;   // drawn at (2, 2); may be wider than the region
    Rows expected; // the target region afterwards
    Legend extra = {};
};
std::ostream& operator<<(std::ostream& out, const BlendCase& c) { return out << c.name; }

class BlendPictureMaskedTest : public EffectsTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendPictureMaskedTest, MixesTheSourceFigureIntoTheTarget)
{
    const BlendCase& c = GetParam();
    DrawEffect::Plain_mask = c.plainMask;
    const Legend legend = withLegend(c.extra);
    HDC target = makeSurface(c.target, legend, 1);
    HDC source = makeSurface(c.source, legend, 2);
    const int w = int(c.target[0].size());
    const int h = int(c.target.size());
    DrawEffect::BlendPictureMasked(target, 1, 1, w, h, source, 2, 2, c.level);
    EXPECT_TRUE(regionIs(target, 1, 1, c.expected, legend));
    EXPECT_TRUE(regionIs(source, 2, 2, c.source, legend));
}

const Legend kMixes = {{'m', RGB(128, 128, 128)}, {'t', RGB(200, 100, 0)}, {'s', RGB(0, 100, 200)},
                       {'q', RGB(50, 100, 150)}, {'T', RGB(100, 100, 100)}};

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendPictureMaskedTest,
    ::testing::Values(
        // (0 - 255) x 128 \ 256 is -127, not -128: the byte becomes 128.
        BlendCase{"Level128Truncates", -1, 128, {"bb"}, {"wk"}, {"mb"}, kMixes},
        BlendCase{"Level0Replaces", -1, 0, {"rgw"}, {"Kkg"}, {"Kgg"}},
        BlendCase{"Level256Keeps", -1, 256, {"rgw"}, {"Kkg"}, {"rgw"}},
        BlendCase{"Level64", -1, 64, {"t"}, {"s"}, {"q"}, kMixes},
        BlendCase{"Level128Between", -1, 128, {"t"}, {"s"}, {"T"}, kMixes},
        // Beyond 0..256 the level is taken as the nearer end, so no byte wraps.
        BlendCase{"Level300IsLevel256", -1, 300, {"ww"}, {"bb"}, {"ww"}},
        BlendCase{"LevelMinus5IsLevel0", -1, -5, {"bb"}, {"ww"}, {"ww"}},
        BlendCase{"LevelMaxIsLevel256", -1, 32767, {"wb"}, {"bw"}, {"wb"}},
        BlendCase{"LevelMinIsLevel0", -1, -32768, {"wb"}, {"bw"}, {"bw"}},
        BlendCase{"PlainIslandIsTransparent", -1, 0, Rows(5, "ggggg"),
                  {"kkkkk", "krrrk", "krkrk", "krrrk", "kkkkk"},
                  {"ggggg", "grrrg", "grgrg", "grrrg", "ggggg"}},
        BlendCase{"BorderIslandIsBlended", 0, 0, Rows(5, "ggggg"),
                  {"kkkkk", "krrrk", "krkrk", "krrrk", "kkkkk"},
                  {"ggggg", "grrrg", "grkrg", "grrrg", "ggggg"}},
        // Width 2 works 4 columns wide, but the mask is only 2 wide: the
        // search sees the unfilled working columns as joined key colour, so
        // the border is that of the drawn region and the key pixel at (1, 1)
        // on its right edge is transparent; the source's columns beyond the
        // width play no part.
        BlendCase{"BorderIsThatOfTheDrawnRegion", 0, 0, {"gg", "gg", "gg"}, {"krrr", "rkrr", "krrr"},
                  {"gr", "rg", "gr"}}),
    paramName<BlendCase>);

// Odd widths give an odd working width whose rows are padded; regions flush
// with the right and bottom edges make every copy run into the clip.
TEST_F(EffectsTest, BlendPictureMaskedOnOddWidthsAtTheEdges)
{
    for (const int16_t plain : {int16_t(-1), int16_t(0)}) {
        for (const int width : {1, 2, 3, 5, 6, 7, 9, 11}) {
            for (const int height : {1, 2, 3}) {
                SCOPED_TRACE(testing::Message() << width << " x " << height << ", plain " << plain);
                DrawEffect::Plain_mask = plain;
                Rows source(size_t(height), std::string(size_t(width), 'r'));
                source[size_t(height - 1)][size_t(width - 1)] = 'g';
                source[0][0] = 'k';
                Rows expected = source;
                expected[0][0] = 'w';
                HDC target = makeSurface(width + 1, height + 1, kWhite);
                HDC src = makeSurface(source, baseLegend(), 0);
                DrawEffect::BlendPictureMasked(target, 1, 1, width, height, src, 0, 0, 0);
                HDC want = makeSurface(width + 1, height + 1, kWhite);
                paintRows(want, 1, 1, expected, baseLegend());
                EXPECT_TRUE(sameImage(snapshot(target), snapshot(want)));
            }
        }
    }
}

TEST_F(EffectsTest, BlendPictureMaskedWithinOneContext)
{
    HDC dc = makeSurface({"rrgg"}, baseLegend(), 0);
    DrawEffect::BlendPictureMasked(dc, 2, 0, 2, 1, dc, 0, 0, 0);
    EXPECT_TRUE(regionIs(dc, 0, 0, {"rrrr"}, baseLegend()));
}

} // namespace
