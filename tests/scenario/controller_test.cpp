// The playback controller: the window's states, the ends of chapters, the
// keys, and the click on the scene.

#include "form1_fixture.h"

#include "dialogs/Form2.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "scenario/Controller.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ControllerTest = Form1Fixture;

// Drives the game window through Form1Fixture: a test sets Module1::state, writes chapter scripts,
// opens the window and moves time with advance(), then looks at the line reached, the timers, the
// mark and the stored progress. State and scripts must be ready before startChapter(), because the
// chapter runs within that call up to its first stop: a waiting message, a pause or its end.
// openWindow() stops earlier, before tm_Start has ticked. Settings dialogs are answered through
// m_dialogs and message boxes gathered in m_boxes, except where a test asks for the real box.
void clickNextMark(Form1& form)
{
    QTest::mouseClick(form.messageWindow().lbl_Next, Qt::LeftButton);
}

void clickScene(Form1& form)
{
    QTest::mouseClick(form.main, Qt::LeftButton, {}, QPoint(300, 200));
}

// ---- the states of the window ----

TEST_F(ControllerTest, OpeningThenRunningThenWaitingForThePlayer)
{
    Module1::state.Chapter_no = 1;
    // The D line shows the chapter label and the 8 line waits for the player. currentLine().line
    // counts the lines read, so it must stop at 2 of these 3.
    writeChapter(1, {QStringLiteral("D"), QStringLiteral("8,1,＠,はじめまして"), QStringLiteral("E")});
    Form1& form = openWindow();
    // Opening: nothing read before tm_Start ticks.
    advance(99);
    EXPECT_EQ(form.currentLine().line, 0);
    EXPECT_TRUE(form.lbl_Chapter->isHidden());
    advance(1);
    EXPECT_FALSE(form.tm_Start->isEnabled());
    // Waiting: the message is shown, the mark and the keys are on, the line
    // after the message has not run.
    EXPECT_EQ(form.currentLine().line, 2);
    EXPECT_EQ(form.currentLine().file, QStringLiteral("dat/f01"));
    EXPECT_TRUE(markShown());
    EXPECT_TRUE(form.keyPreview());
    EXPECT_FALSE(form.lbl_Chapter->isHidden());
    EXPECT_FALSE(form.isRunning());
    EXPECT_FALSE(form.tm_Auto->isEnabled()); // manual advance
    for (const platform::Timer* timer : {form.tm_Start, form.tm_Next, form.tm_Wait, form.tm_Auto})
        EXPECT_FALSE(armed(timer));
}

TEST_F(ControllerTest, PausingUntilTmWaitTicks)
{
    Module1::state.Chapter_no = 2;
    // The 0 line takes seconds: 5 arms tm_Wait for 5000 ms. The D line behind it makes the end of
    // the pause visible, as the label stays hidden at 4999 ms and shows at 5000.
    writeChapter(2, {QStringLiteral("0,5"), QStringLiteral("D"), QStringLiteral("8,1,a")});
    Form1& form = startChapter();
    EXPECT_TRUE(form.tm_Wait->isEnabled());
    EXPECT_EQ(form.tm_Wait->interval(), 5000);
    EXPECT_EQ(dueIn(form.tm_Wait), 5000);
    EXPECT_FALSE(markShown());
    EXPECT_FALSE(form.keyPreview());
    advance(4999);
    EXPECT_TRUE(form.lbl_Chapter->isHidden());
    advance(1);
    EXPECT_FALSE(form.tm_Wait->isEnabled());
    EXPECT_EQ(form.lbl_Chapter->text(), QStringLiteral("Chapter 2"));
    EXPECT_TRUE(markShown());
}

