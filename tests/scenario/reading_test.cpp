// Reading at the player's own pace, in the real game window: the backlog,
// skipping what was read, and going on from where a chapter was left.

#include "form1_fixture.h"

#include "dialogs/Form3.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/Timer.h"
#include "scenario/Controller.h"
#include "scenario/Interpreter.h"
#include "stage/BacklogView.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/ReadingPlace.h"
#include "state/SettingsStore.h"
#include "support/PictureFiles.h"
#include "support/WaveFiles.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {

class Reading : public Form1Fixture {
protected:
    // The wheel turned over the window: the scene and the message window
    // leave it to the window.
    void wheel(QWidget* over, int delta)
    {
        QWheelEvent event(QPointF(10, 10), over->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over->window(), &event);
    }
    void key(QWidget& to, int key, QEvent::Type type = QEvent::KeyPress)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&to, &event);
        QCoreApplication::processEvents();
    }
    void press(Form1& form, int which)
    {
        key(form, which, QEvent::KeyPress);
        key(form, which, QEvent::KeyRelease);
    }
    QString speaker() const { return m_form->messageWindow().msg0->text(); }
    // "speaker: text" of every message in the backlog.
    std::vector<std::string> backlogTexts() const
    {
        std::vector<std::string> texts;
        for (const stage::BacklogEntry& entry : m_form->backlog().entries())
            texts.push_back(entry.spoken().toStdString());
        return texts;
    }
    QString placeFile() const { return state::ReadingPlaces::fileForSettings(SettingsStore::filePath()); }
    void closeWindow()
    {
        m_form->close();
        m_form.reset();
    }
    // Plays the chapter's messages with the space bar until none waits.
    void readThrough(Form1& form)
    {
        for (int i = 0; i < 100 && form.isScriptOpen(); ++i) {
            if (markShown())
                press(form, Qt::Key_Space);
            else
                advance(1000);
        }
    }
};

// ---- the backlog ----

TEST_F(Reading, TheBacklogHoldsEveryMessageWithItsSpeakerAcrossChapters)
{
    m_dialogs->onName = [](Form3& dialog) { dialog.Text1->setText(QStringLiteral("アキ")); };
    writeChapter(0, {QStringLiteral("C"), QStringLiteral("8,1,＠,「一」"), QStringLiteral("9,0,,二行目,三行目"),
                     QStringLiteral("0,1"), QStringLiteral("8,2,＊,「四」")});
    writeChapter(1, {QStringLiteral("8,1,＠,「五」,二行")});
    Form1& form = startChapter();
    EXPECT_EQ(backlogTexts(), std::vector<std::string>{"アキ: 「一」"});
    press(form, Qt::Key_Space);
    advance(1000);
    EXPECT_EQ(backlogTexts(), (std::vector<std::string>{"アキ: 「一」", "二行目 三行目", "リッカ: 「四」"}));
    press(form, Qt::Key_Space); // the prologue ends: the settings dialog, then chapter 1
    advance(1000);
    ASSERT_EQ(Module1::state.Chapter_no, 1);
    EXPECT_EQ(backlogTexts(),
              (std::vector<std::string>{"アキ: 「一」", "二行目 三行目", "リッカ: 「四」", "アキ: 「五」 二行"}));

    // Open, it lists them all, the newest current and in view.
    wheel(form.main, 120);
    const QListWidget* list = form.backlogView().list();
    ASSERT_TRUE(form.backlogView().isOpen());
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("アキ: 「五」 二行"));
}

