// What every routine leaves behind: the colours of the contexts it was
// given, their selected bitmaps, and DrawFigureDisabled's icon made from the
// right mask and colours.

#include "effects_fixture.h"

#include <functional>

using namespace gdi;
using namespace effects_test;

namespace {

// Holds an enclosed key pixel at (2, 2), beside a white and a near-key one, so the two mask modes
// see different figures.
const Rows kFigureRows = {"kkkkkkk", "krrgrrk", "krkwKrk", "krrgrrk", "kkkkkkk"};

// The lambdas bring routines with different parameters to one signature; only the blend draws on
// the second context.
struct Named {
    const char* name;
    std::function<void(const HDC& dc, const HDC& other)> run;
};

TEST_F(EffectsTest, EveryRoutineRestoresTheColoursOfItsContexts)
{
    using namespace DrawEffect;
    const Named routines[] = {
        {"ApplyEffect", [](const HDC& dc, const HDC&) { ApplyEffect(dc, 0, 1, 1, 7, 5); }},
        {"FillTransparentArea", [](const HDC& dc, const HDC&) { FillTransparentArea(dc, 1, 1, 7, 5); }},
        {"CheckerFill", [](const HDC& dc, const HDC&) { CheckerFill(dc, 1, 1, 7, 5); }},
        {"HalfTintFigure", [](const HDC& dc, const HDC&) { HalfTintFigure(dc, 1, 1, 7, 5); }},
        {"MonotoneFigure", [](const HDC& dc, const HDC&) { MonotoneFigure(dc, 1, 1, 7, 5); }},
        {"PatternTintFigure", [](const HDC& dc, const HDC&) { PatternTintFigure(dc, 1, 1, 7, 5, 0); }},
        {"InvertFigure", [](const HDC& dc, const HDC&) { InvertFigure(dc, 1, 1, 7, 5); }},
        {"DrawFigureDisabled", [](const HDC& dc, const HDC&) { DrawFigureDisabled(dc, 1, 1, 7, 5); }},
        {"GhostFigure", [](const HDC& dc, const HDC&) { GhostFigure(dc, 1, 1, 7, 5); }},
        {"BlendPictureMasked",
         [](const HDC& dc, const HDC& other) { BlendPictureMasked(dc, 1, 1, 7, 5, other, 1, 1, 100); }},
        {"BuildBorderMask",
         [](const HDC& dc, const HDC&) {
             // The mask is drawn into a one-bit bitmap of the region's size, which has to be
             // selected before the call.
             HDC mask = CreateCompatibleDC(dc);
             SelectObject(mask, CreateBitmap(7, 5, 1, 1, nullptr));
             BuildBorderMask(mask, dc, 1, 1, 7, 5);
         }},
    };
    Effect_color = RGB(200, 100, 50);
    for (const int16_t plain : {int16_t(-1), int16_t(0)}) {
        Plain_mask = plain;
        for (const Named& r : routines) {
            SCOPED_TRACE(testing::Message() << r.name << ", plain " << plain);
            HDC dc = makeSurface(kFigureRows, baseLegend());
            HDC other = makeSurface(kFigureRows, baseLegend());
            // All four colours differ, so a routine that swapped text and background, or restored
            // one context with the other's values, would be caught.
            SetBkColor(dc, RGB(11, 12, 13));
            SetTextColor(dc, RGB(21, 22, 23));
            SetBkColor(other, RGB(31, 32, 33));
            SetTextColor(other, RGB(41, 42, 43));
            // The handles are compared, not the pixels: a routine may draw into the bitmap but
            // must leave the same one selected.
            const HBITMAP dcBitmap = dc->bitmap;
            const HBITMAP otherBitmap = other->bitmap;
            r.run(dc, other);
            EXPECT_EQ(GetBkColor(dc), RGB(11, 12, 13));
            EXPECT_EQ(GetTextColor(dc), RGB(21, 22, 23));
            EXPECT_EQ(GetBkColor(other), RGB(31, 32, 33));
            EXPECT_EQ(GetTextColor(other), RGB(41, 42, 43));
            EXPECT_EQ(dc->bitmap, dcBitmap);
            EXPECT_EQ(other->bitmap, otherBitmap);
        }
    }
}

// The figure drawn over itself in the disabled look: the same as drawing
// an icon made by hand from the figure (black where transparent) and its
// mask, so the look itself stays the raster layer's.
TEST_F(EffectsTest, DrawFigureDisabledDrawsTheFigureAsADisabledIcon)
{
    struct Case {
        int16_t plain;
        Rows mask; // '1' transparent
    };
    // The masks differ only at (2, 2), the enclosed key pixel: transparent by colour in plain
    // mode, part of the figure in border mode. The white pixel next to it is opaque in both.
    const Case cases[] = {
        {-1, {"1111111", "1000001", "1010001", "1000001", "1111111"}},
        {0, {"1111111", "1000001", "1000001", "1000001", "1111111"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        DrawEffect::Plain_mask = c.plain;
        HDC dc = makeSurface(kFigureRows, baseLegend(), 2);
        // Starts with the figure already on it, because the routine under test also draws the icon
        // over the figure it was made from.
        HDC expected = makeSurface(kFigureRows, baseLegend(), 2);
        const QImage before = snapshot(dc);

        HDC maskDc = makeSurface(7, 5);
        HDC colorDc = makeSurface(kFigureRows, baseLegend(), 0);
        HBITMAP mask = CreateBitmap(7, 5, 1, 1, nullptr);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 7; ++i)
                if (c.mask[size_t(j)][size_t(i)] == '1') {
                    mask->setPixel(i, j, kWhite);
                    // An icon leaves the background alone where its mask is white and its colour
                    // black; any other colour there would be mixed into what lies below.
                    SetPixelV(colorDc, i, j, kBlack);
                }
        ICONINFO info;
        info.hbmMask = mask;
        info.hbmColor = colorDc->bitmap;
        HICON icon = CreateIconIndirect(&info);
        // With zero width and height the size is taken from the icon itself.
        DrawStateA(expected, nullptr, icon, 2, 2, 0, 0, DST_ICON | DSS_DISABLED);

        DrawEffect::DrawFigureDisabled(dc, 2, 2, 7, 5);
        EXPECT_TRUE(sameImage(snapshot(dc), snapshot(expected)));
        // Rules out a pass in which neither surface was drawn on.
        EXPECT_FALSE(sameImage(snapshot(dc), before));
    }
}

TEST_F(EffectsTest, EmptyRegionsChangeNothing)
{
    using namespace DrawEffect;
    // Zero and negative sizes are tried in each direction, with the other one valid, so a check on
    // width alone or height alone is not enough.
    for (const auto& [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 3}, std::pair{3, -1}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        HDC dc = makeSurface(kFigureRows, baseLegend());
        const QImage before = snapshot(dc);
        // Runs through every number that has a routine, 0 to 6.
        for (int16_t n = 0; n <= 6; ++n)
            ApplyEffect(dc, n, 1, 1, w, h);
        InvertFigure(dc, 1, 1, w, h);
        DrawFigureDisabled(dc, 1, 1, w, h);
        GhostFigure(dc, 1, 1, w, h);
        BlendPictureMasked(dc, 1, 1, w, h, dc, 0, 0, 0);
        EXPECT_TRUE(sameImage(snapshot(dc), before));
    }
}

// Far larger than any bitmap the raster layer makes: warned about and left
// alone, never a failed allocation.
TEST_F(EffectsTest, HugeRegionsAreLeftAlone)
{
    using namespace DrawEffect;
    // One surface serves all the calls, so the single comparison at the end covers them together.
    HDC dc = makeSurface(kFigureRows, baseLegend());
    const QImage before = snapshot(dc);
    // 70000 x 70000 is 4,900,000,000 pixels, more than 32 bits can count, so a size check has to
    // multiply in a wider type.
    for (int16_t n = 0; n <= 6; ++n)
        ApplyEffect(dc, n, 1, 1, 70000, 70000);
    InvertFigure(dc, 1, 1, 70000, 70000);
    GhostFigure(dc, 1, 1, 70000, 70000);
    DrawFigureDisabled(dc, 1, 1, 70000, 70000);
    // Here the width alone is the largest int32_t, so even adding the x of 1 to it would overflow.
    BlendPictureMasked(dc, 1, 1, INT32_MAX, 2, dc, 0, 0, 0);
    BlendPictureMasked(dc, 1, 1, 70000, 70000, dc, 0, 0, 0);
    EXPECT_TRUE(sameImage(snapshot(dc), before));
}

} // namespace
