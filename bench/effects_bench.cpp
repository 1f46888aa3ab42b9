// DrawEffect speed, each case reported as a ratio ("x_memcpy") to a memcpy
// of a 600 x 400 RGB32 image timed around it in the same process.

#include "effects/DrawEffect.h"
#include "effects/PixelFormulas.h"
#include "memcpy_baseline.h"
#include "platform/files/Picture.h"
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"
#include "qt_benchmark_main.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

using namespace gdi;

namespace {

// Times DrawEffect's drawing routines and its byte formulas, on an oval figure or on random bytes.
// A drawing case first resets DrawEffect's static settings, then builds its pictures and contexts,
// and only then hands a lambda to run, so the setup stays outside the measured time. The region
// routines share one body, regionBench, which receives the routine as a function pointer. The
// settings belong to the process and not to a case, so a case sets its own Plain_mask only after
// the reset.
constexpr int kWidth = benchsupport::kSceneWidth;
constexpr int kHeight = benchsupport::kSceneHeight;
constexpr COLORREF kKey = DrawEffect::kKeyColour;

// A scene-like picture: key-coloured background around an oval figure of
// varied colours with a key-coloured spot inside.
QImage figureImage(int width, int height)
{
    // The oval's half axes are 0.45 of the sides: at 600 x 400 they are 270 and 180 around (300,
    // 200), which leaves a key-coloured margin of 30 pixels left and right and 20 above and below.
    // The spot is a disc of radius 10 whatever the size.
    QImage image(width, height, QImage::Format_RGB32);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / (width * 0.45);
            const double dy = (y - cy) / (height * 0.45);
            const bool inside = dx * dx + dy * dy < 1.0;
            const bool spot = (x - cx) * (x - cx) + (y - cy) * (y - cy) < 100.0;
            image.setPixel(x, y, inside && !spot ? qRgb(x % 251, y % 241, (x + y) % 239) : gdi::detail::toQRgb(kKey));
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

void run(benchmark::State& state, const std::function<void()>& body)
{
    benchsupport::measure(state, body);
}

void setUpState()
{
    // Static members outlive a case. Without this reset a case run with plain 0 would leave that
    // value to the next one, such as the mirrored case, which does not set Plain_mask itself.
    DrawEffect::Mask_color = kKey;
    DrawEffect::Plain_mask = -1;
    DrawEffect::Effect_color = 0;
}

void BM_Memcpy600x400(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x00123456);
    std::vector<uint32_t> to(from.size());
    // A control: it copies the same 600 * 400 * 4 = 960000 bytes as the baseline, so its ratio
    // should come out near 1.
    run(state, [&] { std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t)); });
}
BENCHMARK(BM_Memcpy600x400);

void BM_DrawPictureMasked600x400(benchmark::State& state)
{
    setUpState();
    // Has to follow setUpState, which would otherwise put Plain_mask back to -1.
    DrawEffect::Plain_mask = int16_t(state.range(0));
    const platform::Picture picture = platform::Picture::fromImage(figureImage(kWidth, kHeight));
    // Flipped left to right, so that the target starts with other colours than the picture drawn
    // over it.
    HDC target = makeContext(figureImage(kWidth, kHeight).mirrored(true, false));
    run(state, [&] { DrawEffect::DrawPictureMasked(target, 0, 0, kWidth, kHeight, picture); });
}
BENCHMARK(BM_DrawPictureMasked600x400)->Arg(-1)->Arg(0)->ArgName("plain");

void BM_DrawPictureMaskedMirrored200x400(benchmark::State& state)
{
    setUpState();
    const platform::Picture picture = platform::Picture::fromImage(figureImage(200, kHeight));
    HDC target = makeContext(figureImage(kWidth, kHeight));
    // As with StretchBlt, the negative width asks for a mirrored picture that runs leftwards from
    // x = 400. Its size of 200 matches the picture's width, so no scaling is involved.
    run(state, [&] { DrawEffect::DrawPictureMasked(target, 400, 0, -200, kHeight, picture); });
}
BENCHMARK(BM_DrawPictureMaskedMirrored200x400);

using RegionRoutine = void (*)(const HDC&, int32_t, int32_t, int32_t, int32_t);

// The context is made before the timing starts and is not restored between iterations, so a
// routine meets its own earlier result from the second iteration on. The argument is read with
// range(0), so a case registered on this body needs an Arg, even CheckerFill, which runs with -1
// alone.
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
    // Here the benchmark argument picks the pattern, so Plain_mask keeps the -1 of setUpState.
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

// The byte formulas alone, on the 24-bit rows of a 600 x 400 region of
// random bytes. The monotone case copies the random rows back in before
// every run (three quarters of a memcpy), as its own results would
// otherwise be its next input.
std::vector<uint8_t> sceneBytes()
{
    // The fixed seed gives the same bytes in every call and every run, so that timings can be
    // compared. The buffer holds three bytes a pixel, 720000 in all, without row padding.
    std::mt19937 random(7);
    std::vector<uint8_t> bytes(size_t(kWidth) * kHeight * 3);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

void BM_MonotoneBytes(benchmark::State& state)
{
    const std::vector<uint8_t> original = sceneBytes();
    std::vector<uint8_t> bytes = original;
    run(state, [&] {
        std::memcpy(bytes.data(), original.data(), bytes.size());
        DrawEffect::detail::monotoneBytes(bytes, {200, 100, 50});
    });
}
BENCHMARK(BM_MonotoneBytes);

void BM_HalfTintBytes(benchmark::State& state)
{
    std::vector<uint8_t> bytes = sceneBytes();
    run(state, [&] { DrawEffect::detail::halfTintBytes(bytes, {200, 100, 50}); });
}
BENCHMARK(BM_HalfTintBytes);

void BM_MixBytes(benchmark::State& state)
{
    std::vector<uint8_t> target = sceneBytes();
    const std::vector<uint8_t> source = sceneBytes();
    // The target is mixed in place and carries over to the next iteration, while the source stays
    // as it was.
    run(state, [&] { DrawEffect::detail::mixBytes(target, source, 128); });
}
BENCHMARK(BM_MixBytes);

} // namespace

int main(int argc, char** argv)
{
    // The QGuiApplication is made before the benchmarks run and lives until they end. An argument
    // that Google Benchmark does not know ends the program with 1 before anything is timed.
    return benchsupport::runQtBenchmarks<QGuiApplication>(argc, argv);
}
