// The table of picture formats: each file of a shown format is taken by its
// own row and no other, data of another kind by none, and the sentence that
// messages and the checker's help use names every row.
#include "check/ScriptCheck.h"
#include "platform/pictures/DecodedPicture.h"
#include "platform/pictures/PictureFormats.h"
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace support;

struct Sample {
    const char* format;
    QByteArray data;
};

std::vector<Sample> samples()
{
    const IndexedPicture tiny{{{0, 1}, {1, 0}}, {qRgb(200, 10, 10), qRgb(10, 10, 200)}};
    const QImage image = solidImage(QSize(4, 3), 0x336699);
    return {{"BMP", encodePicture(image, "BMP")},
            {"ICO", icoOfSizes({{QSize(16, 16), qRgb(10, 200, 10)}})},
            {"GIF", gif(tiny)},
            {"JPEG", encodePicture(image, "JPEG")},
            {"PNG", encodePicture(image, "PNG")}};
}

TEST(PictureFormats, EachShownFileIsTakenByItsOwnRowAlone)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.format);
        int takers = 0;
        for (const pictures::PictureFormat& row : pictures::pictureFormats())
            takers += row.sniff(sample.data) ? 1 : 0;
        EXPECT_EQ(takers, 1);
        const pictures::PictureFormat* row = pictures::pictureFormatOf(sample.data);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->name, sample.format);
        EXPECT_FALSE(row->decode(sample.data).value.isNull());
        // The whole path through the table gives the same picture.
        EXPECT_FALSE(pictures::decodePictureData(sample.data).value.isNull());
    }
}

TEST(PictureFormats, DataOfAnotherKindIsTakenByNoRow)
{
    for (const QByteArray& data : {QByteArray(), QByteArray("plain text\r\n"), QByteArray("II*\0rest", 8),
                                   QByteArray("RIFF\0\0\0\0WAVEfmt ", 16)}) {
        SCOPED_TRACE(data.toStdString());
        EXPECT_EQ(pictures::pictureFormatOf(data), nullptr);
    }
}

TEST(PictureFormats, TheSentenceOfShownFormatsNamesEveryRowInOrder)
{
    EXPECT_EQ(pictures::shownPictureFormats(), QStringLiteral("BMP, ICO, GIF, JPEG and PNG"));
    const diag::Checked<pictures::DecodedPicture> tiff = pictures::decodePictureData(QByteArray("II*\0rest", 8));
    ASSERT_EQ(tiff.problems.size(), 1u);
    EXPECT_TRUE(tiff.problems.front().what.endsWith(pictures::shownPictureFormats()))
        << tiff.problems.front().what.toStdString();
    EXPECT_TRUE(check::storyCheckHelp().simplified().contains(pictures::shownPictureFormats()));
}

} // namespace
