// Full screen on the game window: F11 and Alt+Enter switch it, Escape leaves
// it and closes nothing, the choice is kept in a real settings file, and the
// designed area is scaled to fit and centred.
#include "diagnostics/Diagnostic.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Twips.h"
#include "platform/toolkit/WindowScale.h"
#include "scenario/Form1.h"
#include "scenario/FullScreen.h"
#include "state/SettingsStore.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs real game windows against a settings file in a temporary folder and checks that the
// full-screen switch, the window's state, the stored value and the scaled layout agree. A window
// reads the stored choice while it is constructed, so a test that needs a given choice writes it
// first. Keys or setOn then switch the mode, and stored() reads back what was written. Sizes are
// compared with the designed 605 x 521 multiplied by the factor that fits the screen, allowing a
// pixel for rounding where centring is checked.
class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no window is made without the
        // temporary file behind it.
        ASSERT_TRUE(m_dir.isValid());
        SettingsStore::setFilePath(iniPath());
    }
    // The path is static and outlives the fixture, while the folder goes with m_dir. The path is
    // therefore dropped first.
    void TearDown() override { SettingsStore::setFilePath(QString()); }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("arnelia.ini")); }
    // Opens the file anew on each call rather than asking SettingsStore. A key that is not there
    // reads as an empty string, which differs from both "0" and "1".
    QString stored() const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("setting/Full_screen")).toString();
    }
    void store(const QString& value) const
    {
        // The local QSettings writes its changes out when it is destroyed, so the value is in
        // place by the time the caller makes a window.
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("setting/Full_screen"), value);
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(FullScreenTest, TheKeysSwitchItAndTheChoiceIsKept)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool on;
        const char* stored;
    };
    // The steps run on one window and each starts from the mode the one before left, so their
    // order matters. Return and Enter are different keys in Qt, the second being the keypad's, and
    // both must work with Alt.
    const Step steps[] = {
        {Qt::Key_F11, Qt::NoModifier, true, "1"},
        {Qt::Key_F11, Qt::NoModifier, false, "0"},
        {Qt::Key_Return, Qt::AltModifier, true, "1"},
        {Qt::Key_Escape, Qt::NoModifier, false, "0"},
        // Escape in a window is nobody's key: nothing switches, nothing is stored anew.
        {Qt::Key_Escape, Qt::NoModifier, false, "0"},
        {Qt::Key_Enter, Qt::AltModifier, true, "1"},
    };
    Form1 game;
    game.show();
    for (const Step& step : steps) {
        QTest::keyClick(&game, step.key, step.modifiers);
        EXPECT_EQ(game.fullScreen().isOn(), step.on) << step.key;
        // The window's real state is checked apart from isOn(), so a switch that changed only one
        // of them is caught.
        EXPECT_EQ(bool(game.windowState() & Qt::WindowFullScreen), step.on);
        EXPECT_EQ(stored(), QLatin1String(step.stored));
        EXPECT_TRUE(game.isVisible()) << "no key closes the window";
    }
    game.close();
}

TEST_F(FullScreenTest, TheNextWindowOpensAsTheStoredChoiceSays)
{
    struct Case {
        const char* stored; // nullptr: a file written before the key existed
        bool on;
        bool warned;
    };
    // The file lasts through the whole loop, so the case without a key has to come first; the
    // later ones overwrite the value. A value other than "0" or "1", here "yes", counts as off and
    // is reported.
    const Case cases[] = {{nullptr, false, false}, {"0", false, false}, {"1", true, false}, {"yes", false, true}};
    for (const Case& c : cases) {
        if (c.stored)
            store(QString::fromLatin1(c.stored));
        // Must exist before the window, whose constructor reads the setting and raises the report.
        diag::Collector problems;
        Form1 game;
        EXPECT_EQ(game.fullScreen().isOn(), c.on) << (c.stored ? c.stored : "none");
        EXPECT_EQ(problems.has(diag::Kind::SettingValue), c.warned);
    }
}

TEST_F(FullScreenTest, TheDesignedAreaIsScaledToFitAndCentred)
{
    Form1 game;
    game.show();
    game.fullScreen().setOn(true);
    const QSize screen = game.screen()->geometry().size();
    ASSERT_EQ(game.size(), screen);
    const double factor = scenario::FullScreen::fitFactor(screen, QSize(605, 521));
    EXPECT_DOUBLE_EQ(platform::windowScale(&game), factor);
    // The designed area in window coordinates: scaled by the factor, then shifted by the origin
    // that centres it.
    const QRect area = platform::fromDesigned(factor, QRect(0, 0, 605, 521), platform::windowOrigin(&game));
    EXPECT_TRUE(area.width() == screen.width() || area.height() == screen.height()) << "fits one side";
    // QRect::right() is left + width - 1, hence the extra 1. On a screen 1920 wide, an area 1254
    // wide at 333 has its right at 1586, and 1920 - 1586 - 1 is again 333.
    EXPECT_LE(std::abs(area.left() - (screen.width() - area.right() - 1)), 1) << "centred";
    EXPECT_LE(std::abs(area.top() - (screen.height() - area.bottom() - 1)), 1);
    // The scene's designed place is 0,0, so once scaled it must start exactly at the area's
    // corner.
    EXPECT_EQ(game.main->geometry().topLeft(), area.topLeft());

    // A dialog opened over it takes the same factor.
    Form2 settings(&game);
    EXPECT_EQ(settings.size(), platform::fromDesigned(factor, QRect(0, 0, 300, 300)).size());

    game.fullScreen().setOn(false);
    EXPECT_EQ(game.size(), QSize(605, 521));
    EXPECT_EQ(game.main->geometry(), QRect(0, 0, 604, 400));
    game.close();
}

