// The block-transfer effect routines, one table per routine, in both mask
// modes and with black and non-black effect colours.

#include "region_case.h"

using namespace gdi;
using namespace effects_test;

namespace {

// Differs from every colour of the base legend, so a tinted pixel cannot pass for an untouched
// one. The expected maps write it as e.
constexpr COLORREF kEffect = RGB(0, 200, 100);
// A ring of figure pixels around one key pixel at (2, 2). That pixel tells the mask modes apart:
// with Plain_mask -1 it is transparent by its colour, with 0 it belongs to the figure because the
// ring cuts it off from the border.
const Rows kIsland = {"kkkkk", "krrrk", "krkrk", "krrrk", "kkkkk"};

class FillTransparentAreaTest : public EffectsTest, public ::testing::WithParamInterface<RegionCase> {};
TEST_P(FillTransparentAreaTest, TransparentPixelsTakeTheEffectColour)
{
    runRegionCase(GetParam(), DrawEffect::FillTransparentArea);
}
// In plain mode both key and white are filled, while the near key K stays, so the match on the key
// is exact. In border mode the top-left pixel names the transparent colour: in BorderWhiteTopLeft
// the white surround is filled and the key pixel at (2, 1) is kept as figure.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTransparentAreaTest,
    ::testing::Values(RegionCase{"PlainKeyTakesBlack", -1, kBlack, {"krK", "wkk"}, {"brK", "wbb"}},
                      RegionCase{"PlainKeyTakesEffect", -1, kEffect, {"krK", "wkk"}, {"erK", "wee"}},
                      RegionCase{"PlainIslandTakesEffect", -1, kEffect, kIsland,
                                 {"eeeee", "errre", "erere", "errre", "eeeee"}},
                      RegionCase{"BorderKeepsIsland", 0, kEffect, kIsland,
                                 {"eeeee", "errre", "erkre", "errre", "eeeee"}},
                      RegionCase{"BorderWhiteTopLeft", 0, kEffect, {"wwww", "wrkw", "wwww"},
                                 {"eeee", "erke", "eeee"}}),
    caseName);

// True on the squares of the checker that get coloured: (1, 0) and (0, 1) are, (0, 0) and (1, 1)
// are not.
bool oddSum(int i, int j) { return (i + j) % 2 == 1; }

class CheckerFillTest : public EffectsTest, public ::testing::WithParamInterface<RegionCase> {};
TEST_P(CheckerFillTest, OddPixelsTakeTheEffectColour) { runRegionCase(GetParam(), DrawEffect::CheckerFill); }
// The checker ignores transparency: in FigureOrNot the row kkrww becomes kerew, with a key pixel
// and a white one both coloured, and border mode gives the same result. The widened cases start
// from a uniform map, as both characters passed to rowsWhere are equal, and use sizes that are not
// multiples of 2, 4 or 8 so that the tile is cut off at the edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerFillTest,
    ::testing::Values(RegionCase{"OneByOneUnchanged", -1, kEffect, {"r"}, {"r"}},
                      RegionCase{"TwoByTwo", -1, kEffect, {"rr", "rr"}, {"re", "er"}},
                      RegionCase{"FigureOrNot", -1, kEffect, {"kkrww", "rrkkr", "wwwww"},
                                 {"kerew", "ereke", "wewew"}},
                      RegionCase{"BorderModeTheSame", 0, kEffect, {"kkrww", "rrkkr", "wwwww"},
                                 {"kerew", "ereke", "wewew"}},
                      RegionCase{"BlackEffect", -1, kBlack, {"rrr"}, {"rbr"}},
                      RegionCase{"WidenedOverNineByFive", -1, kEffect, rowsWhere(9, 5, 'r', 'r', oddSum),
                                 rowsWhere(9, 5, 'r', 'e', oddSum)},
                      RegionCase{"WidenedOverSeventeenByOne", -1, kEffect, rowsWhere(17, 1, 'w', 'w', oddSum),
                                 rowsWhere(17, 1, 'w', 'e', oddSum)}),
    caseName);

// The tiles: pattern 0 keeps (0, 0) and (2, 1) of every 4 x 2 block,
// pattern 2 colours exactly those, pattern 1 is the checker.
bool sparseKept(int i, int j) { return (j % 2 == 0 && i % 4 == 0) || (j % 2 == 1 && i % 4 == 2); }
// For the first 4 x 2 block this is false at (0, 0) and (2, 1) only, which gives reee over eere,
// the result expected of pattern 0.
bool sparseColoured(int i, int j) { return !sparseKept(i, j); }

