// Icons: their own transparency, icons from a mask and a colour bitmap,
// scaled copies, DrawStateA and the disabled look; system colours.
#include "raster_fixture.h"

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

constexpr COLORREF kBack = RGB(0, 128, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// An icon of rows: '.' transparent, 'k' black, 'r' red, 'w' white,
// 'h' half-transparent black.
HICON iconOf(std::initializer_list<const char*> rows)
{
    // As with any row picture here, the first row sets the width, so no later row may be shorter.
    // A character without a case of its own becomes a fully transparent pixel.
    const int height = int(rows.size());
    const int width = int(std::string(*rows.begin()).size());
    QImage image(width, height, QImage::Format_ARGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x) {
            switch (row[x]) {
            case 'k': image.setPixel(x, y, qRgba(0, 0, 0, 255)); break;
            case 'r': image.setPixel(x, y, qRgba(255, 0, 0, 255)); break;
            case 'w': image.setPixel(x, y, qRgba(255, 255, 255, 255)); break;
            // Alpha 100 of 255 makes the pixel neither clear nor opaque, which lets the disabled
            // look be tested on dark pixels that are not solid.
            case 'h': image.setPixel(x, y, qRgba(0, 0, 0, 100)); break;
            default: image.setPixel(x, y, qRgba(0, 0, 0, 0)); break;
            }
        }
        ++y;
    }
    return std::make_shared<Icon>(image);
}

TEST(Icons, DrawnWithTheirOwnTransparency)
{
    // The back colour is neither black nor white, so a transparent pixel that was painted by
    // mistake would show.
    HDC dc = colorDc(3, 1, kBack);
    EXPECT_TRUE(DrawStateA(dc, nullptr, iconOf({".r."}), 0, 0, 0, 0, DST_ICON | DSS_NORMAL));
    EXPECT_EQ(rowPixels(dc), (std::vector<COLORREF>{kBack, kRed, kBack}));
    // Clipped at the edge, and a bitmap call with an icon type does nothing.
    EXPECT_TRUE(DrawStateA(dc, nullptr, iconOf({"rr"}), 2, 0, 0, 0, DST_ICON));
    // The icon is two pixels wide and starts at x = 2 of a context three wide: its first column
    // lands on the last pixel and its second is cut off, yet the call succeeds.
    EXPECT_EQ(GetPixel(dc, 2, 0), kRed);
    EXPECT_FALSE(DrawStateA(dc, nullptr, iconOf({"rr"}), 0, 0, 0, 0, DST_BITMAP));
}

TEST(Icons, CreateIconIndirectMakesOnesOfTheMaskTransparent)
{
    HDC mask = monoDc({"100", "001"});
    HDC color = colorDc(3, 2, kBlack);
    SetPixelV(color, 1, 0, kRed);
    SetPixelV(color, 2, 0, kBlue);
    SetPixelV(color, 0, 1, kWhite);
    ICONINFO info;
    // The bitmaps are taken straight from the contexts, where they are still selected.
    info.hbmMask = mask->bitmap;
    info.hbmColor = color->bitmap;
    HICON icon = CreateIconIndirect(&info);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 3);
    EXPECT_EQ(icon->height(), 2);
    HDC dc = colorDc(3, 2, kBack);
    EXPECT_TRUE(DrawStateA(dc, nullptr, icon, 0, 0, 0, 0, DST_ICON));
    // Mask row "100" hides the first pixel, so the back colour stays there and red and blue
    // follow. In the second row "001" hides the last one, while the black pixel in the middle has
    // a mask of 0 and is drawn as solid black.
    EXPECT_EQ(rowPixels(dc, 0), (std::vector<COLORREF>{kBack, kRed, kBlue}));
    EXPECT_EQ(rowPixels(dc, 1), (std::vector<COLORREF>{kWhite, kBlack, kBack}));
    EXPECT_TRUE(DestroyIcon(icon));
    // Destroying the icon also empties the handle passed in.
    EXPECT_FALSE(icon);

    // An ICONINFO with no bitmaps set yields no icon, and neither does a null pointer.
    ICONINFO noMask;
    EXPECT_FALSE(CreateIconIndirect(&noMask));
    EXPECT_FALSE(CreateIconIndirect(nullptr));
}