// Where the name box lands over the game window, from the client area's
// corner, for a place given in twips from the window's frame.
QPoint nameBoxOffset(Form1& game)
{
    // At 15 twips to a pixel these are about 433 designed pixels down and 107 across. They are not
    // multiplied by the factor here: the box, as a child of the game window, has to do that
    // itself.
    constexpr int kTopTwips = 6500;
    constexpr int kLeftTwips = 1600;
    Form3 box(&game);
    const QRect frame = game.frameGeometry();
    box.setTopLeftTwips(platform::toTwips(frame.top()) + kTopTwips, platform::toTwips(frame.left()) + kLeftTwips);
    // The box's position is on the screen, so the client area's corner is taken off, and then the
    // origin of the scaled area. What is left can be compared between the two modes.
    return box.pos() - game.geometry().topLeft() - platform::windowOrigin(&game);
}

TEST_F(FullScreenTest, TheNameBoxKeepsItsPlaceOverTheScaledMessageWindow)
{
    Form1 game;
    game.show();
    // Measured before the switch, at factor 1, to serve as the reference for the scaled place.
    const QPoint designed = nameBoxOffset(game);
    game.fullScreen().setOn(true);
    const double factor = platform::windowScale(&game);
    const QPoint scaled = nameBoxOffset(game);
    EXPECT_LE(std::abs(scaled.x() - designed.x() * factor), 1.0) << scaled.x() << " for " << designed.x();
    EXPECT_LE(std::abs(scaled.y() - designed.y() * factor), 1.0) << scaled.y() << " for " << designed.y();
    game.close();
}

TEST_F(FullScreenTest, AWindowOpenedInFullScreenLeavesItForItsDesignedSizeCentred)
{
    // The window starts in full screen and so has no earlier windowed size to go back to. Leaving
    // must give it the designed size in the middle of the screen.
    store(QStringLiteral("1"));
    Form1 game;
    game.show();
    QTest::keyClick(&game, Qt::Key_Escape);
    EXPECT_FALSE(game.fullScreen().isOn());
    EXPECT_EQ(game.size(), QSize(605, 521));
    const QRect screen = game.screen()->geometry();
    EXPECT_LE(std::abs(game.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(game.frameGeometry().center().y() - screen.center().y()), 1);
    game.close();
}

TEST_F(FullScreenTest, TheWindowsThatOpenedItTakeItsFactorCentredWhileItIsOn)
{
    Form0 title;
    title.show();
    Form4 chapters(&title);
    chapters.show();
    // Taken before the game window exists, as the reference both for the scaled sizes and for the
    // return to them.
    const QSize titleSize = title.size();
    const QSize chaptersSize = chapters.size();
    const QRect screen = title.screen()->geometry();
    const auto centred = [&screen](const QWidget& w) {
        return std::abs(w.geometry().center().x() - screen.center().x()) <= 1
               && std::abs(w.geometry().center().y() - screen.center().y()) <= 1;
    };
    // The windows form a chain of parents: title, chapters, game. As locals they are destroyed in
    // reverse order, so each child leaves its parent before the parent could delete it.
    Form1 game(&chapters);
    game.show();

    game.fullScreen().setOn(true);
    const double factor = platform::windowScale(&game);
    // At a factor of 1 the size checks below would pass even if the openers were not scaled at
    // all, so the test needs a screen larger than the design.
    ASSERT_GT(factor, 1.0);
    for (const auto& [window, designed] : {std::pair<QWidget*, QSize>{&title, titleSize}, {&chapters, chaptersSize}}) {
        EXPECT_DOUBLE_EQ(platform::windowScale(window), factor);
        EXPECT_EQ(window->size(), platform::fromDesigned(factor, QRect(QPoint(), designed)).size());
        EXPECT_TRUE(centred(*window));
    }

    game.fullScreen().setOn(false);
    EXPECT_EQ(title.size(), titleSize);
    EXPECT_EQ(chapters.size(), chaptersSize);
    EXPECT_DOUBLE_EQ(platform::windowScale(&title), 1.0);

    // Closed in full screen, it gives them back their own size too.
    game.fullScreen().setOn(true);
    game.close();
    EXPECT_EQ(title.size(), titleSize);
    EXPECT_EQ(chapters.size(), chaptersSize);
    EXPECT_TRUE(centred(title));
    chapters.hide();
    title.hide();
}

TEST(FullScreenFit, TheLargestFactorThatFits)
{
    // The factor is the smaller of width / 605 and height / 521. For 1920 x 1080 these are about
    // 3.17 and 2.07, so the height decides; for 1210 x 2000 they are 2.0 and about 3.84, so the
    // width does.
    struct Case {
        QSize screen;
        double factor;
    };
    const Case cases[] = {
        {QSize(1920, 1080), 1080.0 / 521}, {QSize(2560, 1600), 1600.0 / 521},
        {QSize(800, 600), 600.0 / 521},   {QSize(1210, 2000), 2.0}, // a tall screen: the width decides
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(scenario::FullScreen::fitFactor(c.screen, QSize(605, 521)), c.factor) << c.screen.width();
}

} // namespace
