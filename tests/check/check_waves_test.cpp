// sound::checkSound, which the checker asks about every sound, against the
// player itself: a file is reported as not decoding exactly when the game
// would play its default sound instead.

#include "check_fixture.h"

#include "platform/sound/decode/SoundDecode.h"
#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// One file to write and the verdict expected of both the checker and the player.
struct WaveCase {
    const char* name;
    QByteArray bytes;
    bool decodes;
    const char* why; // what checkSound says; nullptr: the decoder's own words
};

// Gives each test a temporary folder that stands for the sound's root, and shuts the sound down
// before and after, so no player state passes from one test to the next.
class WaveAgreement : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::shutdownSound();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { platform::shutdownSound(); }

    // Returns the full path. The local QFile closes as the function returns, so the bytes are on
    // disk before a caller has them checked or played.
    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    // Empty when the checker says the file plays, else its reason.
    QString whyNot(const QString& path) const
    {
        const auto verdict = sound::checkSound({m_dir.path(), path});
        // The verdict and the list of problems must agree: a file that plays has none, and one
        // that does not has a reason to show.
        EXPECT_EQ(verdict.value.plays, verdict.problems.empty());
        return verdict.value.plays ? QString() : verdict.problems.front().what;
    }

    QTemporaryDir m_dir;
};

TEST_F(WaveAgreement, CheckerAndPlayerAgree)
{
    // The last number of waveFile is the size of the sample data in bytes. One byte is a whole
    // frame for 8-bit mono but half of one for 16-bit mono, and 16-bit stereo needs four, so two
    // are too few. The AVI bytes carry an explicit length because they contain NULs.
    const WaveCase cases[] = {
        {"pcm16.wav", waveFile(1, 1, 16, 800), true, ""},
        {"pcm8.wav", waveFile(1, 1, 8, 1), true, ""},
        {"stereo.wav", waveFile(1, 2, 16, 400), true, ""},
        {"half-frame.wav", waveFile(1, 1, 16, 1), false, "it holds no whole sample frame"},
        {"half-stereo.wav", waveFile(1, 2, 16, 2), false, "it holds no whole sample frame"},
        {"no-samples.wav", waveFile(1, 1, 16, 0), false, nullptr},
        {"unknown-format.wav", waveFile(0x1234, 1, 16, 800), false, nullptr},
        {"text.wav", QByteArray("hello, this is text"), false, "it is not a RIFF WAVE file"},
        {"riff-avi.wav", QByteArray("RIFF\x10\0\0\0AVI LIST\0\0\0\0", 20), false, "it is not a RIFF WAVE file"},
        {"empty.wav", QByteArray(), false, "it is not a RIFF WAVE file"},
    };
    for (const WaveCase& c : cases) {
        const QString path = write(c.name, c.bytes);
        const QString why = whyNot(path);
        EXPECT_EQ(why.isEmpty(), c.decodes) << c.name;
        // Where the words are the decoder's own, the test only asks that there are some.
        if (c.why)
            EXPECT_EQ(why, QString::fromLatin1(c.why)) << c.name;
        else
            EXPECT_FALSE(why.isEmpty()) << c.name;
        // The same file goes to the player, with its path in code page 932. Its result must equal
        // the expected verdict, which is what ties the two sides together.
        EXPECT_EQ(platform::sndPlaySoundA(platform::encodeCp932(path), platform::SND_ASYNC), c.decodes) << c.name;
    }
}

TEST_F(WaveAgreement, MissingFilesAndFoldersDoNotDecode)
{
    EXPECT_EQ(whyNot(m_dir.filePath(QStringLiteral("none.wav"))), QStringLiteral("the file does not exist"));
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.wav"));
    EXPECT_EQ(whyNot(m_dir.filePath(QStringLiteral("folder.wav"))), QStringLiteral("it is a folder, not a file"));
    // An empty path is reported as a missing file, not as the folder it would be looked up in.
    EXPECT_EQ(whyNot(QString()), QStringLiteral("the file does not exist"));
}

} // namespace
