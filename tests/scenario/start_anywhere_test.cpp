// For authors: a chapter started at one of its lines, the scene built as it
// stands there; nothing stored by such a run; the open script watched and
// the chapter reopened at the same message when it is saved.

#include "form1_fixture.h"

#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "scenario/Controller.h"
#include "scenario/ScriptWatch.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "state/ReadMessages.h"
#include "state/ReadingPlace.h"
#include "state/SettingsStore.h"
#include "support/PictureFiles.h"
#include "script/Roster.h"
#include "support/Problems.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <string>
#include <vector>

namespace {

// What a scene is, as far as a player or a later line can tell.
struct SceneState {
    QImage main;
    QImage back;
    script::RosterEntries roster{};
    int16_t rosterTop = 0;
    int16_t overlay = 0;
    bool title = false;
    QString speaker;
    std::vector<std::string> backlog;

    // Compares every field declared above; a field added to the struct must be added here and in
    // sceneOf(), or a difference in it goes unnoticed.
    bool operator==(const SceneState& other) const
    {
        return main == other.main && back == other.back && roster == other.roster && rosterTop == other.rosterTop
               && overlay == other.overlay && title == other.title && speaker == other.speaker
               && backlog == other.backlog;
    }
};

// Supplies pictures that differ from each other in their pixels, so a wrong or misplaced one shows
// up in an image comparison, and the helpers that reach one scene by two ways.
class StartAnywhere : public Form1Fixture {
protected:
    void SetUp() override
    {
        Form1Fixture::SetUp();
        QImage back = support::solidImage(QSize(600, 400), qRgb(0, 0, 0));
        // Red follows the column and green the row, so a piece of background restored at the wrong
        // place does not match: pixel (300, 10) is (44, 10, 90), while its neighbour to the right
        // has red 45.
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 600; ++x)
                back.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        m_program->writePicture(QStringLiteral("back01"), back);
        m_program->writePicture(QStringLiteral("back05"), support::solidImage(QSize(600, 400), qRgb(40, 200, 60)));
        QImage event = support::solidImage(QSize(600, 400), qRgb(200, 40, 40));
        // A band 500 wide and 100 high, in the same colour that figure() puts round its shapes.
        for (int y = 100; y < 200; ++y)
            for (int x = 50; x < 550; ++x)
                event.setPixel(x, y, qRgb(255, 0, 128));
        m_program->writePicture(QStringLiteral("fibent02"), event);
        m_program->writePicture(QStringLiteral("ed03"), figure(qRgb(30, 30, 220)));
        m_program->writePicture(QStringLiteral("oa05"), figure(qRgb(220, 200, 30)));
        m_program->writePicture(QStringLiteral("fo20"), figure(qRgb(30, 200, 200)));
    }
    void TearDown() override
    {
        // Both switches belong to the whole process, not to a window, so they are put back here or
        // one test's choice would reach the next.
        SettingsStore::setKeptInMemory(false);
        scenario::setWatchingScripts(false);
        Form1Fixture::TearDown();
    }
    static QImage figure(QRgb colour)
    {
        QImage image = support::solidImage(QSize(200, 400), qRgb(255, 0, 128));
        // The right edge is a sawtooth that repeats every 20 rows: row 80 is filled from column 50
        // to 129, row 99 to 148. A figure drawn a few rows too high or low therefore gives other
        // pixels.
        for (int y = 80; y < 400; ++y)
            for (int x = 50; x < 130 + y % 20; ++x)
                image.setPixel(x, y, colour);
        return image;
    }
    // Part of the state comes from the window and part from the global Module1::state, so this
    // must run while the window is alive and before the globals are reset for another run.
    SceneState sceneOf(Form1& form) const
    {
        // The values are given by position and must keep the order of SceneState's fields. The
        // pictures are deep copies, so they stay as they are when the window goes. The empty
        // braces at the end are the backlog, filled by the loop below.
        SceneState state{form.main->image()->image().copy(), form.scene().back->image()->image().copy(),
                         Module1::state.Roster,  Module1::state.Roster_top, form.scene().Overlay_mode,
                         !form.lbl_Chapter->isHidden(), form.messageWindow().msg0->text(), {}};
        for (const stage::BacklogEntry& entry : form.backlog().entries())
            state.backlog.push_back(entry.spoken().toStdString());
        return state;
    }
    // The scene where the chapter's first waiting message stands, reached by
    // playing, then by starting there.
    std::pair<SceneState, SceneState> playedAndStarted(const QStringList& lines)
    {
        writeChapter(1, lines);
        const int line = int(lines.size());
        // Both from the same state: the roster outlives game windows.
        Module1::state.Chapter_no = 1;
        // Cleared by hand before each of the two runs. Otherwise the second would begin with the
        // roster the first one left, and a start that failed to build its own roster could still
        // compare equal.
        Module1::state.Roster = {};
        Module1::state.Roster_top = 0;
        Form1& played = startChapter();
        EXPECT_EQ(played.currentLine().line, line);
        const SceneState playing = sceneOf(played);
        // `played` dangles from here on; what is needed of it was copied into `playing` just
        // before.
        m_form.reset();
        // The reset comes first and the values of this run after it, so that it cannot undo them.
        Module1::ResetNewGame();
        Module1::state.Message_speed = 3;
        Module1::state.Chapter_no = 1;
        Module1::state.Roster = {};
        Module1::state.Roster_top = 0;
        m_form = std::make_unique<Form1>();
        // Set before the window is shown, because the run begins from a timer once it is up; the
        // advance of 100 ms below lets that timer fall due.
        m_form->controller().setStartLine(line);
        m_form->show();
        advance(100);
        EXPECT_EQ(m_form->currentLine().line, line);
        // The line number alone would not tell that the message is finished and waiting for the
        // player; the mark does.
        EXPECT_TRUE(markShown());
        return {playing, sceneOf(*m_form)};
    }
};

