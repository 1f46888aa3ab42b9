// Long sounds are read from their files as they play, short ones decoded
// whole: the same samples either way, refused for the same reasons, and a
// long one neither mapped nor held whole while it plays.
#include "platform/sound/decode/SoundDecode.h"
#include "platform/sound/Sound.h"
#include "platform/files/DataPath.h"
#include "platform/text/Cp932.h"
#include "sound_fixture.h"
#include "support/EnvGuard.h"
#include "support/WaveFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace support;

namespace {

// A file by its absolute path, as a story's file in the folder holding it.
storyfile::StoryPath inItsFolder(const QString& path)
{
    const QFileInfo file(path);
    return {file.absolutePath(), file.absoluteFilePath()};
}

// Every sample a reader gives, read in uneven pieces as the device asks.
std::vector<int16_t> readAll(sound::SoundReader& reader)
{
    std::vector<int16_t> samples;
    std::vector<int16_t> piece(size_t(1000) * 2);
    for (int64_t ask = 1;; ask = ask % 987 + 13) {
        const int64_t got = reader.read(piece.data(), ask);
        if (got == 0)
            return samples;
        samples.insert(samples.end(), piece.begin(), piece.begin() + got * reader.channels());
    }
}

// Four channels of 16-bit PCM: each frame a rising count on every channel,
// so that folding them into two is seen in every sample.
QByteArray fourChannels(int frames)
{
    QByteArray data;
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < 4; ++c) {
            const int16_t value = int16_t((f % 2000) * (c + 1));
            data.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
        }
    }
    return waveFile({1, 4, 22050, 16}, data);
}

struct StreamCase {
    const char* name;
    QByteArray (*bytes)();
};

const StreamCase kLong[] = {
    {"Pcm16Mono", [] { return makeWave({WaveEncoding::Pcm16, 22050, 1, 7.0}); }},
    {"Pcm8Stereo", [] { return makeWave({WaveEncoding::Pcm8, 22050, 2, 3.5}); }},
    {"ImaAdpcm", [] { return makeWave({WaveEncoding::ImaAdpcm, 22050, 1, 7.0}); }},
    {"MuLaw", [] { return makeWave({WaveEncoding::MuLaw, 44100, 1, 3.5}); }},
    {"FourChannelsFolded", [] { return fourChannels(22050 * 4); }},
};

class LongSound : public ::testing::TestWithParam<StreamCase> {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("long.wav"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_P(LongSound, IsReadAsItPlaysWithTheSamplesOfTheWholeDecode)
{
    const QString path = write(GetParam().bytes());
    const diag::Checked<sound::Pcm> whole = sound::loadSound(inItsFolder(path));
    ASSERT_TRUE(whole.clean());
    ASSERT_GT(int64_t(whole.value.samples.size() * sizeof(int16_t)), sound::kLargestWholeSound);

    diag::Checked<sound::LoadedSound> loaded = sound::loadSoundToPlay(inItsFolder(path));
    ASSERT_TRUE(loaded.clean());
    ASSERT_NE(loaded.value.stream, nullptr);
    EXPECT_EQ(loaded.value.whole, nullptr);
    sound::SoundReader& stream = *loaded.value.stream;
    EXPECT_EQ(stream.rate(), whole.value.rate);
    EXPECT_EQ(stream.channels(), whole.value.channels);
    EXPECT_EQ(stream.durationMs(), whole.value.durationMs());
    // Read through its descriptor: no page of the file is mapped.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains(QFile::encodeName(path)));
    EXPECT_TRUE(readAll(stream) == whole.value.samples);
    int16_t piece[2];
    EXPECT_EQ(stream.read(piece, 1), 0) << "read on past its end";
}

INSTANTIATE_TEST_SUITE_P(Files, LongSound, ::testing::ValuesIn(kLong),
                         [](const ::testing::TestParamInfo<StreamCase>& row) { return std::string(row.param.name); });

TEST(ShortSound, IsDecodedWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.wav"));
    ASSERT_TRUE(writeWave(path, {WaveEncoding::Pcm16, 22050, 1, 2.0}));
    diag::Checked<sound::LoadedSound> loaded = sound::loadSoundToPlay(inItsFolder(path));
    ASSERT_TRUE(loaded.clean());
    ASSERT_NE(loaded.value.whole, nullptr);
    EXPECT_EQ(loaded.value.stream, nullptr);
    EXPECT_TRUE(loaded.value.whole->samples == sound::loadSound(inItsFolder(path)).value.samples);
}

// What cannot play is refused whichever way it would be read, in the words
// the checker uses.
TEST(LongSoundRefused, ForTheReasonsOfTheWholeDecode)
{
    QTemporaryDir dir;
    const QByteArray good = makeWave({WaveEncoding::Pcm16, 22050, 1, 7.0});
    const QByteArray cases[] = {
        waveFile({1, 1, 22050, 12}, good.mid(44)), // 12-bit PCM
        waveFile({1, 0, 22050, 16}, good.mid(44)), // no channels
        waveFile({1, 1, 1, 16}, good.mid(44)),     // a rate of 1 Hz
        good.left(44),                              // headers only
    };
    for (const QByteArray& bytes : cases) {
        const QString path = dir.filePath(QStringLiteral("bad.wav"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const diag::Checked<sound::Pcm> whole = sound::loadSound(inItsFolder(path));
        const diag::Checked<sound::LoadedSound> loaded = sound::loadSoundToPlay(inItsFolder(path));
        ASSERT_FALSE(whole.clean());
        ASSERT_FALSE(loaded.clean());
        EXPECT_EQ(loaded.problems.front().what, whole.problems.front().what);
        EXPECT_EQ(loaded.value.stream, nullptr);
        EXPECT_EQ(loaded.value.whole, nullptr);
    }
}

// A streamed sound through the device: the disk driver gets the whole tone
// at its loudness, and a synchronous play lasts its length.
TEST(LongSoundPlayed, ReachesTheDeviceWhole)
{
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game"));
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/snd")));
    platform::shutdownSound();
    platform::setProgramFolder(game);
    // 0.5 s at 192 kHz stereo: 384 KiB of samples, read as it plays.
    const WaveShape shape{WaveEncoding::Pcm16, 192000, 2, 0.5, 0.5};
    ASSERT_TRUE(writeWave(game + QStringLiteral("/snd/long.wav"), shape));
    ASSERT_NE(sound::loadSoundToPlay({game, game + QStringLiteral("/snd/long.wav")}).value.stream, nullptr);
    const QString raw = dir.filePath(QStringLiteral("out.raw"));
    QElapsedTimer clock;
    {
        EnvGuard driver("SDL_AUDIODRIVER", "disk");
        EnvGuard file("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
        clock.start();
        EXPECT_TRUE(platform::sndPlaySoundA(platform::soundPathBytes(QStringLiteral("\\snd\\long.wav")),
                                            platform::SND_SYNC));
        EXPECT_GE(clock.elapsed(), 400);
        platform::shutdownSound();
    }
    platform::setProgramFolder({});
    QFile out(raw);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const Loudness loudness = measure(out.readAll());
    EXPECT_NEAR(loudness.peak, 0.5, 0.1);
    // Half a second of stereo at 44.1 kHz, nearly all of it.
    EXPECT_GT(loudness.loudSamples, int64_t(0.5 * 44100 * 2 * 0.8));
}

} // namespace
