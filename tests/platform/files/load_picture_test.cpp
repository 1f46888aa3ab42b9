// LoadPicture: every format the story's pictures come in, by content, and
// the warnings for files that are missing or broken.
#include "effects/DrawEffect.h"
#include "platform/files/DataPath.h"
#include "platform/files/Picture.h"
#include "platform/raster/RasterOps.h"
#include "support/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace platform;
using namespace support;
using gdi::RGB;

namespace {

// Small pictures are written to a temporary folder in one format after another, read back with
// LoadPicture and compared with the colours they were made from. One six-colour sample feeds the
// bitmap cases: sampleImage turns it into a QImage for Qt's writers, while the byte builders take
// it as it is, and expectSamplePixels judges both results alike. Icons are checked for
// transparency and for the entry a copy is drawn from. Failures are judged by the empty result
// together with the text caught on standard error, and LoadPictureData is held to whatever
// LoadPicture gives for the same bytes.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
// Taken from DrawEffect's own constant, so the sample keeps holding the real key colour if that is
// changed. A decoder that shifted it even slightly would fail the exact comparison.
const QRgb kMask = gdi::detail::toQRgb(DrawEffect::kKeyColour);

// 3 x 2: red green blue / mask-colour white black.
const IndexedPicture kSample{{{0, 1, 2}, {3, 4, 5}},
                             {kRed, kGreen, kBlue, kMask, qRgb(255, 255, 255), qRgb(0, 0, 0)}};

// Goes channel by channel because the two types pack a colour differently: a QRgb carries alpha in
// its top byte and a COLORREF has no alpha. A plain cast would mix them up.
gdi::COLORREF colorRef(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

QImage sampleImage(QImage::Format format)
{
    // Painted in RGB32 first because setPixel takes a colour there; on an Indexed8 image the same
    // call would take a palette index.
    QImage image(kSample.width(), kSample.height(), QImage::Format_RGB32);
    for (int y = 0; y < kSample.height(); ++y) {
        for (int x = 0; x < kSample.width(); ++x)
            image.setPixel(x, y, kSample.palette[size_t(kSample.rows[size_t(y)][size_t(x)])]);
    }
    if (format == QImage::Format_Indexed8) {
        // More than 16 entries, or the BMP writer chooses 4 bits a pixel.
        QList<QRgb> table(kSample.palette.begin(), kSample.palette.end());
        // The six sample colours keep the first places and greys fill up the rest: entry 6 is grey
        // 24 and entry 31, the last, is grey 124. None of them equals the sample's black or white.
        while (table.size() < 32)
            table << qRgb(int(table.size()) * 4, int(table.size()) * 4, int(table.size()) * 4);
        // With the table handed over, Qt matches pixels to these entries instead of making a
        // palette of its own. The sample's colours are all in the table, so the conversion loses
        // nothing.
        return image.convertToFormat(QImage::Format_Indexed8, table);
    }
    return image.convertToFormat(format);
}

// GoogleTest makes a new fixture object for each test, so each has a folder of its own and file
// names may repeat between tests.
class LoadPictureTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Returns the full path, ready for LoadPicture. A file of the same name is replaced, and the
    // QFile closes on return, so the bytes are written out before anything reads them. The check
    // is an EXPECT because an ASSERT cannot stand in a function that returns a value.
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Written with the format named, under a name without extension.
    QString writeImage(const QString& name, const QImage& image, const char* format, int quality = -1)
    {
        const QString path = m_dir.filePath(name);
        QImageWriter writer(path, format);
        writer.setQuality(quality);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }
    // Type and size are asserted before the first pixel is read, so a failed load ends here
    // instead of following a null bitmap. An ASSERT leaves only this helper; the calling test goes
    // on. Tolerance 0 asks for equal channels.
    static void expectSamplePixels(const Picture& picture, int tolerance = 0)
    {
        ASSERT_EQ(picture.type, PictureType::Bitmap);
        ASSERT_TRUE(picture.bitmap);
        ASSERT_EQ(picture.width(), kSample.width());
        ASSERT_EQ(picture.height(), kSample.height());
        for (int y = 0; y < kSample.height(); ++y) {
            for (int x = 0; x < kSample.width(); ++x) {
                const gdi::COLORREF want = colorRef(kSample.palette[size_t(kSample.rows[size_t(y)][size_t(x)])]);
                const gdi::COLORREF got = picture.bitmap->pixel(x, y);
                EXPECT_NEAR(gdi::GetRValue(got), gdi::GetRValue(want), tolerance) << x << "," << y;
                EXPECT_NEAR(gdi::GetGValue(got), gdi::GetGValue(want), tolerance) << x << "," << y;
                EXPECT_NEAR(gdi::GetBValue(got), gdi::GetBValue(want), tolerance) << x << "," << y;
            }
        }
    }
    // Reads the depth from the file itself, since the image writer and not the test decides it.
    // Gives -1 for a file that cannot be opened or is too short.
    static int bmpBitCount(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        // The depth is a little-endian 16-bit value at offset 28: 14 bytes of file header, then 14
        // into the info header. Its low byte is enough for 24 or 8.
        const QByteArray header = file.read(30);
        return header.size() < 30 ? -1 : uint8_t(header[28]);
    }

    QTemporaryDir m_dir;
};

// Counts lines that begin with the given text, not all places where it occurs: "ab\nb\na" holds
// two lines starting with "a".
int countLines(const std::string& text, const std::string& start)
{
    int count = 0;
    for (size_t at = 0; at < text.size();) {
        // A last line without a newline makes find return npos; cut to the text's size, it moves
        // the next start past the end and the loop stops.
        const size_t end = std::min(text.find('\n', at), text.size());
        if (text.compare(at, start.size(), start) == 0)
            ++count;
        at = end + 1;
    }
    return count;
}

} // namespace

