// The sound decoder on bytes: the game's own checks of a RIFF WAVE file and
// libsndfile's readers behind them (every kind it recognises by content),
// as a sound file in memory. This is the decoding the sound module does for
// every sound the game plays, and the story checker for every sound it
// judges.
//
// Checked: a sound that plays has one or two channels at a sound rate,
// whole frames and its samples held at their size; one that does not plays
// the default sound with exactly one reason. libsndfile is the system's
// library and not instrumented; what is traced is the game's own walk over
// the RIFF chunks and its reading of the samples.
#include "FuzzSupport.h"

#include "platform/sound/decode/SoundDecode.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkRefusal(const diag::Checked<sound::Pcm>& decoded)
{
    FUZZ_CHECK(decoded.problems.size() == 1, QStringLiteral("a refusal with %1 reasons").arg(decoded.problems.size()));
    const diag::Diagnostic& problem = decoded.problems.front();
    FUZZ_CHECK(problem.kind == diag::Kind::SoundUndecodable && !problem.what.isEmpty(), problem.what);
    FUZZ_CHECK(decoded.value.samples.empty(), QStringLiteral("a refused sound with samples"));
}

void checkSound(const sound::Pcm& pcm)
{
    FUZZ_CHECK(pcm.channels == 1 || pcm.channels == 2, QStringLiteral("%1 channels").arg(pcm.channels));
    FUZZ_CHECK(pcm.rate >= 1000 && pcm.rate <= 768000, QStringLiteral("a rate of %1 Hz").arg(pcm.rate));
    FUZZ_CHECK(!pcm.samples.empty() && pcm.samples.size() % size_t(pcm.channels) == 0,
               QStringLiteral("%1 samples in %2 channels").arg(pcm.samples.size()).arg(pcm.channels));
    // What a header promised and the file did not hold is given back.
    FUZZ_CHECK(pcm.samples.capacity() <= pcm.samples.size() + pcm.samples.size() / 8,
               QStringLiteral("%1 samples held in room for %2").arg(pcm.samples.size()).arg(pcm.samples.capacity()));
    FUZZ_CHECK(pcm.durationMs() == pcm.frames() * 1000 / pcm.rate, QString::number(pcm.durationMs()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The longest sound the game holds, 20 minutes of 48 kHz stereo, is
    // 220 MiB of samples: one allocation beyond a quarter more, or a
    // process beyond them, the copy that gives back room promised but not
    // used, and the sanitizer's quarantine, is a finding.
    fuzz::useDefaultFlags(argc, argv, {"-malloc_limit_mb=288", "-rss_limit_mb=1536", fuzz::kShareByTime});
    fuzz::initializeDecoding();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const diag::Checked<sound::Pcm> decoded = sound::decodeSound(bytes);
    if (decoded.clean())
        checkSound(decoded.value);
    else
        checkRefusal(decoded);
    return 0;
}
