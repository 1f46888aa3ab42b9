// Moving through every menu and dialog without a mouse: Tab, Shift+Tab and
// the arrow keys, and a game controller's D-pad, A and B (SDL's virtual
// pads). The focus shows only once the player moves with them; the design's
// own mouse behaviour and keys stay as they were.

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/KeyboardPanel.h"
#include "dialogs/ResumeDialog.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/Form5.h"
#include "menus/ItemPicture.h"
#include "platform/toolkit/InputSource.h"
#include "state/GameState.h"
#include "support/ManualClock.h"
#include "support/TempSettings.h"
#include "support/VirtualPad.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Focus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settings.isValid());
        platform::resetInputSource();
    }
    void TearDown() override { platform::resetInputSource(); }

    // Shows the window in front and waits until it has the keyboard.
    template <typename Window>
    void bringUp(Window& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A key the player types, on whatever has the focus.
    void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* to = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(to, key, modifiers);
    }
    static bool lit(const Form0::Item& item) { return item[1]->isVisible(); }

    support::TempSettings m_settings;
    ManualClock m_clock;
};

TEST_F(Focus, TheTitleMenusItemsShowTheirHighlightWhileFocused)
{
    m_settings.store(QStringLiteral("Chapter_no"), QStringLiteral("5"));
    Form0 title;
    bringUp(title);
    EXPECT_FALSE(lit(title.pic_new)) << "no highlight before the player uses the keys";
    // The first Tab shows where the focus is rather than moving past it.
    type(title, Qt::Key_Tab);
    EXPECT_TRUE(title.pic_new[0]->hasFocus());
    EXPECT_TRUE(lit(title.pic_new));
    type(title, Qt::Key_Tab);
    EXPECT_TRUE(title.pic_load[0]->hasFocus());
    EXPECT_FALSE(lit(title.pic_new));
    EXPECT_TRUE(lit(title.pic_load));
    type(title, Qt::Key_Down);
    EXPECT_TRUE(title.pic_end[0]->hasFocus());
    type(title, Qt::Key_Tab);
    type(title, Qt::Key_Tab);
    EXPECT_TRUE(title.pic_aboutnn[0]->hasFocus());
    type(title, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(title.pic_info[0]->hasFocus());
    type(title, Qt::Key_Up);
    EXPECT_TRUE(title.pic_end[0]->hasFocus());
    EXPECT_TRUE(lit(title.pic_end));
    EXPECT_FALSE(lit(title.pic_info));
}

TEST_F(Focus, ThePointersHighlightsFollowTheDesignBesideTheFocus)
{
    Form0 title;
    bringUp(title);
    type(title, Qt::Key_Tab);
    ASSERT_TRUE(lit(title.pic_new));
    // The pointer over the end item lights it; moving the focus on from new
    // game leaves the end item lit, as the pointer left it.
    QTest::mouseMove(title.pic_end[1], QPoint(5, 5));
    EXPECT_TRUE(lit(title.pic_end));
    type(title, Qt::Key_Tab);
    EXPECT_TRUE(title.pic_end[0]->hasFocus());
    type(title, Qt::Key_Tab);
    EXPECT_TRUE(lit(title.pic_end)) << "the pointer lit it";
    EXPECT_TRUE(lit(title.pic_info));
    // Crossing the background hides every highlight, the focused one too.
    QTest::mouseMove(&title, QPoint(10, 10));
    EXPECT_FALSE(lit(title.pic_end));
    EXPECT_FALSE(lit(title.pic_info));
}

TEST_F(Focus, EnterAndSpaceClickTheFocusedItemOnceTheFocusShows)
{
    Form0 title;
    bringUp(title);
    // Before the focus shows, Enter only shows it: no new game starts.
    type(title, Qt::Key_Return);
    EXPECT_TRUE(lit(title.pic_new));
    EXPECT_FALSE(QApplication::activeModalWidget());
    type(title, Qt::Key_Tab);
    type(title, Qt::Key_Tab);
    ASSERT_TRUE(title.pic_info[0]->hasFocus());
    QString shown;
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            shown = box->text();
            box->buttons().value(0)->click();
        });
        type(title, key);
        EXPECT_EQ(shown, QStringLiteral("アルネリア Ver.1.01"));
        shown.clear();
    }
}