TEST_F(LoadPictureTest, BitmapsOfEveryKindKeepTheirExactPixels)
{
    const QString bmp24 = writeImage(QStringLiteral("back01"), sampleImage(QImage::Format_RGB32), "bmp");
    const QString bmp8 = writeImage(QStringLiteral("back02"), sampleImage(QImage::Format_Indexed8), "bmp");
    // Without these two checks, the cases named 24-bit and 8-bit could pass on files of some other
    // depth.
    ASSERT_EQ(bmpBitCount(bmp24), 24);
    ASSERT_EQ(bmpBitCount(bmp8), 8);
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"24-bit BMP", bmp24},
        {"8-bit paletted BMP", bmp8},
        {"RLE8 BMP", writeBytes(QStringLiteral("back03"), bmpRle8(kSample))},
        {"4-bit BMP", writeBytes(QStringLiteral("back04"), bmp4Bit(kSample))},
        {"PNG", writeImage(QStringLiteral("back05"), sampleImage(QImage::Format_RGB32), "png")},
        {"GIF", writeBytes(QStringLiteral("back06"),
                           gif(IndexedPicture{{{0, 1, 2}, {3, 0, 1}}, {kRed, kGreen, kBlue, kMask}}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The GIF holds a picture of its own with four colours and a different second row, so
        // expectSamplePixels does not fit it. Its row {3, 0, 1} puts the mask colour at (0, 1) and
        // green at (2, 1).
        if (std::string(c.name) == "GIF") {
            const Picture picture = LoadPicture(c.path);
            ASSERT_EQ(picture.type, PictureType::Bitmap);
            EXPECT_EQ(picture.bitmap->pixel(0, 0), colorRef(kRed));
            EXPECT_EQ(picture.bitmap->pixel(2, 0), colorRef(kBlue));
            EXPECT_EQ(picture.bitmap->pixel(0, 1), colorRef(kMask));
            EXPECT_EQ(picture.bitmap->pixel(2, 1), colorRef(kGreen));
            continue;
        }
        expectSamplePixels(LoadPicture(c.path));
    }
}

TEST_F(LoadPictureTest, JpegIsABitmapCloseToItsColours)
{
    // One flat colour leaves JPEG no edges to blur, so at quality 100 just small rounding errors
    // remain. A red of 194 to 206 passes for 200.
    QImage block(16, 16, QImage::Format_RGB32);
    block.fill(qRgb(200, 40, 90));
    const Picture picture = LoadPicture(writeImage(QStringLiteral("fibent01"), block, "jpeg", 100));
    ASSERT_EQ(picture.type, PictureType::Bitmap);
    EXPECT_EQ(picture.width(), 16);
    const gdi::COLORREF got = picture.bitmap->pixel(8, 8);
    EXPECT_NEAR(gdi::GetRValue(got), 200, 6);
    EXPECT_NEAR(gdi::GetGValue(got), 40, 6);
    EXPECT_NEAR(gdi::GetBValue(got), 90, 6);
}

TEST_F(LoadPictureTest, IconsKeepTheirOwnTransparency)
{
    // A 32-bit icon with an alpha channel, as Qt writes it.
    QImage argb(4, 4, QImage::Format_ARGB32);
    argb.fill(qRgba(0, 0, 255, 255));
    argb.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const Picture alphaIcon = LoadPicture(writeImage(QStringLiteral("icon32"), argb, "ico"));
    ASSERT_EQ(alphaIcon.type, PictureType::Icon);
    ASSERT_TRUE(alphaIcon.icon);
    EXPECT_EQ(alphaIcon.width(), 4);
    // Just the alpha is compared here, as the colour of a fully transparent pixel does not show.
    EXPECT_EQ(qAlpha(alphaIcon.icon->image().pixel(0, 0)), 0);
    EXPECT_EQ(alphaIcon.icon->image().pixel(1, 1), qRgba(0, 0, 255, 255));

    // An old 16-colour icon: its AND mask makes the corners transparent.
    const IndexedPicture colours{{{1, 1}, {2, 1}}, {qRgb(0, 0, 0), kRed, kGreen}};
    // Both masked corners hold index 1, red, the same as the visible pixel at (1, 0). Their
    // transparency can therefore come only from the mask, not from their colour.
    const Picture maskIcon =
        LoadPicture(writeBytes(QStringLiteral("icon4"), ico4Bit(colours, {{true, false}, {false, true}})));
    ASSERT_EQ(maskIcon.type, PictureType::Icon);
    const QImage& image = maskIcon.icon->image();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgba(0, 255, 0, 255));
}

