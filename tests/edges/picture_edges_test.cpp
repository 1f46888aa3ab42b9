// Pictures at the edges of size and sense: a single pixel, ten thousand
// pixels square, files cut short. Each is shown, shown with a warning, or
// refused with a warning naming the file and the script line, and the scene
// goes on with the next command.
#include "edges_fixture.h"

#include "platform/files/Picture.h"
#include "platform/toolkit/PictureSurface.h"
#include "stage/SceneLayers.h"
#include "support/Problems.h"
#include "support/StageLines.h"

#include <QWidget>

#include <string>

using namespace edges_test;

namespace {

enum class Outcome { Shown, ShownWithWarning, Refused };

struct PictureCase {
    const char* name;
    std::function<QByteArray()> bytes;
    Outcome outcome;
    diag::Kind problem = diag::Kind::PictureUndecodable; // when it warns
    int width = 0;
    int height = 0;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

QByteArray withHeight(QByteArray bmp, int32_t height)
{
    for (int i = 0; i < 4; ++i)
        bmp[22 + i] = static_cast<char>((uint32_t(height) >> (8 * i)) & 0xFF);
    return bmp;
}

// A 60 x 40 24-bit BMP: 54 bytes of headers, then 40 rows of 180 bytes.
QByteArray smallBmp()
{
    return bmp24(60, 40, 0x102030);
}

const PictureCase kCases[] = {
    {"one_pixel", [] { return bmp24(1, 1, 0x102030); }, Outcome::Shown, {}, 1, 1},
    // Qt's allocation limit (fixed at 128 MB by LoadPicture) refuses these
    // before a byte of pixels is allocated.
    {"ten_thousand_square_rle_bmp", [] { return bmpRle8Plain(10000, 10000, 0x102030); }, Outcome::Refused,
     diag::Kind::PictureTooLarge},
    {"ten_thousand_square_png", [] { return pngMono(10000, 10000); }, Outcome::Refused, diag::Kind::PictureTooLarge},
    {"ten_thousand_square_bmp_header", [] { return withHeight(bmp24(10000, 1, 0x102030), 10000); },
     Outcome::Refused, diag::Kind::PictureTooLarge},
    {"just_under_the_limit_header_only", [] { return withHeight(bmp24(5000, 1, 0x102030).left(54), 5000); },
     Outcome::Refused, diag::Kind::PictureUndecodable},
    {"bmp_cut_in_half", [] { return smallBmp().left(54 + 180 * 20); }, Outcome::ShownWithWarning,
     diag::Kind::PictureCutShort, 60, 40},
    {"bmp_cut_in_a_row", [] { return smallBmp().left(54 + 180 * 39 + 7); }, Outcome::ShownWithWarning,
     diag::Kind::PictureCutShort, 60, 40},
    {"bmp_cut_in_header", [] { return smallBmp().left(30); }, Outcome::Refused, diag::Kind::PictureUndecodable},
    {"bmp_without_pixels", [] { return smallBmp().left(54); }, Outcome::Refused, diag::Kind::PictureUndecodable},
    {"bmp_with_extra_bytes", [] { return smallBmp() + QByteArray(100, 'x'); }, Outcome::Shown, {}, 60, 40},
};

class PictureEdges : public EdgesTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureEdges, LoadsOrWarnsNamingFileAndLine)
{
    const PictureCase& c = GetParam();
    const QString path = writeFile(QStringLiteral("img/back01"), c.bytes());
    platform::Picture picture;
    const std::vector<diag::Diagnostic> problems =
        support::problemsOf([&] { picture = platform::LoadPicture(path, QStringLiteral("dat/f01 line 3")); });
    if (c.outcome == Outcome::Refused) {
        EXPECT_EQ(picture.type, platform::PictureType::None);
    } else {
        EXPECT_EQ(picture.type, platform::PictureType::Bitmap);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
    }
    if (c.outcome == Outcome::Shown) {
        EXPECT_TRUE(problems.empty()) << support::describe(problems);
        return;
    }
    ASSERT_EQ(problems.size(), 1u) << support::describe(problems);
    EXPECT_EQ(problems[0].kind, c.problem) << support::describe(problems);
    EXPECT_TRUE(support::names(problems[0], path)) << support::describe(problems);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("dat/f01 line 3"))) << support::describe(problems);
}

