// Sound through the sound module on SDL's silent and disk drivers: real
// devices, real decoding, only the speaker is missing.
#include "platform/files/DataPath.h"
#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"
#include "sound_fixture.h"
#include "support/EnvGuard.h"
#include "support/WaveFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace platform;
using namespace support;

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shutdownSound();
        ASSERT_TRUE(m_dir.isValid());
        m_game = m_dir.filePath(QStringLiteral("game"));
        ASSERT_TRUE(QDir().mkpath(m_game + QStringLiteral("/snd")));
        setProgramFolder(m_game);
    }
    void TearDown() override
    {
        shutdownSound();
        setProgramFolder({});
    }

    QString addSound(const QString& name, const WaveShape& shape)
    {
        const QString path = m_game + QStringLiteral("/snd/") + name;
        EXPECT_TRUE(writeWave(path, shape));
        return path;
    }
    // The path as a script line builds it: program folder + "\snd\" + name.
    QByteArray scriptPath(const QString& name) const
    {
        return encodeCp932(QString(programFolder() + QStringLiteral("\\snd\\") + name));
    }
    // Plays and returns how long the call took, in milliseconds.
    qint64 timedPlay(const QString& name, unsigned flags, bool* played = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        const bool result = sndPlaySoundA(scriptPath(name), flags);
        if (played)
            *played = result;
        return clock.elapsed();
    }

    QTemporaryDir m_dir;
    QString m_game;
};

struct EncodingCase {
    WaveEncoding encoding;
    int rate;
    int channels;
};

const EncodingCase kEncodings[] = {
    {WaveEncoding::Pcm8, 11025, 1},     {WaveEncoding::Pcm8, 22050, 2},   {WaveEncoding::Pcm16, 8000, 1},
    {WaveEncoding::Pcm16, 44100, 2},    {WaveEncoding::Pcm16, 48000, 1},  {WaveEncoding::ImaAdpcm, 22050, 1},
    {WaveEncoding::ImaAdpcm, 11025, 2}, {WaveEncoding::MsAdpcm, 22050, 1}, {WaveEncoding::MuLaw, 8000, 1},
    {WaveEncoding::ALaw, 8000, 1},      {WaveEncoding::ALaw, 22050, 2},
};

std::string caseName(const EncodingCase& c)
{
    return std::string(encodingName(c.encoding)) + " " + std::to_string(c.rate) + " Hz " +
           std::to_string(c.channels) + " ch";
}

} // namespace

TEST_F(SoundTest, EveryOldWaveEncodingPlaysForItsLength)
{
    for (const EncodingCase& c : kEncodings) {
        SCOPED_TRACE(caseName(c));
        const WaveShape shape{c.encoding, c.rate, c.channels, 0.12};
        addSound(QStringLiteral("tone.wav"), shape);
        bool played = false;
        const qint64 ms = timedPlay(QStringLiteral("tone.wav"), SND_SYNC, &played);
        EXPECT_TRUE(played);
        EXPECT_GE(ms, qint64(waveSeconds(shape) * 1000 * 0.8));
    }
}

// The disk driver writes what the mixer produced: the tone must come out at
// the loudness it was written with. A decoder that misread the encoding
// (signed for unsigned 8-bit, a wrong ADPCM step) gives silence or a tone
// far louder or softer.
TEST_F(SoundTest, EveryOldWaveEncodingSoundsAtItsLoudness)
{
    for (const EncodingCase& c : kEncodings) {
        SCOPED_TRACE(caseName(c));
        const QString raw = m_dir.filePath(QStringLiteral("out-%1.raw").arg(encodingName(c.encoding)));
        QFile::remove(raw);
        const WaveShape shape{c.encoding, c.rate, c.channels, 0.1, 0.5};
        addSound(QStringLiteral("tone.wav"), shape);
        {
            EnvGuard driver("SDL_AUDIODRIVER", "disk");
            EnvGuard file("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
            EXPECT_TRUE(sndPlaySoundA(scriptPath(QStringLiteral("tone.wav")), SND_SYNC));
            shutdownSound();
        }
        QFile out(raw);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly));
        const Loudness loudness = measure(out.readAll());
        EXPECT_GT(loudness.peak, 0.4);
        EXPECT_LT(loudness.peak, 0.6);
        // Stereo at 44.1 kHz: a tenth of a second is some 8800 samples.
        EXPECT_GT(loudness.loudSamples, 4000);
    }
}

TEST_F(SoundTest, TheDeviceOpensAtTheFirstSound)
{
    EXPECT_FALSE(soundDeviceOpen());
    addSound(QStringLiteral("tone.wav"), WaveShape{});
    EXPECT_TRUE(sndPlaySoundA(scriptPath(QStringLiteral("tone.wav")), SND_ASYNC));
    EXPECT_TRUE(soundDeviceOpen());
    shutdownSound();
    EXPECT_FALSE(soundDeviceOpen());
}

