// DrawPictureMasked: bitmaps copied, stretched and mirrored with the key
// colour transparent, icons with their own transparency, and what the
// target's colours look like afterwards.

#include "effects_fixture.h"

#include <QImage>

using namespace gdi;
using namespace effects_test;
using DrawEffect::DrawPictureMasked;

namespace {

// Draws pictures onto in-memory contexts through DrawPictureMasked and compares the pixels with an
// expectation worked out separately. Small cases are written as rows of letters that a legend
// turns into colours, and large ones as images filled by a formula of x and y, so that a shifted
// or wrongly scaled column shows up. Where a test sets Plain_mask or Mask_color it does so before
// the draw, because the draw reads them as shared settings and not as arguments. Letter cases are
// judged by regionIs, whole scenes by sameImage on a snapshot.
class DrawPictureMaskedTest : public EffectsTest {};

// The colour depends on the position, so target pixels showing through from the wrong place are
// noticed. Pixel (40, 100) has red 280 % 256 = 24, green 300 % 256 = 44 and blue 77.
QImage sceneImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 3) % 256, 77));
    return image;
}

// COLORREF keeps red in its low byte and QRgb keeps blue there, so the channels are moved one by
// one. qRgb also sets alpha to 255.
QRgb toQ(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Holds only with Plain_mask at -1: the lone key pixel at (300, 200) touches no border key, and
// the border mask would draw it instead of letting the scene through.
TEST_F(DrawPictureMaskedTest, FullSceneIsCopiedPixelForPixelWithKeyPixelsShowingTheTarget)
{
    // Red x, green y, blue x + y: no pixel is the key by accident.
    QImage picture(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    // The four corners and the centre catch a mask that is off by one row or column at the edges.
    for (const QPoint p : {QPoint(0, 0), QPoint(599, 399), QPoint(300, 200), QPoint(599, 0), QPoint(0, 399)})
        picture.setPixel(p, toQ(kKey));
    for (int x = 100; x < 200; ++x)
        picture.setPixel(x, 50, toQ(kKey));
    // Nearly the key colour, yet it has to be drawn: the match is exact, with no tolerance.
    picture.setPixel(10, 10, toQ(kNearKey));

    const QImage scene = sceneImage(600, 400);
    HDC target = CreateCompatibleDC(nullptr);
    SelectObject(target, std::make_shared<Bitmap>(scene));
    DrawPictureMasked(target, 0, 0, 600, 400, makePicture(picture));

    // Starts as the picture and takes the scene's pixel wherever the picture has the key. The
    // comparison drops the top byte, as alpha is no part of the key.
    QImage expected = picture;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == (toQ(kKey) & 0xFFFFFF))
                expected.setPixel(x, y, scene.pixel(x, y));
    EXPECT_TRUE(sameImage(snapshot(target), expected));
    EXPECT_EQ(GetPixel(target, 10, 10), kNearKey);
}

// The picture is drawn at its own size, taken from the number of rows and the length of the first
// one, so its rows must be equally long.
struct MaskCase {
    const char* name;
    // With -1, pixels of Mask_color are transparent wherever they lie. With another value the key
    // is the picture's top-left colour, and only pixels of it joined to the border are
    // transparent.
    int16_t plainMask;
    Rows picture;
    Rows expected; // 'o': the target shows through
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const MaskCase& c) { return out << c.name; }

class DrawPictureMaskModes : public DrawPictureMaskedTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(DrawPictureMaskModes, KeyPixelsAreTransparentAsTheMaskModeSays)
{
    const MaskCase& c = GetParam();
    DrawEffect::Plain_mask = c.plainMask;
    const Legend legend = baseLegend();
    // Two more than the picture each way, which leaves a one-pixel margin around a draw at (1, 1).
    HDC target = makeSurface(int(c.picture[0].size()) + 2, int(c.picture.size()) + 2);
    DrawPictureMasked(target, 1, 1, int(c.picture[0].size()), int(c.picture.size()),
                      makePicture(c.picture, legend));
    EXPECT_TRUE(regionIs(target, 1, 1, c.expected, legend));
}

// The key pixel at (2, 2) has figure pixels on all eight sides, so the two mask modes must
// disagree about it.
const Rows kEnclosedSpot = {"kkkkkk", "krrrrk", "krkrrk", "krrrrk", "kkkkkk"};
// The inner key pixel touches the border's key only corner to corner.
const Rows kDiagonalSpot = {"kkkkk", "kkrrk", "krkrk", "krrrk", "kkkkk"};
// White at the top left makes white the border mask's key. Inside the ring lie a key pixel at (2,
// 2) and a white one at (3, 2), neither joined to the border.
const Rows kWhiteCorner = {"wwwwww", "wrrrrw", "wrkwrw", "wrrrrw", "wwwwww"};

// The same pictures go through both modes. For kWhiteCorner the border mask clears the outer white
// and draws both inner pixels, while the plain mask draws all the white and clears only (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Masks, DrawPictureMaskModes,
    ::testing::Values(
        MaskCase{"PlainEnclosedSpotIsTransparent", -1, kEnclosedSpot,
                 {"oooooo", "orrrro", "ororro", "orrrro", "oooooo"}},
        MaskCase{"BorderEnclosedSpotIsDrawn", 0, kEnclosedSpot,
                 {"oooooo", "orrrro", "orkrro", "orrrro", "oooooo"}},
        MaskCase{"BorderMaskAnyNonMinusOneValue", 1, kEnclosedSpot,
                 {"oooooo", "orrrro", "orkrro", "orrrro", "oooooo"}},
        MaskCase{"BorderDiagonalContactDoesNotJoin", 0, kDiagonalSpot,
                 {"ooooo", "oorro", "orkro", "orrro", "ooooo"}},
        MaskCase{"PlainDiagonalSpotIsTransparent", -1, kDiagonalSpot,
                 {"ooooo", "oorro", "ororo", "orrro", "ooooo"}},
        MaskCase{"BorderWhiteTopLeftMakesBorderWhiteTransparent", 0, kWhiteCorner,
                 {"oooooo", "orrrro", "orkwro", "orrrro", "oooooo"}},
        MaskCase{"PlainWhiteIsDrawnAndKeyIsNot", -1, kWhiteCorner,
                 {"wwwwww", "wrrrrw", "wrowrw", "wrrrrw", "wwwwww"}}),
    paramName<MaskCase>);