// PatternTintFigure takes one argument more than the other routines, so its number travels beside
// the region case.
struct PatternCase {
    RegionCase region;
    int16_t pattern;
};
// Lets a failing case print its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const PatternCase& c) { return out << c.region.name; }
// paramName reads a name straight from the case; here it lies one level down, in the region.
std::string patternName(const ::testing::TestParamInfo<PatternCase>& info) { return info.param.region.name; }

class PatternTintFigureTest : public EffectsTest, public ::testing::WithParamInterface<PatternCase> {};
TEST_P(PatternTintFigureTest, FigurePixelsUnderTheDotsTakeTheEffectColour)
{
    const int16_t pattern = GetParam().pattern;
    // Binding the pattern leaves the five arguments that the other routines take, so the same
    // runner serves here.
    runRegionCase(GetParam().region, [pattern](const HDC& dc, int x, int y, int w, int h) {
        DrawEffect::PatternTintFigure(dc, x, y, w, h, pattern);
    });
}
// A pixel changes only if it is figure and the pattern colours its place. In
// Pattern0KeepsTransparent the second row rkrr becomes ekre: the first and last pixels are tinted,
// the key pixel is transparent, and (2, 1) is kept by the pattern. The centre of the island, (2,
// 2), is a coloured place in pattern 0, so it turns to e in border mode and stays k in plain mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternTintFigureTest,
    ::testing::Values(
        PatternCase{{"Pattern0", -1, kEffect, {"rrrr", "rrrr"}, {"reee", "eere"}}, 0},
        PatternCase{{"Pattern1", -1, kEffect, {"rrrr", "rrrr"}, {"rere", "erer"}}, 1},
        PatternCase{{"Pattern2", -1, kEffect, {"rrrr", "rrrr"}, {"errr", "rrer"}}, 2},
        PatternCase{{"Pattern0KeepsTransparent", -1, kEffect, {"kkkk", "rkrr"}, {"kkkk", "ekre"}}, 0},
        PatternCase{{"Pattern0BlackEffect", -1, kBlack, {"rrrr", "rrrr"}, {"rbbb", "bbrb"}}, 0},
        PatternCase{{"Pattern0Widened", -1, kEffect, rowsWhere(11, 5, 'r', 'r', sparseColoured),
                     rowsWhere(11, 5, 'r', 'e', sparseColoured)}, 0},
        PatternCase{{"Pattern2Widened", -1, kEffect, rowsWhere(9, 3, 'g', 'g', sparseKept),
                     rowsWhere(9, 3, 'g', 'e', sparseKept)}, 2},
        PatternCase{{"Pattern1Narrower", -1, kEffect, {"r", "r", "r"}, {"r", "e", "r"}}, 1},
        PatternCase{{"Pattern0OnePixel", -1, kEffect, {"r"}, {"r"}}, 0},
        PatternCase{{"BorderModeTintsIsland", 0, kEffect, kIsland,
                     {"kkkkk", "kerek", "keeek", "kerek", "kkkkk"}}, 0},
        PatternCase{{"PlainModeKeepsIsland", -1, kEffect, kIsland,
                     {"kkkkk", "kerek", "kekek", "kerek", "kkkkk"}}, 0}),
    patternName);

// Only 0, 1 and 2 are patterns; any other number leaves the region as it is.
TEST_F(EffectsTest, PatternTintFigureWithAnUnknownPatternChangesNothing)
{
    for (const int16_t pattern : {int16_t(3), int16_t(-1), int16_t(7), int16_t(32767)}) {
        SCOPED_TRACE(pattern);
        // A colour that the map lacks, so any stray tint would show in the comparison.
        DrawEffect::Effect_color = kEffect;
        HDC dc = makeSurface(kIsland, baseLegend());
        DrawEffect::PatternTintFigure(dc, 1, 1, 5, 5, pattern);
        EXPECT_TRUE(regionIs(dc, 1, 1, kIsland, baseLegend()));
    }
}

