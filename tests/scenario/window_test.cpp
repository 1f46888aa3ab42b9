// The game window as it opens: its frame, its controls in their places and
// its timers in their design state.

#include "form1_fixture.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

using WindowTest = Form1Fixture;

TEST_F(WindowTest, FrameCaptionSizeAndIcon)
{
    Form1& form = openWindow();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("アルネリア"));
    EXPECT_EQ(form.size(), QSize(605, 521));
    // With both limits equal, the window can't be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // A non-null icon can still have nothing to draw, for instance when its file is missing, so a
    // pixmap is asked for at both sizes.
    EXPECT_FALSE(form.windowIcon().pixmap(16, 16).isNull());
    EXPECT_FALSE(form.windowIcon().pixmap(32, 32).isNull());

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    // The whole frame, title bar included, is centred on the part of the screen left free by task
    // bars. QRect::center() rounds to whole pixels, hence the allowance of one.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
}

TEST_F(WindowTest, ControlsInTheirPlaces)
{
    Form1& form = openWindow();
    ASSERT_NE(form.main, nullptr);
    EXPECT_EQ(form.main->parentWidget(), &form);
    EXPECT_EQ(form.main->pos(), QPoint(0, 0));
    EXPECT_EQ(form.main->clientSize(), QSize(600, 396));

    // The chapter title: on the scene, 192,168 within its drawing area.
    const int border = (form.main->width() - form.main->clientSize().width()) / 2;
    // The border is half of what the outer width has over the client width. A child's position
    // counts from the outer corner, so both coordinates are moved in by it.
    EXPECT_EQ(form.lbl_Chapter->parentWidget(), form.main);
    EXPECT_EQ(form.lbl_Chapter->geometry(), QRect(192 + border, 168 + border, 209, 33));
    // isHidden() tells of the widget itself, whereas isVisible() would also be false under a
    // hidden parent.
    EXPECT_TRUE(form.lbl_Chapter->isHidden());
    EXPECT_TRUE(form.lbl_Chapter->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(form.lbl_Chapter->font().bold());
    EXPECT_EQ(form.lbl_Chapter->font().pixelSize(), 24); // 18 pt at 96 dpi

    EXPECT_EQ(form.Command1->text(), QStringLiteral("Command1"));
    EXPECT_TRUE(form.Command1->isHidden());
    EXPECT_FALSE(form.Command1->autoDefault());

    EXPECT_EQ(form.pic_end->pos(), QPoint(216, 432));
    EXPECT_EQ(form.pic_end->size(), QSize(185, 57));
    EXPECT_EQ(form.pic_end->backColor(), gdi::RGB(255, 255, 255));
    EXPECT_TRUE(form.pic_end->isHidden());
    EXPECT_EQ(form.Label3->text(), QStringLiteral("Fin."));
    EXPECT_EQ(form.Label3->geometry(), QRect(72, 0, 35, 21));
    // 15.75 pt, or a little smaller where the installed font sets the text
    // wider than its box.
    EXPECT_LE(form.Label3->font().pixelSize(), 21);
    EXPECT_TRUE(form.Label3->font().bold());
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Thank you for your playing."));
    EXPECT_EQ(form.Label1->geometry(), QRect(0, 32, 181, 16));
    EXPECT_LE(form.Label1->font().pixelSize(), 16); // 12 pt at most
    EXPECT_FALSE(form.Label1->font().bold());

    // Shrinking to fit has a floor: with the limits above, Label3 stays between 12 and 21 pixels
    // and Label1 between 12 and 16.
    for (QLabel* label : {form.Label3, form.Label1}) {
        EXPECT_GE(label->font().pixelSize(), 12);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }

    // The end panel lies in front of the message text surface.
    const QObjectList& children = form.children();
    // Siblings are listed in stacking order and a raised one moves to the end, so the higher index
    // is drawn on top.
    EXPECT_GT(children.indexOf(form.pic_end), children.indexOf(form.messageWindow().msg1));
    EXPECT_TRUE(form.messageWindow().lbl_Next->isHidden());
    EXPECT_FALSE(form.keyPreview());
}

TEST_F(WindowTest, TimersInTheirDesignStateAndLoad)
{
    // This has to be set before the window opens, because loading turns it into tm_Auto's
    // interval.
    Module1::state.Message_timer = 10;
    Form1& form = openWindow();
    EXPECT_EQ(form.tm_Start->interval(), 100);
    EXPECT_EQ(form.tm_Next->interval(), 1000);
    EXPECT_EQ(form.tm_Wait->interval(), 0);
    // Load: tm_Start counts and tm_Auto has Message_timer x 1000 ms.
    EXPECT_TRUE(form.tm_Start->isEnabled());
    EXPECT_EQ(dueIn(form.tm_Start), 100);
    EXPECT_EQ(form.tm_Auto->interval(), 10000);
    EXPECT_FALSE(form.tm_Auto->isEnabled());
    EXPECT_FALSE(form.tm_Next->isEnabled());
    EXPECT_FALSE(form.tm_Wait->isEnabled());
}

struct TimerCase {
    int16_t seconds;
    int intervalMs;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class AutoIntervalAtLoad : public Form1Fixture, public ::testing::WithParamInterface<TimerCase> {};

// From 1 to 32 the seconds are taken as given; 33 is cut to 32, while 0 and -7 fall back to 3, so
// the timer doesn't get an interval of zero or less.
TEST_P(AutoIntervalAtLoad, AlwaysAnIntervalThatTicks)
{
    Module1::state.Message_timer = GetParam().seconds;
    // Capture starts before the window opens, since the complaint about the setting is written
    // during loading.
    testing::internal::CaptureStderr();
    Form1& form = openWindow();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(form.tm_Auto->interval(), GetParam().intervalMs);
    const bool inRange = GetParam().seconds >= 1 && GetParam().seconds <= 32;
    // Comparing two truth values checks both directions: a value out of range must be named on
    // stderr, and a good one must leave the name out.
    EXPECT_EQ(err.find("Message_timer") != std::string::npos, !inRange) << err;
}

INSTANTIATE_TEST_SUITE_P(MessageTimer, AutoIntervalAtLoad,
                         ::testing::Values(TimerCase{1, 1000}, TimerCase{3, 3000}, TimerCase{32, 32000},
                                           TimerCase{33, 32000}, TimerCase{0, 3000}, TimerCase{-7, 3000}));

} // namespace
