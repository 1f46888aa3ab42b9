// The game against a real PulseAudio server on a null sink, started and
// stopped by the test in a folder of its own: sound is lost when the server
// goes, comes back when it returns, each said once, and the game's stream
// leaves the server while nothing plays.
#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"
#include "sound_fixture.h"
#include "support/EnvGuard.h"
#include "support/PulseServer.h"
#include "support/WaveFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace platform;
using namespace support;

namespace {

class SoundServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PulseServer::installed())
            GTEST_SKIP() << "pulseaudio or pactl is not installed (they are in tools/debian-packages.txt)";
        shutdownSound();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("game/snd"))));
        setProgramFolder(m_dir.filePath(QStringLiteral("game")));
        ASSERT_TRUE(writeWave(m_dir.filePath(QStringLiteral("game/snd/short.wav")),
                              WaveShape{WaveEncoding::Pcm16, 22050, 1, 0.2}));
        ASSERT_TRUE(writeWave(m_dir.filePath(QStringLiteral("game/snd/long.wav")),
                              WaveShape{WaveEncoding::Pcm16, 22050, 1, 0.6}));
        m_server = std::make_unique<PulseServer>(m_dir.filePath(QStringLiteral("server")));
        ASSERT_TRUE(m_server->start());
        m_client = std::make_unique<PulseClient>(*m_server, m_dir.filePath(QStringLiteral("client.conf")));
        m_usualRest = soundRestDelayMs();
    }
    void TearDown() override
    {
        shutdownSound();
        setSoundRestDelayMs(m_usualRest);
        m_client.reset();
        m_server.reset();
        setProgramFolder({});
    }

    bool play(const char* name, unsigned flags)
    {
        const QString path = programFolder() + QStringLiteral("\\snd\\") + QLatin1String(name);
        return sndPlaySoundA(encodeCp932(path), flags);
    }
    // Lets the game's timers run, as its event loop would, until `done`.
    template <typename Done>
    static bool runEventsUntil(Done done, int mostMs = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < mostMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<PulseServer> m_server;
    std::unique_ptr<PulseClient> m_client;
    int m_usualRest = 0;
};

TEST_F(SoundServer, SoundComesBackWhenTheServerDoes)
{
    diag::Collector said;
    EXPECT_TRUE(play("long.wav", SND_ASYNC));
    EXPECT_EQ(m_server->streams(), 1);
    EXPECT_TRUE(runEventsUntil([] { return !soundPlaying(); }));
    EXPECT_EQ(said.count(diag::Kind::SoundDevice), 0);

    shutdownSound(); // as after the device has rested
    m_server->stop();
    for (int i = 0; i < 2; ++i) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(play("short.wav", SND_SYNC));
        EXPECT_GE(clock.elapsed(), 150) << "a silent sound keeps its time";
    }
    ASSERT_EQ(said.count(diag::Kind::SoundDevice), 1) << "sound lost is said once";
    EXPECT_TRUE(said.problems().back().what.startsWith(QStringLiteral("no sound device could be opened")));

    ASSERT_TRUE(m_server->start());
    EXPECT_TRUE(play("long.wav", SND_ASYNC));
    EXPECT_EQ(m_server->streams(), 1);
    ASSERT_EQ(said.count(diag::Kind::SoundDevice), 2) << "sound back is said once";
    EXPECT_EQ(said.problems().back().what, QStringLiteral("the sound device is open again; sounds play aloud"));
}

TEST_F(SoundServer, AServerLostMidSoundIsTriedAgainAtTheNextSound)
{
    diag::Collector said;
    EXPECT_TRUE(play("long.wav", SND_ASYNC));
    EXPECT_EQ(m_server->streams(), 1);
    m_server->stop();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(play("short.wav", SND_SYNC));
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_LT(clock.elapsed(), 2500) << "a stream that died must not hold the game";
    // Said during that sound, or, when the device only learns of the loss
    // afterwards, once it rests.
    EXPECT_TRUE(runEventsUntil([&said] { return said.count(diag::Kind::SoundDevice) > 0; }, 10000));
    EXPECT_EQ(said.count(diag::Kind::SoundDevice), 1);

    ASSERT_TRUE(m_server->start());
    EXPECT_TRUE(play("short.wav", SND_SYNC));
    EXPECT_EQ(said.count(diag::Kind::SoundDevice), 2);
}

// While the player reads, the game keeps no stream on the server: the
// server and the game both sleep.
TEST_F(SoundServer, TheStreamLeavesTheServerWhileNothingPlays)
{
    setSoundRestDelayMs(100);
    EXPECT_TRUE(play("short.wav", SND_ASYNC));
    EXPECT_EQ(m_server->streams(), 1);
    EXPECT_TRUE(runEventsUntil([] { return !soundDeviceOpen(); }));
    EXPECT_EQ(m_server->streams(), 0);

    // The first sound after a rest: how long from the call until the
    // server's sink plays it (no speed is asserted here; the figure is
    // recorded for the benchmarks' notes).
    const std::unique_ptr<QProcess> recorder = m_server->record();
    ASSERT_TRUE(recorder);
    // parec takes a while to connect; the sink's silence tells it has.
    QElapsedTimer waited;
    waited.start();
    while (recorder->bytesAvailable() == 0 && waited.elapsed() < 5000)
        recorder->waitForReadyRead(20);
    recorder->readAllStandardOutput();
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(play("short.wav", SND_ASYNC));
    const qint64 callMs = clock.elapsed();
    EXPECT_EQ(m_server->streams(), 1);
    qint64 heardMs = -1;
    while (heardMs < 0 && clock.elapsed() < 2000) {
        recorder->waitForReadyRead(20);
        const QByteArray chunk = recorder->readAllStandardOutput();
        const auto* samples = reinterpret_cast<const int16_t*>(chunk.constData());
        for (qsizetype i = 0; i < chunk.size() / 2 && heardMs < 0; ++i) {
            if (std::abs(int(samples[i])) > 1000)
                heardMs = clock.elapsed();
        }
    }
    recorder->kill();
    recorder->waitForFinished(2000);
    EXPECT_GE(heardMs, 0) << "the sound never reached the sink";
    RecordProperty("first_sound_after_rest_call_ms", int(callMs));
    RecordProperty("first_sound_after_rest_heard_ms", int(heardMs));
    std::printf("first sound after a rest: the call took %lld ms, the sink played it after %lld ms\n",
                static_cast<long long>(callMs), static_cast<long long>(heardMs));
}

} // namespace