// Every kind of scene command before the line, in the orders that matter:
// what a later command covers, a picture that cannot be read, a roster
// shorter than one before it, a figure drawn from a roster later replaced.
TEST_F(StartAnywhere, TheSceneAtALineIsTheSceneThatPlayingReaches)
{
    const struct {
        const char* name;
        QStringList lines;
    } kCases[] = {
        {"figures over a background", {"B,3,45", "3,1", "5,3", "6,-45", "9,0,,a", "8,1,A,here"}},
        {"an event laid over, a figure after", {"B,3", "3,1", "4,-2", "7,3", "D", "8,1,A,here"}},
        {"the event whole, then gone", {"B,3", "3,5", "4,2", "5,3", "4,0", "6,3", "8,2,B,here"}},
        {"fills keep the background for the slots", {"B,3", "3,1", "3,-1", "6,3", "3,0", "5,0", "8,1,A,here"}},
        {"pictures that cannot be read", {"B,3,99", "3,1", "5,3", "3,9", "4,8", "6,99", "7,3", "8,1,A,here"}},
        {"an older, longer roster", {"B,3,45,120", "B,45", "3,1", "6,120", "5,45", "8,1,A,here"}},
        {"a figure from a roster replaced after it", {"B,3", "3,1", "5,3", "B,45", "6,45", "E", "8,1,A,here"}},
        {"a black-out then figures", {"B,3,45", "3,5", "6,3", "A", "7,-45", "8,1,A,here"}},
    };
    for (const auto& c : kCases) {
        const QStringList lines(c.lines.begin(), c.lines.end());
        const auto [playing, started] = playedAndStarted(lines);
        // The whole state is compared first, then each field by itself, so that a failure names
        // the part that differs. These are EXPECTs, so the remaining cases still run.
        EXPECT_TRUE(playing == started) << c.name;
        EXPECT_EQ(playing.main, started.main) << c.name << ": the scene differs";
        EXPECT_EQ(playing.back, started.back) << c.name;
        EXPECT_EQ(playing.roster, started.roster) << c.name;
        EXPECT_EQ(playing.rosterTop, started.rosterTop) << c.name;
        EXPECT_EQ(playing.overlay, started.overlay) << c.name;
        EXPECT_EQ(playing.title, started.title) << c.name;
        EXPECT_EQ(playing.speaker, started.speaker) << c.name;
        EXPECT_EQ(playing.backlog, started.backlog) << c.name;
        // The started window goes before the next case writes its own lines over the same chapter.
        m_form.reset();
    }
}

TEST_F(StartAnywhere, ALongRunOfCommandsDrawsTheSameScene)
{
    QStringList lines{QStringLiteral("B,3,45,120")};
    for (int i = 0; i < 300; ++i) {
        lines << QStringLiteral("3,%1").arg(i % 3 == 0 ? 5 : 1) << QStringLiteral("5,%1").arg(i % 2 ? 3 : -45)
              << QStringLiteral("9,1,A,line %1").arg(i) << QStringLiteral("4,%1").arg(i % 4 == 0 ? -2 : 0)
              << QStringLiteral("7,120");
    }
    lines << QStringLiteral("8,1,A,here");
    const auto [playing, started] = playedAndStarted(lines);
    EXPECT_EQ(playing.main, started.main);
    EXPECT_TRUE(playing == started);
}