TEST_F(ControllerTest, BetweenChaptersTheNextOpensOneSecondLater)
{
    Module1::state.Chapter_no = 1;
    // Unlike an 8 line, a 9 line does not wait for a click. The chapter is therefore already over
    // when startChapter() returns, with the number raised to 2 and tm_Next armed.
    writeChapter(1, {QStringLiteral("9,1,a")});
    writeChapter(2, {QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    EXPECT_EQ(Module1::state.Chapter_no, 2);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
    // The names and settings are written together with the chapter number, not the number alone.
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("ロウェン"));
    EXPECT_EQ(stored(QStringLiteral("Message_speed")), QStringLiteral("3"));
    EXPECT_EQ(dueIn(form.tm_Next), 1000);
    EXPECT_EQ(m_dialogs->settingsShown, 0);
    advance(999);
    EXPECT_FALSE(markShown());
    advance(1);
    EXPECT_FALSE(form.tm_Next->isEnabled());
    EXPECT_EQ(form.currentLine().file, QStringLiteral("dat/f02"));
    EXPECT_TRUE(markShown());
}

TEST_F(ControllerTest, FinishedAfterTheEpilogue)
{
    // Chapter 5 has no successor. Stored progress goes from 3 to 5 and the number in the state is
    // not raised; pic_end is shown where other chapters arm tm_Next.
    Module1::state.Chapter_no = 5;
    storeProgress(3);
    writeChapter(5, {QStringLiteral("9,1,おわり")});
    Form1& form = startChapter();
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("5"));
    EXPECT_FALSE(form.pic_end->isHidden());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Module1::state.Chapter_no, 5);
    // Nothing more is armed; only the close box ends it.
    advance(60000);
    for (const platform::Timer* timer : {form.tm_Start, form.tm_Next, form.tm_Wait, form.tm_Auto})
        EXPECT_FALSE(armed(timer));
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ControllerTest, ReplayedEpilogueEndsTheSameWay)
{
    Module1::state.Chapter_no = 5;
    Module1::state.Replay_mode = 1;
    storeProgress(5);
    // With no lines at all, the end is reached as soon as the chapter opens. Stored progress
    // equals the chapter, so this replay does not close the window as one below the progress
    // would.
    writeChapter(5, {});
    Form1& form = startChapter();
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("5"));
    EXPECT_FALSE(form.pic_end->isHidden());
    EXPECT_TRUE(form.isVisible());
}

// ---- the ends of chapters ----

struct EndCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
    // two rows may share it.
    const char* name;
    int16_t chapter;
    int16_t replay;
    int storedBefore; // -1: no progress stored
    // True for a replay of a chapter below the stored progress; otherwise the window stays and the
    // next chapter is armed.
    bool windowCloses;
    // Chapter_no as text, the way stored() returns it.
    const char* progressAfter;
    int settingsDialogs;
};

class ChapterEnd : public Form1Fixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ChapterEnd, ProgressAndWhatFollows)
{
    const EndCase c = GetParam();
    Module1::state.Chapter_no = c.chapter;
    Module1::state.Replay_mode = c.replay;
    // Must come before startChapter(), because the chapter's end, which compares with this number
    // and may replace it, falls within that call.
    if (c.storedBefore >= 0)
        storeProgress(c.storedBefore);
    writeChapter(c.chapter, {QStringLiteral("9,1,x")});
    Form1& form = startChapter();
    EXPECT_EQ(form.isUnloaded(), c.windowCloses);
    EXPECT_EQ(form.isVisible(), !c.windowCloses);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QString::fromLatin1(c.progressAfter));
    EXPECT_EQ(m_dialogs->settingsShown, c.settingsDialogs);
    if (c.windowCloses) {
        EXPECT_EQ(Module1::state.Chapter_no, c.chapter);
        // The unchanged chapter number could not show this by itself, since writing the same value
        // again would look alike. The name is a key that storeProgress() leaves out, so it is
        // absent unless the chapter's end wrote the state.
        EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("<absent>")); // nothing stored
    } else {
        EXPECT_EQ(Module1::state.Chapter_no, c.chapter + 1);
        EXPECT_EQ(dueIn(form.tm_Next), 1000);
    }
}