TEST_F(Focus, ThePadsDPadAndAWorkTheTitleMenuAndBClosesTheVersionBox)
{
    Form0 title;
    bringUp(title);
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(title.pic_new[0]->hasFocus()) << "the first press shows the focus";
    EXPECT_TRUE(lit(title.pic_new));
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(title.pic_info[0]->hasFocus());
    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        boxSeen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        pads.tap(SDL_CONTROLLER_BUTTON_B);
    });
    pads.tap(SDL_CONTROLLER_BUTTON_A);
    // The box's modal run returned: B closed it.
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
}

TEST_F(Focus, TheSettingsDialogsOptionsByTabAndArrowsAndBIsItsOk)
{
    Module1::state.Message_speed = 3;
    Module1::state.Message_timer = 3;
    Module1::state.Sound_use = 1;
    Form2 dialog;
    bringUp(dialog);
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    // Right within the group selects the next option button, as arrows do.
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(dialog.Option1[3]->hasFocus());
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_TRUE(dialog.Option1[0]->hasFocus());
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
    // Down goes to the next group, then the interval's arrows.
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(dialog.Option2[0]->hasFocus());
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_TRUE(dialog.Option2[1]->isChecked());
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(dialog.VScroll1->hasFocus());
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(dialog.lbl_Interval->text(), QStringLiteral("4"));
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_TRUE(dialog.Option3[1]->isChecked());
    EXPECT_EQ(dialog.Label4->text(), Form2::soundOffHelp()) << "selecting raises its Click";
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(dialog.Command1->hasFocus());
    pads.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Module1::state.Message_speed, 0);
    EXPECT_EQ(Module1::state.Message_type, 1);
    EXPECT_EQ(Module1::state.Message_timer, 4);
    EXPECT_EQ(Module1::state.Sound_use, 0);
}

TEST_F(Focus, TheSettingsDialogsKeysAsOptionButtonsTakeThem)
{
    Module1::state.Message_speed = 3;
    Module1::state.Message_timer = 3;
    Form2 dialog;
    bringUp(dialog);
    type(dialog, Qt::Key_Tab); // shows the focus where it is
    ASSERT_TRUE(dialog.Option1[3]->hasFocus());
    type(dialog, Qt::Key_Right);
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
    type(dialog, Qt::Key_Tab);
    EXPECT_TRUE(dialog.Option2[0]->hasFocus());
    type(dialog, Qt::Key_Tab);
    EXPECT_TRUE(dialog.VScroll1->hasFocus());
    type(dialog, Qt::Key_Down);
    EXPECT_EQ(dialog.lbl_Interval->text(), QStringLiteral("4"));
    type(dialog, Qt::Key_Tab);
    type(dialog, Qt::Key_Tab);
    EXPECT_TRUE(dialog.Command1->hasFocus());
    // Escape still does nothing; space presses the focused OK.
    type(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    type(dialog, Qt::Key_Space);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Module1::state.Message_timer, 4);
}

// A second arrow while the first one's preview types still moves the choice
// on (its preview does not start: one types at a time).
TEST_F(Focus, AnArrowDuringAPreviewSelectsTheNextOption)
{
    Module1::state.Message_speed = 1;
    Module1::state.Message_timer = 3;
    Form2 dialog;
    bringUp(dialog);
    type(dialog, Qt::Key_Tab);
    ASSERT_TRUE(dialog.Option1[1]->hasFocus());
    QTimer::singleShot(0, [&] { type(dialog, Qt::Key_Left); });
    type(dialog, Qt::Key_Left);
    EXPECT_TRUE(dialog.Option1[3]->isChecked());
    EXPECT_TRUE(dialog.Option1[3]->hasFocus());
    EXPECT_EQ(dialog.Label4->text(), Form2::sampleText()) << "the first preview typed to its end";
}

