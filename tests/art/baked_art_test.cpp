// The pictures the game reads are the ones the painting code paints: every
// baked picture against a fresh painting, pixel for pixel.
#include "art/ArtPictures.h"
#include "art/baked/BakedArt.h"
#include "art/baked/BakedArtTable.h"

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

// The pixels of a raw picture are the program's own bytes, where the baked
// table holds them: nothing was decoded or copied (two reads that each made
// the same copy would still agree with each other, so the table is the
// measure).
TEST(BakedArt, RawPicturesAreReadInPlace)
{
    int raw = 0;
    for (size_t i = 0; i < art::baked::kEntryCount; ++i) {
        const art::baked::Entry& entry = art::baked::kEntries[i];
        if (entry.png)
            continue;
        SCOPED_TRACE(entry.name);
        ++raw;
        const QImage picture = art::bakedPicture(QString::fromLatin1(entry.name));
        EXPECT_EQ(static_cast<const void*>(picture.constBits()), static_cast<const void*>(entry.data));
        EXPECT_EQ(picture.sizeInBytes(), qsizetype(entry.bytes));
    }
    // Every picture stored raw by the painting code is in the table as raw.
    int paintedRaw = 0;
    for (const art::ArtPicture& picture : art::artPictures())
        paintedRaw += picture.storage == art::Storage::Raw ? 1 : 0;
    EXPECT_EQ(raw, paintedRaw);
    EXPECT_GT(raw, 0);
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
