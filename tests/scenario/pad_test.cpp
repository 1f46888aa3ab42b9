// The game window played with a game controller (SDL's virtual pads) and
// with a finger: each button's meaning there, pads plugged in and pulled
// out in the middle of a chapter, skipping with the right shoulder, and
// taps and swipes on the message window.

#include "form1_fixture.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Controller.h"
#include "scenario/FullScreen.h"
#include "scenario/Interpreter.h"
#include "stage/BacklogView.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/VirtualPad.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointingDevice>
#include <QTest>

#include <functional>
#include <string>

namespace {

class PadGame : public Form1Fixture {
public:
    // What the rows below look at.
    QString speaker() const { return m_form->messageWindow().msg0->text(); }
    int settingsShown() const { return m_dialogs->settingsShown; }
    bool waiting() const { return markShown(); }

protected:
    // The window in front, as the player sees it: the pad goes to it.
    Form1& startInFront()
    {
        Form1& form = startChapter();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }
    int line() const { return m_form->currentLine().line; }
    void readThrough(Form1& form)
    {
        for (int i = 0; i < 100 && form.isScriptOpen(); ++i) {
            if (markShown())
                QTest::keyClick(&form, Qt::Key_Space);
            else
                advance(1000);
        }
    }
};

// Each row: a chapter waits at its first message, the button is pressed
// (and let go), and what the player then sees.
struct Row {
    std::string name;
    SDL_GameControllerButton button;
    std::function<void(PadGame&, Form1&)> check;
};

class PadGameRows : public PadGame, public ::testing::WithParamInterface<Row> {};

TEST_P(PadGameRows, TheButtonDoesWhatItsRowSays)
{
    writeChapter(0, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two"), QStringLiteral("8,1,C,three")});
    Form1& form = startInFront();
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    pads.tap(GetParam().button);
    GetParam().check(*this, form);
}

INSTANTIATE_TEST_SUITE_P(
    EachMapping, PadGameRows,
    ::testing::Values(
        Row{"AAdvancesAtTheMark", SDL_CONTROLLER_BUTTON_A,
            [](PadGame& test, Form1&) { EXPECT_EQ(test.speaker(), QStringLiteral("B")); }},
        Row{"YOpensTheSettings", SDL_CONTROLLER_BUTTON_Y,
            [](PadGame& test, Form1&) {
                EXPECT_EQ(test.settingsShown(), 1);
                EXPECT_EQ(test.speaker(), QStringLiteral("A")) << "the message still waits";
            }},
        Row{"StartOpensTheSettings", SDL_CONTROLLER_BUTTON_START,
            [](PadGame& test, Form1&) { EXPECT_EQ(test.settingsShown(), 1); }},
        Row{"TheLeftShoulderOpensTheBacklog", SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
            [](PadGame&, Form1& form) { EXPECT_TRUE(form.backlogView().isOpen()); }},
        Row{"BackSwitchesFullScreen", SDL_CONTROLLER_BUTTON_BACK,
            [](PadGame&, Form1& form) { EXPECT_TRUE(form.fullScreen().isOn()); }},
        Row{"BNeverClosesTheGameWindow", SDL_CONTROLLER_BUTTON_B,
            [](PadGame& test, Form1& form) {
                EXPECT_FALSE(form.isUnloaded());
                EXPECT_TRUE(test.waiting());
            }},
        Row{"XMeansNothing", SDL_CONTROLLER_BUTTON_X,
            [](PadGame& test, Form1& form) {
                EXPECT_EQ(test.speaker(), QStringLiteral("A"));
                EXPECT_FALSE(form.backlogView().isOpen());
                EXPECT_EQ(test.settingsShown(), 0);
            }}),
    [](const ::testing::TestParamInfo<Row>& row) { return row.param.name; });

TEST_F(PadGame, TheBacklogTakesTheDPadAndClosesWithBOrTheLeftShoulder)
{
    writeChapter(0, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two"), QStringLiteral("8,1,C,three")});
    Form1& form = startInFront();
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    pads.tap(SDL_CONTROLLER_BUTTON_A);
    pads.tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(speaker(), QStringLiteral("C"));
    pads.tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    ASSERT_TRUE(form.backlogView().isOpen());
    const QListWidget* list = form.backlogView().list();
    EXPECT_EQ(list->currentRow(), 2);
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(list->currentRow(), 0);
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(list->currentRow(), 1);
    // A is no advance while it is open.
    pads.tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(line(), 3);
    pads.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(form.backlogView().isOpen());
    pads.tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    pads.tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_FALSE(form.backlogView().isOpen());
    EXPECT_TRUE(markShown());
}

TEST_F(PadGame, BLeavesFullScreenAndGoesNoFurther)
{
    writeChapter(0, {QStringLiteral("8,1,A,one")});
    Form1& form = startInFront();
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    pads.tap(SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(form.fullScreen().isOn());
    pads.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(form.fullScreen().isOn());
    pads.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(form.isUnloaded());
}

TEST_F(PadGame, PadsPluggedInAndPulledOutDuringAChapter)
{
    writeChapter(0, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two"), QStringLiteral("8,1,C,three"),
                     QStringLiteral("8,1,D,four")});
    Form1& form = startInFront();
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    EXPECT_EQ(pads.pads().padCount(), 0);
    const int first = pads.plugIn();
    pads.tap(first, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(speaker(), QStringLiteral("B"));
    pads.pullOut(first);
    // The keyboard goes on as ever with no pad.
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_EQ(speaker(), QStringLiteral("C"));
    const int second = pads.plugIn();
    pads.tap(second, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(speaker(), QStringLiteral("D"));
}

TEST_F(PadGame, TheRightShoulderSkipsWhatWasReadAndStopsAtTheFirstUnreadMessage)
{
    const QStringList chapter{QStringLiteral("8,1,A,一"), QStringLiteral("0,30"), QStringLiteral("8,1,A,二"),
                              QStringLiteral("8,1,A,三")};
    writeChapter(0, chapter);
    readThrough(startChapter());
    m_form->close();
    m_form.reset();

    QStringList longer = chapter;
    longer << QStringLiteral("8,1,B,まだ読んでいない") << QStringLiteral("8,1,C,五");
    writeChapter(0, longer);
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    Form1& form = startInFront();
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    const int pad = pads.plugIn();
    pads.hold(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_TRUE(form.interpreter().skipping());
    for (int step = 0; step < 10 && line() < 5; ++step)
        advance(scenario::kSkipStepMs);
    EXPECT_EQ(line(), 5);
    EXPECT_EQ(speaker(), QStringLiteral("B"));
    EXPECT_FALSE(form.interpreter().skipping());
    advance(1000);
    EXPECT_EQ(line(), 5) << "the unread message waits, the shoulder held or not";
    pads.release(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
}

TEST_F(PadGame, APadPulledOutWhileSkippingStopsTheSkip)
{
    const QStringList chapter{QStringLiteral("8,1,A,一"), QStringLiteral("8,1,A,二"), QStringLiteral("8,1,A,三")};
    writeChapter(0, chapter);
    readThrough(startChapter());
    m_form->close();
    m_form.reset();
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    Form1& form = startInFront();
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    const int pad = pads.plugIn();
    pads.tilt(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767); // the trigger skips as the shoulder does
    ASSERT_TRUE(form.interpreter().skipping());
    pads.pullOut(pad);
    EXPECT_FALSE(form.interpreter().skipping());
    advance(1000);
    EXPECT_EQ(line(), 1);
    EXPECT_TRUE(markShown());
}

// ---- touch ----

class TouchGame : public PadGame {
protected:
    void SetUp() override
    {
        PadGame::SetUp();
        // One for the whole run: Qt keeps every device it is told of.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        m_screen = screen;
    }
    // A finger from `from` to `to` (client pixels of the window) and lifted,
    // `heldMs` after it went down.
    void swipe(Form1& form, QPoint from, QPoint to, int heldMs = 50)
    {
        QTest::touchEvent(&form, m_screen).press(0, from, &form);
        QTest::touchEvent(&form, m_screen).move(0, (from + to) / 2, &form);
        advance(heldMs);
        QTest::touchEvent(&form, m_screen).move(0, to, &form);
        QTest::touchEvent(&form, m_screen).release(0, to, &form);
        QCoreApplication::processEvents();
    }
    void tap(Form1& form, QPoint at) { swipe(form, at, at); }
    QPointingDevice* m_screen = nullptr;
};

TEST_F(TouchGame, ATapAnywhereOnTheMessageWindowAdvancesWhileTheMarkShows)
{
    writeChapter(0, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two"), QStringLiteral("9,1,C,three"),
                     QStringLiteral("0,5"), QStringLiteral("8,1,D,four")});
    Form1& form = startInFront();
    tap(form, QPoint(40, 470));
    EXPECT_EQ(speaker(), QStringLiteral("B"));
    tap(form, QPoint(590, 515));
    EXPECT_EQ(speaker(), QStringLiteral("C"));
    // Pausing: no mark, and a tap does nothing.
    ASSERT_FALSE(markShown());
    tap(form, QPoint(300, 450));
    EXPECT_EQ(line(), 4);
    // A finger held long is no tap.
    advance(5000);
    ASSERT_EQ(speaker(), QStringLiteral("D"));
    swipe(form, QPoint(300, 450), QPoint(300, 450), 1000);
    EXPECT_EQ(speaker(), QStringLiteral("D"));
}

TEST_F(TouchGame, ATapOnTheSceneIsItsClickAndASwipeDownTheMessageWindowReadsBack)
{
    writeChapter(0, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two")});
    Form1& form = startInFront();
    tap(form, QPoint(300, 200));
    EXPECT_EQ(m_dialogs->settingsShown, 1) << "Qt's click from the tap opens the settings";
    EXPECT_EQ(speaker(), QStringLiteral("A"));
    swipe(form, QPoint(300, 410), QPoint(305, 500));
    ASSERT_TRUE(form.backlogView().isOpen());
    EXPECT_EQ(speaker(), QStringLiteral("A"));
    // A long press is a right click: on the backlog's list it closes it.
    swipe(form, QPoint(300, 200), QPoint(300, 200), 1000);
    EXPECT_FALSE(form.backlogView().isOpen());
    // And it is no click on what lies under it: the scene opens no settings.
    swipe(form, QPoint(300, 200), QPoint(300, 200), 1000);
    EXPECT_EQ(m_dialogs->settingsShown, 1);
    EXPECT_EQ(speaker(), QStringLiteral("A"));
}

} // namespace
