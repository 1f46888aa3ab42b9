#pragma once
// What the sound tests read back from SDL's disk driver.

#include <QByteArray>

#include <cstdint>

namespace support {

// The largest magnitude among the 16-bit samples the disk driver wrote, as a
// share of full scale, and how many samples are not silent.
struct Loudness {
    double peak = 0;
    int64_t loudSamples = 0;
};

Loudness measure(const QByteArray& raw);

} // namespace support