// In normal play the end writes chapter + 1 even over a higher number: chapter 2 over 4 stores 3.
// In a replay the stored number decides: chapter 2 under 4 leaves 4 and closes the window, chapter
// 4 at 4 stores 5, and chapter 3 over 2 stores 4. In these rows only the end of chapter 0 brings
// up the settings dialog.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChapterEnd,
    ::testing::Values(
        EndCase{"NewGameFirstRun", 0, 0, -1, false, "1", 1},
        EndCase{"NewGameOverProgress5", 0, 0, 5, false, "1", 1},
        EndCase{"NormalPlayOverHigherProgress", 2, 0, 4, false, "3", 0},
        EndCase{"ReplayBelowProgress", 2, 1, 4, true, "4", 0},
        EndCase{"ReplayAtProgress", 4, 1, 4, false, "5", 0},
        EndCase{"ReplayAboveProgress", 3, 1, 2, false, "4", 0},
        EndCase{"ReplayOfChapter1AtProgress1", 1, 1, 1, false, "2", 0}),
    [](const ::testing::TestParamInfo<EndCase>& row) { return std::string(row.param.name); });

TEST_F(ControllerTest, EndOfPrologueAsksForSettingsBeforeStoringProgress)
{
    storeProgress(5);
    // Sets tm_Auto to 3000 ms as the window opens, which tells the old interval from the 8 seconds
    // chosen in the dialog below.
    Module1::state.Message_timer = 3;
    writeChapter(0, {QStringLiteral("9,1,x")});
    // Stands in for the player: Option2[1] picks automatic advance and the scroll bar gives the
    // seconds. Both choices must be in the file once the chapter's end has been stored.
    m_dialogs->onSettings = [](Form2& dialog) {
        dialog.Option2[1]->setChecked(true);
        dialog.VScroll1->setValue(8);
    };
    Form1& form = startChapter();
    ASSERT_EQ(m_dialogs->settingsShown, 1);
    // When the dialog showed nothing had been written yet.
    EXPECT_EQ(m_dialogs->progressWhenSettingsShown, QStringList{QStringLiteral("5")});
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Message_type")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Message_timer")), QStringLiteral("8"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm2")), QStringLiteral("リッカ"));
    EXPECT_EQ(dueIn(form.tm_Next), 1000);
    // The interval chosen at the end of the prologue waits for the next
    // opening of the window or a click on the scene.
    EXPECT_EQ(form.tm_Auto->interval(), 3000);
}

TEST_F(ControllerTest, LastLineAWaitingMessageEndsTheChapterAtTheNextClick)
{
    Module1::state.Chapter_no = 3;
    writeChapter(3, {QStringLiteral("8,1,さようなら")});
    Form1& form = startChapter();
    EXPECT_TRUE(markShown());
    // No line is left to read, yet the waiting message keeps the chapter open. Progress is written
    // only when the click goes on and finds the end of the script.
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("<absent>"));
    clickNextMark(form);
    EXPECT_FALSE(markShown());
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("4"));
    EXPECT_EQ(dueIn(form.tm_Next), 1000);
}

TEST_F(ControllerTest, EmptyScriptsFollowOneAnotherEverySecond)
{
    // An empty chapter ends in the same tick that opens it. Chapter 0 is thus over within
    // startChapter(), chapter 1 opens and ends at 1000 ms, and chapter 2 stops at its message at
    // 2000 ms.
    writeChapter(0, {});
    writeChapter(1, {});
    writeChapter(2, {QStringLiteral("8,1,a")});
    Form1& form = startChapter();
    EXPECT_EQ(m_dialogs->settingsShown, 1);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("1"));
    advance(1000);
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
    EXPECT_FALSE(markShown());
    advance(1000);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(form.currentLine().file, QStringLiteral("dat/f02"));
}

// ---- keys ----

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool advances;
};

class KeysWhileTheMarkShows : public Form1Fixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysWhileTheMarkShows, OnlySpaceAndEnterAdvance)
{
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    ASSERT_TRUE(markShown());
    // The key is sent to the window itself, not to a button, so it is the window's own key
    // handling that is tried.
    QTest::keyClick(&form, GetParam().key);
    EXPECT_EQ(form.currentLine().line, GetParam().advances ? 2 : 1);
    // Holds whether or not the key advanced, because the second line is a waiting message too.
    // Escape in particular must leave the window open.
    EXPECT_TRUE(markShown());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isUnloaded());
}

