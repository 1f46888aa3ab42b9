// Block transfers of a whole 600 x 400 scene against a plain memcpy of the
// same pixel bytes. Each transfer reports its time as a multiple of the
// memcpy, measured in the same process, in the counter "x_memcpy".
#include "platform/raster/Gdi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

using namespace gdi;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr size_t kBytes = size_t(kWidth) * kHeight * 4;

using Clock = std::chrono::steady_clock;

double nsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The mean time of BM_Memcpy, which runs first; 0 until it has run.
double g_memcpyMeanNs = 0;

// The memcpy time the ratios use: BM_Memcpy's own, or, when a filter left
// it out, the fastest of several batches measured here.
double memcpyNs()
{
    if (g_memcpyMeanNs > 0)
        return g_memcpyMeanNs;
    static const double ns = [] {
        std::vector<uint8_t> from(kBytes, 7), to(kBytes, 0);
        double best = 1e18;
        for (int batch = 0; batch < 20; ++batch) {
            const auto start = Clock::now();
            for (int i = 0; i < 20; ++i) {
                std::memcpy(to.data(), from.data(), kBytes);
                benchmark::ClobberMemory();
            }
            best = std::min(best, nsSince(start) / 20);
        }
        return best;
    }();
    return ns;
}

HDC sceneDc(COLORREF fill)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, CreateCompatibleBitmap(dc, kWidth, kHeight));
    dc->bitmap->image().fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    return dc;
}

// Runs `body` once per iteration and reports its mean time against memcpy.
template <typename Body>
void measure(benchmark::State& state, Body body)
{
    const double baseline = memcpyNs();
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        benchmark::ClobberMemory();
        total += nsSince(start);
        ++runs;
    }
    state.counters["x_memcpy"] = runs ? total / double(runs) / baseline : 0;
    state.SetBytesProcessed(runs * int64_t(kBytes));
}

void BM_Memcpy(benchmark::State& state)
{
    std::vector<uint8_t> from(kBytes, 7), to(kBytes, 0);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::ClobberMemory();
        total += nsSince(start);
        ++runs;
    }
    if (runs)
        g_memcpyMeanNs = total / double(runs);
    state.counters["x_memcpy"] = 1;
    state.SetBytesProcessed(runs * int64_t(kBytes));
}
BENCHMARK(BM_Memcpy);

void BM_BitBltSrcCopy(benchmark::State& state)
{
    HDC src = sceneDc(RGB(10, 20, 30));
    HDC dst = sceneDc(RGB(0, 0, 0));
    measure(state, [&] { BitBlt(dst, 0, 0, kWidth, kHeight, src, 0, 0, SRCCOPY); });
}
BENCHMARK(BM_BitBltSrcCopy);

void BM_MaskedAndThenOr(benchmark::State& state)
{
    // The pair that draws a picture with a transparent colour: the mask
    // clears the figure's pixels, then the picture is laid into them.
    HDC target = sceneDc(RGB(0, 0, 255));
    HDC picture = sceneDc(RGB(255, 0, 0));
    HDC mask = CreateCompatibleDC(nullptr);
    SelectObject(mask, CreateBitmap(kWidth, kHeight, 1, 1, nullptr));
    auto& bits = mask->bitmap->bits();
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = (i / 7) % 2;
    SetBkColor(target, RGB(255, 255, 255));
    SetTextColor(target, RGB(0, 0, 0));
    measure(state, [&] {
        BitBlt(target, 0, 0, kWidth, kHeight, mask, 0, 0, SRCAND);
        BitBlt(target, 0, 0, kWidth, kHeight, picture, 0, 0, SRCPAINT);
    });
}
BENCHMARK(BM_MaskedAndThenOr);

void BM_MaskAndOnly(benchmark::State& state)
{
    HDC target = sceneDc(RGB(0, 0, 255));
    HDC mask = CreateCompatibleDC(nullptr);
    SelectObject(mask, CreateBitmap(kWidth, kHeight, 1, 1, nullptr));
    measure(state, [&] { BitBlt(target, 0, 0, kWidth, kHeight, mask, 0, 0, SRCAND); });
}
BENCHMARK(BM_MaskAndOnly);

void BM_PaintOrOnly(benchmark::State& state)
{
    HDC target = sceneDc(RGB(0, 0, 255));
    HDC picture = sceneDc(RGB(255, 0, 0));
    measure(state, [&] { BitBlt(target, 0, 0, kWidth, kHeight, picture, 0, 0, SRCPAINT); });
}
BENCHMARK(BM_PaintOrOnly);

void BM_StretchMirrored(benchmark::State& state)
{
    HDC src = sceneDc(RGB(10, 20, 30));
    HDC dst = sceneDc(RGB(0, 0, 0));
    measure(state, [&] { StretchBlt(dst, kWidth - 1, 0, -kWidth, kHeight, src, 0, 0, kWidth, kHeight, SRCCOPY); });
}
BENCHMARK(BM_StretchMirrored);

void BM_ColorToMonoMask(benchmark::State& state)
{
    HDC src = sceneDc(RGB(255, 0, 128));
    SetBkColor(src, RGB(255, 0, 128));
    HDC mask = CreateCompatibleDC(nullptr);
    SelectObject(mask, CreateBitmap(kWidth, kHeight, 1, 1, nullptr));
    measure(state, [&] { BitBlt(mask, 0, 0, kWidth, kHeight, src, 0, 0, SRCCOPY); });
}
BENCHMARK(BM_ColorToMonoMask);

} // namespace

BENCHMARK_MAIN();
