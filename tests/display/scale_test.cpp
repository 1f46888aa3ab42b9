// Window scaling: controls at whole and fractional factors of their designed
// geometry and fonts, pictures magnified by repeating pixels, text drawn at
// the screen's resolution in its designed cells, mouse positions mapped back,
// and the choice of factor.
#include "dialogs/ArrowScrollBar.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/WindowScale.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

using platform::PictureSurface;

namespace {

// Renders the widget off screen as it would paint itself now. The fixed format makes the result
// comparable with images built in the tests, pixel by pixel.
QImage shown(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A window of 40 x 30 designed pixels with a surface and a label.
struct SmallWindow {
    // Owns the surface and the label as its children, so the two raw pointers are valid as long as
    // this struct and must not be deleted.
    QDialog window;
    PictureSurface* surface;
    QLabel* label;

    SmallWindow()
    {
        platform::setDesignedSize(&window, QSize(40, 30));
        surface = new PictureSurface(&window, QSize(4, 4), gdi::RGB(255, 255, 255));
        surface->move(3, 5);
        label = new QLabel(QStringLiteral("名前"), &window);
        label->setGeometry(10, 12, 25, 17);
        label->setFont(platform::designFont(platform::kPGothic, 12));
    }
};

TEST(WindowScale, ControlsTakeTheFactorOfTheirDesignedGeometryAndFontAndComeBackWhole)
{
    struct Case {
        double factor;
        QRect surface;
        QRect label;
        int fontPixels;
    };
    // Traced for the surface at 1.5: its left edge 3 becomes 4.5 and rounds to 5, its right edge 7
    // becomes 10.5 and rounds to 11, so the width is 6. The label's edges 10 and 35 become 15 and
    // 53, a width of 38. The font is 16 pixels at a factor of 1, hence 32, 48 and 24.
    const Case cases[] = {
        {2.0, QRect(6, 10, 8, 8), QRect(20, 24, 50, 34), 32},
        {3.0, QRect(9, 15, 12, 12), QRect(30, 36, 75, 51), 48},
        // Edges are rounded, not sizes: neighbours never gap or overlap.
        {1.5, QRect(5, 8, 6, 6), QRect(15, 18, 38, 26), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        SmallWindow w;
        platform::applyWindowScale(&w.window, c.factor);
        EXPECT_EQ(w.surface->geometry(), c.surface);
        EXPECT_EQ(w.label->geometry(), c.label);
        EXPECT_EQ(w.label->font().pixelSize(), c.fontPixels);
        EXPECT_EQ(w.surface->clientSize(), QSize(4, 4)) << "the kept image stays at its designed size";

        platform::applyWindowScale(&w.window, 1.0);
        // Going back must restore the designed figures exactly, with nothing kept of the rounding
        // at the earlier factor.
        EXPECT_EQ(w.surface->geometry(), QRect(3, 5, 4, 4));
        EXPECT_EQ(w.label->geometry(), QRect(10, 12, 25, 17));
        EXPECT_EQ(w.label->font().pixelSize(), 16);
    }
}

TEST(WindowScale, AWindowAtOneIsLeftAsItsCodeMadeIt)
{
    SmallWindow w;
    platform::applyWindowScale(&w.window, 1.0);
    // A property that was never set reads as invalid, so this shows that a factor of 1 recorded
    // nothing on the control.
    EXPECT_FALSE(w.label->property("arnelia_designedGeometry").isValid());
    EXPECT_EQ(w.window.size(), QSize(40, 30));
}

TEST(WindowScale, AnOriginShiftsOnlyTheWindowsOwnControls)
{
    Form1 game;
    platform::applyWindowScale(&game, 2.0, QPoint(100, 20));
    EXPECT_EQ(game.main->geometry(), QRect(100, 20, 1208, 800));
    // The origin is in screen pixels and is added after scaling: a designed corner of 8, 432
    // doubles to 16, 864 and then moves by 100, 20.
    EXPECT_EQ(game.messageWindow().msg1->geometry(), QRect(116, 884, 1138, 162));
    // The balloon lies on the scene: its place counts from the scene's corner.
    const QRect balloon = game.messageWindow().huki->geometry();
    EXPECT_EQ(balloon.size(), QSize(64, 64));
    // The scene has already been moved by the origin, so adding it here as well would shift the
    // balloon twice.
    EXPECT_EQ(balloon.topLeft(), QPoint(2 * 50, 2 * 366));
}

TEST(WindowScale, ADesignedMoveLandsWhereTheScaleShowsIt)
{
    Form1 game;
    platform::applyWindowScale(&game, 3.0);
    // The point is given in designed pixels whatever the factor is: 250 and 366 are shown at 750
    // and 1098.
    platform::moveDesigned(game.messageWindow().huki, QPoint(250, 366));
    EXPECT_EQ(game.messageWindow().huki->pos(), QPoint(750, 1098));
    platform::applyWindowScale(&game, 1.0);
    // The move made while scaled has become the designed place, so a factor of 1 shows the new
    // position and not the one from before the move.
    EXPECT_EQ(game.messageWindow().huki->pos(), QPoint(250, 366));
}

TEST(WindowScale, DialogsTakeTheScaleOfTheWindowThatOpensThem)
{
    QDialog opener;
    platform::setDesignedSize(&opener, QSize(100, 100));
    platform::applyWindowScale(&opener, 2.5);
    QDialog dialog(&opener);
    // The dialog is never given a factor itself. Setting its designed size takes over the 2.5 of
    // its parent, which is why the opener is scaled first: 300 becomes 750.
    platform::setDesignedSize(&dialog, QSize(300, 300));
    EXPECT_EQ(dialog.size(), QSize(750, 750));
    EXPECT_DOUBLE_EQ(platform::windowScale(&dialog), 2.5);
}

TEST(WindowScale, OptionMarksGrowWithTheirCaptions)
{
    QDialog plain;
    auto* unscaled = new QRadioButton(QStringLiteral("普通"), &plain);
    const int base = unscaled->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, unscaled);
    for (const double factor : {3.0, 1.5, 1.0}) {
        SCOPED_TRACE(factor);
        SmallWindow w;
        auto* option = new QRadioButton(QStringLiteral("普通"), &w.window);
        platform::applyWindowScale(&w.window, factor);
        // The mark is rounded to the nearest pixel, so one of 13 pixels would be 20 at 1.5.
        EXPECT_EQ(option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option),
                  int(std::lround(base * factor)));
        // Asked again while a scaled window is alive, to show that the larger mark is not put into
        // a style that other windows share.
        EXPECT_EQ(unscaled->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, unscaled), base)
            << "a window at its designed size keeps the style's own marks";
    }
}