TEST_F(Focus, TheChapterSelectAndTheProfilePageAndTheirB)
{
    m_settings.store(QStringLiteral("Chapter_no"), QStringLiteral("2"));
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    {
        Form4 chapters;
        bringUp(chapters);
        type(chapters, Qt::Key_Tab);
        EXPECT_TRUE(chapters.Command1[0]->hasFocus());
        type(chapters, Qt::Key_Down);
        EXPECT_TRUE(chapters.Command1[1]->hasFocus());
        type(chapters, Qt::Key_Tab);
        EXPECT_TRUE(chapters.Command1[5]->hasFocus()) << "hidden chapters are passed over";
        pads.tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
        EXPECT_TRUE(chapters.Command1[1]->hasFocus());
        pads.tap(SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(chapters.isVisible()) << "B is BACK";
    }
    {
        Form5 profiles;
        bringUp(profiles);
        pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_TRUE(profiles.Command1->hasFocus());
        pads.tap(SDL_CONTROLLER_BUTTON_A);
        EXPECT_FALSE(profiles.isVisible()) << "A presses CLOSE";
        bringUp(profiles);
        pads.tap(SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(profiles.isVisible());
    }
}

TEST_F(Focus, TheResumeQuestionAnswersAWithYesAndBWithNo)
{
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    for (auto [button, answer] : {std::pair{SDL_CONTROLLER_BUTTON_A, int(QDialog::Accepted)},
                                  std::pair{SDL_CONTROLLER_BUTTON_B, int(QDialog::Rejected)}}) {
        dialogs::ResumeDialog question(nullptr);
        bringUp(question);
        EXPECT_TRUE(question.yes->hasFocus());
        if (!platform::focusShown(&question))
            pads.tap(SDL_CONTROLLER_BUTTON_A); // shows where the focus is
        pads.tap(button);
        EXPECT_FALSE(question.isVisible());
        EXPECT_EQ(question.result(), answer);
    }
    // Opened while the player uses the pad, it shows its focus at once, and
    // Tab goes from はい to いいえ.
    dialogs::ResumeDialog question(nullptr);
    bringUp(question);
    type(question, Qt::Key_Tab);
    EXPECT_TRUE(question.no->hasFocus());
}

TEST_F(Focus, TheNameDialogsBoxOkAndKeyboardButton)
{
    Form3 dialog;
    dialog.Text1->setText(QStringLiteral("ロウェン"));
    dialog.Text1Tag = QStringLiteral("1");
    bringUp(dialog);
    ASSERT_TRUE(dialog.Text1->hasFocus());
    EXPECT_FALSE(dialog.keyboard()) << "opened by the keyboard, no on-screen keyboard";
    type(dialog, Qt::Key_Tab); // shows the focus
    ASSERT_TRUE(dialog.Text1->hasFocus());
    type(dialog, Qt::Key_Tab);
    EXPECT_TRUE(dialog.Command2->hasFocus());
    type(dialog, Qt::Key_Tab);
    EXPECT_TRUE(dialog.keyboardButton->hasFocus());
    type(dialog, Qt::Key_Space);
    ASSERT_TRUE(dialog.keyboard());
    EXPECT_TRUE(dialog.keyboard()->isVisible());
    EXPECT_TRUE(dialog.Text1->hasFocus()) << "typing goes on into the box";
    // Enter is OK, as it always was.
    type(dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.keyboard()->isVisible());
    EXPECT_EQ(Module1::state.Chara_nm, QStringLiteral("ロウェン"));
}

TEST_F(Focus, TheNameDialogOpensWithTheKeyboardAfterAPadAndAAndBWorkIt)
{
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    // The player's last input was the pad, in the window that opens the dialog.
    QDialog opener;
    bringUp(opener);
    pads.tap(SDL_CONTROLLER_BUTTON_A);
    Form3 dialog(&opener);
    dialog.Text1->setText(QStringLiteral("リッカ"));
    dialog.Text1Tag = QStringLiteral("2");
    // Modal, as the game opens it.
    dialog.setWindowModality(Qt::ApplicationModal);
    bringUp(dialog);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.keyboard());
    EXPECT_TRUE(dialog.keyboard()->isVisible());
    pads.tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(dialog.keyboard()->isVisible());
    EXPECT_TRUE(dialog.isVisible()) << "B closes the keyboard, not the dialog";
    pads.tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(dialog.keyboard()->isVisible()) << "A on the box opens it again";
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("リッカ"));
}

} // namespace
