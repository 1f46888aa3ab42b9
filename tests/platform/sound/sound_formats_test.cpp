// Sound files of every kind a story folder may hold, written at test time by
// sox and ffmpeg, each played by the game on SDL's disk driver and asked of
// the checker's decoder: the two must agree on every file, and what plays
// must come out as the tone that was written.
#include "platform/files/DataPath.h"
#include "platform/sound/decode/SoundDecode.h"
#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"
#include "sound_fixture.h"
#include "support/EnvGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using namespace support;

namespace {

constexpr double kSeconds = 0.15;

struct FormatCase {
    const char* name;
    const char* tool;      // "sox" or "ffmpeg"
    QStringList arguments; // the output file is appended
    const char* kind;      // what the decoder says it is; "" when it does not play
    double peak;           // loudness written; 0 for what does not play
};

// sox's words for a 440 Hz tone at half of full scale, after the file.
const QStringList kTone = {QStringLiteral("synth"), QString::number(kSeconds), QStringLiteral("sine"),
                           QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5")};

// sox's options for the file written: `-n` reads no file, the tone is made.
QStringList sox(const char* format)
{
    return QStringList{QStringLiteral("-n")} + QString::fromLatin1(format).split(u' ');
}

// ffmpeg's sine source is at an eighth of full scale; volume=4 makes it half.
QStringList ffmpeg(const char* codec, const char* container, const char* rate)
{
    return QStringList{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                       QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:duration=%1:sample_rate=%2").arg(kSeconds).arg(rate),
                       QStringLiteral("-af"), QStringLiteral("volume=4"), QStringLiteral("-c:a"),
                       QString::fromLatin1(codec), QStringLiteral("-f"), QString::fromLatin1(container)};
}

const FormatCase kCases[] = {
    {"pcm8 mono", "sox", sox("-r 11025 -c 1 -b 8 -e unsigned -t wav"), "RIFF WAVE", 0.5},
    {"pcm16 stereo", "sox", sox("-r 44100 -c 2 -b 16 -t wav"), "RIFF WAVE", 0.5},
    {"pcm24", "sox", sox("-r 48000 -c 1 -b 24 -t wav"), "RIFF WAVE", 0.5},
    {"float", "sox", sox("-r 22050 -c 1 -e float -b 32 -t wav"), "RIFF WAVE", 0.5},
    {"ima adpcm", "sox", sox("-r 22050 -c 2 -e ima-adpcm -t wav"), "RIFF WAVE", 0.5},
    {"ms adpcm", "sox", sox("-r 22050 -c 1 -e ms-adpcm -t wav"), "RIFF WAVE", 0.5},
    {"mu-law", "sox", sox("-r 8000 -c 1 -e u-law -t wav"), "RIFF WAVE", 0.5},
    {"a-law", "sox", sox("-r 8000 -c 2 -e a-law -t wav"), "RIFF WAVE", 0.5},
    {"gsm", "sox", sox("-r 8000 -c 1 -e gsm-full-rate -t wav"), "RIFF WAVE", 0.5},
    {"voc", "sox", sox("-r 22050 -c 1 -b 16 -t voc"), "VOC", 0.5},
    {"aiff", "sox", sox("-r 22050 -c 1 -b 16 -t aiff"), "AIFF", 0.5},
    {"flac", "sox", sox("-r 44100 -c 2 -b 16 -t flac"), "FLAC", 0.5},
    {"ogg vorbis", "sox", sox("-r 44100 -c 1 -t ogg"), "Ogg Vorbis", 0.5},
    {"mp3", "ffmpeg", ffmpeg("libmp3lame", "mp3", "22050"), "MP3", 0.5},
    {"ogg opus", "ffmpeg", ffmpeg("libopus", "ogg", "48000"), "Ogg Opus", 0.5},
    {"raw samples", "sox", sox("-r 22050 -c 1 -b 16 -t raw"), "", 0},
    {"sun au (cut to its header)", "sox", sox("-r 22050 -c 1 -b 16 -t au"), "", 0},
};

class SoundFormats : public ::testing::Test {
protected:
    void SetUp() override
    {
        shutdownSound();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("snd"))));
        setProgramFolder(m_dir.path());
    }
    void TearDown() override
    {
        shutdownSound();
        setProgramFolder({});
    }

    // Writes the case's file as snd/tone.wav; false when the tool failed.
    bool make(const FormatCase& c, const QString& path)
    {
        QFile::remove(path);
        QProcess tool;
        const QString program = QString::fromLatin1(c.tool);
        QStringList arguments = c.arguments;
        if (program == QLatin1String("sox"))
            arguments += path;
        arguments += program == QLatin1String("sox") ? kTone : QStringList{path};
        tool.start(program, arguments);
        if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
            return false;
        // The AU case keeps only its header: data the decoder knows, with no sample in it.
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("sun au")))
            QFile::resize(path, 24);
        return true;
    }

    // Plays the file on the disk driver; what the device was given.
    QByteArray playToDisk(const QString& name, bool* played)
    {
        const QString raw = m_dir.filePath(QStringLiteral("out.raw"));
        QFile::remove(raw);
        {
            EnvGuard driver("SDL_AUDIODRIVER", "disk");
            EnvGuard file("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
            *played = sndPlaySoundA(encodeCp932(QString(programFolder() + QStringLiteral("\\snd\\") + name)), SND_SYNC);
            shutdownSound();
        }
        QFile out(raw);
        return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(SoundFormats, GameAndCheckerAgreeOnEveryKindOfFile)
{
    for (const char* tool : {"sox", "ffmpeg"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed (it is in tools/debian-packages.txt)";
    }
    const QString path = m_dir.filePath(QStringLiteral("snd/tone.wav"));
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(make(c, path));
        const diag::Checked<sound::SoundVerdict> verdict = sound::checkSound({m_dir.path(), path});
        bool played = false;
        testing::internal::CaptureStderr();
        const Loudness loudness = measure(playToDisk(QStringLiteral("tone.wav"), &played));
        const std::string warnings = testing::internal::GetCapturedStderr();

        EXPECT_EQ(played, verdict.value.plays) << warnings;
        EXPECT_EQ(verdict.value.plays, c.peak > 0);
        EXPECT_EQ((verdict.value.plays ? verdict.value.kind : QString()).toStdString(), c.kind);
        if (c.peak > 0) {
            EXPECT_EQ(warnings.find("arnelia: warning"), std::string::npos) << warnings;
            EXPECT_NEAR(loudness.peak, c.peak, 0.1);
            EXPECT_NEAR(double(verdict.value.durationMs), kSeconds * 1000, 40);
            // Stereo at 44.1 kHz: most of the tone's samples are loud.
            EXPECT_GT(loudness.loudSamples, int64_t(kSeconds * 44100 * 2 * 0.8));
        } else {
            EXPECT_FALSE(verdict.problems.empty());
            EXPECT_NE(warnings.find("playing the default sound"), std::string::npos) << warnings;
            // The default beep, at a quarter of full scale.
            EXPECT_NEAR(loudness.peak, 0.25, 0.05);
        }
    }
}

} // namespace
