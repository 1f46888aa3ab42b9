// A surface's image is made when it is first read, and then holds what it
// would have held had it been drawn at once; a picture as large as the
// surface is shared with the image until either is drawn on.
#include "platform/toolkit/PictureSurface.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using gdi::kWhite;
constexpr gdi::COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr gdi::COLORREF kBlue = gdi::RGB(0, 0, 255);

Picture solidPicture(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

struct ReadCase {
    const char* name;
    void (*before)(PictureSurface&);
    gdi::COLORREF corner; // pixel (0, 0) at the first read
    gdi::COLORREF far;    // pixel (99, 49)
};

TEST(PictureSurfaceTest, TheFirstReadSeesWhatWasDrawnBeforeIt)
{
    const ReadCase cases[] = {
        {"new", [](PictureSurface&) {}, kWhite, kWhite},
        // The back colour shows at the next cls(), not before.
        {"back colour without cls", [](PictureSurface& s) { s.setBackColor(kRed); }, kWhite, kWhite},
        {"back colour and cls", [](PictureSurface& s) { s.setBackColor(kRed); s.cls(); }, kRed, kRed},
        {"cls then back colour", [](PictureSurface& s) { s.cls(); s.setBackColor(kRed); }, kWhite, kWhite},
        {"small picture",
         [](PictureSurface& s) { s.setBackColor(kRed); s.setPicture(solidPicture({10, 10}, Qt::blue)); }, kBlue,
         kRed},
        {"whole picture", [](PictureSurface& s) { s.setPicture(solidPicture({100, 50}, Qt::blue)); }, kBlue, kBlue},
        {"picture taken away",
         [](PictureSurface& s) { s.setPicture(solidPicture({100, 50}, Qt::blue)); s.setPicture({}); }, kWhite,
         kWhite},
    };
    for (const ReadCase& c : cases) {
        PictureSurface surface(nullptr, QSize(100, 50), kWhite);
        c.before(surface);
        EXPECT_EQ(surface.clientSize(), QSize(100, 50)) << c.name;
        EXPECT_EQ(gdi::GetPixel(surface.hDC(), 0, 0), c.corner) << c.name;
        EXPECT_EQ(gdi::GetPixel(surface.hDC(), 99, 49), c.far) << c.name;
    }
}

TEST(PictureSurfaceTest, AWholePictureIsKeptOnceUntilDrawnOn)
{
    PictureSurface surface(nullptr, QSize(100, 50), kWhite);
    const Picture picture = solidPicture({100, 50}, Qt::blue);
    surface.setPicture(picture);
    const gdi::Bitmap& kept = *surface.image();
    EXPECT_EQ(std::as_const(kept).image().constBits(), std::as_const(*picture.bitmap).image().constBits());

    gdi::SetPixelV(surface.hDC(), 5, 5, kRed);
    EXPECT_EQ(gdi::GetPixel(surface.hDC(), 5, 5), kRed);
    EXPECT_EQ(picture.bitmap->pixel(5, 5), kBlue);
    // cls() shows the picture again, whole.
    surface.cls();
    EXPECT_EQ(gdi::GetPixel(surface.hDC(), 5, 5), kBlue);
}

} // namespace
