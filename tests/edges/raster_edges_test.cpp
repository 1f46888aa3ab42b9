// Drawing at the edges of shape: pictures far wider than the scene, drawn
// through the border mask (Plain_mask 0), which flood-fills from every
// border pixel in turn.
#include "edges_fixture.h"

#include "effects/DrawEffect.h"
#include "platform/files/Picture.h"
#include "platform/raster/Gdi.h"

#include <QImage>

using namespace edges_test;

namespace {

constexpr gdi::COLORREF kKey = DrawEffect::kKeyColour;
constexpr gdi::COLORREF kFill = gdi::RGB(1, 2, 3);

QRgb toQ(gdi::COLORREF c)
{
    return qRgb(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

gdi::HDC sceneContext()
{
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(toQ(kFill));
    gdi::SelectObject(dc, std::make_shared<gdi::Bitmap>(image));
    return dc;
}

class RasterEdges : public EdgesTest {
protected:
    void TearDown() override
    {
        DrawEffect::Plain_mask = -1;
        EdgesTest::TearDown();
    }
};

// 100 000 x 3 pixels of the key colour with one figure pixel in the middle
// and a key pixel enclosed by figure pixels beside it, which the border
// mask keeps opaque. Found by the picture fuzzer as a 153 605 x 4 BMP that
// took its draw many seconds.
TEST_F(RasterEdges, LongThinPictureThroughTheBorderMask)
{
    QImage image(100000, 3, QImage::Format_RGB32);
    image.fill(toQ(kKey));
    const QRgb figure = qRgb(10, 20, 30);
    image.setPixel(50000, 1, figure);
    image.setPixel(50002, 1, figure);
    for (int x = 50000; x <= 50002; ++x) {
        image.setPixel(x, 0, figure);
        image.setPixel(x, 2, figure);
    }
    const platform::Picture picture = platform::Picture::fromImage(image);
    DrawEffect::Plain_mask = 0;
    const gdi::HDC scene = sceneContext();
    DrawEffect::DrawPictureMasked(scene, -49800, 10, 0, 0, picture);

    EXPECT_EQ(gdi::GetPixel(scene, 200, 11), gdi::RGB(10, 20, 30));
    EXPECT_EQ(gdi::GetPixel(scene, 201, 11), kKey) << "an enclosed key pixel stays opaque";
    EXPECT_EQ(gdi::GetPixel(scene, 202, 11), gdi::RGB(10, 20, 30));
    EXPECT_EQ(gdi::GetPixel(scene, 199, 11), kFill);
    EXPECT_EQ(gdi::GetPixel(scene, 203, 11), kFill);
    EXPECT_EQ(gdi::GetPixel(scene, 200, 13), kFill);
}

} // namespace
