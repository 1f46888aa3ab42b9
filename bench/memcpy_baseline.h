#pragma once
// The yardstick of the raster and effect benchmarks: one memcpy of a
// 600 x 400 RGB32 image, timed around each benchmark so that a machine
// that gets busier or quieter during a run moves the yardstick with the
// measured code instead of skewing the ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace benchsupport {

constexpr int kSceneWidth = 600;
constexpr int kSceneHeight = 400;
constexpr size_t kSceneBytes = size_t(kSceneWidth) * kSceneHeight * 4;

using Clock = std::chrono::steady_clock;

inline double nsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Nanoseconds of one memcpy of the scene: the median of short batches,
// after a warm-up that brings both buffers into the cache.
inline double memcpyNs()
{
    static std::vector<uint8_t> from(kSceneBytes, 7);
    static std::vector<uint8_t> to(kSceneBytes, 0);
    for (int i = 0; i < 20; ++i) {
        std::memcpy(to.data(), from.data(), kSceneBytes);
        benchmark::ClobberMemory();
    }
    std::vector<double> batches;
    for (int batch = 0; batch < 15; ++batch) {
        const auto start = Clock::now();
        for (int i = 0; i < 10; ++i) {
            std::memcpy(to.data(), from.data(), kSceneBytes);
            benchmark::ClobberMemory();
        }
        batches.push_back(nsSince(start) / 10);
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

// Runs `body` once per iteration and reports its mean time as a multiple of
// the memcpy ("x_memcpy"), the memcpy being timed before and after.
template <typename Body>
void measure(benchmark::State& state, Body&& body)
{
    const double before = memcpyNs();
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        benchmark::ClobberMemory();
        total += nsSince(start);
        ++runs;
    }
    const double baseline = (before + memcpyNs()) / 2;
    state.counters["x_memcpy"] = runs ? total / double(runs) / baseline : 0;
    state.counters["memcpy_us"] = baseline / 1000;
}

} // namespace benchsupport