// Once nothing has played for the rest delay the device closes, so that a
// player reading costs no wake-ups; the next sound opens it again and plays
// whole.
TEST_F(SoundTest, TheDeviceRestsWhenQuietAndWakesForTheNextSound)
{
    const int usual = soundRestDelayMs();
    setSoundRestDelayMs(50);
    addSound(QStringLiteral("tone.wav"), WaveShape{WaveEncoding::Pcm16, 22050, 1, 0.1});
    EXPECT_TRUE(sndPlaySoundA(scriptPath(QStringLiteral("tone.wav")), SND_ASYNC));
    QElapsedTimer clock;
    clock.start();
    while (soundDeviceOpen() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(soundDeviceOpen());
    EXPECT_GE(clock.elapsed(), 90) << "closed before the sound had played";

    const QString raw = m_dir.filePath(QStringLiteral("again.raw"));
    {
        EnvGuard driver("SDL_AUDIODRIVER", "disk");
        EnvGuard file("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
        EXPECT_TRUE(sndPlaySoundA(scriptPath(QStringLiteral("tone.wav")), SND_SYNC));
        EXPECT_TRUE(soundDeviceOpen());
        shutdownSound();
    }
    setSoundRestDelayMs(usual);
    QFile out(raw);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // A tenth of a second of stereo at 44.1 kHz, all of it.
    EXPECT_GT(measure(out.readAll()).loudSamples, 8000);
}

TEST_F(SoundTest, AsyncReturnsAtOnceAndANewSoundCutsItShort)
{
    addSound(QStringLiteral("long.wav"), WaveShape{WaveEncoding::Pcm16, 22050, 1, 3.0});
    addSound(QStringLiteral("short.wav"), WaveShape{WaveEncoding::Pcm16, 22050, 1, 0.2});

    bool played = false;
    EXPECT_LT(timedPlay(QStringLiteral("long.wav"), SND_ASYNC, &played), 1500);
    EXPECT_TRUE(played);
    EXPECT_TRUE(soundPlaying());

    // The sync sound replaces the long one and waits only for itself.
    const qint64 ms = timedPlay(QStringLiteral("short.wav"), SND_SYNC, &played);
    EXPECT_TRUE(played);
    EXPECT_GE(ms, 150);
    EXPECT_LT(ms, 2500);
    EXPECT_FALSE(soundPlaying());
}

TEST_F(SoundTest, MissingOrBrokenFilePlaysTheDefaultSoundAndWarns)
{
    QFile garbage(m_game + QStringLiteral("/snd/broken.wav"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24);
    garbage.close();

    for (const QString& name : {QStringLiteral("nothing.wav"), QStringLiteral("broken.wav"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        testing::internal::CaptureStderr();
        bool played = true;
        const qint64 ms = timedPlay(name, SND_SYNC, &played);
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(played);
        EXPECT_GE(ms, 150) << "the default sound lasts about 0.2 s";
        EXPECT_NE(warning.find("snd"), std::string::npos) << warning;
        if (!name.isEmpty()) {
            EXPECT_NE(warning.find(name.toStdString()), std::string::npos) << warning;
        }
    }
}

TEST_F(SoundTest, NamesAreFoundWithoutCaseAndInCp932)
{
    addSound(QStringLiteral("Bell.WAV"), WaveShape{});
    addSound(QStringLiteral("鐘の音.wav"), WaveShape{});
    for (const QString& name : {QStringLiteral("bell.wav"), QStringLiteral("BELL.wav"), QStringLiteral("鐘の音.WAV")}) {
        SCOPED_TRACE(name.toStdString());
        bool played = false;
        timedPlay(name, SND_SYNC, &played);
        EXPECT_TRUE(played);
    }
}

TEST_F(SoundTest, ScriptCannotReachOutsideTheProgramFolder)
{
    ASSERT_TRUE(writeWave(m_dir.filePath(QStringLiteral("outside.wav")), WaveShape{}));
    testing::internal::CaptureStderr();
    bool played = true;
    timedPlay(QStringLiteral("..\\..\\outside.wav"), SND_SYNC, &played);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(played);
    EXPECT_NE(warning.find("outside.wav"), std::string::npos) << warning;
}

TEST_F(SoundTest, WithoutADeviceTheSilentDriverKeepsTheTiming)
{
    addSound(QStringLiteral("tone.wav"), WaveShape{WaveEncoding::Pcm16, 22050, 1, 0.4});
    EnvGuard driver("SDL_AUDIODRIVER", "no-such-driver");
    testing::internal::CaptureStderr();
    bool played = false;
    const qint64 ms = timedPlay(QStringLiteral("tone.wav"), SND_SYNC, &played);
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(played);
    EXPECT_GE(ms, 320);
    EXPECT_NE(warning.find("no sound device"), std::string::npos) << warning;
}

// The sound libraries come with the sound module at the first sound (SDL
// with the controller module too, libspeechd with the speech module): the
// game itself must not need them at start.
TEST(SoundLibraries, TheGameStartsWithoutThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("readelf")).isEmpty())
        GTEST_SKIP() << "readelf is not installed (it comes with g++)";
    const QString game = QCoreApplication::applicationDirPath() + QStringLiteral("/arnelia");
    ASSERT_TRUE(QFile::exists(game)) << "the game is built beside the tests";
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), game});
    ASSERT_TRUE(readelf.waitForFinished(20000));
    const QString needed = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    ASSERT_TRUE(needed.contains(QStringLiteral("libQt6Core"))) << needed.toStdString();
    for (const char* library : {"SDL", "sndfile", "pulse", "FLAC", "vorbis", "mpg123", "speechd"})
        EXPECT_FALSE(needed.contains(QLatin1String(library), Qt::CaseInsensitive)) << library;
}
