// Both heroes named on the on-screen keyboard with a (virtual) controller
// alone, in the real game window: the keyboard opens with each name dialog
// after the pad was used, and what it types goes the way a typed name goes
// (the game state, the settings file, the messages). Also its keys with the
// mouse, the dakuten and handakuten, and the name's length limit.

#include "form1_fixture.h"

#include "dialogs/Form3.h"
#include "dialogs/KeyboardPanel.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/PadTyping.h"
#include "support/VirtualPad.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>

namespace {

struct Names {
    QString first;
    QString second;
};

class NameKeyboard : public Form1Fixture, public ::testing::WithParamInterface<Names> {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        // The names are the pad's to enter, not the answerer's.
        m_dialogs.reset();
    }
};

TEST_P(NameKeyboard, EachHeroIsNamedWithThePadAlone)
{
    writeChapter(1, {QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("8,1,＠,＊")});
    Module1::state.Chapter_no = 1;
    Form1& form = openWindow();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    support::VirtualPads pads;
    ASSERT_TRUE(pads.started());
    pads.plugIn();
    pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // the player has the pad in hand

    QStringList typed{GetParam().first, GetParam().second};
    QStringList problems;
    int dialogsSeen = 0;
    QTimer player;
    player.setInterval(0);
    QObject::connect(&player, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Form3*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->keyboard() || !dialog->keyboard()->isVisible() || typed.isEmpty())
            return;
        ++dialogsSeen;
        QString why;
        if (!support::typeWithPad(pads, *dialog->keyboard(), typed.takeFirst(), &why))
            problems << why;
        if (!support::pressOkWithPad(pads, *dialog->keyboard()))
            problems << QStringLiteral("OK not reached");
    });
    player.start();
    advance(100); // the chapter opens and asks for both names
    player.stop();

    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_EQ(dialogsSeen, 2);
    EXPECT_EQ(Module1::state.Chara_nm, GetParam().first);
    EXPECT_EQ(Module1::state.Chara_nm2, GetParam().second);
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), GetParam().first);
    EXPECT_EQ(stored(QStringLiteral("Chara_nm2")), GetParam().second);
    ASSERT_TRUE(markShown());
    EXPECT_EQ(form.messageWindow().msg0->text(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(KanaAndLatin, NameKeyboard,
                         ::testing::Values(Names{QStringLiteral("あいう"), QStringLiteral("Aki")},
                                           Names{QStringLiteral("Aki"), QStringLiteral("あいう")}));

class KeyboardKeys : public Form1Fixture {
protected:
    // The name dialog as the game opens it, with the keyboard open.
    void SetUp() override
    {
        Form1Fixture::SetUp();
        m_dialog = std::make_unique<Form3>();
        m_dialog->Text1->setText(QStringLiteral("ロウェン"));
        m_dialog->Text1Tag = QStringLiteral("1");
        // Modal, as the game opens it.
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->show();
        m_dialog->openKeyboard();
        ASSERT_TRUE(m_dialog->keyboard()->isVisible());
    }
    void TearDown() override
    {
        m_dialog.reset();
        Form1Fixture::TearDown();
    }
    // A click on the key that shows `caption` on the current page.
    void click(const QString& caption)
    {
        const QRect key = m_dialog->keyboard()->keyRect(caption);
        ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
        QTest::mouseClick(m_dialog->keyboard(), Qt::LeftButton, {}, key.center());
    }
    QString text() const { return m_dialog->Text1->text(); }
    static QString dakuten() { return QStringLiteral("\u25CC\u3099"); }
    static QString handakuten() { return QStringLiteral("\u25CC\u309A"); }
    std::unique_ptr<Form3> m_dialog;
};

TEST_F(KeyboardKeys, TheMouseTypesOverTheProposalAndTheMarksVoiceTheLastCharacter)
{
    click(QStringLiteral("か"));
    EXPECT_EQ(text(), QStringLiteral("か")) << "the selected proposal is replaced, as typing does";
    click(dakuten());
    EXPECT_EQ(text(), QStringLiteral("が"));
    click(dakuten());
    EXPECT_EQ(text(), QStringLiteral("か")) << "pressed again, it comes off";
    click(QStringLiteral("は"));
    click(handakuten());
    EXPECT_EQ(text(), QStringLiteral("かぱ"));
    click(dakuten());
    EXPECT_EQ(text(), QStringLiteral("かば"));
    click(QStringLiteral("あ"));
    click(dakuten());
    EXPECT_EQ(text(), QStringLiteral("かばあ")) << "あ takes no mark";
    click(QStringLiteral("Delete"));
    click(QStringLiteral("Space"));
    EXPECT_EQ(text(), QStringLiteral("かば "));
    click(QStringLiteral("Katakana"));
    click(QStringLiteral("ウ"));
    click(dakuten());
    EXPECT_EQ(text(), QStringLiteral("かば ヴ"));
    click(QStringLiteral("OK"));
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(Module1::state.Chara_nm, QStringLiteral("かば ヴ"));
}

TEST_F(KeyboardKeys, AFingerTypesToo)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    dialogs::KeyboardPanel* panel = m_dialog->keyboard();
    for (const QString& key : {QStringLiteral("ね"), QStringLiteral("こ")}) {
        const QPoint at = panel->keyRect(key).center();
        QTest::touchEvent(panel, screen).press(0, at, panel);
        QTest::touchEvent(panel, screen).release(0, at, panel);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(text(), QStringLiteral("ねこ"));
    // A finger that slides off the key it went down on presses nothing.
    const QPoint from = panel->keyRect(QStringLiteral("い")).center();
    QTest::touchEvent(panel, screen).press(0, from, panel);
    QTest::touchEvent(panel, screen).move(0, from + QPoint(0, 60), panel);
    QTest::touchEvent(panel, screen).release(0, from + QPoint(0, 60), panel);
    EXPECT_EQ(text(), QStringLiteral("ねこ"));
}

TEST_F(KeyboardKeys, TheTextBoxsLengthLimitHolds)
{
    m_dialog->Text1->clear();
    m_dialog->Text1->setMaxLength(3);
    for (int i = 0; i < 5; ++i)
        click(QStringLiteral("あ"));
    EXPECT_EQ(text(), QStringLiteral("あああ"));
}

TEST_F(KeyboardKeys, OkOnTheKeyboardIsTheDialogsOkAndABlankNameIsTheDefault)
{
    click(QStringLiteral("Space"));
    click(QStringLiteral("OK"));
    EXPECT_EQ(Module1::state.Chara_nm, QStringLiteral("ロウェン"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("ロウェン"));
}

} // namespace

