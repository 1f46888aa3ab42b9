// Self-voicing against a real speech-dispatcher of the test's own, whose
// output module notes each text and when it came: what is said, in which
// order, what is cut off, and that a synchronous sound is never spoken over.
#include "diagnostics/Diagnostic.h"
#include "platform/files/DataPath.h"
#include "platform/sound/Sound.h"
#include "platform/speech/Speech.h"
#include "platform/text/Cp932.h"
#include "support/EnvGuard.h"
#include "support/SpeechServer.h"
#include "support/WaveFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;
using namespace support;

namespace {

class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!SpeechServer::installed())
            GTEST_SKIP() << "speech-dispatcher is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        m_server.reset();
        shutdownSpeech();
        setSelfVoicing(false);
    }

    SpeechServer& startServer(int speakingMs = 0)
    {
        m_server = std::make_unique<SpeechServer>(m_dir.filePath(QStringLiteral("speechd")), speakingMs);
        EXPECT_TRUE(m_server->start());
        return *m_server;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SpeechServer> m_server;
};

TEST_F(SpeechTest, NothingIsLoadedOrSaidWhileSelfVoicingIsOff)
{
    shutdownSpeech();
    setSelfVoicing(false);
    diag::Collector problems;
    speak(QStringLiteral("聞こえないはず"));
    stopSpeaking();
    EXPECT_FALSE(speechLoaded());
    EXPECT_TRUE(problems.problems().empty());
}

TEST_F(SpeechTest, QueuedTextsAreSaidInOrderInJapanese)
{
    SpeechServer& server = startServer();
    speak(QStringLiteral("冬のはじめ。"));
    speak(QStringLiteral("エルマー先生"));
    speak(QStringLiteral("   ")); // blank: nothing to say
    speak(QStringLiteral("「開いとるよ。……おお、ロウェンか。」"));
    ASSERT_TRUE(server.waitForSpoken(3));
    EXPECT_EQ(server.spoken(), (QStringList{QStringLiteral("冬のはじめ。"), QStringLiteral("エルマー先生"),
                                            SpeechServer::asHandedOn(QStringLiteral("「開いとるよ。……おお、ロウェンか。」"))}))
        << qPrintable(server.spoken().join(u'|'));
    EXPECT_TRUE(speechLoaded());
}

// Each text takes 1.5 s to say; cutting it off leaves no "done" behind it,
// and what waited behind it is never said.
TEST_F(SpeechTest, StoppingCutsOffWhatIsSaidAndDropsWhatWaits)
{
    SpeechServer& server = startServer(1500);
    speak(QStringLiteral("一つめ"));
    speak(QStringLiteral("二つめ"));
    ASSERT_TRUE(server.waitForSpoken(1));
    stopSpeaking();
    speak(QStringLiteral("三つめ"));
    ASSERT_TRUE(server.waitForSpoken(2));
    EXPECT_EQ(server.spoken(), (QStringList{QStringLiteral("一つめ"), QStringLiteral("三つめ")}));
    const std::vector<SpeechServer::Event> events = server.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_FALSE(events[1].finished) << "the first text was said to its end";
}

TEST_F(SpeechTest, AnInterruptingTextTakesThePlaceOfWhatIsSaid)
{
    SpeechServer& server = startServer(1500);
    speak(QStringLiteral("はじめから"));
    ASSERT_TRUE(server.waitForSpoken(1));
    speak(QStringLiteral("つづきから"), Utterance::Interrupting);
    ASSERT_TRUE(server.waitForSpoken(2));
    const std::vector<SpeechServer::Event> events = server.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].text, QStringLiteral("はじめから"));
    EXPECT_FALSE(events[1].finished);
    EXPECT_EQ(events[1].text, QStringLiteral("つづきから"));
}

// A text being said when a synchronous sound starts stops and is said again,
// whole, once the sound has ended; nothing reaches the speech server's
// module while the sound plays.
TEST_F(SpeechTest, ASynchronousSoundIsNotSpokenOver)
{
    const QString game = m_dir.filePath(QStringLiteral("game"));
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/snd")));
    setProgramFolder(game);
    WaveShape shape;
    shape.seconds = 0.8;
    ASSERT_TRUE(writeWave(game + QStringLiteral("/snd/knock.wav"), shape));
    SpeechServer& server = startServer(600);

    speak(QStringLiteral("戸を叩く音がした。"));
    ASSERT_TRUE(server.waitForSpoken(1));
    const double soundStart = SpeechServer::nowMs();
    sndPlaySoundA(encodeCp932(QString(game + QStringLiteral("\\snd\\knock.wav"))), SND_SYNC);
    const double soundEnd = SpeechServer::nowMs();
    ASSERT_TRUE(server.waitForSpoken(2));
    server.waitForSpoken(3, 1000); // nothing more comes; let a stray "done" arrive

    const std::vector<SpeechServer::Event> events = server.events();
    EXPECT_EQ(server.spoken(), (QStringList{QStringLiteral("戸を叩く音がした。"), QStringLiteral("戸を叩く音がした。")}));
    EXPECT_GE(soundEnd - soundStart, 700.0);
    for (const SpeechServer::Event& event : events) {
        EXPECT_FALSE(event.atMs > soundStart + 50 && event.atMs < soundEnd)
            << (event.finished ? "done" : qPrintable(event.text)) << " at " << event.atMs - soundStart
            << " ms into a sound of " << soundEnd - soundStart << " ms";
    }
    // Cut off at the sound, said whole after it.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[1].finished);
    EXPECT_TRUE(events[2].finished);
    shutdownSound();
    setProgramFolder({});
}

// No server: one warning, then silence, however much is said.
TEST_F(SpeechTest, WithoutAServerTheGameWarnsOnceAndGoesOnSilent)
{
    shutdownSpeech();
    EnvGuard address("SPEECHD_ADDRESS",
                     QStringLiteral("unix_socket:%1").arg(m_dir.filePath(QStringLiteral("none.sock"))).toLocal8Bit());
    setSelfVoicing(true);
    diag::Collector problems;
    for (int i = 0; i < 3; ++i)
        speak(QStringLiteral("だれも聞いていない"));
    stopSpeaking();
    EXPECT_EQ(problems.count(diag::Kind::Speech), 1);
}

// The server going away mid-game: one warning, and silence after it.
TEST_F(SpeechTest, AServerThatGoesAwayIsWarnedOfOnce)
{
    SpeechServer& server = startServer();
    speak(QStringLiteral("まだ聞こえる"));
    ASSERT_TRUE(server.waitForSpoken(1));
    diag::Collector problems;
    // The connection stays, the server does not.
    setSelfVoicing(true);
    server.stopServerOnly();
    for (int i = 0; i < 3; ++i)
        speak(QStringLiteral("もう聞こえない"));
    EXPECT_EQ(problems.count(diag::Kind::Speech), 1);
}

} // namespace
