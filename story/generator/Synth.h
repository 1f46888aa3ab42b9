#pragma once
// Small building blocks for synthesising the story's sounds: noise,
// filters, envelopes and mixing into a buffer of samples.

#include "Canvas.h"

#include <cmath>
#include <vector>

namespace story::synth {

// A one-pole low-pass filter; `cutoff` in Hz.
class LowPass {
public:
    LowPass(double cutoff, int rate) : m_a(1.0 - std::exp(-2.0 * M_PI * cutoff / rate)) {}
    double operator()(double x) { return m_y += m_a * (x - m_y); }

private:
    double m_a;
    double m_y = 0;
};

// A resonant band-pass filter (a biquad) whose centre may move.
class BandPass {
public:
    BandPass(double centre, double q, int rate) : m_rate(rate) { tune(centre, q); }
    void tune(double centre, double q)
    {
        const double w = 2.0 * M_PI * centre / m_rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        m_b0 = alpha / a0;
        m_a1 = -2.0 * std::cos(w) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = m_b0 * x - m_b0 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    int m_rate;
    double m_b0 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

// Samples of one channel.
using Buffer = std::vector<double>;

inline Buffer silence(double seconds, int rate) { return Buffer(static_cast<size_t>(seconds * rate), 0.0); }

// Adds `source` into `target` from `at` seconds on, scaled by `gain`.
inline void mixInto(Buffer& target, const Buffer& source, double at, int rate, double gain = 1.0)
{
    const size_t start = static_cast<size_t>(std::max(0.0, at) * rate);
    for (size_t i = 0; i < source.size() && start + i < target.size(); ++i)
        target[start + i] += source[i] * gain;
}

// Fades the first `in` and the last `out` seconds.
inline void fade(Buffer& buffer, double in, double out, int rate)
{
    const size_t n = buffer.size();
    const size_t inSamples = static_cast<size_t>(in * rate), outSamples = static_cast<size_t>(out * rate);
    for (size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < inSamples)
            g = double(i) / double(inSamples);
        if (n - i <= outSamples)
            g = std::min(g, double(n - i - 1) / double(outSamples));
        buffer[i] *= g;
    }
}

// Scales the buffer so that its loudest sample is `peak`.
inline void normalize(Buffer& buffer, double peak)
{
    double loudest = 0;
    for (double v : buffer)
        loudest = std::max(loudest, std::abs(v));
    if (loudest > 0)
        for (double& v : buffer)
            v *= peak / loudest;
}

inline double white(Rng& rng) { return rng.uniform(-1.0, 1.0); }

} // namespace story::synth
