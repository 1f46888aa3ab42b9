// PNG files of 16 bits a sample, as ImageMagick writes them with Adam7
// interlacing (`convert in.png -depth 16 -interlace PNG out.png`), give the
// same pixels as their twins written without it: grey, grey with alpha, RGB
// and RGBA, opaque and see-through alike.
#include "platform/pictures/DecodedPicture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

QString magick()
{
    for (const char* name : {"convert-im6.q16", "convert"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Every pixel its own colour and alpha, so that each pass of the seven
// holds pixels no other pass has.
QImage source()
{
    QImage image(29, 19, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y * 23 + 40) % 256,
                                       (x * 9 + y * 13) % 256));
    }
    return image;
}

struct ColourType {
    const char* name;
    int pngColourType; // as IHDR says: 0 grey, 4 grey + alpha, 2 RGB, 6 RGBA
    QStringList options;
    const char* prefix;
};

class Png16Interlaced : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_convert = magick();
        if (m_convert.isEmpty())
            GTEST_SKIP() << "ImageMagick (imagemagick) is not installed";
        ASSERT_TRUE(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source.png"));
        ASSERT_TRUE(source().save(m_source, "PNG"));
    }

    QByteArray convert(const ColourType& type, const char* interlace)
    {
        const QString out = m_dir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(type.name), QLatin1String(interlace)));
        QProcess tool;
        tool.start(m_convert, QStringList{m_source} + type.options +
                                  QStringList{QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("-interlace"),
                                              QString::fromLatin1(interlace), QLatin1String(type.prefix) + out});
        EXPECT_TRUE(tool.waitForFinished(30000) && tool.exitCode() == 0) << tool.readAllStandardError().toStdString();
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QString m_convert;
    QTemporaryDir m_dir;
    QString m_source;
};

TEST_F(Png16Interlaced, EachColourTypeDecodesAsItsTwinWithoutInterlacing)
{
    const std::vector<ColourType> types = {
        {"grey", 0, {QStringLiteral("-alpha"), QStringLiteral("off"), QStringLiteral("-type"), QStringLiteral("Grayscale")}, ""},
        {"grey-alpha", 4, {QStringLiteral("-type"), QStringLiteral("GrayscaleAlpha")}, ""},
        {"rgb", 2, {QStringLiteral("-alpha"), QStringLiteral("off")}, "PNG48:"},
        {"rgba", 6, {}, "PNG64:"},
    };
    for (const ColourType& type : types) {
        SCOPED_TRACE(type.name);
        const QByteArray interlaced = convert(type, "PNG");
        const QByteArray plain = convert(type, "none");
        // What the tool wrote is what the case names: 16 bits, the colour
        // type, Adam7 in one file and not in the other.
        ASSERT_GT(interlaced.size(), 29);
        ASSERT_GT(plain.size(), 29);
        EXPECT_EQ(uint8_t(interlaced[24]), 16);
        EXPECT_EQ(uint8_t(interlaced[25]), type.pngColourType);
        EXPECT_EQ(uint8_t(interlaced[28]), 1);
        EXPECT_EQ(uint8_t(plain[25]), type.pngColourType);
        EXPECT_EQ(uint8_t(plain[28]), 0);

        const diag::Checked<pictures::DecodedPicture> fromInterlaced = pictures::decodePictureData(interlaced);
        const diag::Checked<pictures::DecodedPicture> fromPlain = pictures::decodePictureData(plain);
        EXPECT_TRUE(fromInterlaced.clean());
        ASSERT_FALSE(fromPlain.value.isNull());
        ASSERT_EQ(fromInterlaced.value.image.size(), fromPlain.value.image.size());
        int differing = 0;
        for (int y = 0; y < fromPlain.value.image.height(); ++y) {
            for (int x = 0; x < fromPlain.value.image.width(); ++x)
                differing += fromInterlaced.value.image.pixel(x, y) != fromPlain.value.image.pixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

// A cut-short interlaced 16-bit file still shows what it holds, with the
// warning any cut-short PNG gets.
TEST_F(Png16Interlaced, ACutShortFileShowsWithItsWarning)
{
    const QByteArray whole = convert({"rgba", 6, {}, "PNG64:"}, "PNG");
    const diag::Checked<pictures::DecodedPicture> cut = pictures::decodePictureData(whole.left(whole.size() * 2 / 3));
    ASSERT_FALSE(cut.value.isNull());
    ASSERT_EQ(cut.problems.size(), 1u);
    EXPECT_EQ(cut.problems.front().kind, diag::Kind::PictureCutShort);
}

} // namespace