// An icon of several sizes shows at its own size as its 32 x 32 entry, and a
// copy at another size (a figure stretched to its 200 x 400 slot) is made
// from the entry nearest that size, not blown up from the smallest.
TEST_F(LoadPictureTest, IconOfSeveralSizesDrawsFromTheNearestEntry)
{
    const Picture picture = LoadPicture(writeBytes(
        QStringLiteral("icons"), icoOfSizes({{QSize(16, 16), kGreen}, {QSize(64, 64), kBlue}, {QSize(32, 32), kRed}})));
    ASSERT_EQ(picture.type, PictureType::Icon);
    EXPECT_EQ(picture.width(), 32);
    EXPECT_EQ(picture.icon->image().pixel(5, 5), kRed | 0xFF000000u);
    // 20 x 20 is 4 away from the 16 entry and 12 from the 32 one, so it is green. 48 x 48 lies 16
    // from both 32 and 64, and the larger entry, blue, is expected to win such a tie.
    const struct {
        QSize drawn;
        QRgb from;
    } cases[] = {
        {QSize(200, 400), kBlue}, {QSize(20, 20), kGreen}, {QSize(30, 34), kRed}, {QSize(48, 48), kBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn.width());
        gdi::HICON copy = gdi::CopyImage(picture.icon, gdi::IMAGE_ICON, c.drawn.width(), c.drawn.height(),
                                         gdi::LR_COPYFROMRESOURCE);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->width(), c.drawn.width());
        // The middle pixel tells which entry the copy came from, well away from the edges.
        EXPECT_EQ(copy->image().pixel(c.drawn.width() / 2, c.drawn.height() / 2), c.from | 0xFF000000u);
    }
}

