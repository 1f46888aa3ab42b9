// Every picture decoded as a bitmap is opaque RGB32 to the last pixel, its
// unused byte 0xFF as the format requires, whether the file is whole or cut
// short and whoever's reader made it: pixels that a file leaves unset show
// black (or in its first colour), and equal black, where the game compares
// colours.
#include "platform/pictures/DecodedPicture.h"
#include "support/PictureFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

support::IndexedPicture stripes()
{
    support::IndexedPicture picture{{}, {qRgb(0, 0, 0), qRgb(250, 20, 20), qRgb(20, 250, 20), qRgb(20, 20, 250)}};
    for (int y = 0; y < 12; ++y)
        picture.rows.push_back({1, 2, 3, 1, 2, 3, 1, 2, 3, 1});
    return picture;
}

QImage gradient()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    return image;
}

QByteArray cut(const QByteArray& file, double kept)
{
    return file.left(qsizetype(file.size() * kept));
}

// A GIF whose logical screen is larger than the one picture it holds: the
// rest of the screen is no pixel of the file.
QByteArray gifOnLargerScreen()
{
    QByteArray file = support::gif(stripes());
    file[6] = char(20);
    file[8] = char(24);
    return file;
}

struct Case {
    const char* name;
    std::function<QByteArray()> file;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"GIF", [] { return support::gif(stripes()); }},
    {"GIF cut short", [] { return cut(support::gif(stripes()), 0.6); }},
    {"GIF on a larger screen", gifOnLargerScreen},
    {"JPEG", [] { return support::encodePicture(gradient(), "JPEG"); }},
    {"JPEG cut short", [] { return cut(support::encodePicture(gradient(), "JPEG"), 0.8); }},
    {"PNG", [] { return support::encodePicture(gradient(), "PNG"); }},
    {"PNG cut short", [] { return cut(support::encodePicture(gradient(), "PNG"), 0.7); }},
    {"BMP cut short", [] { return cut(support::encodePicture(gradient(), "BMP"), 0.5); }},
    {"BMP RLE8 cut short", [] { return cut(support::bmpRle8(stripes()), 0.7); }},
    {"BMP 4-bit cut short", [] { return cut(support::bmp4Bit(stripes()), 0.7); }},
};

class OpaqueBitmaps : public ::testing::TestWithParam<Case> {};

TEST_P(OpaqueBitmaps, EveryPixelIsOpaque)
{
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(GetParam().file());
    ASSERT_FALSE(decoded.value.isNull()) << (decoded.problems.empty() ? std::string()
                                                                      : decoded.problems.front().what.toStdString());
    const QImage& image = decoded.value.image;
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(row[x]), 255) << "pixel " << x << "," << y << " is " << std::hex << row[x];
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpaqueBitmaps, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
