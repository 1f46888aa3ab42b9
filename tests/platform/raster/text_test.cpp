// Text into a clipping rectangle. Glyphs are anti-aliased and belong to the
// installed font, so these tests check where pixels changed, not their
// exact shapes.
#include "raster_fixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

// The pixel size does not depend on the screen's resolution, so 16 holds on every machine. Qt
// substitutes another font when the named family is not installed.
QFont gothic()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    return font;
}

// The dark grey text differs from the white and green backgrounds the tests pass in, so drawn
// pixels can be told from untouched ones.
HDC textDc(int width, int height, COLORREF back, int mode)
{
    HDC dc = colorDc(width, height, back);
    SelectObject(dc, gothic());
    SetTextColor(dc, RGB(64, 64, 64));
    SetBkMode(dc, mode);
    return dc;
}

// How many pixels differ from `back`, inside and outside rectangle r.
struct Changes {
    int inside = 0;
    int outside = 0;
};

// The right and bottom edges are outside. An empty or inverted rectangle contains no pixel, so for
// those any change counts as outside. Blended edge pixels count as changes too, as only an exact
// match with back is skipped.
Changes changesAgainst(const HDC& dc, COLORREF back, const RECT& r)
{
    Changes changes;
    for (int y = 0; y < dc->bitmap->height(); ++y)
        for (int x = 0; x < dc->bitmap->width(); ++x) {
            if (GetPixel(dc, x, y) == back)
                continue;
            const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            ++(in ? changes.inside : changes.outside);
        }
    return changes;
}

struct ClipCase {
    const char* name;
    const char* text; // CP932
    RECT rect;
    bool drawsInside;
};

TEST(DrawTextA, DrawsOnlyInsideTheRectangle)
{
    // The bitmap is 40 x 30. {32, 0, 40, 16} leaves 8 columns for a character 16 wide, and {30,
    // 20, 60, 60} can show only columns 30..39 of rows 20..29.
    const ClipCase cases[] = {
        {"letter in a roomy rectangle", "A", {4, 3, 30, 25}, true},
        {"wide text cut at the right", "WWWWWWWW", {0, 0, 10, 20}, true},
        {"full-width character cut at the bottom", "\x82\xa0", {0, 10, 20, 14}, true}, // あ
        {"full-width character cut to its left half", "\x81\xa1", {32, 0, 40, 16}, true}, // ■
        {"rectangle past the bitmap", "\x82\xa0", {30, 20, 60, 60}, true},
        {"empty rectangle", "A", {5, 5, 5, 20}, false},
        {"inverted rectangle", "A", {20, 20, 5, 5}, false},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        HDC dc = textDc(40, 30, kWhite, TRANSPARENT);
        RECT rect = c.rect;
        DrawTextA(dc, c.text, -1, &rect, DT_LEFT | DT_TOP);
        // Measured against the table's rectangle, since the call was given a pointer to a copy it
        // could change.
        const Changes changes = changesAgainst(dc, kWhite, c.rect);
        EXPECT_EQ(changes.outside, 0);
        EXPECT_EQ(changes.inside > 0, c.drawsInside);
    }
}

TEST(DrawTextA, TransparentModeKeepsTheBackgroundOpaqueFillsIt)
{
    RECT rect{0, 0, 40, 30};
    HDC transparent = textDc(40, 30, kGreen, TRANSPARENT);
    // Both contexts get the same red background colour, so only the mode can make red appear.
    SetBkColor(transparent, kRed);
    DrawTextA(transparent, "A", -1, &rect, 0);
    HDC opaque = textDc(40, 30, kGreen, OPAQUE);
    SetBkColor(opaque, kRed);
    DrawTextA(opaque, "A", -1, &rect, 0);
    int redTransparent = 0, redOpaque = 0, greenOpaque = 0;
    const QFontMetrics metrics(gothic());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            redTransparent += GetPixel(transparent, x, y) == kRed;
            const COLORREF c = GetPixel(opaque, x, y);
            redOpaque += c == kRed;
            // Only the text's own cell is filled.
            if (x < metrics.horizontalAdvance(QLatin1Char('A')) && y < metrics.height())
                greenOpaque += c == kGreen;
        }
    EXPECT_EQ(redTransparent, 0);
    EXPECT_GT(redOpaque, 0);
    EXPECT_EQ(greenOpaque, 0);
    // The corner is inside the rectangle but beyond the text, so filling the whole rectangle would
    // fail here.
    EXPECT_EQ(GetPixel(opaque, 39, 29), kGreen);
}

TEST(DrawTextA, ReturnsTheTextHeightAndBreaksLines)
{
    const int lineHeight = QFontMetrics(gothic()).height();
    HDC dc = textDc(40, 60, kWhite, TRANSPARENT);
    RECT rect{0, 0, 40, 60};
    EXPECT_EQ(DrawTextA(dc, "A", -1, &rect, 0), lineHeight);
    HDC two = textDc(40, 60, kWhite, TRANSPARENT);
    // CR LF is one break: counted as two it would give three lines.
    EXPECT_EQ(DrawTextA(two, "A\r\nB", -1, &rect, 0), 2 * lineHeight);
    // The rectangle starts at the second line's top, so the A above cannot satisfy the check.
    const Changes secondLine = changesAgainst(two, kWhite, RECT{0, lineHeight, 40, 60});
    EXPECT_GT(secondLine.inside, 0);
    // Empty text, a null string and a null context all give 0 rather than one line's height.
    EXPECT_EQ(DrawTextA(dc, "", -1, &rect, 0), 0);
    EXPECT_EQ(DrawTextA(dc, nullptr, -1, &rect, 0), 0);
    EXPECT_EQ(DrawTextA(HDC(), "A", -1, &rect, 0), 0);
}

TEST(DrawTextA, CountLimitsTheText)
{
    RECT rect{0, 0, 40, 20};
    HDC counted = textDc(40, 20, kWhite, TRANSPARENT);
    DrawTextA(counted, "AW", 1, &rect, 0);
    HDC single = textDc(40, 20, kWhite, TRANSPARENT);
    DrawTextA(single, "A", -1, &rect, 0);
    // Comparing whole images also catches a W drawn only in part.
    EXPECT_EQ(counted->bitmap->image(), single->bitmap->image());
}

TEST(DrawTextA, TextColourIsUsed)
{
    HDC dc = textDc(20, 20, kWhite, TRANSPARENT);
    SetTextColor(dc, kBlue);
    RECT rect{0, 0, 20, 20};
    DrawTextA(dc, "\x81\xa1", -1, &rect, 0); // ■ has solid pixels
    // Only fully covered pixels have exactly the text colour; edges are blended with white.
    int blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            blue += GetPixel(dc, x, y) == kBlue;
    EXPECT_GT(blue, 0);
}

TEST(DrawTextW, MonochromeTargetTakesWhiteText)
{
    HDC mono = CreateCompatibleDC(nullptr);
    SelectObject(mono, CreateBitmap(20, 20, 1, 1, nullptr));
    SelectObject(mono, gothic());
    SetTextColor(mono, kWhite);
    SetBkMode(mono, TRANSPARENT);
    // Ten columns cut the 16-wide square, so an unclipped one would set bits from column 10 on.
    RECT rect{0, 0, 10, 20};
    DrawTextW(mono, QStringLiteral("■"), &rect, 0);
    int inside = 0, outside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (mono->bitmap->bits()[size_t(y * 20 + x)])
                ++(x < 10 ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

} // namespace