INSTANTIATE_TEST_SUITE_P(Edges, PictureEdges, ::testing::ValuesIn(kCases), caseName<PictureCase>);

TEST_F(PictureEdges, CutShortRowsShowBlackAndTheRestAsStored)
{
    const QString path = writeFile(QStringLiteral("img/back01"), smallBmp().left(54 + 180 * 20));
    const platform::Picture picture = platform::LoadPicture(path);
    ASSERT_EQ(picture.type, platform::PictureType::Bitmap);
    // Rows are stored bottom up: the bottom half is there, the top is not.
    EXPECT_EQ(picture.bitmap->pixel(0, 39), gdi::RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(picture.bitmap->pixel(59, 20), gdi::RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(picture.bitmap->pixel(0, 0), gdi::RGB(0, 0, 0));
    EXPECT_EQ(picture.bitmap->pixel(59, 19), gdi::RGB(0, 0, 0));
}

// The scene after a background that cannot be shown: the warning names the
// script line, the scene keeps what it showed, and the next background
// shows as usual.
TEST_F(PictureEdges, SceneGoesOnAfterARefusedBackground)
{
    writeFile(QStringLiteral("img/back01"), bmp24(600, 400, 0xFF0000));
    writeFile(QStringLiteral("img/back02"), bmpRle8Plain(10000, 10000, 0x00FF00));
    writeFile(QStringLiteral("img/back03"), bmp24(600, 400, 0x0000FF));
    QWidget form;
    form.resize(605, 521);
    stage::SceneLayers scene(&form);
    const diag::Where where{QStringLiteral("dat/f01"), 7};

    support::runOnStage(scene, u"3,1", where);
    EXPECT_EQ(scene.main->image()->pixel(10, 10), gdi::RGB(255, 0, 0));
    const std::vector<diag::Diagnostic> problems = support::problemsOf([&] { support::runOnStage(scene, u"3,2", where); });
    ASSERT_EQ(problems.size(), 1u) << support::describe(problems);
    EXPECT_EQ(problems[0].kind, diag::Kind::PictureTooLarge);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("back02"))) << support::describe(problems);
    EXPECT_TRUE(support::names(problems[0], QStringLiteral("dat/f01 line 7"))) << support::describe(problems);
    EXPECT_EQ(scene.main->image()->pixel(10, 10), gdi::RGB(255, 0, 0));
    support::runOnStage(scene, u"3,3", where);
    EXPECT_EQ(scene.main->image()->pixel(10, 10), gdi::RGB(0, 0, 255));
}

} // namespace

namespace {

// A one-pixel figure is stretched over the whole 200 x 400 slot.
TEST_F(PictureEdges, OnePixelFigureFillsItsSlot)
{
    writeFile(QStringLiteral("img/ed01"), bmp24(1, 1, 0x123456));
    QWidget form;
    form.resize(605, 521);
    stage::SceneLayers scene(&form);
    support::runOnStage(scene, u"B,1", {});
    ASSERT_TRUE(support::runOnStage(scene, u"6,1"));
    const gdi::HBITMAP& shown = scene.main->image();
    for (const QPoint p : {QPoint(200, 0), QPoint(399, 0), QPoint(200, 395), QPoint(399, 395), QPoint(300, 200)})
        EXPECT_EQ(shown->pixel(p.x(), p.y()), gdi::RGB(0x12, 0x34, 0x56)) << p.x() << "," << p.y();
    EXPECT_EQ(shown->pixel(199, 200), gdi::RGB(0, 0, 0));
    EXPECT_EQ(shown->pixel(400, 200), gdi::RGB(0, 0, 0));
}

} // namespace