TEST(WindowScale, TheSpeedArrowsGrowWithTheirButtons)
{
    const auto darkPixels = [](double factor) {
        SmallWindow w;
        auto* arrows = new dialogs::ArrowScrollBar(&w.window);
        arrows->setGeometry(20, 5, 17, 17);
        arrows->setRange(0, 10);
        arrows->setValue(5);
        platform::applyWindowScale(&w.window, factor);
        const QImage image = shown(arrows);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    const int designed = darkPixels(1.0);
    ASSERT_GT(designed, 0);
    // The arrows' area grows with the square of the factor.
    const int tripled = darkPixels(3.0);
    EXPECT_GE(tripled, designed * 6) << designed;
    EXPECT_LE(tripled, designed * 12) << designed;
}

// A 4 x 4 picture of four colours in 2 x 2 blocks, one pixel differing.
QImage quarters()
{
    QImage image(4, 4, QImage::Format_RGB32);
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(20, 20, 20)};
    // The index picks the block: x 3, y 1 gives 0 * 2 + 1, the second colour, and x 0, y 2 gives 1
    // * 2 + 0, the third.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, colours[(y / 2) * 2 + x / 2]);
    // Without one odd pixel, a picture sampled in 2 x 2 blocks could pass for a correct one.
    image.setPixel(1, 1, qRgb(250, 250, 0));
    return image;
}

