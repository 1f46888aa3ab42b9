#include "edges_fixture.h"

#include "effects/DrawEffect.h"
#include "state/GameState.h"

// Qt answers an allocation it cannot get by leaving the container empty (a
// settings case asks it for 128 GB). Under AddressSanitizer such a request
// must also return null rather than end the tests. Unused elsewhere.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace edges_test {

Form1& EdgesTest::startChapter(int16_t chapter)
{
    Module1::state.Chapter_no = chapter;
    return GameWindowTest::startChapter();
}

std::string warningsOf(const std::function<void()>& work)
{
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

QByteArray waveWithHeader(double seconds, int64_t claimedDataBytes, int64_t claimedRiffBytes, int rate,
                          int channels, int bits)
{
    // The samples follow the file's claim of 8 bits or not; other widths get
    // 16-bit samples, so that only the header is odd.
    const support::WaveShape tone{bits == 8 ? support::WaveEncoding::Pcm8 : support::WaveEncoding::Pcm16, rate,
                                 channels, seconds, 0.3};
    return support::waveFile({1, channels, rate, bits, claimedDataBytes, claimedRiffBytes}, support::waveData(tone));
}

} // namespace edges_test
