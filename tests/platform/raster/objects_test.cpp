// Contexts, bitmaps, brushes, colours of a context and single pixels.
#include "raster_fixture.h"

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

// These are the defaults that the other tests build on, such as the white brush and back colour
// they expect to get back from the first replacement.
TEST(Objects, MemoryContextStartsWithOneMonochromePixelWhiteBrushAndColours)
{
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(dc && dc->bitmap && dc->brush);
    EXPECT_EQ(dc->bitmap->kind(), Bitmap::Kind::Mono);
    EXPECT_EQ(dc->bitmap->width(), 1);
    EXPECT_EQ(dc->brush->color(), kWhite);
    EXPECT_EQ(GetBkColor(dc), kWhite);
    EXPECT_EQ(GetTextColor(dc), kBlack);
    EXPECT_EQ(dc->bkMode, OPAQUE);
}

TEST(Objects, SelectingReturnsTheObjectReplaced)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // This copy of the handle is what lets the test select the first bitmap again after it has
    // been replaced.
    const HBITMAP initial = dc->bitmap;
    HBITMAP color = CreateCompatibleBitmap(dc, 3, 2);
    EXPECT_EQ(SelectObject(dc, color), initial);
    EXPECT_EQ(SelectObject(dc, initial), color);
    // Selecting nothing fails and keeps what is selected.
    EXPECT_EQ(SelectObject(dc, HBITMAP()), nullptr);
    EXPECT_EQ(dc->bitmap, initial);

    HBRUSH red = CreateSolidBrush(kRed);
    // Selecting returns the object that was there before, here the default white brush. Putting it
    // back then returns the red one, which proves that red was really selected.
    const HBRUSH white = SelectObject(dc, red);
    EXPECT_EQ(white->color(), kWhite);
    EXPECT_EQ(SelectObject(dc, white), red);

    QFont font(QStringLiteral("IPAGothic"));
    SelectObject(dc, font);
    // The selected font is read back by replacing it with a default one.
    EXPECT_EQ(SelectObject(dc, QFont()).family(), font.family());
}

TEST(Objects, DeletingResetsTheHandleButNotTheSelection)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    SelectObject(dc, bitmap);
    // Deleting empties the caller's handle but not the context's own, so the bitmap lives on while
    // selected. A second delete finds an empty handle and fails.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(bitmap);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(dc->bitmap->width(), 2); // still alive while selected
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(dc);
}

TEST(Objects, ContextColoursReturnTheOnesReplaced)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // Each setter returns the previous value, so the second call checks what the first one stored.
    EXPECT_EQ(SetBkColor(dc, kKey), kWhite);
    EXPECT_EQ(SetBkColor(dc, kRed), kKey);
    EXPECT_EQ(SetTextColor(dc, kBlue), kBlack);
    EXPECT_EQ(SetTextColor(dc, kGreen), kBlue);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // Without a context there is no previous colour, and CLR_INVALID is returned.
    EXPECT_EQ(SetBkColor(nullptr, kRed), CLR_INVALID);
}

TEST(Objects, NewColourBitmapIsBlackAndSizesBelowOneAreEmpty)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, CreateCompatibleBitmap(dc, 2, 1));
    EXPECT_EQ(rowPixels(dc), (std::vector<COLORREF>{kBlack, kBlack}));
    HBITMAP empty = CreateCompatibleBitmap(dc, 0, 400);
    EXPECT_EQ(empty->width(), 0);
    // A negative side makes both sides 0, even though the height of 4 was valid.
    HBITMAP negative = CreateCompatibleBitmap(dc, -5, 4);
    EXPECT_EQ(negative->width(), 0);
    EXPECT_EQ(negative->height(), 0);
    // This would be ten thousand million pixels; the result is an empty bitmap instead of a failed
    // allocation.
    HBITMAP huge = CreateCompatibleBitmap(dc, 100000, 100000);
    EXPECT_EQ(huge->width(), 0);
    SelectObject(dc, empty);
    // Drawing on an empty bitmap succeeds and does nothing. WHITENESS needs no source, so the
    // source context may be null.
    EXPECT_TRUE(BitBlt(dc, 0, 0, 10, 10, nullptr, 0, 0, WHITENESS));
}

TEST(Objects, MonochromeBitmapFromPackedWordAlignedRows)
{
    // Rows of 3 bits, most significant first, each filled out to 16 bits.
    const uint8_t bits[] = {0b10100000, 0xFF, 0b01000000, 0x00};
    HDC dc = CreateCompatibleDC(nullptr);
    // Each row takes two bytes, so the first is read from 0b10100000 and the second from
    // 0b01000000. The 0xFF is filling: had the rows been packed by bytes, the second row would
    // read 111 instead of 010.
    SelectObject(dc, CreateBitmap(3, 2, 1, 1, bits));
    EXPECT_EQ(monoRows(dc), "101/010");
    // A depth of 24 bits is refused and gives an empty handle.
    EXPECT_FALSE(CreateBitmap(3, 2, 1, 24, nullptr));
}

TEST(Pixels, MonochromeSetsOneOnlyForWhite)
{
    HDC mono = monoDc({"0000"});
    EXPECT_TRUE(SetPixelV(mono, 0, 0, kWhite));
    // One step short of white in a single channel is already stored as 0.
    EXPECT_TRUE(SetPixelV(mono, 1, 0, RGB(254, 255, 255)));
    EXPECT_TRUE(SetPixelV(mono, 2, 0, kBlack));
    EXPECT_TRUE(SetPixelV(mono, 3, 0, kWhite));
    // Pixel 3 was just set to 1, so this shows that a colour other than white clears it again and
    // does not merely leave it alone.
    EXPECT_TRUE(SetPixelV(mono, 3, 0, kRed));
    EXPECT_EQ(monoRows(mono), "1000");
    EXPECT_EQ(GetPixel(mono, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(mono, 1, 0), kBlack);
}

TEST(Pixels, OutsideTheBitmapIsInvalid)
{
    HDC dc = colorDc(2, 2, kRed);
    EXPECT_EQ(GetPixel(dc, 1, 1), kRed);
    // Valid positions run from 0 to 1 in a context two pixels wide, so x = 2 is the first one
    // outside.
    EXPECT_EQ(GetPixel(dc, 2, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 0, -1), CLR_INVALID);
    EXPECT_FALSE(SetPixelV(dc, -1, 0, kBlue));
    EXPECT_EQ(GetPixel(HDC(), 0, 0), CLR_INVALID);
}

} // namespace
