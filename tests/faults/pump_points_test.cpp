// The player closes the game window at every pass of the event loop while a
// new game plays a prologue that uses every command, on into the chapters
// that follow and the end panel: inside AdvanceScript's own pump, while a
// message types, in the figure, black-out and title pumps, inside the
// settings dialog opened by a click on the scene, inside the name dialogs
// and the settings dialog at the end of the prologue, and while the window
// waits. A first run counts the passes and notes what is stored at each;
// then, for every pass k, a fresh game is played and the window is closed
// at pass k, once by a close request, once as the window system closes it
// (close box, Alt+F4), once by Escape. Run these under AddressSanitizer too.

#include "faults_fixture.h"

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/Timer.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <optional>
#include <vector>

namespace faults {
namespace {

// Every command of the script language once; the comments give the line
// numbers.
const QStringList kPrologue = {
    QStringLiteral("B,3,45"),         // 1 roster: ed03 and oa05
    QStringLiteral("3,1"),            // 2 background
    QStringLiteral("A"),              // 3 black-out, pumps
    QStringLiteral("3,1"),            // 4
    QStringLiteral("D"),              // 5 chapter title, pumps
    QStringLiteral("2,tick.wav"),     // 6 sound, not waited for (sound is off)
    QStringLiteral("5,3"),            // 7 left figure, pumps
    QStringLiteral("6,-45"),          // 8 centre, mirrored, pumps
    QStringLiteral("7,3"),            // 9 right, pumps
    QStringLiteral("9,1,語り,あい"),  // 10 typed; the scene is clicked meanwhile
    QStringLiteral("C"),              // 11 first hero's name
    QStringLiteral("8,2,＠,うえ"),    // 12 waits for the next mark
    QStringLiteral("E"),              // 13 title hidden
    QStringLiteral("4,1"),            // 14 event picture
    QStringLiteral("4,-1"),           // 15 laid over the background
    QStringLiteral("4,0"),            // 16 background again
    QStringLiteral("1,tick.wav"),     // 17 sound waited for (sound is off)
    QStringLiteral("F"),              // 18 second hero's name
    QStringLiteral("0,1"),            // 19 pause of a second
    QStringLiteral("8,3,＊,お"),      // 20 waits
};
constexpr int kSceneClickLine = 10;
// Far more than the story takes; a run that goes on past it hangs.
constexpr int kPassLimit = 5000;

enum class Fault { None, CloseRequest, WindowSystemClose, Escape };
// Whether a run notes the settings file and the dialog on top at every pass.
enum class Record { EveryPass, Nothing };

struct PassSeen {
    Stored stored;            // the settings file as the pass began
    bool dialogOnTop = false; // the settings or a name dialog was up
};

struct Outcome {
    std::vector<PassSeen> passes; // pass k at index k - 1; first run only
    int passCount = 0;
    int settingsShown = 0;
    int namesShown = 0;
    bool faultDone = false;
    bool gameClosedByFault = false;
    QString faultTarget;           // class of the window on top at the fault
    diag::Where lineAtFault;
    WindowLook lookAtFault;        // the game window just after the fault
    Stored storedAtEnd;
};

bool markShown(Form1& game)
{
    return !game.messageWindow().lbl_Next->isHidden();
}

bool sameLine(const diag::Where& a, const diag::Where& b)
{
    return a.file == b.file && a.line == b.line;
}

class PumpPoints : public FaultsTest, public ::testing::WithParamInterface<Fault> {
protected:
    void SetUp() override
    {
        FaultsTest::SetUp();
        writeStory({{0, kPrologue}, {5, {QStringLiteral("9,0,,終")}}});
        writePicture(QStringLiteral("back01"), {6, 4}, qRgb(0, 0, 200));
        writePicture(QStringLiteral("fibent01"), {6, 4}, qRgb(0, 200, 0));
        writePicture(QStringLiteral("ed03"), {4, 8}, qRgb(200, 0, 0));
        writePicture(QStringLiteral("oa05"), {4, 8}, qRgb(200, 200, 0));
    }

    // A new game in a game window of the test's own, played by a player who
    // clicks the scene once while line 10 types, answers every dialog with
    // OK, clicks the next mark whenever it shows, waits out the timers and
    // closes the window at the end panel; the fault comes at pass faultPass.
    Outcome play(Fault fault, int faultPass, Record record);

private:
    void checkClosedWindow(Form1& game, const Outcome& out);
    void actAsPlayer(Form1& game, QWidget* top, Outcome& out);
    void applyFault(Fault fault, Form1& game, QWidget* top, Outcome& out);
    void waitForNextTimer(const Form1& game);