// Whatever state the game waits in, opening and closing the backlog leaves
// it there: timers as they were (the automatic advance with its full
// interval again), a pause that ended behind it run only once it closes.
TEST_F(Reading, OpeningAndClosingTheBacklogLeavesTheGameAsItWas)
{
    // Manual: waiting at a message.
    writeChapter(0, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,A,two")});
    {
        Form1& form = startChapter();
        key(form, Qt::Key_PageUp);
        ASSERT_TRUE(form.backlogView().isOpen());
        press(form, Qt::Key_Space); // not an advance while it is open
        press(form, Qt::Key_Return);
        EXPECT_EQ(form.currentLine().line, 1);
        key(*form.backlogView().list(), Qt::Key_Escape);
        EXPECT_FALSE(form.backlogView().isOpen());
        EXPECT_TRUE(markShown());
        EXPECT_TRUE(form.keyPreview());
        press(form, Qt::Key_Space);
        EXPECT_EQ(form.currentLine().line, 2);
        closeWindow();
    }
    // Automatic: tm_Auto held while open, a full interval after.
    Module1::state.Message_type = 1;
    Module1::state.Message_timer = 3;
    {
        Form1& form = startChapter();
        advance(2000);
        wheel(form.main, 120);
        EXPECT_FALSE(form.tm_Auto->isEnabled());
        advance(10000);
        EXPECT_EQ(form.currentLine().line, 1);
        form.closeBacklog();
        EXPECT_TRUE(form.tm_Auto->isEnabled());
        EXPECT_EQ(dueIn(form.tm_Auto), 3000);
        advance(3000);
        EXPECT_EQ(form.currentLine().line, 2);
        closeWindow();
    }
    // Pausing: the pause ends behind it; its lines wait for the close.
    Module1::state.Message_type = 0;
    writeChapter(0, {QStringLiteral("9,1,A,one"), QStringLiteral("0,2"), QStringLiteral("8,1,B,two")});
    {
        Form1& form = startChapter();
        ASSERT_TRUE(form.tm_Wait->isEnabled());
        key(form, Qt::Key_PageUp);
        ASSERT_TRUE(form.backlogView().isOpen());
        advance(5000);
        EXPECT_EQ(form.currentLine().line, 2);
        EXPECT_FALSE(markShown());
        form.closeBacklog();
        EXPECT_EQ(form.currentLine().line, 3);
        EXPECT_TRUE(markShown());
        EXPECT_EQ(speaker(), QStringLiteral("B"));
    }
}

// While lines run (a message typing) the wheel does nothing.
TEST_F(Reading, TheBacklogDoesNotOpenWhileAMessageTypes)
{
    Module1::state.Message_speed = 2;
    writeChapter(0, {QStringLiteral("8,1,A,ゆっくりと")});
    Form1& form = openWindow();
    // Handled by the first pump of the run, while the message types.
    QCoreApplication::postEvent(form.main, new QWheelEvent(QPointF(10, 10), form.main->mapToGlobal(QPointF(10, 10)),
                                                           QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                           Qt::NoScrollPhase, false));
    advance(100);
    EXPECT_TRUE(markShown());
    EXPECT_FALSE(form.backlogView().isOpen());
    // Waiting, it opens.
    wheel(form.main, 120);
    EXPECT_TRUE(form.backlogView().isOpen());
}

// ---- skipping what was read ----

TEST_F(Reading, CtrlSkipsWhatWasReadAndStopsAtTheFirstUnreadMessage)
{
    m_program->writePicture(QStringLiteral("back01"), support::solidImage(QSize(600, 400), qRgb(10, 120, 30)));
    m_program->writeFile(QStringLiteral("snd/long.wav"), support::makeWave({support::WaveEncoding::Pcm16, 8000, 1, 20.0}));
    const QStringList chapter{QStringLiteral("3,1"),       QStringLiteral("8,1,A,一"), QStringLiteral("0,30"),
                              QStringLiteral("8,1,A,二"),  QStringLiteral("1,long.wav"), QStringLiteral("8,1,A,三")};
    writeChapter(0, chapter);
    // Read once, without sound, so that nothing has opened the device yet.
    Module1::state.Sound_use = 0;
    readThrough(startChapter());
    closeWindow();
    platform::shutdownSound();

    QStringList longer = chapter;
    longer << QStringLiteral("8,1,A,四、まだ読んでいない") << QStringLiteral("8,1,A,五");
    writeChapter(0, longer);
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    Form1& form = startChapter();
    ASSERT_EQ(speaker(), QStringLiteral("A"));
    ASSERT_EQ(Module1::state.Sound_use, 1);
    key(form, Qt::Key_Control);
    // Each read message goes by a moment after it shows; the pause is cut
    // short; the waiting sound is not waited for.
    for (int step = 0; step < 10 && form.currentLine().line < 7; ++step)
        advance(scenario::kSkipStepMs);
    EXPECT_EQ(form.currentLine().line, 7);
    EXPECT_FALSE(form.interpreter().skipping());
    EXPECT_FALSE(platform::soundDeviceOpen()) << "the waiting sound was played";
    // The unread one waits for the player, Ctrl or not.
    advance(1000);
    EXPECT_EQ(form.currentLine().line, 7);
    EXPECT_TRUE(markShown());
    key(form, Qt::Key_Control, QEvent::KeyRelease);
}

TEST_F(Reading, SkippingStopsWhenCtrlIsLetGoAndAtANamePrompt)
{
    writeChapter(0, {QStringLiteral("8,1,A,一"), QStringLiteral("8,1,A,二"), QStringLiteral("C"),
                     QStringLiteral("8,1,A,三"), QStringLiteral("8,1,A,四")});
    readThrough(startChapter());
    closeWindow();
    ASSERT_EQ(m_dialogs->names.size(), 1u);

    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    Form1& form = startChapter();
    key(form, Qt::Key_Control);
    advance(scenario::kSkipStepMs);
    EXPECT_EQ(form.currentLine().line, 2);
    key(form, Qt::Key_Control, QEvent::KeyRelease);
    advance(1000);
    EXPECT_EQ(form.currentLine().line, 2);
    // Held again: the name prompt is asked as ever, and skipping ends there.
    key(form, Qt::Key_Control);
    advance(scenario::kSkipStepMs);
    EXPECT_EQ(m_dialogs->names.size(), 2u);
    EXPECT_EQ(form.currentLine().line, 4);
    EXPECT_FALSE(form.interpreter().skipping());
    advance(1000);
    EXPECT_EQ(form.currentLine().line, 4);
}

// ---- going on from where a chapter was left ----

class Resume : public Reading {
protected:
    // Background 1, event picture 2 laid over it (its key-coloured hole
    // shows the background), figure of character 3 in the centre slot.
    void writeScene()
    {
        m_program->writePicture(QStringLiteral("back01"), support::solidImage(QSize(600, 400), qRgb(10, 120, 30)));
        QImage event = support::solidImage(QSize(600, 400), qRgb(200, 40, 40));
        for (int y = 100; y < 200; ++y)
            for (int x = 50; x < 150; ++x)
                event.setPixel(x, y, qRgb(255, 0, 128));
        m_program->writePicture(QStringLiteral("fibent02"), event);
        QImage figure = support::solidImage(QSize(200, 400), qRgb(255, 0, 128));
        for (int y = 50; y < 400; ++y)
            for (int x = 60; x < 140; ++x)
                figure.setPixel(x, y, qRgb(30, 30, 220));
        m_program->writePicture(QStringLiteral("ed03"), figure);
        m_program->writeFile(QStringLiteral("snd/rain.wav"),
                             support::makeWave({support::WaveEncoding::Pcm16, 8000, 1, 30.0}));
    }
    QStringList chapter() const
    {
        return {QStringLiteral("B,3"),        QStringLiteral("3,1"),       QStringLiteral("4,-2"),
                QStringLiteral("6,3"),        QStringLiteral("2,rain.wav"), QStringLiteral("8,1,＠,one"),
                QStringLiteral("0,2"),        QStringLiteral("8,1,＠,two"), QStringLiteral("8,1,＠,three")};
    }
};

TEST_F(Resume, ClosedMidChapterItOffersToGoOnAndYesRebuildsTheScene)
{
    writeScene();
    writeChapter(0, chapter());
    m_dialogs->onName = [](Form3& dialog) { dialog.Text1->setText(QStringLiteral("ユウ")); };
    writeChapter(0, QStringList{QStringLiteral("C")} + chapter());
    Form1& form = startChapter();
    press(form, Qt::Key_Space);
    advance(2000);
    ASSERT_EQ(form.currentLine().line, 9);
    ASSERT_EQ(speaker(), QStringLiteral("ユウ"));
    const QImage scene = form.main->image()->image().copy();
    closeWindow();
    ASSERT_TRUE(QFileInfo::exists(placeFile()));
    EXPECT_EQ(state::ReadingPlaces(placeFile()).load()->sound, QStringLiteral("rain.wav"));
    platform::shutdownSound();

    // A new game again: the names are the defaults, the place is asked about.
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    m_dialogs->resumeAnswer = true;
    Form1& again = startChapter();
    EXPECT_EQ(m_dialogs->resumesAsked, 1);
    EXPECT_EQ(m_dialogs->names.size(), 1u) << "the name was not asked again";
    EXPECT_EQ(again.currentLine().line, 9);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(speaker(), QStringLiteral("ユウ"));
    EXPECT_EQ(again.messageWindow().huki->isVisible(), true);
    EXPECT_EQ(again.main->image()->image(), scene);
    EXPECT_TRUE(platform::soundPlaying()) << "the sound started before it plays again";
    EXPECT_EQ(again.scene().Overlay_mode, 1);
    // The backlog has what came before.
    EXPECT_EQ(backlogTexts(), (std::vector<std::string>{"ユウ: one", "ユウ: two"}));
    // Asked once: the place is gone until the player stops again.
    closeWindow();
    Module1::ResetNewGame();
    state::ReadingPlaces(placeFile()).forget();
    startChapter();
    EXPECT_EQ(m_dialogs->resumesAsked, 1);
}

TEST_F(Resume, NoStartsTheChapterAfreshAndFinishingForgetsThePlace)
{
    writeScene();
    writeChapter(0, chapter());
    Form1& form = startChapter();
    press(form, Qt::Key_Space);
    advance(2000);
    ASSERT_EQ(form.currentLine().line, 8);
    closeWindow();

    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    m_dialogs->resumeAnswer = false;
    Form1& again = startChapter();
    EXPECT_EQ(m_dialogs->resumesAsked, 1);
    EXPECT_EQ(again.currentLine().line, 6);
    readThrough(again);
    EXPECT_FALSE(QFileInfo::exists(placeFile())) << "the finished chapter leaves no place";
}

// An edit above the place: it is found again by its text.
TEST_F(Resume, ThePlaceIsFoundByItsTextAfterTheScriptChanged)
{
    writeScene();
    writeChapter(0, chapter());
    Form1& form = startChapter();
    press(form, Qt::Key_Space);
    advance(2000);
    ASSERT_EQ(form.currentLine().line, 8);
    closeWindow();

    writeChapter(0, QStringList{QStringLiteral("9,0,,新しい行"), QStringLiteral("9,0,,もう一行")} + chapter());
    Module1::ResetNewGame();
    Module1::state.Message_speed = 3;
    m_dialogs->resumeAnswer = true;
    Form1& again = startChapter();
    EXPECT_EQ(again.currentLine().line, 10);
    EXPECT_TRUE(markShown());
}

} // namespace
