// The picture surface widget on the offscreen platform: its kept image, its
// drawing context, its border, refresh and clicks.
#include "platform/toolkit/PictureSurface.h"
#include "raster_fixture.h"

#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;
using platform::Picture;
using platform::PictureSurface;
using platform::SurfaceBorder;

namespace {

// Counts paint events as they arrive, so a test can tell a repaint done inside a call from one
// left for the event loop.
class CountingSurface : public PictureSurface {
public:
    using PictureSurface::PictureSurface;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        PictureSurface::paintEvent(event);
    }
};

QImage solidImage(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Reads the kept image through its context, so coordinates start at the client area and the border
// does not count. Nothing has to be shown or painted first.
COLORREF imagePixel(const PictureSurface& surface, int x, int y)
{
    return GetPixel(surface.hDC(), x, y);
}

// Reads what the widget paints, border included, so client pixel (0, 0) of a sunken surface is at
// (2, 2). grab() itself causes a paint and would raise a paint count, so counts are compared
// before this is called.
COLORREF widgetPixel(QWidget& widget, int x, int y)
{
    const QRgb c = widget.grab().toImage().pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

TEST(PictureSurface, KeptImageIsTheClientAreaInTheBackColour)
{
    // The size passed in is the client area; the border is added outside it, 2 pixels on each
    // side: 600 + 4 by 396 + 4.
    PictureSurface surface(nullptr, QSize(600, 396), kBlack, SurfaceBorder::Sunken2px);
    EXPECT_EQ(surface.size(), QSize(604, 400));
    EXPECT_EQ(surface.clientSize(), QSize(600, 396));
    EXPECT_EQ(surface.image()->kind(), Bitmap::Kind::Color);
    EXPECT_EQ(imagePixel(surface, 599, 395), kBlack);
    PictureSurface plain(nullptr, QSize(569, 81), kWhite);
    EXPECT_EQ(plain.size(), QSize(569, 81));
    EXPECT_EQ(imagePixel(plain, 0, 0), kWhite);
}

TEST(PictureSurface, BackColourShowsOnlyAfterCls)
{
    PictureSurface surface(nullptr, QSize(4, 4), kWhite);
    surface.setBackColor(kRed);
    EXPECT_EQ(surface.backColor(), kRed);
    // Setting the colour leaves the kept image alone, so what was drawn survives until cls.
    EXPECT_EQ(imagePixel(surface, 0, 0), kWhite);
    surface.cls();
    EXPECT_EQ(imagePixel(surface, 3, 3), kRed);
    // A system-colour reference is translated.
    surface.setBackColor(0x8000000F);
    surface.cls();
    EXPECT_EQ(imagePixel(surface, 0, 0), RGB(192, 192, 192));
}

TEST(PictureSurface, PictureLiesTopLeftOverTheBackColourAndIsCutOff)
{
    PictureSurface surface(nullptr, QSize(4, 3), kBlack);
    // Unlike the back colour, a picture appears in the image at once, without cls. It covers x and
    // y from 0 to 1 of the 4 by 3 area, and the rest stays black.
    surface.setPicture(Picture::fromImage(solidImage(2, 2, Qt::red)));
    EXPECT_EQ(imagePixel(surface, 1, 1), kRed);
    EXPECT_EQ(imagePixel(surface, 2, 0), kBlack);
    EXPECT_EQ(imagePixel(surface, 0, 2), kBlack);
    // Drawing, then cls: the picture comes back over the back colour.
    SetPixelV(surface.hDC(), 3, 2, kGreen);
    surface.cls();
    EXPECT_EQ(imagePixel(surface, 3, 2), kBlack);
    EXPECT_EQ(imagePixel(surface, 0, 0), kRed);
    // A picture larger than the surface does not enlarge it: (3, 2) is still the last pixel, now
    // covered.
    surface.setPicture(Picture::fromImage(solidImage(10, 10, Qt::blue)));
    EXPECT_EQ(imagePixel(surface, 3, 2), kBlue);
    // Setting an empty picture also takes effect at once and uncovers the back colour.
    surface.setPicture(Picture());
    EXPECT_EQ(imagePixel(surface, 0, 0), kBlack);
}

TEST(PictureSurface, IconPictureKeepsItsTransparency)
{
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(0, 0, 255, 255));
    // The clear pixel's colour bits are black, so an alpha that was ignored would show as black on
    // the white surface.
    argb.setPixel(1, 0, qRgba(0, 0, 0, 0));
    PictureSurface surface(nullptr, QSize(3, 1), kWhite);
    const Picture icon = Picture::fromIcon(argb);
    EXPECT_EQ(icon.type, platform::PictureType::Icon);
    EXPECT_EQ(icon.width(), 2);
    surface.setPicture(icon);
    EXPECT_EQ(imagePixel(surface, 0, 0), kBlue);
    EXPECT_EQ(imagePixel(surface, 1, 0), kWhite);
}

TEST(PictureSurface, PicturesWithoutPixelsAreNone)
{
    EXPECT_EQ(Picture::fromImage(QImage()).type, platform::PictureType::None);
    EXPECT_EQ(Picture::fromIcon(QImage()).type, platform::PictureType::None);
    // A picture of no type can still be asked for its width.
    EXPECT_EQ(Picture().width(), 0);
}

TEST(PictureSurface, ContextHasTheSurfaceFontForeColourAndTransparentText)
{
    PictureSurface surface(nullptr, QSize(40, 20), kWhite);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(16);
    surface.setSurfaceFont(font);
    surface.setForeColor(RGB(64, 64, 64));
    // The context was made with the surface, so the later font and colour must be carried into it.
    EXPECT_EQ(surface.hDC()->font.pixelSize(), 16);
    EXPECT_EQ(GetTextColor(surface.hDC()), RGB(64, 64, 64));
    EXPECT_EQ(surface.hDC()->bkMode, TRANSPARENT);
    RECT rect{0, 0, 40, 20};
    DrawTextA(surface.hDC(), "\x81\xa1", -1, &rect, 0);
    int grey = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            grey += imagePixel(surface, x, y) == RGB(64, 64, 64);
    // Only exact matches of the fore colour are counted, so the check depends neither on the
    // glyph's shape nor on blended edge pixels.
    EXPECT_GT(grey, 0);
    EXPECT_EQ(imagePixel(surface, 39, 19), kWhite);
}

TEST(PictureSurface, RefreshRepaintsAtOnceInsideTheSunkenBorder)
{
    CountingSurface surface(nullptr, QSize(6, 5), kBlack, SurfaceBorder::Sunken2px);
    surface.show();
    // The first paints come with the window's exposure; waiting for them here keeps them out of
    // the count taken below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    HDC source = colorDc(1, 1, kRed);
    // Draws into the kept image only, at client (0, 0); the refresh has to bring it to the widget.
    BitBlt(surface.hDC(), 0, 0, 1, 1, source, 0, 0, SRCCOPY);
    const int before = surface.paints;
    surface.refresh();
    EXPECT_EQ(surface.paints, before + 1); // without an event round
    // The widget is 10 by 9, from 6 + 4 and 5 + 4. Client (0, 0) lies at (2, 2), and its neighbour
    // is untouched.
    EXPECT_EQ(widgetPixel(surface, 2, 2), kRed);
    EXPECT_EQ(widgetPixel(surface, 3, 2), kBlack);
    // Outer top/left shadow, inner top/left black, inner bottom/right light
    // grey, outer bottom/right white.
    EXPECT_EQ(widgetPixel(surface, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(widgetPixel(surface, 5, 0), RGB(128, 128, 128));
    EXPECT_EQ(widgetPixel(surface, 1, 1), kBlack);
    EXPECT_EQ(widgetPixel(surface, 1, 5), kBlack);
    // (8, 7) is the corner of the inner ring, one pixel in from the widget's last pixel (9, 8).
    EXPECT_EQ(widgetPixel(surface, 8, 7), RGB(192, 192, 192));
    EXPECT_EQ(widgetPixel(surface, 4, 7), RGB(192, 192, 192));
    EXPECT_EQ(widgetPixel(surface, 9, 8), kWhite);
    // The two corners where a dark and a light edge meet, here and at (9, 0), belong to the white
    // bottom and right edges.
    EXPECT_EQ(widgetPixel(surface, 0, 8), kWhite);
    EXPECT_EQ(widgetPixel(surface, 9, 0), kWhite);
}

TEST(PictureSurface, ClickedOnReleaseInsideAfterPressInside)
{
    PictureSurface surface(nullptr, QSize(20, 20), kWhite);
    surface.show();
    int clicks = 0;
    QObject::connect(&surface, &PictureSurface::clicked, [&] { ++clicks; });
    QTest::mouseClick(&surface, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    // A full press and release of the right button adds nothing; the count stays at 1.
    QTest::mouseClick(&surface, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&surface, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 30 is beyond the 20 pixel width, so the release cancels the click; the press alone has
    // not counted either.
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_EQ(clicks, 1);
}

} // namespace
