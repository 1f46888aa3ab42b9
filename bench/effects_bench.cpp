// DrawEffect speed, each case reported as a ratio ("x_memcpy") to a memcpy
// of a 600 x 400 RGB32 image measured in the same process.

#include "effects/DrawEffect.h"
#include "platform/Picture.h"
#include "platform/raster/Gdi.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

using namespace gdi;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr COLORREF kKey = RGB(255, 0, 128);
using Clock = std::chrono::steady_clock;

// Nanoseconds for one memcpy of the image: the median of batches taken
// after a warm-up, so that page faults and a cold clock do not flatter the
// ratios.
double memcpyNanoseconds()
{
    static const double ns = [] {
        std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x00123456);
        std::vector<uint32_t> to(from.size());
        std::vector<double> batches;
        for (int i = 0; i < 500; ++i) {
            std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
            benchmark::ClobberMemory();
        }
        for (int b = 0; b < 31; ++b) {
            const auto start = Clock::now();
            for (int i = 0; i < 50; ++i) {
                std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
                benchmark::ClobberMemory();
            }
            batches.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / 50);
        }
        std::sort(batches.begin(), batches.end());
        return batches[batches.size() / 2];
    }();
    return ns;
}

// A scene-like picture: key-coloured background around an oval figure of
// varied colours with a key-coloured spot inside.
QImage figureImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / (width * 0.45);
            const double dy = (y - cy) / (height * 0.45);
            const bool inside = dx * dx + dy * dy < 1.0;
            const bool spot = (x - cx) * (x - cx) + (y - cy) * (y - cy) < 100.0;
            image.setPixel(x, y, inside && !spot ? qRgb(x % 251, y % 241, (x + y) % 239) : qRgb(255, 0, 128));
        }
    }
    return image;
}

HDC makeContext(const QImage& image)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, std::make_shared<Bitmap>(image));
    return dc;
}

// Times the body per iteration and reports it against the memcpy.
void run(benchmark::State& state, const std::function<void()>& body)
{
    const double base = memcpyNanoseconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        benchmark::ClobberMemory();
        total += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    state.counters["x_memcpy"] = total / double(state.iterations()) / base;
}

void setUpState()
{
    DrawEffect::Mask_color = kKey;
    DrawEffect::Plain_mask = -1;
    DrawEffect::Effect_color = 0;
}

void BM_Memcpy600x400(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x00123456);
    std::vector<uint32_t> to(from.size());
    run(state, [&] { std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t)); });
}
BENCHMARK(BM_Memcpy600x400);

void BM_DrawPictureMasked600x400(benchmark::State& state)
{
    setUpState();
    DrawEffect::Plain_mask = int16_t(state.range(0));
    const platform::Picture picture = platform::Picture::fromImage(figureImage(kWidth, kHeight));
    HDC target = makeContext(figureImage(kWidth, kHeight).mirrored(true, false));
    run(state, [&] { DrawEffect::DrawPictureMasked(target, 0, 0, kWidth, kHeight, picture); });
}
BENCHMARK(BM_DrawPictureMasked600x400)->Arg(-1)->Arg(0)->ArgName("plain");

void BM_DrawPictureMaskedMirrored200x400(benchmark::State& state)
{
    setUpState();
    const platform::Picture picture = platform::Picture::fromImage(figureImage(200, kHeight));
    HDC target = makeContext(figureImage(kWidth, kHeight));
    run(state, [&] { DrawEffect::DrawPictureMasked(target, 400, 0, -200, kHeight, picture); });
}
BENCHMARK(BM_DrawPictureMaskedMirrored200x400);

using RegionRoutine = void (*)(const HDC&, int32_t, int32_t, int32_t, int32_t);

void regionBench(benchmark::State& state, RegionRoutine routine)
{
    setUpState();
    DrawEffect::Plain_mask = int16_t(state.range(0));
    HDC dc = makeContext(figureImage(kWidth, kHeight));
    run(state, [&] { routine(dc, 0, 0, kWidth, kHeight); });
}

void BM_FillTransparentArea(benchmark::State& s) { regionBench(s, DrawEffect::FillTransparentArea); }
void BM_CheckerFill(benchmark::State& s) { regionBench(s, DrawEffect::CheckerFill); }
void BM_HalfTintFigure(benchmark::State& s) { regionBench(s, DrawEffect::HalfTintFigure); }
void BM_MonotoneFigure(benchmark::State& s) { regionBench(s, DrawEffect::MonotoneFigure); }
void BM_InvertFigure(benchmark::State& s) { regionBench(s, DrawEffect::InvertFigure); }
void BM_DrawFigureDisabled(benchmark::State& s) { regionBench(s, DrawEffect::DrawFigureDisabled); }
void BM_GhostFigure(benchmark::State& s) { regionBench(s, DrawEffect::GhostFigure); }
BENCHMARK(BM_FillTransparentArea)->Arg(-1)->Arg(0)->ArgName("plain");
BENCHMARK(BM_CheckerFill)->Arg(-1)->ArgName("plain");
BENCHMARK(BM_HalfTintFigure)->Arg(-1)->Arg(0)->ArgName("plain");
BENCHMARK(BM_MonotoneFigure)->Arg(-1)->Arg(0)->ArgName("plain");
BENCHMARK(BM_InvertFigure)->Arg(-1)->Arg(0)->ArgName("plain");
BENCHMARK(BM_DrawFigureDisabled)->Arg(-1)->Arg(0)->ArgName("plain");
BENCHMARK(BM_GhostFigure)->Arg(-1)->Arg(0)->ArgName("plain");

void BM_PatternTintFigure(benchmark::State& state)
{
    setUpState();
    const auto pattern = int16_t(state.range(0));
    HDC dc = makeContext(figureImage(kWidth, kHeight));
    run(state, [&] { DrawEffect::PatternTintFigure(dc, 0, 0, kWidth, kHeight, pattern); });
}
BENCHMARK(BM_PatternTintFigure)->Arg(0)->Arg(1)->Arg(2)->ArgName("pattern");

void BM_BlendPictureMasked(benchmark::State& state)
{
    setUpState();
    DrawEffect::Plain_mask = int16_t(state.range(0));
    HDC target = makeContext(figureImage(kWidth, kHeight).mirrored(true, false));
    HDC source = makeContext(figureImage(kWidth, kHeight));
    run(state, [&] { DrawEffect::BlendPictureMasked(target, 0, 0, kWidth, kHeight, source, 0, 0, 128); });
}
BENCHMARK(BM_BlendPictureMasked)->Arg(-1)->Arg(0)->ArgName("plain");

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    memcpyNanoseconds();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