TEST(WindowScale, WholeFactorsRepeatPixelsAndOthersSmooth)
{
    for (const double factor : {2.0, 3.0, 1.5}) {
        SCOPED_TRACE(factor);
        SmallWindow w;
        // Written straight into the kept image before scaling, so the test sees only how the
        // surface shows it.
        w.surface->image()->image() = quarters();
        platform::applyWindowScale(&w.window, factor);
        const QImage screen = shown(w.surface);
        const QImage kept = quarters();
        std::set<QRgb> keptColours;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                keptColours.insert(kept.pixel(x, y));
        bool blended = false;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (platform::isWholeFactor(factor)) {
                    // The division cuts down to the source pixel: at a factor of 3, the pixel at
                    // 5, 3 must equal the kept one at 1, 1.
                    ASSERT_EQ(screen.pixel(x, y), kept.pixel(int(x / factor), int(y / factor))) << x << "," << y;
                }
                // A colour that is not in the kept picture can only come from mixing neighbours.
                blended = blended || !keptColours.count(screen.pixel(x, y));
            }
        }
        // Checks both directions: whole factors must bring in no new colour, and 1.5 must bring in
        // at least one.
        EXPECT_EQ(blended, !platform::isWholeFactor(factor));
    }
}

// What a scaled surface must show for one text, drawn another way than the
// surface draws it: in device pixels throughout, by an unscaled painter with
// the font made `factor` times larger, at the designed place and clip
// multiplied out.
QImage referenceText(QSize size, double factor, const QString& text, QFont font, QRect clip)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int ascent = QFontMetrics(font).ascent();
    font.setPixelSize(qRound(font.pixelSize() * factor));
    QPainter painter(&image);
    painter.setClipRect(QRectF(clip.x() * factor, clip.y() * factor, clip.width() * factor, clip.height() * factor));
    painter.setFont(font);
    painter.setPen(QColor(64, 64, 64));
    painter.drawText(QPointF(clip.x() * factor, (clip.y() + ascent) * factor), text);
    return image;
}

// How far two renderings of one glyph lie apart. The two ways of drawing
// hint the outline a little differently, so the pixels are not equal: the
// same glyph at the same place differs by at most a third of the grey scale
// at any pixel, and in all by a fifth of its ink or less (measured: 3-15 %),
// while the glyph magnified from the designed size, smoothed, or one pixel
// off differs by far more (35-80 %, or pixels of 100 and up).
bool alike(const QImage& shown, const QImage& reference, std::string* why)
{
    int largest = 0;
    double apart = 0;
    double ink = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const int difference = std::abs(qGray(shown.pixel(x, y)) - qGray(reference.pixel(x, y)));
            largest = std::max(largest, difference);
            apart += difference;
            ink += 255 - qGray(reference.pixel(x, y));
        }
    }
    *why = "largest difference " + std::to_string(largest) + ", in all " + std::to_string(int(100 * apart / ink)) +
           " % of the ink";
    return shown.size() == reference.size() && ink > 0 && largest <= 85 && apart <= 0.2 * ink;
}

