// The message window as a screen reader reads it: the whole message, speaker
// and text with the heroes' names in place, once it has typed; nothing
// after the window is emptied; the focus going from one of its two faces to
// the other with each text.

#include "stage_fixture.h"

#include "stage/MessageReading.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

using namespace stage_test;

class MessageReadingTest : public StageTest {
protected:
    QString nameOf(QWidget* widget) const
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QStringLiteral("<no face>");
    }
    QString textOf(QWidget* widget) const
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QAccessibleTextInterface* text = face ? face->textInterface() : nullptr;
        return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
    }
};

TEST_F(MessageReadingTest, AMessageThatHasTypedReadsWholeWithItsSpeaker)
{
    stage::MessageReading reading(message());
    Module1::state.Chara_nm = QStringLiteral("カイ");
    const struct {
        const char* message;
        const char* read;
    } cases[] = {
        {"1,＠,「こんにちは」,二行目", "カイ: 「こんにちは」 二行目"},
        {"0,,冷たい雨が、,,三日も降り続いていた。", "冷たい雨が、 三日も降り続いていた。"},
        {"2,B", "B"},
        {"3,C,,", "C"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(message().ShowMessage(QString::fromUtf8(c.message), m_pump));
        const QString read = QString::fromUtf8(c.read);
        EXPECT_EQ(reading.text(), read) << c.message;
        // Both faces, the text surface and the speaker name, read it all.
        for (QWidget* face : {static_cast<QWidget*>(message().msg1), static_cast<QWidget*>(message().msg0)}) {
            EXPECT_EQ(nameOf(face), read) << c.message;
            EXPECT_EQ(textOf(face), read) << c.message;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(face);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->role(), QAccessible::StaticText);
            EXPECT_TRUE(accessible->state().focusable);
            EXPECT_TRUE(accessible->state().readOnly);
        }
        message().clearForRun();
    }
}

TEST_F(MessageReadingTest, AnEmptiedWindowReadsNothingAndAPassedOverMessageIsNotRead)
{
    stage::MessageReading reading(message());
    ASSERT_TRUE(message().ShowMessage(QStringLiteral("1,A,見えている"), m_pump));
    message().clearText(); // command A
    EXPECT_EQ(reading.text(), QString());
    EXPECT_EQ(nameOf(message().msg1), QString());
    message().passOver(script::splitParts(QStringLiteral("1,A,飛ばされた")), QStringLiteral("カイ"), QStringLiteral("ミナ"));
    EXPECT_EQ(reading.text(), QString());
    reading.announce(QStringLiteral("Chapter 2"));
    EXPECT_EQ(nameOf(message().msg0), QStringLiteral("Chapter 2"));
}

// Orca of Debian 12 speaks what the focus comes to: each text moves it to
// the other face, while the window is in front. (The events that the bridge
// sends are the accessibility bus test's: the offscreen platform has no
// bridge.)
TEST_F(MessageReadingTest, EachTextMovesTheFocusToTheOtherFace)
{
    stage::MessageReading reading(message());
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    ASSERT_TRUE(m_form->isActiveWindow());
    QWidget* faces[2] = {message().msg1, message().msg0};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(message().ShowMessage(QStringLiteral("1,A,%1番目").arg(i + 1), m_pump));
        EXPECT_EQ(QApplication::focusWidget(), faces[i % 2]) << "message " << i + 1;
        message().clearForRun();
    }

    // The focus that comes to the game window itself (a click on the scene
    // gives it) goes on to the message window while a text shows.
    ASSERT_TRUE(message().ShowMessage(QStringLiteral("1,A,まだ読める"), m_pump));
    m_form->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(QApplication::focusWidget() == faces[0] || QApplication::focusWidget() == faces[1]);
}

} // namespace
