// The pictures the game reads are the ones the painting code paints: every
// baked picture against a fresh painting, pixel for pixel.
#include "art/ArtPictures.h"
#include "art/baked/BakedArt.h"

#include <gtest/gtest.h>

namespace {

QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(BakedArt, EveryPictureIsWhatThePaintingPaints)
{
    const std::vector<art::ArtPicture> pictures = art::artPictures();
    ASSERT_FALSE(pictures.empty());
    for (const art::ArtPicture& picture : pictures) {
        SCOPED_TRACE(picture.name.toStdString());
        const QImage baked = art::bakedPicture(picture.name);
        ASSERT_FALSE(baked.isNull());
        EXPECT_EQ(comparable(baked), comparable(picture.paint()));
    }
}

TEST(BakedArt, RawPicturesAreReadInPlace)
{
    for (const art::ArtPicture& picture : art::artPictures()) {
        if (picture.storage != art::Storage::Raw)
            continue;
        SCOPED_TRACE(picture.name.toStdString());
        // Two reads share the program's own bytes: nothing was decoded or
        // copied.
        EXPECT_EQ(art::bakedPicture(picture.name).constBits(), art::bakedPicture(picture.name).constBits());
    }
}

TEST(BakedArt, AnUnknownNameGivesNoPicture)
{
    for (const char* name : {"", "titl", "title ", "icon-64", "item-5-0"})
        EXPECT_TRUE(art::bakedPicture(QString::fromLatin1(name)).isNull()) << name;
}

// The icon themes want it at every size up to 256.
TEST(BakedArt, TheIconPaintsAtAnySize)
{
    for (int pixels : {16, 22, 48, 256}) {
        SCOPED_TRACE(pixels);
        const QImage icon = art::paintAppIcon(pixels);
        ASSERT_EQ(icon.size(), QSize(pixels, pixels));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);                  // round: the corners are clear
        EXPECT_EQ(qAlpha(icon.pixel(pixels / 2, pixels / 2)), 255); // the flower's heart
    }
}

} // namespace
