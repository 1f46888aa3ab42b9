// Wave files whose headers lie. A synchronous sound must come back in about
// the time the file really holds, or in the default beep's time when the
// file cannot be played, never after what the header claims.
#include "edges_fixture.h"

#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"

#include <QElapsedTimer>

#include <string>

using namespace edges_test;

namespace {

struct WaveCase {
    const char* name;
    std::function<QByteArray()> bytes;
    bool plays;      // the named file itself plays (else the beep stands in)
    int longestMs;   // the call must return within this: far below what a lying header claims,
                     // with room for a slow (sanitized, loaded) machine
};

constexpr double kTrueSeconds = 0.1;

const WaveCase kCases[] = {
    {"honest", [] { return waveWithHeader(kTrueSeconds, -1, -1); }, true, 5000},
    {"data_claims_a_hundred_seconds", [] { return waveWithHeader(kTrueSeconds, 100 * 44100, -1); }, true, 5000},
    {"data_claims_four_gigabytes", [] { return waveWithHeader(kTrueSeconds, 0xFFFFFFF0, -1); }, true, 5000},
    {"riff_claims_four_gigabytes", [] { return waveWithHeader(kTrueSeconds, -1, 0xFFFFFFF0); }, true, 5000},
    {"riff_claims_nothing", [] { return waveWithHeader(kTrueSeconds, -1, 4); }, false, 5000},
    {"rate_of_one_hertz", [] { return waveWithHeader(kTrueSeconds, -1, -1, 1); }, false, 5000},
    {"rate_of_zero", [] { return waveWithHeader(kTrueSeconds, -1, -1, 0); }, false, 5000},
    {"no_channels", [] { return waveWithHeader(kTrueSeconds, -1, -1, 22050, 0); }, false, 5000},
    {"twelve_bits", [] { return waveWithHeader(kTrueSeconds, -1, -1, 22050, 1, 12); }, false, 5000},
    {"headers_only", [] { return waveWithHeader(kTrueSeconds, -1, -1).left(44); }, false, 5000},
    {"cut_in_fmt", [] { return waveWithHeader(kTrueSeconds, -1, -1).left(30); }, false, 5000},
};

void PrintTo(const WaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundEdges : public EdgesTest, public ::testing::WithParamInterface<WaveCase> {
protected:
    void SetUp() override
    {
        EdgesTest::SetUp();
        // The device opens at the first sound, and where no driver is named
        // that warns of the fallback to the silent one; that is not the
        // warning under test.
        writeFile(QStringLiteral("snd/open.wav"), waveWithHeader(0.01, -1, -1));
        warningsOf([this] {
            platform::sndPlaySoundA(
                platform::encodeCp932(QString(programFolder() + QStringLiteral("\\snd\\open.wav"))),
                platform::SND_SYNC);
        });
    }
};

TEST_P(SoundEdges, SyncReturnsInTheTrueLengthOrTheBeeps)
{
    const WaveCase& c = GetParam();
    writeFile(QStringLiteral("snd/lie.wav"), c.bytes());
    const QByteArray path = platform::encodeCp932(QString(programFolder() + QStringLiteral("\\snd\\lie.wav")));
    bool played = false;
    QElapsedTimer clock;
    const std::string warnings = warningsOf([&] {
        clock.start();
        played = platform::sndPlaySoundA(path, platform::SND_SYNC);
    });
    const qint64 took = clock.elapsed();
    EXPECT_LT(took, c.longestMs) << warnings;
    EXPECT_EQ(played, c.plays) << warnings;
    if (c.plays) {
        EXPECT_EQ(warnings, "");
        EXPECT_GE(took, kTrueSeconds * 1000 * 0.8);
    } else {
        const std::string named = "warning: sound " + QString::fromLocal8Bit(path).toStdString() + " not played";
        EXPECT_NE(warnings.find(named), std::string::npos) << warnings;
        EXPECT_NE(warnings.find("playing the default sound"), std::string::npos) << warnings;
        // The beep lasts 0.2 s; the call waited for it.
        EXPECT_GE(took, 150) << warnings;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SoundEdges, ::testing::ValuesIn(kCases), caseName<WaveCase>);

} // namespace
