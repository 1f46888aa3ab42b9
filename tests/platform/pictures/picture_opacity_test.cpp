// A bitmap's opacity, kept beside its colours only when the file makes some
// pixel transparent: a PNG's alpha, a GIF's transparent index; an opaque
// file of any kind keeps none, and costs no more than before.
#include "platform/pictures/DecodedPicture.h"
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

// One colour at three alphas, 255, 0 and 102, goes through the PNG encoder and back, so the colour
// plane and the opacity plane can each be checked pixel by pixel.
TEST(PictureOpacity, APngWithAlphaKeepsItsOpacityAndShowsOverBlack)
{
    QImage straight(3, 1, QImage::Format_ARGB32);
    straight.setPixel(0, 0, qRgba(200, 100, 50, 255));
    straight.setPixel(1, 0, qRgba(200, 100, 50, 0));
    straight.setPixel(2, 0, qRgba(200, 100, 50, 102));
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(encodePicture(straight, "PNG"));
    ASSERT_FALSE(decoded.value.isNull());
    EXPECT_EQ(decoded.value.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded.value.image.pixel(0, 0), qRgb(200, 100, 50));
    EXPECT_EQ(decoded.value.image.pixel(1, 0), qRgb(0, 0, 0));
    // At alpha 102 the colour is scaled by 102/255, so 200, 100, 50 becomes 80, 40, 20.
    // qPremultiply leaves 102 in the alpha byte, while an RGB32 pixel reads back as fully opaque,
    // hence the OR.
    EXPECT_EQ(decoded.value.image.pixel(2, 0), qPremultiply(qRgba(200, 100, 50, 102)) | 0xFF000000u);
    const QImage& opacity = decoded.value.opacity;
    // Format and size are asserted first because the reads below take one byte per pixel straight
    // from the scan line.
    ASSERT_EQ(opacity.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(opacity.size(), QSize(3, 1));
    EXPECT_EQ(opacity.constScanLine(0)[0], 255);
    EXPECT_EQ(opacity.constScanLine(0)[1], 0);
    EXPECT_EQ(opacity.constScanLine(0)[2], 102);
}

TEST(PictureOpacity, AGifWithATransparentIndexKeepsWhichPixelsAreClear)
{
    // Index 3 is the clear one, so row 0 is red then clear and row 1 is clear then blue. The
    // opacities expected are 255, 0 and 0, 255.
    const IndexedPicture picture{{{0, 3}, {3, 1}}, {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(9, 9, 9)}};
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(gif(picture, 3));
    ASSERT_FALSE(decoded.value.isNull());
    ASSERT_FALSE(decoded.value.opacity.isNull());
    EXPECT_EQ(decoded.value.opacity.constScanLine(0)[0], 255);
    EXPECT_EQ(decoded.value.opacity.constScanLine(0)[1], 0);
    EXPECT_EQ(decoded.value.opacity.constScanLine(1)[0], 0);
    EXPECT_EQ(decoded.value.opacity.constScanLine(1)[1], 255);
}

TEST(PictureOpacity, OpaqueFilesKeepNone)
{
    const QImage image = solidImage(QSize(5, 4), 0x804020);
    // The same picture in a format that has an alpha channel: the channel alone must not bring an
    // opacity plane with it.
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const IndexedPicture tiny{{{0, 1}}, {qRgb(1, 2, 3), qRgb(4, 5, 6)}};
    for (const QByteArray& data : {encodePicture(image, "BMP"), encodePicture(image, "JPEG"),
                                   encodePicture(argb, "PNG"), gif(tiny)}) {
        const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(data);
        ASSERT_FALSE(decoded.value.isNull());
        EXPECT_TRUE(decoded.value.opacity.isNull());
    }
}

} // namespace
