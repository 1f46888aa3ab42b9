// Playing from the screens: a new game from the title menu, chapters
// replayed from the chapter select, and what the screens show when the game
// window has closed. The game window plays tiny scripts on a manual clock;
// "0,30" is a pause that keeps a chapter open until the test closes it.

#include "dialogs/Form2.h"
#include "menus/Form0.h"
#include "menus/Form4.h"
#include "menus/ItemPicture.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Form1.h"
#include "support/ModalDriver.h"
#include "support/ScreensFixture.h"

#include <QPushButton>
#include <QtTest>

namespace {

// The game window is waiting in a pause ("0,30"), its run over.
bool pausing(ManualClock& clock, Form1* game)
{
    return game && !game->isRunning() && clock.isArmed(game->tm_Wait);
}

struct Seen {
    bool seen = false;
    GameState state;
};

} // namespace

class TestReplay : public support::ScreenTestCase {
    Q_OBJECT
public:
    TestReplay() : ScreenTestCase(Extras::ClockAndStory) {}

private slots:
    void earlierChapterReturnsToTheChapterSelect();
    void furthestChapterGoesOn();
    void replayedEpilogueEnds();
    void newGameOverProgressFive();
    void newGameClosedDuringThePrologue();
    void continueReadsTheProgressAgain_data();
    void continueReadsTheProgressAgain();

private:
    void storeOptions()
    {
        m_settings->store("Chara_nm", "ユウ");
        m_settings->store("Chara_nm2", "ミナ");
        m_settings->store("Message_speed", "3");
        m_settings->store("Message_type", "1");
        m_settings->store("Message_timer", "7");
        m_settings->store("Sound_use", "0");
    }
};

// Progress 3, "Chapter 1" played to its end: the game window closes by
// itself, the select shows chapters 1 to 3 again and the progress stays 3.
// The chapter ran with the stored names and options, not with what a new
// game had left in GameState.
void TestReplay::earlierChapterReturnsToTheChapterSelect()
{
    m_settings->store("Chapter_no", "3");
    storeOptions();
    Module1::ResetNewGame();
    Form4 chapters;
    Seen inGame;
    int phase = 0; // 0 select a chapter, 1 playing, 2 back from the game
    QList<bool> afterGame;
    ModalDriver driver(*m_clock, [&](QWidget* top) {
        if (qobject_cast<Form1*>(top)) {
            phase = 1;
            if (!inGame.seen)
                inGame = {true, Module1::state};
        } else if (top == &chapters && phase == 0) {
            phase = 1;
            clickLater(chapters.Command1[0]);
        } else if (top == &chapters && phase == 1 && inGame.seen) {
            phase = 2;
            afterGame = chapterButtonsShown(chapters);
            clickLater(chapters.Command1[5]);
        }
    });
    QCOMPARE(chapters.exec(), int(QDialog::Accepted));
    QVERIFY(inGame.seen);
    QCOMPARE(inGame.state.Chapter_no, int16_t(1));
    QCOMPARE(inGame.state.Replay_mode, int16_t(1));
    QCOMPARE(inGame.state.Chara_nm, QStringLiteral("ユウ"));
    QCOMPARE(inGame.state.Chara_nm2, QStringLiteral("ミナ"));
    QCOMPARE((QList<int>{inGame.state.Message_speed, inGame.state.Message_type, inGame.state.Message_timer,
                         inGame.state.Sound_use}),
             (QList<int>{3, 1, 7, 0}));
    QCOMPARE(afterGame, (QList<bool>{true, true, true, false, false, true}));
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("3"));
}

// Progress 3, "Chapter 3" played to its end: chapter 4 follows in the same
// window and the progress becomes 4; once that window is closed "Chapter 4"
// shows too.
void TestReplay::furthestChapterGoesOn()
{
    m_settings->store("Chapter_no", "3");
    m_folder->writeChapter(4, {"0,30"});
    Form4 chapters;
    int phase = 0;
    int16_t chapterWhenClosed = -1;
    QString progressWhenClosed;
    QList<bool> afterGame;
    ModalDriver driver(*m_clock, [&](QWidget* top) {
        if (auto* game = qobject_cast<Form1*>(top)) {
            if (pausing(*m_clock, game)) {
                phase = 2;
                chapterWhenClosed = Module1::state.Chapter_no;
                progressWhenClosed = m_settings->stored("Chapter_no");
                game->close();
            }
        } else if (top == &chapters && phase == 0) {
            phase = 1;
            clickLater(chapters.Command1[2]);
        } else if (top == &chapters && phase == 2) {
            phase = 3;
            afterGame = chapterButtonsShown(chapters);
            clickLater(chapters.Command1[5]);
        }
    });
    chapters.exec();
    QCOMPARE(chapterWhenClosed, int16_t(4));
    QCOMPARE(progressWhenClosed, QStringLiteral("4"));
    QCOMPARE(afterGame, (QList<bool>{true, true, true, true, false, true}));
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("4"));
}