TEST(WindowScale, TextIsDrawnAtTheScreensResolutionInItsDesignedCell)
{
    struct Case {
        double factor;
        QString text;
        int right; // the clipping edge, in designed pixels
    };
    const Case cases[] = {
        {2.0, QStringLiteral("あ"), 40},
        {3.0, QStringLiteral("雪"), 40},
        {1.5, QStringLiteral("峠"), 40},
        // Cut at the designed edge, half way through the glyph.
        {3.0, QStringLiteral("閉"), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        QDialog window;
        platform::setDesignedSize(&window, QSize(40, 20));
        auto* surface = new PictureSurface(&window, QSize(40, 20), gdi::RGB(255, 255, 255));
        const QFont font = platform::designFont(platform::kGothic, 12);
        surface->setSurfaceFont(font);
        surface->setForeColor(gdi::RGB(64, 64, 64));
        surface->drawText(c.text, gdi::RECT{0, 2, c.right, 20});
        const QImage designed = surface->image()->image().copy();
        platform::applyWindowScale(&window, c.factor);

        const QImage screen = shown(surface);
        const QImage reference = referenceText(screen.size(), c.factor, c.text, font, QRect(0, 2, c.right, 18));
        std::string why;
        EXPECT_TRUE(alike(screen, reference, &why)) << why;
        // The measure tells apart the text drawn at the designed size and
        // magnified, which is what the surface must not show.
        const QImage magnified = designed.scaled(screen.size()).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(alike(magnified, reference, &why)) << why;
        EXPECT_EQ(surface->image()->image(), designed) << "the kept image is the designed-size reference";
        for (int y = 0; y < screen.height(); ++y)
            for (int x = int(c.right * c.factor) + 1; x < screen.width(); ++x)
                ASSERT_EQ(screen.pixel(x, y), qRgb(255, 255, 255)) << "nothing past the clipping edge";
    }
}

TEST(WindowScale, TypingRepaintsEachCellAsAWholeRepaintWouldShowIt)
{
    QDialog window;
    platform::setDesignedSize(&window, QSize(120, 40));
    auto* surface = new PictureSurface(&window, QSize(100, 34), gdi::RGB(255, 255, 255));
    surface->move(4, 3);
    surface->setSurfaceFont(platform::designFont(platform::kGothic, 12));
    platform::applyWindowScale(&window, 3.0);
    window.setFixedSize(360, 120);
    window.show();
    // The screen can be grabbed only once the window is really shown on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString line = QStringLiteral("峠のAg、雪");
    for (int i = 0; i < line.size(); ++i) {
        // Each character starts 16 pixels after the last, and its clip begins there too, so
        // earlier cells lie outside it.
        surface->drawText(line.mid(i, 1), gdi::RECT{16 * i, 1, 98, 34});
        surface->refresh();
    }
    // Takes the pixels left on the screen by the separate repaints, whereas shown() paints the
    // whole surface afresh. Any remnant or gap at a cell's edge makes the two differ.
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = shown(surface);
    EXPECT_EQ(onScreen.copy(surface->geometry()), whole);
}

TEST(WindowScale, ScreenPositionsMapBackToDesignedPixelsAndClicksLandOnScaledControls)
{
    SmallWindow w;
    platform::applyWindowScale(&w.window, 3.0);
    // Divides by the factor without limiting the result to the surface: 30 and 45 give 10 and 15,
    // well outside its 4 x 4.
    EXPECT_EQ(platform::toDesigned(w.surface, QPointF(30, 45)), QPointF(10, 15));
    QSignalSpy clicks(w.surface, &PictureSurface::clicked);
    // Inside the scaled surface, outside its designed 4 x 4.
    QTest::mouseClick(w.surface, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(WindowScale, AutoIsTheLargestWholeFactorThatKeepsAQuarterOfTheScreenFree)
{
    struct Case {
        int height;
        double ratio;
        double factor;
    };
    // Three quarters of the height must hold the scaled 521: 1400 leaves 1050, enough for 2 * 521
    // = 1042. At 600 not even one fits and the result is still 1; at 4000 five would fit but the
    // result stops at 4.
    const Case cases[] = {
        {1040, 1.0, 1}, {1080, 1.0, 1}, {1400, 1.0, 2}, {1440, 1.0, 2}, {2120, 1.0, 3}, {2160, 1.0, 3},
        {600, 1.0, 1}, {4000, 1.0, 4},
        // The screen scales by itself: nothing is added.
        {2160, 2.0, 1}, {1440, 1.25, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::autoScale(c.height, c.ratio, 521), c.factor) << c.height << " at " << c.ratio;
}

} // namespace