// Qt reports the main Return key and the keypad's Enter as different keys, so each needs its own
// row. Tab and Down are keys that Qt widgets commonly use to move the focus.
INSTANTIATE_TEST_SUITE_P(Keys, KeysWhileTheMarkShows,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space, true},
                                           KeyCase{"Return", Qt::Key_Return, true},
                                           KeyCase{"KeypadEnter", Qt::Key_Enter, true},
                                           KeyCase{"Escape", Qt::Key_Escape, false},
                                           KeyCase{"LetterA", Qt::Key_A, false},
                                           KeyCase{"Tab", Qt::Key_Tab, false},
                                           KeyCase{"Down", Qt::Key_Down, false}),
                         [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

TEST_F(ControllerTest, KeysAreDroppedWhileTheMarkIsHidden)
{
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("0,5"), QStringLiteral("8,1,a"), QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_X})
        QTest::keyClick(&form, key);
    // Only the pause has been read. None of the keys cut it short.
    EXPECT_EQ(form.currentLine().line, 1);
    EXPECT_TRUE(form.tm_Wait->isEnabled());
    EXPECT_TRUE(form.isVisible());
    // Enter on the window never presses the hidden button either.
    advance(5000);
    EXPECT_EQ(form.currentLine().line, 2);
}

// ---- the next mark and automatic advance ----

TEST_F(ControllerTest, AutomaticAdvanceAfterMessageTimer)
{
    Module1::state.Chapter_no = 1;
    Module1::state.Message_type = 1;
    // Counted in seconds; tm_Auto gets 4000 ms.
    Module1::state.Message_timer = 4;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("8,1,b"), QStringLiteral("8,1,c")});
    Form1& form = startChapter();
    EXPECT_EQ(dueIn(form.tm_Auto), 4000);
    advance(3999);
    EXPECT_EQ(form.currentLine().line, 1);
    advance(1);
    EXPECT_EQ(form.currentLine().line, 2);
    // A click comes first: one advance only, and a fresh full interval.
    advance(1500);
    clickNextMark(form);
    EXPECT_EQ(form.currentLine().line, 3);
    // The second message had used 1500 of its 4000 ms, so a timer left running through the click
    // would show 2500 here.
    EXPECT_EQ(dueIn(form.tm_Auto), 4000);
}

TEST_F(ControllerTest, HiddenCommandButtonAdvances)
{
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    // click() works on a hidden button as long as it is enabled, so the button can be tried
    // without showing it.
    form.Command1->click();
    EXPECT_EQ(form.currentLine().line, 2);
}

// ---- the click on the scene ----