    bool m_sceneClicked = false;
    diag::Where m_clickedWait;
};

Outcome PumpPoints::play(Fault fault, int faultPass, Record record)
{
    freshSettings();
    m_clock = std::make_unique<ManualClock>();
    Module1::ResetNewGame(); // what the title menu's new game does
    // A sound that is waited for plays in real time, pumping as it does, so
    // the passes would follow the real clock; the sound lines are still read
    // and run, silently.
    Module1::state.Sound_use = 0;
    m_sceneClicked = false;
    m_clickedWait = {};

    Outcome out;
    {
        Form1 game;
        PassProbe probe([&](int pass) {
            QWidget* top = QApplication::activeModalWidget();
            if (record == Record::EveryPass)
                out.passes.push_back({stored(), qobject_cast<Form2*>(top) || qobject_cast<Form3*>(top)});
            if (pass == faultPass && fault != Fault::None) {
                applyFault(fault, game, top, out);
                top = QApplication::activeModalWidget();
            }
            if (pass > kPassLimit) {
                ADD_FAILURE() << "the game did not end";
                game.close();
            }
            actAsPlayer(game, top, out);
        });
        game.exec();
        out.passCount = probe.passes();
        probe.stop();
        checkClosedWindow(game, out);
    }
    out.storedAtEnd = stored();
    return out;
}

// The game window once its modal run has returned, before it is destroyed.
void PumpPoints::checkClosedWindow(Form1& game, const Outcome& out)
{
    EXPECT_TRUE(game.isUnloaded());
    EXPECT_FALSE(game.isRunning());
    EXPECT_FALSE(game.isScriptOpen());
    EXPECT_FALSE(anyTimerOn(game));
    if (out.gameClosedByFault) {
        EXPECT_TRUE(sameLine(game.currentLine(), out.lineAtFault))
            << "read on to " << game.currentLine().describe().toStdString() << " after the close at "
            << out.lineAtFault.describe().toStdString();
        // Nothing drawn on the closed window.
        const WindowLook after = lookOf(game);
        EXPECT_TRUE(after == out.lookAtFault) << "changed after the close: " << describeChange(out.lookAtFault, after);
    }
    EXPECT_EQ(strayWindows(windowsOf(game)), "");

    // Nothing is left that could still tick, open or store, and no save
    // was left half done.
    const Stored before = stored();
    m_clock->advance(60000);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(settingsLeftovers(), "");
    EXPECT_FALSE(anyTimerOn(game));
    EXPECT_EQ(strayWindows(windowsOf(game)), "");
}

void PumpPoints::actAsPlayer(Form1& game, QWidget* top, Outcome& out)
{
    if (auto* settings = qobject_cast<Form2*>(top)) {
        ++out.settingsShown;
        settings->Command1->click();
        return;
    }
    if (auto* name = qobject_cast<Form3*>(top)) {
        ++out.namesShown;
        name->Command2->click();
        return;
    }
    if (game.isUnloaded())
        return;
    const diag::Where line = game.currentLine();
    if (game.isRunning()) {
        if (!m_sceneClicked && sameLine(line, {QStringLiteral("dat/f00"), kSceneClickLine})) {
            m_sceneClicked = true;
            postClick(game.main);
        }
        return;
    }
    if (markShown(game)) {
        // One click for each wait: the click is on its way until it lands.
        if (!sameLine(m_clickedWait, line)) {
            m_clickedWait = line;
            postClick(game.messageWindow().lbl_Next);
        }
        return;
    }
    if (game.pic_end->isVisible()) {
        game.close(); // the story is over
        return;
    }
    waitForNextTimer(game);
}

// Moves the clock to the next deadline of the window's timers; the tick
// comes in the next pass.
void PumpPoints::waitForNextTimer(const Form1& game)
{
    int64_t next = -1;
    for (const platform::Timer* timer : {game.tm_Start, game.tm_Next, game.tm_Wait, game.tm_Auto}) {
        const int64_t deadline = m_clock->deadlineOf(timer);
        if (deadline >= 0 && (next < 0 || deadline < next))
            next = deadline;
    }
    if (next > m_clock->nowMs())
        m_clock->sleepMs(int(next - m_clock->nowMs()));
}

void PumpPoints::applyFault(Fault fault, Form1& game, QWidget* top, Outcome& out)
{
    out.faultDone = true;
    out.faultTarget = top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("none");
    out.lineAtFault = game.currentLine();
    switch (fault) {
    case Fault::None:
        return;
    case Fault::CloseRequest:
        game.close();
        out.gameClosedByFault = true;
        break;
    case Fault::WindowSystemClose:
        // The close goes to the window the player sees on top; the game
        // window behind a dialog takes no input.
        if (top) {
            const bool closed = closeByWindowSystem(top);
            out.gameClosedByFault = top == &game;
            EXPECT_EQ(closed, out.gameClosedByFault) << out.faultTarget.toStdString();
        }
        break;
    case Fault::Escape:
        if (top)
            sendKey(top, Qt::Key_Escape, QStringLiteral("\x1b"));
        break;
    }
    out.lookAtFault = lookOf(game);
    if (out.gameClosedByFault) {
        // Unload has run at once: whatever the interrupted run does next, it
        // finds the window closed.
        EXPECT_TRUE(game.isUnloaded());
        EXPECT_FALSE(game.isVisible());
        EXPECT_FALSE(game.isScriptOpen());
        EXPECT_FALSE(anyTimerOn(game));
    } else if (top) {
        EXPECT_TRUE(top->isVisible()) << out.faultTarget.toStdString() << " closed";
        EXPECT_FALSE(game.isUnloaded());
    }
}

TEST_P(PumpPoints, TheGameWindowClosesCleanlyAtEveryPass)
{
    const Fault fault = GetParam();
    const Outcome base = play(Fault::None, 0, Record::EveryPass);
    // The story played as written: both settings dialogs, both names, every
    // chapter, the end panel.
    ASSERT_EQ(base.settingsShown, 2);
    ASSERT_EQ(base.namesShown, 2);
    ASSERT_EQ(base.storedAtEnd.value(QStringLiteral("Chapter_no")), QStringLiteral("5"));
    ASSERT_EQ(int(base.passes.size()), base.passCount);
    ASSERT_GT(base.passCount, 20);

    int closedInDialog = 0;
    for (int k = 1; k <= base.passCount; ++k) {
        SCOPED_TRACE(testing::Message() << "fault at pass " << k << " of " << base.passCount);
        const Outcome run = play(fault, k, Record::Nothing);
        ASSERT_TRUE(run.faultDone);
        if (!run.gameClosedByFault) {
            // Ignored: the story went on exactly as in the first run.
            EXPECT_EQ(run.passCount, base.passCount) << run.faultTarget.toStdString();
            EXPECT_EQ(run.settingsShown, base.settingsShown);
            EXPECT_EQ(run.namesShown, base.namesShown);
            EXPECT_EQ(run.storedAtEnd, base.storedAtEnd) << describe(run.storedAtEnd);
            continue;
        }
        // Closed: what was stored when the pass began, and no more; closed
        // under a dialog, also what that dialog's OK stores as it closes and
        // (at the end of the prologue) the progress of the chapter that was
        // played to its end, as the first run had stored by its next pass.
        int settled = k;
        while (settled <= base.passCount && base.passes[size_t(settled - 1)].dialogOnTop)
            ++settled;
        closedInDialog += settled != k;
        ASSERT_LE(settled, base.passCount);
        const Stored& expected = base.passes[size_t(settled - 1)].stored;
        EXPECT_EQ(run.storedAtEnd, expected)
            << "stored " << describe(run.storedAtEnd) << "; expected " << describe(expected) << " (closed on "
            << run.faultTarget.toStdString() << " at " << run.lineAtFault.describe().toStdString() << ")";
    }
    if (fault == Fault::CloseRequest) {
        EXPECT_EQ(closedInDialog, 4); // two settings dialogs, two name dialogs
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, PumpPoints,
                         ::testing::Values(Fault::CloseRequest, Fault::WindowSystemClose, Fault::Escape),
                         [](const ::testing::TestParamInfo<Fault>& row) {
                             switch (row.param) {
                             case Fault::CloseRequest:
                                 return std::string("CloseRequest");
                             case Fault::WindowSystemClose:
                                 return std::string("WindowSystemClose");
                             case Fault::Escape:
                                 return std::string("Escape");
                             case Fault::None:
                                 break;
                             }
                             return std::string("None");
                         });

} // namespace
} // namespace faults