void TestReplay::replayedEpilogueEnds()
{
    m_settings->store("Chapter_no", "5");
    Form4 chapters;
    int phase = 0;
    bool endPanel = false;
    ModalDriver driver(*m_clock, [&](QWidget* top) {
        if (auto* game = qobject_cast<Form1*>(top)) {
            if (!game->isRunning() && game->pic_end->isVisible()) {
                phase = 2;
                endPanel = true;
                game->close();
            }
        } else if (top == &chapters && phase == 0) {
            phase = 1;
            clickLater(chapters.Command1[4]);
        } else if (top == &chapters && phase == 2) {
            phase = 3;
            clickLater(chapters.Command1[5]);
        }
    });
    chapters.exec();
    QVERIFY(endPanel);
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("5"));
}

// Progress 5 stored, a new game played to the end of the prologue and closed
// in chapter 1: the progress is 1 now, Chapter_no reads 1, and continue and
// the profiles stay on the title menu.
void TestReplay::newGameOverProgressFive()
{
    m_settings->store("Chapter_no", "5");
    storeOptions();
    m_folder->writeChapter(1, {"0,30"});
    Form0 title;
    title.show();
    int settingsShown = 0;
    Seen inPrologue;
    ModalDriver driver(*m_clock, [&](QWidget* top) {
        if (auto* settings = qobject_cast<Form2*>(top)) {
            ++settingsShown;
            settings->Command1->click();
        } else if (auto* game = qobject_cast<Form1*>(top)) {
            if (!inPrologue.seen)
                inPrologue = {true, Module1::state};
            if (pausing(*m_clock, game))
                game->close();
        }
    });
    QTest::mouseClick(title.pic_new[0], Qt::LeftButton);
    QCOMPARE(settingsShown, 1);
    // A new game runs with the defaults, not the stored options.
    QCOMPARE(inPrologue.state.Chara_nm, QStringLiteral("ロウェン"));
    QCOMPARE(inPrologue.state.Message_speed, int16_t(1));
    QCOMPARE(inPrologue.state.Replay_mode, int16_t(0));
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("1"));
    QCOMPARE(Module1::state.Chapter_no, int16_t(1));
    QCOMPARE(titleItemsShown(title), (QList<bool>{true, true, true, true, true}));
    // The settings dialog's OK stored what it showed: the defaults.
    QCOMPARE(m_settings->stored("Message_speed"), QStringLiteral("1"));
    QCOMPARE(m_settings->stored("Chara_nm"), QStringLiteral("ロウェン"));
}

void TestReplay::newGameClosedDuringThePrologue()
{
    m_settings->store("Chapter_no", "2");
    m_folder->writeChapter(0, {"0,30"});
    Form0 title;
    title.show();
    ModalDriver driver(*m_clock, [&](QWidget* top) {
        if (auto* game = qobject_cast<Form1*>(top); pausing(*m_clock, game))
            game->close();
    });
    QTest::mouseClick(title.pic_new[0], Qt::LeftButton);
    QCOMPARE(m_settings->stored("Chapter_no"), QStringLiteral("2"));
    QCOMPARE(Module1::state.Chapter_no, int16_t(2));
    QCOMPARE(titleItemsShown(title), (QList<bool>{true, true, true, true, false}));
}

void TestReplay::continueReadsTheProgressAgain_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("chapterAfter");
    QTest::addColumn<bool>("profiles");
    // Chapter 1 of 3 returns and stores nothing; Chapter_no is 3 again.
    QTest::newRow("earlier chapter") << 3 << 0 << 3 << false;
    // The furthest chapter goes on into the next one: 4 is stored.
    QTest::newRow("furthest chapter") << 3 << 2 << 4 << false;
    // Chapter 4 played on into the epilogue reaches 5: the profiles appear.
    QTest::newRow("into the epilogue") << 4 << 3 << 5 << true;
}

void TestReplay::continueReadsTheProgressAgain()
{
    QFETCH(int, stored);
    QFETCH(int, button);
    m_settings->store("Chapter_no", QString::number(stored));
    for (int chapter = 1; chapter <= 5; ++chapter)
        if (chapter > button + 1)
            m_folder->writeChapter(chapter, {"0,30"});
    Form0 title;
    title.show();
    int phase = 0;
    ModalDriver driver(*m_clock, [&](QWidget* top) {
        if (auto* game = qobject_cast<Form1*>(top)) {
            if (pausing(*m_clock, game))
                game->close();
            phase = 2;
        } else if (auto* chapters = qobject_cast<Form4*>(top)) {
            if (phase == 0)
                clickLater(chapters->Command1[button]);
            else if (phase == 2)
                clickLater(chapters->Command1[5]);
            phase = phase == 0 ? 1 : phase == 2 ? 3 : phase;
        }
    });
    QTest::mouseClick(title.pic_load[0], Qt::LeftButton);
    QCOMPARE(phase, 3);
    QTEST(int(Module1::state.Chapter_no), "chapterAfter");
    QTEST(title.pic_aboutnn[0]->isVisibleTo(&title), "profiles");
    QCOMPARE(m_settings->stored("Chapter_no"), QString::number(Module1::state.Chapter_no));
}

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
