// The whole bundled story played with a (virtual) controller alone, from the
// title menu to "Fin.": the D-pad and A on the title menu's new game, Y at
// the first message for the settings (fastest text, sound off, chosen with
// the D-pad, B for OK), A through every message, both heroes named on the
// on-screen keyboard, B for OK in the settings dialog after the prologue.
// Time runs on the manual clock; only the one sound before the first message
// plays in real time.

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/KeyboardPanel.h"
#include "menus/Form0.h"
#include "menus/ItemPicture.h"
#include "platform/files/DataPath.h"
#include "platform/pad/PadDispatch.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/ManualClock.h"
#include "support/PadTyping.h"
#include "support/TempSettings.h"
#include "support/VirtualPad.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

class PadPlaythrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        // The story the build wrote beside the tests.
        platform::setProgramFolder(QCoreApplication::applicationDirPath());
    }
    void TearDown() override { platform::setProgramFolder({}); }

    support::TempSettings m_settings;
    ManualClock m_clock;
};

// One press at a time, from the event loop: a press that opens a modal
// window (A on new game) runs that window's loop inside it, and the player
// goes on acting there. The next press waits until the game has seen the
// last one let go, as no finger presses a button that is still down.
class Player {
public:
    explicit Player(support::VirtualPads& pads) : m_pads(pads) {}
    bool busy() const
    {
        if (m_pending)
            return true;
        for (int i = 0; i < platform::kPadButtonCount; ++i)
            if (m_pads.pads().isHeld(platform::PadButton(i)))
                return true;
        return false;
    }
    void press(SDL_GameControllerButton button)
    {
        m_pending = true;
        QTimer::singleShot(0, [this, button] {
            m_pending = false;
            m_pads.tap(button);
        });
    }

private:
    support::VirtualPads& m_pads;
    bool m_pending = false;
};

TEST_F(PadPlaythrough, TheWholeStoryFromTheTitleMenuToFin)
{
    // Opened as the program opens it: modal, up for the whole run.
    Form0 title;
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    Player player(pads);

    // The settings chosen at the first message: the speed two to the left
    // (fastest), down past the mode and the interval to the sound, right to
    // OFF, and B for OK. After the prologue: B at once.
    std::deque<SDL_GameControllerButton> settingsPlan{
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_B};
    bool settingsAsked = false;
    QStringList names{QStringLiteral("あいう"), QStringLiteral("Aki")};
    QStringList problems;
    QSet<QString> chapters;
    QSet<QString> speakers;
    int messages = 0;
    bool fin = false;
    int passes = 0;

    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (++passes > 200000)
            return;
        if (player.busy()) {
            m_clock.sleepMs(10); // the game's next look at the pad
            return;
        }
        // The window the pad's presses go to.
        QWidget* top = platform::padTarget();
        if (auto* game = qobject_cast<Form1*>(top)) {
            chapters << game->currentLine().file;
            if (game->pic_end->isVisible()) {
                fin = game->Label3->isVisible() && game->Label3->text() == QStringLiteral("Fin.");
                game->close(); // the player's close box: a pad never closes the game window
                return;
            }
            if (!game->messageWindow().lbl_Next->isHidden()) {
                if (!settingsAsked) {
                    settingsAsked = true;
                    player.press(SDL_CONTROLLER_BUTTON_Y);
                    return;
                }
                ++messages;
                speakers << game->messageWindow().msg0->text();
                player.press(SDL_CONTROLLER_BUTTON_A);
                return;
            }
            m_clock.sleepMs(50); // pauses and the next chapter's second
        } else if (qobject_cast<Form2*>(top)) {
            if (!settingsPlan.empty()) {
                player.press(settingsPlan.front());
                settingsPlan.pop_front();
            } else {
                player.press(SDL_CONTROLLER_BUTTON_B);
            }
        } else if (auto* name = qobject_cast<Form3*>(top)) {
            if (!name->keyboard() || !name->keyboard()->isVisible() || names.isEmpty())
                return;
            QString why;
            if (!support::typeWithPad(pads, *name->keyboard(), names.takeFirst(), &why))
                problems << why;
            if (!support::pressOkWithPad(pads, *name->keyboard()))
                problems << QStringLiteral("OK not reached");
        } else if (top == &title) {
            if (fin) {
                title.done(0);
                return;
            }
            // New game: the first press shows the focus there.
            const bool onNewGame = title.pic_new[0]->hasFocus() && title.pic_new[1]->isVisible();
            player.press(onNewGame ? SDL_CONTROLLER_BUTTON_A : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        } else if (top) {
            problems << QStringLiteral("an unexpected window: %1")
                            .arg(QString::fromLatin1(top->metaObject()->className()));
            top->close();
        }
    });
    driver.start();
    title.exec();
    driver.stop();

    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(fin) << "the end panel with Fin.";
    for (int chapter = 0; chapter <= 5; ++chapter)
        EXPECT_TRUE(chapters.contains(QStringLiteral("dat/f%1").arg(chapter, 2, 10, QLatin1Char('0')))) << chapter;
    EXPECT_GT(messages, 250);
    EXPECT_TRUE(speakers.contains(QStringLiteral("あいう")));
    EXPECT_TRUE(speakers.contains(QStringLiteral("Aki")));
    EXPECT_EQ(m_settings.stored(QStringLiteral("Chara_nm")), QStringLiteral("あいう"));
    EXPECT_EQ(m_settings.stored(QStringLiteral("Chara_nm2")), QStringLiteral("Aki"));
    EXPECT_EQ(m_settings.stored(QStringLiteral("Message_speed")), QStringLiteral("3"));
    EXPECT_EQ(m_settings.stored(QStringLiteral("Sound_use")), QStringLiteral("0"));
    EXPECT_EQ(m_settings.stored(QStringLiteral("Chapter_no")), QStringLiteral("5"));
}

} // namespace
