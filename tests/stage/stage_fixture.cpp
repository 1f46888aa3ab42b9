/*
 * Builds the window that stage tests run script lines on, writes the pictures those lines load,
 * and compares surfaces with expected pixels. Each picture is a formula of x and y that serves
 * twice: it is written to a file here and expected on a surface by the tests, so changing a
 * formula changes both sides together. Comparisons read the image a surface keeps, not the screen.
 * The program folder and the pump are set up before the window, and the window before any line is
 * run.
 */
#include "stage_fixture.h"

#include "effects/DrawEffect.h"
#include "platform/toolkit/Fonts.h"
#include "support/StageLines.h"

#include <QTest>

#include <cstdio>

namespace stage_test {
namespace {

// The two types order their bytes differently, so a cast would swap red and blue: RGB(10,20,30) is
// 0x001E140A, and the QRgb for it is 0xFF0A141E.
QRgb toQ(COLORREF c)
{
    return qRgb(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

} // namespace

COLORREF backgroundPixel(int n, int x, int y)
{
    // Blue tells the backgrounds apart. The double modulo keeps it positive for negative numbers:
    // -2 gives 198 and so 208, while 12 gives 22.
    return RGB(x % 256, y % 256, 10 + ((n % 200) + 200) % 200);
}

COLORREF eventPixel(int n, int x, int y)
{
    if (kEventSpot.contains(x, y))
        return kKey;
    // Red carries the picture number: 193 for 7, 192 for 8.
    return RGB(200 - n, y % 256, x % 256);
}

COLORREF figurePixel(int x, int y)
{
    if (!kFigureBody.contains(x, y) || kFigureSpot.contains(x, y))
        return kKey;
    // Red is the column itself, so a mirrored or shifted figure cannot pass for the right one.
    return RGB(x, 60 + y % 150, 30);
}

COLORREF narrowFigurePixel(int x, int y)
{
    if (x < 10)
        return kKey;
    // Twice the column stays within a byte, since the picture is 100 wide.
    return RGB(2 * x, 220, y % 256);
}

COLORREF secondFigurePixel(int, int y)
{
    return y < 200 ? RGB(10, 10, 200) : kKey;
}

QImage imageOf(int width, int height, const PixelRule& rule)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = toQ(rule(x, y));
    }
    return image;
}

COLORREF pixelOf(const platform::PictureSurface* surface, int x, int y)
{
    return surface->image()->pixel(x, y);
}

std::string colorText(COLORREF c)
{
    char text[40];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
    return text;
}

::testing::AssertionResult regionIs(const platform::PictureSurface* surface, const QRect& area,
                                    const PixelRule& rule)
{
    int mismatches = 0;
    std::string report;
    // QRect's bottom and right are inclusive, hence the <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const COLORREF actual = pixelOf(surface, x, y);
            const COLORREF expected = rule(x, y);
            if (actual == expected)
                continue;
            // Counting goes on after the fifth mismatch, but the text stops growing.
            if (++mismatches <= 5) {
                report += " (" + std::to_string(x) + "," + std::to_string(y) + ") is " + colorText(actual) +
                          ", expected " + colorText(expected) + ";";
            }
        }
    }
    if (mismatches == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatches << " pixels differ:" << report;
}

::testing::AssertionResult sameImage(const platform::PictureSurface* surface, const QImage& expected,
                                     const QRect& area)
{
    return regionIs(surface, area, [&expected](int x, int y) {
        const QRgb c = expected.pixel(x, y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    });
}

QImage snapshot(const platform::PictureSurface* surface)
{
    // A deep copy, so later drawing on the surface leaves the snapshot as it was.
    return surface->image()->image().copy();
}

void StageTest::SetUp()
{
    m_program = std::make_unique<support::ProgramFolder>();
    ASSERT_TRUE(m_program->isValid());
    platform::installFontSubstitutes();
    Module1::state.Chara_nm = QStringLiteral("ロウェン");
    Module1::state.Chara_nm2 = QStringLiteral("リッカ");
    Module1::state.Message_speed = 3;
    // m_pumpResult is looked up at each call, so a test can replace it after SetUp.
    m_pump = [this] {
        ++m_pumps;
        return m_pumpResult();
    };
    rebuildWindow();
}

void StageTest::TearDown()
{
    // Reverse order of building: the message window was given the scene's main, and both were
    // given the form as parent.
    m_message.reset();
    m_scene.reset();
    m_form.reset();
    m_program.reset();
}

void StageTest::rebuildWindow()
{
    m_message.reset();
    m_scene.reset();
    m_form = std::make_unique<QWidget>();
    m_form->resize(605, 521);
    m_scene = std::make_unique<stage::SceneLayers>(m_form.get());
    m_message = std::make_unique<stage::MessageWindow>(m_form.get(), m_scene->main);
    // Shown after the children exist, since Qt shows them along with their parent; widgets added
    // to a visible parent stay hidden.
    m_form->show();
    // Until the window is exposed, a repaint paints nothing.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
}

void StageTest::writePicture(const QString& name, const QImage& image, const char* format)
{
    m_program->writePicture(name, image, format);
}

void StageTest::writeFile(const QString& name, const QByteArray& bytes)
{
    m_program->writeFile(QStringLiteral("img/") + name, bytes);
}

void StageTest::writeAllPictures()
{
    for (int n : {12, -2, 123}) {
        // The sign is added apart from the padded digits, because padding -2 to two characters
        // would give -2 and not -02.
        writePicture(QStringLiteral("back%1").arg(n < 0 ? QStringLiteral("-%1").arg(-n, 2, 10, QChar(u'0'))
                                                        : QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'))),
                     imageOf(600, 400, [n](int x, int y) { return backgroundPixel(n, x, y); }));
    }
    writePicture(QStringLiteral("back05"), imageOf(300, 200, [](int x, int y) { return backgroundPixel(5, x, y); }));
    writePicture(QStringLiteral("fibent07"), imageOf(300, 200, [](int x, int y) { return eventPixel(7, x, y); }));
    writePicture(QStringLiteral("fibent08"), imageOf(600, 400, [](int x, int y) { return eventPixel(8, x, y); }));
    writePicture(QStringLiteral("ed03"), imageOf(200, 400, figurePixel));
    writePicture(QStringLiteral("oa05"), imageOf(100, 400, narrowFigurePixel));
    writePicture(QStringLiteral("fo20"), imageOf(200, 400, secondFigurePixel));
    // Alpha is needed here: the area around the square must be transparent.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = kIconSquare.top(); y <= kIconSquare.bottom(); ++y)
        for (int x = kIconSquare.left(); x <= kIconSquare.right(); ++x)
            icon.setPixel(x, y, toQ(kIconColor));
    // The name has no suffix to tell the format from, so it is given.
    writePicture(QStringLiteral("ed07"), icon, "ICO");
}

bool StageTest::run(const QString& line)
{
    return support::runOnStage(*m_scene, line, where(), m_pump, m_message.get());
}

} // namespace stage_test
