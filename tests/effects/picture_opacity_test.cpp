// DrawPictureMasked with a bitmap that carries an opacity of its own: clear
// pixels leave the target, half clear ones are blended over it, opaque ones
// replace it and opaque key-coloured ones still let it through; stretched,
// mirrored or with the border mask, each pixel keeps its own opacity.

#include "effects_fixture.h"

#include <QImage>

#include <cstdlib>

using namespace gdi;
using namespace effects_test;
using DrawEffect::DrawPictureMasked;

namespace {

class PictureOpacityTest : public EffectsTest {};

constexpr COLORREF kUnder = RGB(100, 150, 200);

// A picture of 4 x 1: opaque red, clear, half clear green, opaque key.
platform::Picture fourPixels()
{
    QImage straight(4, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(255, 0, 0, 255));
    straight.setPixel(1, 0, qRgba(9, 9, 9, 0));
    straight.setPixel(2, 0, qRgba(0, 200, 0, 128));
    straight.setPixel(3, 0, qRgba(255, 0, 128, 255));
    QImage colours(4, 1, QImage::Format_RGB32);
    QImage opacity(4, 1, QImage::Format_Grayscale8);
    for (int x = 0; x < 4; ++x) {
        colours.setPixel(x, 0, qPremultiply(straight.pixel(x, 0)) | 0xFF000000u);
        opacity.scanLine(0)[x] = uchar(qAlpha(straight.pixel(x, 0)));
    }
    return platform::Picture::fromImage(colours, opacity);
}

// Green 200 at half opacity over the target: 100 + 150 * 127 / 255 etc.
COLORREF halfGreenOverUnder()
{
    auto mix = [](int top, int under) { return top + (under * 127 + 127) / 255; };
    return RGB(mix(0, 100), mix(100, 150), mix(0, 200));
}

::testing::AssertionResult near(COLORREF actual, COLORREF expected)
{
    const bool close = std::abs(GetRValue(actual) - GetRValue(expected)) <= 1 &&
                       std::abs(GetGValue(actual) - GetGValue(expected)) <= 1 &&
                       std::abs(GetBValue(actual) - GetBValue(expected)) <= 1;
    if (close)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << colorText(actual) << " is not near " << colorText(expected);
}

TEST_F(PictureOpacityTest, EachPixelIsLaidOverTheTargetByItsOwnOpacity)
{
    const HDC target = makeSurface(4, 1, kUnder);
    DrawPictureMasked(target, 0, 0, 0, 0, fourPixels());
    EXPECT_EQ(GetPixel(target, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(target, 1, 0), kUnder);
    EXPECT_TRUE(near(GetPixel(target, 2, 0), halfGreenOverUnder()));
    EXPECT_EQ(GetPixel(target, 3, 0), kUnder);
}

TEST_F(PictureOpacityTest, StretchedAndMirroredEachPixelKeepsItsOpacity)
{
    // Stretched to 8 x 2: every pixel twice as wide and high.
    const HDC stretched = makeSurface(8, 2, kUnder);
    DrawPictureMasked(stretched, 0, 0, 8, 2, fourPixels());
    for (int y = 0; y < 2; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(GetPixel(stretched, 1, y), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(stretched, 2, y), kUnder);
        EXPECT_EQ(GetPixel(stretched, 3, y), kUnder);
        EXPECT_TRUE(near(GetPixel(stretched, 5, y), halfGreenOverUnder()));
        EXPECT_EQ(GetPixel(stretched, 7, y), kUnder);
    }
    // Mirrored at its own size: the key pixel lands first, the red last.
    const HDC mirrored = makeSurface(6, 1, kUnder);
    DrawPictureMasked(mirrored, 1, 0, -4, 1, fourPixels());
    EXPECT_EQ(GetPixel(mirrored, 0, 0), kUnder);
    EXPECT_EQ(GetPixel(mirrored, 1, 0), kUnder);
    EXPECT_TRUE(near(GetPixel(mirrored, 2, 0), halfGreenOverUnder()));
    EXPECT_EQ(GetPixel(mirrored, 3, 0), kUnder);
    EXPECT_EQ(GetPixel(mirrored, 4, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(mirrored, 5, 0), kUnder);
    // Mirrored into fewer columns than the picture has: the uncovered
    // columns on the left show the target.
    const HDC narrow = makeSurface(4, 1, kUnder);
    DrawPictureMasked(narrow, 0, 0, -2, 1, fourPixels());
    EXPECT_EQ(GetPixel(narrow, 0, 0), kUnder);
    EXPECT_EQ(GetPixel(narrow, 1, 0), kUnder);
}

TEST_F(PictureOpacityTest, WithTheBorderMaskAClearIslandStillLetsTheTargetThrough)
{
    DrawEffect::Plain_mask = 0;
    // 3 x 3: the top-left pixel clear (black, laid over black), the ring
    // around the centre opaque blue, the centre clear. The border region is
    // the top-left pixel alone; the centre is an island the border mask
    // would draw, but its file makes it clear.
    QImage colours(3, 3, QImage::Format_RGB32);
    colours.fill(qRgb(0, 0, 255));
    colours.setPixel(0, 0, qRgb(0, 0, 0));
    colours.setPixel(1, 1, qRgb(0, 0, 0));
    QImage opacity(3, 3, QImage::Format_Grayscale8);
    opacity.fill(255);
    opacity.scanLine(0)[0] = 0;
    opacity.scanLine(1)[1] = 0;
    const HDC target = makeSurface(3, 3, kUnder);
    DrawPictureMasked(target, 0, 0, 0, 0, platform::Picture::fromImage(colours, opacity));
    EXPECT_EQ(GetPixel(target, 0, 0), kUnder);
    EXPECT_EQ(GetPixel(target, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(target, 1, 1), kUnder);
}

TEST_F(PictureOpacityTest, TheTargetKeepsItsColours)
{
    const HDC target = makeSurface(4, 1, kUnder);
    SetBkColor(target, RGB(1, 2, 3));
    SetTextColor(target, RGB(4, 5, 6));
    DrawPictureMasked(target, 0, 0, 4, 1, fourPixels());
    EXPECT_EQ(GetBkColor(target), RGB(1, 2, 3));
    EXPECT_EQ(GetTextColor(target), RGB(4, 5, 6));
}

} // namespace
