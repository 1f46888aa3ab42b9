// A whole story of tiny chapters, from the prologue to the end panel, in a
// game window opened modally as the title menu opens it.

#include "form1_fixture.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

using StoryTest = Form1Fixture;

// exec() does not return until the window closes, so a timer inside its event loop plays the part
// of the player and moves the test's clock.
TEST_F(StoryTest, PrologueToEndPanelThroughTheDialogs)
{
    storeProgress(5); // an earlier game reached the end; a new game starts over
    writeChapter(0, {QStringLiteral("D"), QStringLiteral("3,0"), QStringLiteral("9,0,,ある村のはなし"),
                     QStringLiteral("C"), QStringLiteral("8,1,＠,よろしく"), QStringLiteral("F"),
                     QStringLiteral("8,2,＊,うん、＠"), QStringLiteral("E"), QStringLiteral("0,1")});
    // Not every chapter waits or shows a title. Chapters 2 and 4 have no waiting message and must
    // run through by themselves; only 0, 1 and 5 have a D line, hence the three titles expected
    // below.
    writeChapter(1, {QStringLiteral("D"), QStringLiteral("8,1,＠,第一章"), QStringLiteral("E")});
    writeChapter(2, {QStringLiteral("9,1,x,通り過ぎる")});
    writeChapter(3, {QStringLiteral("8,1,a"), QStringLiteral("0,2")});
    writeChapter(4, {QStringLiteral("A")});
    writeChapter(5, {QStringLiteral("D"), QStringLiteral("8,1,＠,おわり")});

    m_dialogs->onName = [](Form3& dialog) {
        dialog.Text1->setText(dialog.Text1Tag == QStringLiteral("1") ? QStringLiteral("カイ") : QStringLiteral("ミナ"));
    };
    // The settings at the end of the prologue: automatic advance.
    m_dialogs->onSettings = [](Form2& dialog) { dialog.Option2[1]->setChecked(true); };

    QStringList chaptersSeen;
    QStringList speakers;
    QStringList titles;
    Form1 form;
    int steps = 0;
    QTimer driver;
    // With an interval of 0 the driver runs again each time the event loop has dealt with its
    // events, so one step follows another without real waiting.
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The bound keeps a story that gets stuck from hanging the test: closing the window ends
        // exec().
        if (++steps > 400 || form.isUnloaded()) {
            form.close();
            return;
        }
        const QString file = form.currentLine().file;
        // A name is added only when it differs from the last, so a chapter that lasts many steps
        // is listed once.
        if (!file.isEmpty() && (chaptersSeen.isEmpty() || chaptersSeen.last() != file))
            chaptersSeen << file;
        if (!form.lbl_Chapter->isHidden() && (titles.isEmpty() || titles.last() != form.lbl_Chapter->text()))
            titles << form.lbl_Chapter->text();
        if (!form.pic_end->isHidden()) {
            form.close(); // the player's close box
            return;
        }
        // The speaker is read before the key is pressed, because the press moves on to other
        // lines.
        if (!form.messageWindow().lbl_Next->isHidden()) {
            speakers << form.messageWindow().msg0->text();
            QTest::keyClick(&form, Qt::Key_Space);
            return;
        }
        // Nothing to press yet: 250 ms of game time let typing, pauses and the change of chapter
        // go on.
        advance(250);
    });
    driver.start();
    form.exec();
    driver.stop();

    // Running into the bound also closes the window, so isUnloaded() below could not tell that
    // from a finished story.
    EXPECT_LT(steps, 400);
    EXPECT_EQ(chaptersSeen, (QStringList{QStringLiteral("dat/f00"), QStringLiteral("dat/f01"), QStringLiteral("dat/f02"),
                                         QStringLiteral("dat/f03"), QStringLiteral("dat/f04"), QStringLiteral("dat/f05")}));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Chapter 0"), QStringLiteral("Chapter 1"), QStringLiteral("Epilogue")}));
    // Each waiting message, with the names entered on the way.
    EXPECT_EQ(speakers, (QStringList{QStringLiteral("カイ"), QStringLiteral("ミナ"), QStringLiteral("カイ"),
                                     QStringLiteral("a"), QStringLiteral("カイ")}));
    EXPECT_EQ(m_dialogs->settingsShown, 1);
    EXPECT_EQ(m_dialogs->names.size(), 2u);
    EXPECT_TRUE(form.isUnloaded());

    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("5"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("カイ"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm2")), QStringLiteral("ミナ"));
    // Comes from Option2[1], checked in the settings dialog at the end of the prologue.
    EXPECT_EQ(stored(QStringLiteral("Message_type")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("3"));
}

} // namespace
