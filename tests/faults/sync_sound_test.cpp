// A synchronous sound of twenty minutes in the real game window: the run
// still waits for it, but the window's events are handled meanwhile, as
// between the characters of a message, so it repaints and its close box
// works; closed, the run stops there and the sound with it. A short one
// still holds the run to its very end.

#include "faults_fixture.h"

#include "platform/sound/Sound.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/PictureSurface.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "state/GameState.h"
#include "support/PaintCounter.h"
#include "support/WaveFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>

namespace faults {
namespace {

constexpr double kTwentyMinutes = 20 * 60;

using support::PaintCounter;

class SyncSound : public FaultsTest {
protected:
    void SetUp() override
    {
        FaultsTest::SetUp();
        Module1::state.Chapter_no = 1;
        Module1::state.Sound_use = 1;
    }
    void TearDown() override
    {
        platform::shutdownSound();
        FaultsTest::TearDown();
    }
    // A quiet tone at the lowest rate a sound may have, 8-bit: twenty
    // minutes in little more than a megabyte.
    void writeSound(const QString& name, double seconds)
    {
        ASSERT_TRUE(support::writeWave(m_folder->path() + QStringLiteral("/snd/") + name,
                                       {support::WaveEncoding::Pcm8, 1000, 1, seconds, 0.05, 100.0}));
    }
};

TEST_F(SyncSound, TheCloseBoxClosesTheWindowDuringATwentyMinuteSound)
{
    writeSound(QStringLiteral("long.wav"), kTwentyMinutes);
    writeChapter(1, {QStringLiteral("1,long.wav"), QStringLiteral("9,1,x,after the sound")});
    Form1 game;
    PaintCounter counter(game.main);
    int paintsAtStart = -1;
    bool closed = false;
    bool playingAtClose = false;
    WindowLook lookAtClose;
    // Once the sound plays: the scene asks for a repaint, and when it has had
    // it, the player clicks the close box.
    PassProbe probe([&](int) {
        if (closed || !platform::soundPlaying() || !game.isRunning())
            return;
        if (paintsAtStart < 0) {
            paintsAtStart = counter.paints;
            game.main->update();
        } else if (counter.paints > paintsAtStart) {
            playingAtClose = platform::soundPlaying();
            lookAtClose = lookOf(game);
            closed = closeByWindowSystem(&game);
        }
    });
    QElapsedTimer clock;
    clock.start();
    startChapter(game);
    const qint64 ms = clock.elapsed();
    probe.stop();

    EXPECT_TRUE(closed) << "the close box did nothing during the sound";
    EXPECT_TRUE(playingAtClose);
    EXPECT_GT(counter.paints, paintsAtStart) << "the scene did not repaint during the sound";
    EXPECT_LT(ms, 60000) << "the run waited for the sound after the window had closed";
    EXPECT_TRUE(game.isUnloaded());
    EXPECT_FALSE(game.isVisible());
    EXPECT_FALSE(game.isRunning());
    EXPECT_FALSE(game.isScriptOpen());
    // The run stopped at the sound: the next line was never read, and
    // nothing was drawn on the closed window.
    EXPECT_EQ(game.currentLine().line, 1);
    EXPECT_TRUE(game.messageWindow().msg0->text().isEmpty());
    const WindowLook after = lookOf(game);
    EXPECT_TRUE(after == lookAtClose) << describeChange(lookAtClose, after);
    // The sound went with the window that waited for it.
    EXPECT_FALSE(platform::soundPlaying());
    m_clock->advance(60000);
    EXPECT_FALSE(anyTimerOn(game));
}

// What the sound lets through is what any pump does: the mark is hidden and
// keys are off, so a space, Enter or a click on the mark starts nothing; the
// run goes on only once the sound has ended.
TEST_F(SyncSound, AShortSoundStillHoldsTheRunToItsEnd)
{
    writeSound(QStringLiteral("short.wav"), 0.6);
    writeChapter(1, {QStringLiteral("8,1,a"), QStringLiteral("1,short.wav"), QStringLiteral("8,1,b"),
                     QStringLiteral("8,1,c")});
    Form1 game;
    startChapter(game);
    ASSERT_FALSE(game.messageWindow().lbl_Next->isHidden());
    bool inputDuringSound = false;
    PassProbe probe([&](int) {
        if (inputDuringSound || !platform::soundPlaying() || !game.isRunning())
            return;
        inputDuringSound = true;
        postKey(&game, Qt::Key_Space, QStringLiteral(" "));
        postKey(&game, Qt::Key_Return, QStringLiteral("\r"));
        postClick(game.messageWindow().lbl_Next);
    });
    QElapsedTimer clock;
    clock.start();
    postClick(game.messageWindow().lbl_Next);
    while (game.currentLine().line < 3 && clock.elapsed() < 10000)
        QCoreApplication::processEvents();
    const qint64 ms = clock.elapsed();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    probe.stop();

    EXPECT_TRUE(inputDuringSound);
    EXPECT_GE(ms, 550) << "the run went on before the sound had ended";
    // The input during the sound advanced nothing: the run stopped at "b".
    EXPECT_EQ(game.currentLine().line, 3);
    EXPECT_FALSE(game.messageWindow().lbl_Next->isHidden());
    EXPECT_FALSE(game.isUnloaded());
    game.close();
}

} // namespace
} // namespace faults