TEST(Icons, CopyImageScalesToTheSizeAsked)
{
    HICON icon = iconOf({"rr", "rr"});
    // Two by two becomes six by four, so the factors differ: 3 across and 2 down. Pixel (5,3) is
    // the last one of the copy and must be as opaque as the source, which shows that the scaling
    // reaches the far corner.
    HICON big = CopyImage(icon, IMAGE_ICON, 6, 4, LR_COPYFROMRESOURCE | LR_VGACOLOR);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width(), 6);
    EXPECT_EQ(big->height(), 4);
    EXPECT_EQ(qAlpha(big->image().pixel(5, 3)), 255);
    // A width and height of 0 keep the icon's own size.
    HICON same = CopyImage(icon, IMAGE_ICON, 0, 0, 0);
    EXPECT_EQ(same->width(), 2);
    // An icon asked for as a bitmap gives an empty handle.
    EXPECT_FALSE(CopyImage(icon, IMAGE_BITMAP, 4, 4, 0));
}

TEST(Icons, DisabledLookEmbossesTheDarkOpaquePixels)
{
    // Dark at (0,0) and (1,1), white at (2,0), half-transparent at (0,2).
    HICON icon = iconOf({"k.w", ".k.", "h.."});
    // The context is larger than the icon on each side: drawn at (1,1) the icon covers 1 to 3, and
    // its highlight, one pixel further on, could reach 4.
    HDC dc = colorDc(5, 5, kBack);
    EXPECT_TRUE(DrawStateA(dc, nullptr, icon, 1, 1, 0, 0, DST_ICON | DSS_DISABLED));
    // Highlight one pixel right and down of each dark pixel: (2,2), (3,3);
    // then shadow in place: (1,1), (2,2). The shadow wins where both fall.
    for (int y = 0; y < 5; ++y) {
        // The white pixel of the icon falls on (3,1) and the half-transparent one on (1,3). Both
        // must keep the back colour, as must (4,2) and (2,4), where their highlights would be.
        for (int x = 0; x < 5; ++x) {
            COLORREF expected = kBack;
            if ((x == 1 && y == 1) || (x == 2 && y == 2))
                expected = kGrey;
            else if (x == 3 && y == 3)
                expected = kWhite;
            EXPECT_EQ(GetPixel(dc, x, y), expected) << x << "," << y;
        }
    }
}

TEST(Icons, DisabledLookOfAnIconMadeFromMaskAndColour)
{
    // The disabled figure of the effect routines: a black mask hole is
    // transparent, a dark red pixel is part of the shape, white is not.
    HDC mask = monoDc({"10", "00"});
    // Pixel (0,0) stays black under the mask's 1. It would count as dark if the colour alone
    // decided, so it shows that transparency is looked at too.
    HDC color = colorDc(2, 2, kBlack);
    SetPixelV(color, 1, 0, RGB(100, 0, 0));
    SetPixelV(color, 0, 1, kWhite);
    SetPixelV(color, 1, 1, RGB(200, 200, 200));
    ICONINFO info;
    info.hbmMask = mask->bitmap;
    info.hbmColor = color->bitmap;
    HICON icon = CreateIconIndirect(&info);
    HDC dc = colorDc(3, 3, kBack);
    DrawStateA(dc, nullptr, icon, 0, 0, 0, 0, DST_ICON | DSS_DISABLED);
    // Only the dark red pixel at (1,0) belongs to the shape: its shadow is at (1,0) and its
    // highlight at (2,1). White and the light grey of 200 leave no trace.
    EXPECT_EQ(rowPixels(dc, 0), (std::vector<COLORREF>{kBack, kGrey, kBack}));
    EXPECT_EQ(rowPixels(dc, 1), (std::vector<COLORREF>{kBack, kBack, kWhite}));
    EXPECT_EQ(rowPixels(dc, 2), (std::vector<COLORREF>{kBack, kBack, kBack}));
}