TEST_F(LoadPictureTest, MissingOrBrokenFilesGiveNoPictureAndOneWarning)
{
    // Writes a whole picture and hands back its first bytes. A PNG cut to 40 keeps its 8-byte
    // signature and 25-byte header chunk and breaks off 7 bytes into the next chunk, so it is
    // recognised as a PNG and fails later.
    auto cutShort = [this](const char* format, qsizetype keep) {
        QImage block(32, 32, QImage::Format_RGB32);
        block.fill(qRgb(10, 20, 30));
        QFile file(writeImage(QStringLiteral("full"), block, format));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().left(keep);
    };
    // The broken BMP is given its length, 14, because its bytes contain zeros at which a plain C
    // string would end. The files are all written here, before any capture of standard error
    // begins.
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"missing", m_dir.filePath(QStringLiteral("img/back99"))},
        {"garbage", writeBytes(QStringLiteral("garbage"), QByteArray("this is no picture at all, only text\r\n"))},
        {"empty", writeBytes(QStringLiteral("empty"), QByteArray())},
        {"broken BMP", writeBytes(QStringLiteral("brokenbmp"), QByteArray("BM\x10\0\0\0\0\0\0\0\x36\0\0\0", 14))},
        {"cut JPEG", writeBytes(QStringLiteral("cutjpeg"), cutShort("jpeg", 200))},
        {"cut PNG", writeBytes(QStringLiteral("cutpng"), cutShort("png", 40))},
        {"folder", m_dir.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only one capture can be open at a time, so it surrounds just the load and is ended
        // before the checks.
        testing::internal::CaptureStderr();
        const Picture picture = LoadPicture(c.path, QStringLiteral("dat/f02 line 14"));
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(picture.type, PictureType::None);
        EXPECT_FALSE(picture.bitmap);
        EXPECT_NE(warning.find(c.path.toStdString()), std::string::npos) << warning;
        EXPECT_NE(warning.find("dat/f02 line 14"), std::string::npos) << warning;
        // Ours is one line; libpng prints a line of its own that Qt cannot catch.
        EXPECT_EQ(countLines(warning, "arnelia: warning:"), 1) << warning;
        EXPECT_EQ(countLines(warning, "Invalid JPEG"), 0) << "the decoder's words belong in our line";
    }
}

TEST_F(LoadPictureTest, NamesAreFoundWithoutRegardToCase)
{
    // Folder and file both differ in case from the names asked for, so the lookup has to match at
    // two levels of the path.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("IMG")));
    writeImage(QStringLiteral("IMG/Back03"), sampleImage(QImage::Format_RGB32), "bmp");
    // The way the scene layers build it: program folder + "\img\back03".
    expectSamplePixels(LoadPicture(m_dir.path() + QStringLiteral("\\img\\back03")));
    expectSamplePixels(LoadPicture(m_dir.path() + QStringLiteral("/img/BACK03")));
}

// The bytes of a file already in memory load through the same decoding as
// the file: the same picture, the same pixels, the same warning naming it.
TEST_F(LoadPictureTest, BytesInMemoryLoadAsTheirFileDoes)
{
    const QByteArray icon = icoOfSizes({{QSize(16, 16), kRed}, {QSize(32, 32), kBlue}});
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"BMP", encodePicture(sampleImage(QImage::Format_RGB32), "BMP")},
        {"RLE8 cut short", bmpRle8(kSample).chopped(4)},
        {"icon", icon},
        {"not a picture", QByteArray("this is no picture at all\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same name is overwritten in each round; the path given to LoadPictureData below is
        // this one too, which is what lets the two warnings be compared word for word.
        const QString path = writeBytes(QStringLiteral("fibent01"), c.bytes);
        testing::internal::CaptureStderr();
        const Picture fromFile = LoadPicture(path, QStringLiteral("dat/f01 line 3"));
        const std::string fileWarning = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        const Picture fromBytes = LoadPictureData(c.bytes, path, QStringLiteral("dat/f01 line 3"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), fileWarning);
        // Nothing here says whether a cut RLE8 bitmap should load, only that both ways must agree.
        // Type and size are asserted first, so the pixel loops never compare pictures of different
        // sizes.
        ASSERT_EQ(fromBytes.type, fromFile.type);
        ASSERT_EQ(fromBytes.width(), fromFile.width());
        ASSERT_EQ(fromBytes.height(), fromFile.height());
        if (fromFile.type == PictureType::Icon) {
            EXPECT_EQ(fromBytes.icon->image(), fromFile.icon->image());
            EXPECT_EQ(fromBytes.icon->sizes().size(), fromFile.icon->sizes().size());
            continue;
        }
        for (int y = 0; y < fromFile.height(); ++y) {
            for (int x = 0; x < fromFile.width(); ++x)
                EXPECT_EQ(fromBytes.bitmap->pixel(x, y), fromFile.bitmap->pixel(x, y)) << x << "," << y;
        }
    }
}