// The pixel of Mask_color at (1, 1) is drawn because the border mask takes its key from the white
// top-left pixel. With the plain mask it would be the one transparent pixel.
TEST_F(DrawPictureMaskedTest, BorderMaskIgnoresMaskColorWhenTopLeftIsWhite)
{
    DrawEffect::Plain_mask = 0;
    DrawEffect::Mask_color = RGB(0, 0, 255);
    const Legend legend = withLegend({{'u', RGB(0, 0, 255)}});
    HDC target = makeSurface(6, 5);
    DrawPictureMasked(target, 1, 1, 4, 3, makePicture({"wwww", "wurw", "wwww"}, legend));
    EXPECT_TRUE(regionIs(target, 1, 1, {"oooo", "ouro", "oooo"}, legend));
}

// A negative width mirrors, but x stays the left edge: the figure fills columns 200 to 399, not 0
// to 199.
TEST_F(DrawPictureMaskedTest, MirroredFigureOfItsOwnWidthIsTheExactMirrorImage)
{
    QImage figure(200, 400, QImage::Format_RGB32);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 200; ++x)
            figure.setPixel(x, y, qRgb(x, y % 256, (x * y) % 256));
    figure.setPixel(0, 0, toQ(kKey));
    HDC target = makeSurface(600, 400);
    DrawPictureMasked(target, 200, 0, -200, 400, makePicture(figure));

    QImage expected(600, 400, QImage::Format_RGB32);
    expected.fill(toQ(kFrame));
    // Column 200 shows the figure's column 199, and column 399 its column 0.
    for (int y = 0; y < 400; ++y)
        for (int i = 0; i < 200; ++i)
            expected.setPixel(200 + i, y, figure.pixel(199 - i, y));
    // The key pixel at the figure's (0, 0) lands here after mirroring, so the frame colour must
    // remain.
    expected.setPixel(399, 0, toQ(kFrame));
    EXPECT_TRUE(sameImage(snapshot(target), expected));
}

TEST_F(DrawPictureMaskedTest, MirroredNarrowFigureShowsItsLeftHalfDoubled)
{
    QImage figure(100, 400, QImage::Format_RGB32);
    // Red is 2 * x, at most 198, so no two columns look alike and a wrong source column cannot
    // pass.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 100; ++x)
            figure.setPixel(x, y, qRgb(2 * x, y % 256, 50));
    HDC target = makeSurface(600, 400);
    DrawPictureMasked(target, 0, 0, -200, 400, makePicture(figure));

    // Mirrored and scaled to 200 columns ending at column 99: column d shows
    // the picture's column (99 - d) / 2; nothing lands beyond 100 x 400.
    QImage expected(600, 400, QImage::Format_RGB32);
    expected.fill(toQ(kFrame));
    // Column 0 shows the picture's column 49, and columns 98 and 99 both show column 0. The
    // picture's columns 50 to 99 never appear, and the target from column 100 on keeps its frame
    // colour.
    for (int y = 0; y < 400; ++y)
        for (int d = 0; d < 100; ++d)
            expected.setPixel(d, y, figure.pixel((99 - d) / 2, y));
    EXPECT_TRUE(sameImage(snapshot(target), expected));
}