TEST_F(StartAnywhere, AStartLineMustBeAMessageOfTheScript)
{
    writeChapter(2, {QStringLiteral("3,1"), QStringLiteral("8,1,A,one"), QStringLiteral("9,0,,two")});
    EXPECT_EQ(scenario::startLineProblem(2, 2), QString());
    EXPECT_EQ(scenario::startLineProblem(2, 3), QString());
    EXPECT_TRUE(scenario::startLineProblem(2, 1).contains(QStringLiteral("is not a message")));
    EXPECT_TRUE(scenario::startLineProblem(2, 4).contains(QStringLiteral("there is no line 4")));
    // No chapter 3 was written, so its script is missing whatever line is asked for.
    EXPECT_TRUE(scenario::startLineProblem(3, 1).contains(QStringLiteral("cannot be read")));
}

// Names asked, a chapter finished, the settings dialog's OK: the files on
// disk hold what they held before.
TEST_F(StartAnywhere, ARunThatStoresNothingLeavesEveryFileAsItWas)
{
    // Stored while writing still goes to disk, so that there is a settings file with a progress of
    // its own to compare with. The switch to memory must come after this and after the snapshot.
    storeProgress(3);
    const QByteArray settingsBefore = [&] {
        QFile file(SettingsStore::filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    SettingsStore::setKeptInMemory(true);
    writeChapter(0, {QStringLiteral("C"), QStringLiteral("8,1,＠,one"), QStringLiteral("F"), QStringLiteral("8,1,＊,two")});
    writeChapter(1, {QStringLiteral("8,1,＠,three")});
    Module1::state.Chapter_no = 0;
    Form1& form = startChapter();
    // Two messages wait in the prologue, so two presses should do; four is only a bound. The loop
    // stops as soon as chapter 1 is the script being read.
    for (int i = 0; i < 4 && form.currentLine().file == QStringLiteral("dat/f00"); ++i) {
        QTest::keyClick(&form, Qt::Key_Space);
        advance(1000);
    }
    EXPECT_EQ(form.currentLine().file, QStringLiteral("dat/f01"));
    // The run reads back its own progress, 1, although the file was stored with 3: keeping in
    // memory still has to serve later reads.
    EXPECT_EQ(Module1::ReadProgress(), 1) << "the prologue's end, kept for the run";
    // The window goes before the files are looked at, so anything written as it closes would be
    // found too.
    m_form.reset();
    QFile file(SettingsStore::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settingsBefore);
    // These two have files of their own beside the settings, and must not have been created at
    // all.
    EXPECT_FALSE(QFileInfo::exists(state::ReadMessages::fileForSettings(SettingsStore::filePath())));
    EXPECT_FALSE(QFileInfo::exists(state::ReadingPlaces::fileForSettings(SettingsStore::filePath())));
}

// ---- the watch ----

class Watch : public StartAnywhere {
protected:
    // Waits in real time for the file system to tell the watch, then lets
    // the game's own time pass for the change to settle.
    void waitForTheWatch(Form1& form)
    {
        // The watch is found as a child of the window and its timer as a child of the watch, so
        // both must keep these parents. The helper returns void because the ASSERT macros need
        // that.
        auto* watch = form.findChild<scenario::ScriptWatch*>();
        ASSERT_TRUE(watch);
        auto* settle = watch->findChild<platform::Timer*>();
        ASSERT_TRUE(settle);
        QElapsedTimer waited;
        waited.start();
        // Two clocks are at work: the notice comes in real time, for which up to five seconds are
        // allowed, while the settle timer it arms runs on the test's clock and stays armed until
        // advance() is called.
        while (!m_clock->isArmed(settle) && waited.elapsed() < 5000) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        ASSERT_TRUE(m_clock->isArmed(settle)) << "the change was not noticed";
        // The timer may be armed again after a look, so up to three settle times pass, ending
        // early once it is no longer armed.
        for (int look = 0; look < 3 && m_clock->isArmed(settle); ++look)
            advance(scenario::ScriptWatch::kSettleMs);
    }
    // As an editor that writes a new file and renames it over the old one.
    void saveAsEditorsDo(int chapter, const QStringList& lines)
    {
        // The number is padded to two digits: chapter 1 gives dat/f01.
        const QString path = m_program->path() + QStringLiteral("/dat/f%1").arg(chapter, 2, 10, QChar(u'0'));
        // Chapter 9 serves as scratch space, so a test that uses this helper cannot have a chapter
        // 9 of its own.
        writeChapter(9, lines); // written whole elsewhere
        // QFile::rename does not replace an existing file, so the old one has to go first. For a
        // moment there is no script at the path, which the watch must not take for its final
        // state.
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(m_program->path() + QStringLiteral("/dat/f09"), path));
    }
};

TEST_F(Watch, ASavedEditReopensTheChapterAtTheSameMessage)
{
    scenario::setWatchingScripts(true);
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("3,1"), QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two")});
    Form1& form = startChapter();
    QTest::keyClick(&form, Qt::Key_Space);
    ASSERT_EQ(form.currentLine().line, 3);

    // Lines added above: the same message, found by its text.
    saveAsEditorsDo(1, {QStringLiteral("3,5"), QStringLiteral("9,0,,new"), QStringLiteral("3,1"),
                        QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two")});
    waitForTheWatch(form);
    EXPECT_EQ(form.currentLine().line, 5);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("B"));

    // The message itself edited: the line where it was shows as it is now.
    saveAsEditorsDo(1, {QStringLiteral("3,5"), QStringLiteral("9,0,,new"), QStringLiteral("3,1"),
                        QStringLiteral("8,1,A,one"), QStringLiteral("8,1,C,two, edited")});
    waitForTheWatch(form);
    EXPECT_EQ(form.currentLine().line, 5);
    // The line was 5 before the edit as well; only the new speaker shows that the script was read
    // again.
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("C"));

    // F5 does the same at once.
    writeChapter(1, {QStringLiteral("3,1"), QStringLiteral("8,1,A,one"), QStringLiteral("8,1,D,two")});
    QTest::keyClick(&form, Qt::Key_F5);
    EXPECT_EQ(form.currentLine().line, 3);
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("D"));
}