TEST(DrawState, BitmapAtItsOwnSizeOrThePartAsked)
{
    HDC picture = colorRowDc({kRed, kGreen, kBlue});
    HDC dc = colorDc(4, 1, kWhite);
    // A width and height of 0 mean the whole bitmap, so its three pixels fill x = 1 to 3.
    EXPECT_TRUE(DrawStateA(dc, nullptr, picture->bitmap, 1, 0, 0, 0, DST_BITMAP | DSS_NORMAL));
    EXPECT_EQ(rowPixels(dc), (std::vector<COLORREF>{kWhite, kRed, kGreen, kBlue}));
    // Asking for one by one draws just the first pixel, red, at x = 0. The rest of the row is
    // still there from the call before.
    EXPECT_TRUE(DrawStateA(dc, nullptr, picture->bitmap, 0, 0, 1, 1, DST_BITMAP));
    EXPECT_EQ(rowPixels(dc), (std::vector<COLORREF>{kRed, kRed, kGreen, kBlue}));
    // The type flag must match the kind of handle: a bitmap drawn as an icon fails, and so does an
    // empty bitmap handle.
    EXPECT_FALSE(DrawStateA(dc, nullptr, picture->bitmap, 0, 0, 0, 0, DST_ICON));
    EXPECT_FALSE(DrawStateA(dc, nullptr, HBITMAP(), 0, 0, 0, 0, DST_BITMAP));
}

TEST(DrawState, DisabledBitmapIsEmbossedLikeAnIcon)
{
    HDC picture = colorRowDc({kBlack, kWhite});
    HDC dc = colorDc(3, 2, kBack);
    EXPECT_TRUE(DrawStateA(dc, nullptr, picture->bitmap, 0, 0, 0, 0, DST_BITMAP | DSS_DISABLED));
    // The black pixel gives a shadow at (0,0) and a highlight at (1,1). The white one counts as
    // background although a bitmap has no transparency of its own.
    EXPECT_EQ(rowPixels(dc, 0), (std::vector<COLORREF>{kGrey, kBack, kBack}));
    EXPECT_EQ(rowPixels(dc, 1), (std::vector<COLORREF>{kBack, kWhite, kBack}));
}

// The colour expected in out is checked for failing inputs too, not just for those that return
// S_OK.
struct ColorCase {
    const char* name;
    OLE_COLOR in;
    long status;
    COLORREF out;
};

TEST(OleTranslateColor, PlainColoursAndSystemColours)
{
    // With a top byte of 0x80 the low bits are an index into the system colours: 0x18, or 24, is
    // still valid and 0x19, or 25, is not. A top byte of 0x02 is dropped and leaves the plain
    // colour, while 0x01 is refused.
    const ColorCase cases[] = {
        {"plain", 0x00123456, S_OK, 0x00123456},
        {"plain key colour", kKey, S_OK, kKey},
        {"window", 0x80000005, S_OK, kWhite},
        {"window text", 0x80000008, S_OK, kBlack},
        {"button face", 0x8000000F, S_OK, RGB(192, 192, 192)},
        {"button shadow", 0x80000010, S_OK, kGrey},
        {"button text", 0x80000012, S_OK, kBlack},
        {"button highlight", 0x80000014, S_OK, kWhite},
        {"desktop", 0x80000001, S_OK, RGB(0, 128, 128)},
        {"tooltip background", 0x80000018, S_OK, RGB(255, 255, 225)},
        {"index 25 names nothing", 0x80000019, E_INVALIDARG, kBlack},
        {"index past the table", 0x800000FF, E_INVALIDARG, kBlack},
        {"palette index", 0x01000003, E_INVALIDARG, kBlack},
        {"palette-relative", 0x02123456, S_OK, 0x00123456},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The start value matches no expected colour, so a call that failed without writing black
        // would be noticed.
        COLORREF out = 0xDEADBEEF;
        EXPECT_EQ(OleTranslateColor(c.in, nullptr, &out), c.status);
        EXPECT_EQ(out, c.out);
    }
    EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), kGrey);
    // An index outside the table gives black, since GetSysColor has no status to return.
    EXPECT_EQ(GetSysColor(-1), kBlack);
}

} // namespace