// Covers doubling, halving and an unchanged size, all ending as 200 x 400 at column 100.
TEST_F(DrawPictureMaskedTest, PositiveSizeStretchesTheBitmap)
{
    struct Case {
        int width;
        int height;
        // Halving uses 2 x 2 squares of one colour, so the result doesn't depend on which pixel of
        // a square the stretch picks.
        int block; // the picture is made of block x block squares of one colour
    };
    for (const Case c : {Case{100, 200, 1}, Case{400, 800, 2}, Case{200, 400, 1}}) {
        SCOPED_TRACE(c.width);
        QImage picture(c.width, c.height, QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                picture.setPixel(x, y, qRgb((x / c.block) % 250, (y / c.block) % 256, 9));
        picture.setPixel(0, 0, toQ(kKey)); // transparent after the stretch too
        // The whole first square becomes the key, for the same reason: whichever of its pixels is
        // picked, the result is transparent.
        if (c.block == 2) {
            picture.setPixel(1, 0, toQ(kKey));
            picture.setPixel(0, 1, toQ(kKey));
            picture.setPixel(1, 1, toQ(kKey));
        }
        HDC target = makeSurface(600, 400);
        DrawPictureMasked(target, 100, 0, 200, 400, makePicture(picture));

        const QImage shown = snapshot(target);
        QImage expected(600, 400, QImage::Format_RGB32);
        expected.fill(toQ(kFrame));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 200; ++x) {
                // Maps a target pixel back to its source by integer division. Target offset (5, 7)
                // comes from (2, 3) in the 100 x 200 picture and from (10, 14) in the 400 x 800
                // one.
                const QRgb p = picture.pixel(x * c.width / 200, y * c.height / 400);
                if ((p & 0xFFFFFF) != (toQ(kKey) & 0xFFFFFF))
                    expected.setPixel(100 + x, y, p);
            }
        EXPECT_TRUE(sameImage(shown, expected));
    }
}