TEST_F(Watch, AScriptThatGoesAwayIsSaidOnceAndTheGameGoesOn)
{
    scenario::setWatchingScripts(true);
    Module1::state.Chapter_no = 1;
    writeChapter(1, {QStringLiteral("8,1,A,one"), QStringLiteral("8,1,B,two")});
    Form1& form = startChapter();
    const QString path = m_program->path() + QStringLiteral("/dat/f01");
    // Made after the chapter has started, so only problems reported from here on are counted.
    const diag::Collector problems;
    ASSERT_TRUE(QFile::remove(path));
    waitForTheWatch(form);
    // The wait may let the watch look up to three times at the missing file, yet it is reported
    // just once.
    EXPECT_EQ(problems.count(diag::Kind::FileMissing), 1) << support::describe(problems.problems());
    QTest::keyClick(&form, Qt::Key_Space);
    EXPECT_EQ(form.currentLine().line, 2) << "the lines it had";
    EXPECT_EQ(form.messageWindow().msg0->text(), QStringLiteral("B"));
}

} // namespace

namespace {

// Refused before any window, with the reason and status 2.
TEST(StartAnywhereProgram, ALineThatCannotBeStartedAtIsRefusedBeforeAnyWindow)
{
    support::StoryFolder story;
    ASSERT_TRUE(story.isValid());
    story.writeChapter(0, {QStringLiteral("8,1,A,one")});
    story.writeChapter(1, {QStringLiteral("3,1"), QStringLiteral("8,1,A,one")});
    const struct {
        QStringList arguments;
        const char* said;
    } kCases[] = {
        {{QStringLiteral("--chapter=1"), QStringLiteral("--line=1")}, "arnelia: --line 1: line 1 of dat/f01 is not a message"},
        {{QStringLiteral("--chapter=1"), QStringLiteral("--line=3")}, "arnelia: --line 3: dat/f01 has 2 lines; there is no line 3"},
        {{QStringLiteral("--chapter=2"), QStringLiteral("--line=1")}, "arnelia: --line 1: the script of chapter 2 (dat/f02) cannot be read"},
    };
    for (const auto& c : kCases) {
        QProcess game;
        game.setProcessChannelMode(QProcess::SeparateChannels);
        // Runs the real program, which must lie beside the test's own executable; the story folder
        // is its first argument.
        game.start(QCoreApplication::applicationDirPath() + QStringLiteral("/arnelia"),
                   QStringList{story.path()} + c.arguments);
        // A program that opened a window instead of refusing would keep running, and fail here
        // after 20 seconds.
        ASSERT_TRUE(game.waitForFinished(20000)) << c.said;
        EXPECT_EQ(game.exitCode(), 2) << c.said;
        // Only the beginning is compared, so the line end and anything printed after the reason do
        // not matter.
        EXPECT_TRUE(QString::fromLocal8Bit(game.readAllStandardError()).startsWith(QString::fromUtf8(c.said))) << c.said;
    }
}

} // namespace
