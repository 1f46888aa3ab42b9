/*
 * Scans the raw bytes once as 16-bit samples, channels mixed together; empty input leaves both
 * results at zero.
 */
#include "sound_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace support {

Loudness measure(const QByteArray& raw)
{
    Loudness result;
    const auto* samples = reinterpret_cast<const int16_t*>(raw.constData());
    // Halving rounds down, so an odd last byte is ignored.
    const qsizetype count = raw.size() / 2;
    for (qsizetype i = 0; i < count; ++i) {
        // As an int, -32768 becomes 32768, which puts the peak just above 1.
        const int magnitude = std::abs(int(samples[i]));
        result.peak = std::max(result.peak, magnitude / 32767.0);
        if (magnitude > 300)
            ++result.loudSamples;
    }
    return result;
}

} // namespace support