// Sizes that ask for no stretch the picture can honour: the picture is
// drawn at its own size, unmirrored (negative widths still mirror).
TEST_F(DrawPictureMaskedTest, UnusableSizesDrawThePictureAtItsOwnSize)
{
    struct Case {
        int width;
        int height;
        Rows expected;
    };
    const Legend legend = baseLegend();
    const Rows picture = {"rgw", "bkr"};
    // Stretching needs both sizes above zero. A negative height doesn't flip the rows: with -3 x
    // -9 the row "bkr" is mirrored to "rob" and is still the second.
    for (const Case& c : {Case{0, 400, {"rgw", "bor"}}, Case{0, 0, {"rgw", "bor"}}, Case{5, 0, {"rgw", "bor"}},
                          Case{5, -3, {"rgw", "bor"}}, Case{-3, 0, {"wgr", "rob"}},
                          Case{-3, -9, {"wgr", "rob"}}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        HDC target = makeSurface(5, 4);
        DrawPictureMasked(target, 1, 1, c.width, c.height, makePicture(picture, legend));
        EXPECT_TRUE(regionIs(target, 1, 1, c.expected, legend));
    }
}

// A mirror image narrower than the picture leaves the columns on its left
// without picture; they show the target instead of a new bitmap's content.
TEST_F(DrawPictureMaskedTest, NarrowMirrorLeavesUncoveredColumnsTransparent)
{
    const Legend legend = baseLegend();
    for (const int16_t plain : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(plain);
        DrawEffect::Plain_mask = plain;
        HDC target = makeSurface(6, 3);
        // The mirror image is 2 columns wide and ends at the picture's last column, 3. Column 3
        // shows source column 0 (r), column 2 shows source column 2 (g), and columns 0 and 1 are
        // left uncovered. The height of 5 adds no rows, as the result stays within the picture's
        // own 4 x 1.
        DrawPictureMasked(target, 1, 1, -2, 5, makePicture({"rrgg"}, legend));
        EXPECT_TRUE(regionIs(target, 1, 1, {"oogr"}, legend));
    }
}

TEST_F(DrawPictureMaskedTest, IconKeepsItsOwnTransparencyAndIsNeverMirrored)
{
    // Alpha is only 0 or 255 here, so premultiplied and plain colour values are the same.
    QImage icon(3, 2, QImage::Format_ARGB32_Premultiplied);
    icon.setPixel(0, 0, qRgba(255, 0, 0, 255));
    icon.setPixel(1, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(2, 0, qRgba(0, 0, 255, 255));
    icon.setPixel(0, 1, toQ(kKey)); // opaque: Mask_color plays no part
    icon.setPixel(1, 1, qRgba(255, 255, 255, 255));
    icon.setPixel(2, 1, qRgba(0, 0, 0, 0));
    const Legend legend = withLegend({{'R', RGB(255, 0, 0)}, {'B', RGB(0, 0, 255)}});
    for (const int16_t plain : {int16_t(-1), int16_t(0)}) {
        DrawEffect::Plain_mask = plain;
        HDC target = makeSurface(5, 4);
        // An icon with a negative width is drawn at its own 3 x 2, neither mirrored nor stretched:
        // a mirrored first row would read "BoR". The outcome is the same in both mask modes.
        DrawPictureMasked(target, 1, 1, -200, 400, platform::Picture::fromIcon(icon));
        EXPECT_TRUE(regionIs(target, 1, 1, {"RoB", "kwo"}, legend));
    }
}

TEST_F(DrawPictureMaskedTest, IconWithAPositiveSizeIsDrawnAtThatSize)
{
    QImage icon(2, 2, QImage::Format_ARGB32_Premultiplied);
    // One solid colour, so the test checks the area covered and not how the stretch samples.
    icon.fill(qRgba(0, 128, 0, 255));
    HDC target = makeSurface(10, 8);
    DrawPictureMasked(target, 1, 1, 6, 4, platform::Picture::fromIcon(icon));
    const Rows expected(4, std::string(6, 'g'));
    EXPECT_TRUE(regionIs(target, 1, 1, expected, baseLegend()));
}

TEST_F(DrawPictureMaskedTest, PictureWithoutPixelsDrawsNothing)
{
    platform::Picture none;
    platform::Picture bitmapWithoutHandle;
    bitmapWithoutHandle.type = platform::PictureType::Bitmap;
    platform::Picture iconWithoutHandle;
    iconWithoutHandle.type = platform::PictureType::Icon;
    // This one does have pixels. It must still draw nothing, because its type is neither Bitmap
    // nor Icon.
    platform::Picture unknown = makePicture({"rr"}, baseLegend());
    unknown.type = platform::PictureType(2);
    for (const platform::Picture& p : {none, bitmapWithoutHandle, iconWithoutHandle, unknown}) {
        HDC target = makeSurface(4, 4);
        DrawPictureMasked(target, 0, 0, 4, 4, p);
        EXPECT_TRUE(regionIs(target, 0, 0, {}, baseLegend()));
    }
}

TEST_F(DrawPictureMaskedTest, MaskColorMayBeASystemColourReference)
{
    // The high bit marks a system colour reference whose low byte is an index, here 15. It must be
    // resolved to a real colour before it is compared with pixels.
    DrawEffect::Mask_color = 0x8000000F; // the button face colour
    COLORREF face = 0;
    // Resolves the same reference to give the legend its letter f. Without a valid colour the
    // picture below would mean nothing, hence the assertion that stops the test.
    ASSERT_EQ(OleTranslateColor(DrawEffect::Mask_color, nullptr, &face), 0);
    const Legend legend = withLegend({{'f', face}});
    HDC target = makeSurface(4, 3);
    DrawPictureMasked(target, 1, 1, 2, 1, makePicture({"fr"}, legend));
    EXPECT_TRUE(regionIs(target, 1, 1, {"or"}, legend));
}

// Blits between one-bit and colour bitmaps use the text and background colours, so masked drawing
// may have to change them; the caller must get its own back.
TEST_F(DrawPictureMaskedTest, TargetColoursAreRestored)
{
    QImage icon(1, 1, QImage::Format_ARGB32_Premultiplied);
    icon.fill(qRgba(9, 9, 9, 255));
    const platform::Picture pictures[] = {makePicture({"rk", "kr"}, baseLegend()),
                                          platform::Picture::fromIcon(icon)};
    for (const int16_t plain : {int16_t(-1), int16_t(0)}) {
        DrawEffect::Plain_mask = plain;
        for (const platform::Picture& p : pictures) {
            // Width 2 takes the path for positive sizes, -2 the mirrored one and 0 the one at the
            // picture's own size. A new target for each run keeps one run from hiding what another
            // left behind.
            for (const int width : {2, -2, 0}) {
                HDC target = makeSurface(4, 4);
                SetBkColor(target, RGB(11, 12, 13));
                SetTextColor(target, RGB(21, 22, 23));
                const HBITMAP shown = target->bitmap;
                DrawPictureMasked(target, 1, 1, width, 2, p);
                EXPECT_EQ(GetBkColor(target), RGB(11, 12, 13));
                EXPECT_EQ(GetTextColor(target), RGB(21, 22, 23));
                // Compares the handle and not the pixels: no working bitmap may stay selected in
                // the caller's context.
                EXPECT_EQ(target->bitmap, shown);
            }
        }
    }
}

} // namespace