class InvertFigureTest : public EffectsTest, public ::testing::WithParamInterface<RegionCase> {};
TEST_P(InvertFigureTest, FigurePixelsTakeTheirInverse) { runRegionCase(GetParam(), DrawEffect::InvertFigure); }
const Legend kInverses = {{'I', RGB(245, 235, 225)}, {'N', RGB(0, 255, 128)}, {'J', RGB(0, 255, 127)}};
// White counts as figure here even in plain mode and turns black, unlike in FillTransparentArea. J
// appears only in border mode, where the enclosed key pixel is inverted with the rest.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvertFigureTest,
    ::testing::Values(RegionCase{"PlainKeyStays", -1, kBlack, {"rk", "Kw"}, {"Ik", "Nb"}, kInverses},
                      RegionCase{"PlainIslandStays", -1, kEffect, kIsland,
                                 {"kkkkk", "kIIIk", "kIkIk", "kIIIk", "kkkkk"}, kInverses},
                      RegionCase{"BorderInvertsIsland", 0, kEffect, kIsland,
                                 {"kkkkk", "kIIIk", "kIJIk", "kIIIk", "kkkkk"}, kInverses}),
    caseName);

class GhostFigureTest : public EffectsTest, public ::testing::WithParamInterface<RegionCase> {};
TEST_P(GhostFigureTest, RegionBecomesACheckeredSilhouette) { runRegionCase(GetParam(), DrawEffect::GhostFigure); }
// Where the sum of the coordinates is even, figure pixels take the effect colour and white ones
// stay white; odd places take the transparent colour. So rwwk becomes ekwk: the white pixel at 1
// turns to key, the one at 2 survives. In border mode the odd places take the top-left colour
// instead, green or white in these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, GhostFigureTest,
    ::testing::Values(RegionCase{"TwoByTwoOneColour", -1, kEffect, {"rr", "rr"}, {"ek", "ke"}},
                      RegionCase{"BlackEffect", -1, kBlack, {"rr", "rr"}, {"bk", "kb"}},
                      RegionCase{"WhiteUnderDotsStaysWhite", -1, kEffect, {"rwwk", "wrrw"}, {"ekwk", "kekw"}},
                      RegionCase{"BorderUsesTheTopLeftColour", 0, kEffect, {"gggg", "grrg", "gggg"},
                                 {"gggg", "gegg", "gggg"}},
                      RegionCase{"BorderWhiteTopLeft", 0, kEffect, {"www", "wrw", "www"},
                                 {"www", "wew", "www"}}),
    caseName);

struct ApplyCase {
    int16_t number;
    Routine direct; // null: nothing happens
};

TEST_F(EffectsTest, ApplyEffectRunsTheRoutineOfTheNumber)
{
    auto pattern = [](int16_t p) {
        // The number is captured by value because p is gone once the outer lambda returns.
        return [p](const HDC& dc, int x, int y, int w, int h) { DrawEffect::PatternTintFigure(dc, x, y, w, h, p); };
    };
    // Numbers 4 to 6 stand for patterns 0 to 2. The rest probe just outside the range on both
    // sides, and far beyond it down to the lowest int16_t.
    const ApplyCase cases[] = {
        {0, DrawEffect::FillTransparentArea}, {1, DrawEffect::CheckerFill},
        {2, DrawEffect::HalfTintFigure},      {3, DrawEffect::MonotoneFigure},
        {4, pattern(0)},                      {5, pattern(1)},
        {6, pattern(2)},                      {7, nullptr},
        {-1, nullptr},                        {100, nullptr},
        {-32768, nullptr},
    };
    const Rows before = {"kkkkkk", "krwrgk", "kgrKrk", "kkkkkk"};
    DrawEffect::Effect_color = RGB(200, 100, 50);
    for (const int16_t plain : {int16_t(-1), int16_t(0)}) {
        DrawEffect::Plain_mask = plain;
        for (const ApplyCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "effect " << c.number << ", plain " << plain);
            HDC applied = makeSurface(before, baseLegend());
            HDC expected = makeSurface(before, baseLegend());
            DrawEffect::ApplyEffect(applied, c.number, 1, 1, 6, 4);
            if (c.direct)
                c.direct(expected, 1, 1, 6, 4);
            EXPECT_TRUE(sameImage(snapshot(applied), snapshot(expected)));
            if (c.direct) {
                // Without this, a routine that did nothing would satisfy the comparison above,
                // since both surfaces would be equally untouched.
                EXPECT_FALSE(sameImage(snapshot(applied), snapshot(makeSurface(before, baseLegend()))));
            }
        }
    }
}

} // namespace