// A click on the scene over a waiting message: the settings dialog opens,
// automatic advance is held while it is open, and afterwards runs (afresh,
// with the interval now set) only in automatic mode.
struct SceneClickCase {
    const char* name;
    // 0 is manual and 1 automatic advance, in the order of the dialog's Option2 buttons.
    int16_t messageType;
    std::optional<int16_t> messageTimer; // no value: as a new game has it
    int msBefore;                        // time passed before the click
    // What the player does in the dialog; `wait` passes time meanwhile.
    void (*inDialog)(Form2& dialog, const std::function<void(int ms)>& wait);
    int16_t typeAfter;
    int autoDueAfter;         // ms until automatic advance; -1 when it is off
    int intervalAfter;        // tm_Auto's interval; 0 when not looked at
    const char* storedTimer;  // Message_timer in the file; null when not looked at
    int msAfter;              // time passed after the click
    int lineAfter;            // the line reached then
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SceneClickCase. Without it, a failure would print the row as raw bytes.
void PrintTo(const SceneClickCase& c, std::ostream* os)
{
    *os << c.name;
}

class SceneClick : public Form1Fixture, public ::testing::WithParamInterface<SceneClickCase> {};

TEST_P(SceneClick, SettingsThenAutomaticAdvanceAsChosen)
{
    const SceneClickCase& c = GetParam();
    Module1::state.Chapter_no = 1;
    Module1::state.Message_type = c.messageType;
    if (c.messageTimer)
        Module1::state.Message_timer = *c.messageTimer;
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    advance(c.msBefore);
    // Starts as false so that the check below also fails if the dialog never opens.
    bool heldWhileOpen = false;
    m_dialogs->onSettings = [&](Form2& dialog) {
        heldWhileOpen = !form.tm_Auto->isEnabled();
        // The rows hold plain function pointers, so their lambdas cannot capture the fixture. Time
        // is handed to them as a callable that wraps advance().
        if (c.inDialog)
            c.inDialog(dialog, [this](int ms) { advance(ms); });
    };
    clickScene(form);
    EXPECT_EQ(m_dialogs->settingsShown, 1);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_EQ(Module1::state.Message_type, c.typeAfter);
    // Opening and closing the dialog must not advance the message, not even in the row that keeps
    // it open for ten seconds with a three-second timer.
    EXPECT_EQ(form.currentLine().line, 1);
    EXPECT_TRUE(markShown());
    // A negative autoDueAfter stands for a stopped timer, for which no due time is looked up.
    EXPECT_EQ(form.tm_Auto->isEnabled(), c.autoDueAfter >= 0);
    if (c.autoDueAfter >= 0) {
        EXPECT_EQ(dueIn(form.tm_Auto), c.autoDueAfter);
    }
    if (c.intervalAfter > 0) {
        EXPECT_EQ(form.tm_Auto->interval(), c.intervalAfter);
    }
    if (c.storedTimer) {
        EXPECT_EQ(stored(QStringLiteral("Message_timer")), QString::fromLatin1(c.storedTimer));
    }
    advance(c.msAfter);
    EXPECT_EQ(form.currentLine().line, c.lineAfter);
}

// The initialisers follow the order of the fields above, so a new field must be added to each row
// in the same place. A null inDialog means that the player closes the dialog without touching it.
const SceneClickCase kSceneClicks[] = {
    {"InManualModeLeavesAutomaticAdvanceOff", 0, std::nullopt, 0, nullptr, 0, -1, 0, nullptr, 0, 1},
    // Two seconds of three had passed and the dialog stays open ten more:
    // the advance comes three seconds after the dialog closes.
    {"HoldsAutomaticAdvanceAndRestartsItAfresh", 1, 3, 2000, [](Form2&, const std::function<void(int)>& wait) { wait(10000); }, 1, 3000, 0,
     nullptr, 3000, 2},
    {"SwitchingToManualStopsAutomaticAdvance", 1, std::nullopt, 0,
     [](Form2& dialog, const std::function<void(int)>&) { dialog.Option2[0]->setChecked(true); }, 0, -1, 0, nullptr,
     20000, 1},
    {"SwitchingToAutomaticStartsItWithTheNewInterval", 0, 3, 0,
     [](Form2& dialog, const std::function<void(int)>&) {
         // From manual mode tm_Auto starts only as the dialog closes. The value 7 gives an
         // interval of 7000 ms with all of it still to run, and "7" is in the file although the
         // chapter has not ended.
         dialog.Option2[1]->setChecked(true);
         dialog.VScroll1->setValue(7);
     },
     1, 7000, 7000, "7", 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, SceneClick, ::testing::ValuesIn(kSceneClicks),
                         [](const ::testing::TestParamInfo<SceneClickCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(ControllerTest, PauseEndsBehindAnOpenSettingsDialog)
{
    Module1::state.Chapter_no = 1;
    Module1::state.Message_type = 1;
    writeChapter(1, {QStringLiteral("0,2"), QStringLiteral("8,1,a"), QStringLiteral("8,1,b")});
    Form1& form = startChapter();
    // The dialog holds back tm_Auto but not tm_Wait, so the two-second pause runs out while it is
    // open.
    m_dialogs->onSettings = [&](Form2&) { advance(2000); };
    clickScene(form);
    // The lines after the pause ran while the dialog was open; the message
    // now waits, so automatic advance starts as the dialog closes.
    EXPECT_EQ(form.currentLine().line, 2);
    EXPECT_TRUE(markShown());
    // Message_timer was left at its initial 3 seconds, and none of them are used up by the time
    // spent in the dialog.
    EXPECT_EQ(dueIn(form.tm_Auto), 3000);
}

TEST_F(ControllerTest, SceneClickWhilePausingStartsNoAutomaticAdvance)
{
    Module1::state.Chapter_no = 1;
    Module1::state.Message_type = 1;
    writeChapter(1, {QStringLiteral("0,5"), QStringLiteral("8,1,a")});
    Form1& form = startChapter();
    clickScene(form);
    // Automatic mode is not enough by itself: closing the dialog starts tm_Auto only over a
    // waiting message. Started here with its three seconds, it would come due before the
    // five-second pause is over.
    EXPECT_FALSE(form.tm_Auto->isEnabled());
    EXPECT_TRUE(form.tm_Wait->isEnabled());
}

// ---- a chapter without its script ----

TEST_F(ControllerTest, MissingScriptIsReportedAndTheWindowCloses)
{
    Module1::state.Chapter_no = 3;
    storeProgress(3);
    // The script is opened within startChapter(), so capturing has to begin before it.
    testing::internal::CaptureStderr();
    Form1& form = startChapter();
    // Ends the capture. It comes before the ASSERT, which could otherwise leave the test with
    // stderr still redirected.
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].contains(QStringLiteral("f03"))) << m_boxes[0].toStdString();
    EXPECT_NE(err.find("dat/f03"), std::string::npos) << err;
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_FALSE(form.isVisible());
    // Closing after the failure writes nothing: the number is as it was, and the name, which a
    // full store would add, is absent.
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("Chara_nm")), QStringLiteral("<absent>"));
}

