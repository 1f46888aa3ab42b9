// A chapter played by the game window while a real PulseAudio server on a
// null sink goes away and comes back between its sound lines: the chapter
// goes on without sound, says once that sound is lost, and plays aloud
// again at the first sound after the server is back, saying so once.
#include "diagnostics/Diagnostic.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/ClickLabel.h"
#include "scenario/Form1.h"
#include "stage/MessageWindow.h"
#include "support/GameWindowTest.h"
#include "support/PulseServer.h"
#include "support/WaveFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace support;

namespace {

class ChapterSoundServer : public GameWindowTest {
protected:
    void SetUp() override
    {
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio or pactl is not installed (they are in tools/debian-packages.txt)";
        platform::shutdownSound();
        GameWindowTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_server = std::make_unique<PulseServer>(m_dir.filePath(QStringLiteral("server")));
        ASSERT_TRUE(m_server->start());
        m_client = std::make_unique<PulseClient>(*m_server, m_dir.filePath(QStringLiteral("client.conf")));
    }
    void TearDown() override
    {
        platform::shutdownSound();
        GameWindowTest::TearDown();
        m_client.reset();
        m_server.reset();
    }

    // The window waits for the player at the message of this speaker.
    static bool waitsAt(Form1& form, const char* speaker)
    {
        return !form.messageWindow().lbl_Next->isHidden() &&
               form.messageWindow().msg0->text() == QString::fromUtf8(speaker);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PulseServer> m_server;
    std::unique_ptr<PulseClient> m_client;
};

TEST_F(ChapterSoundServer, SoundComesBackWhenTheServerRestartsMidChapter)
{
    writeFile(QStringLiteral("snd/step.wav"), makeWave(WaveShape{WaveEncoding::Pcm16, 22050, 1, 0.1}));
    writeChapter(0, {QStringLiteral("1,step.wav"), QStringLiteral("8,1,one,text"), QStringLiteral("1,step.wav"),
                     QStringLiteral("8,1,two,text"), QStringLiteral("1,step.wav"), QStringLiteral("8,1,three,text")});
    diag::Collector said;

    Form1& form = startChapter();
    EXPECT_TRUE(waitsAt(form, "one"));
    EXPECT_EQ(said.count(diag::Kind::SoundDevice), 0);
    EXPECT_EQ(m_server->streams(), 1) << "the step played on the server";

    m_server->stop();
    form.AdvanceScript();
    EXPECT_TRUE(waitsAt(form, "two")) << "the chapter goes on without sound";
    // The device learns of the loss from its own thread, at once or a moment
    // after the step was handed to it; in the latter case the game says so
    // when the device rests.
    QElapsedTimer waited;
    waited.start();
    while (said.count(diag::Kind::SoundDevice) == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(said.count(diag::Kind::SoundDevice), 1) << "sound lost is said once";

    ASSERT_TRUE(m_server->start());
    form.AdvanceScript();
    EXPECT_TRUE(waitsAt(form, "three"));
    ASSERT_EQ(said.count(diag::Kind::SoundDevice), 2) << "sound back is said once";
    EXPECT_EQ(said.problems().back().what, QStringLiteral("the sound device is open again; sounds play aloud"));
    EXPECT_EQ(m_server->streams(), 1) << "the step played on the server again";
}

} // namespace