TEST_F(ControllerTest, MissingNextScriptKeepsTheProgressOfThePlayedChapter)
{
    Module1::state.Chapter_no = 1;
    writeChapter(1, {});
    Form1& form = startChapter();
    // Chapter 1 ended and stored 2 before f02 was looked for. The failure a second later must not
    // take that back.
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
    advance(1000);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].contains(QStringLiteral("f02")));
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("2"));
}

TEST_F(ControllerTest, UnreadableScriptIsReportedLikeAMissingOne)
{
    Module1::state.Chapter_no = 1;
    // A folder where the script should be cannot be read as a file.
    QDir(m_program->path() + QStringLiteral("/dat")).mkpath(QStringLiteral("f01"));
    // Unlike a missing script, this path exists, so a check for existence alone would let it
    // through to the reading.
    Form1& form = startChapter();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_EQ(stored(QStringLiteral("Chapter_no")), QStringLiteral("<absent>"));
}

TEST_F(ControllerTest, RealMessageBoxIsModalAndClosesTheWindowAfterOk)
{
    Module1::state.Chapter_no = 4;
    Form1& form = openWindow();
    // An empty function takes away the fixture's recording box, so the next report blocks in a
    // modal loop until it is answered.
    form.controller().setMessageBox({}); // the real box
    QString boxText;
    // Looks for the box from the event loop it runs, then presses its OK.
    QTimer poll;
    // This is a Qt timer, not one on the fixture's clock, so it fires on every pass of the event
    // loop even while time stands still inside advance().
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // The timer may fire before the box is up; it then simply tries again.
        if (!box)
            return;
        // Stopped before the key is sent, so that no later tick sends a second Return.
        poll.stop();
        // The object name that QMessageBox gives to the label with its text.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            boxText = label->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start();
    // Ticks tm_Start, which looks for the missing f04. The call returns only after the box has
    // been closed, so the poll must already be running.
    advance(100);
    EXPECT_TRUE(boxText.contains(QStringLiteral("f04"))) << boxText.toStdString();
    EXPECT_TRUE(form.isUnloaded());
}

} // namespace
