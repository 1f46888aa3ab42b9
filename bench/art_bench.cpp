// What the title menu's pictures cost at start, kept each way: painted at
// every start (as the program once did), decoded from PNG, or read as raw
// pixels from the program. Each case covers what the title menu shows at
// once (the title art, the ten item pictures and the icons) and reports its
// time as a multiple of a memcpy of the scene ("x_memcpy") and in ms, with
// the bytes the pictures add to the program ("KB").

#include "art/ArtPictures.h"
#include "art/baked/BakedArt.h"
#include "memcpy_baseline.h"
#include "qt_benchmark_main.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPixmap>

#include <vector>

namespace {

// The pictures of the title menu at start: those kept raw.
std::vector<art::ArtPicture> startPictures()
{
    std::vector<art::ArtPicture> pictures;
    for (const art::ArtPicture& picture : art::artPictures())
        if (picture.storage == art::Storage::Raw)
            pictures.push_back(picture);
    return pictures;
}

void report(benchmark::State& state, double bytes)
{
    state.counters["ms"] = benchmark::Counter(state.counters["x_memcpy"] * state.counters["memcpy_us"] / 1000);
    state.counters["KB"] = bytes / 1024;
}

void BM_PaintAtStart(benchmark::State& state)
{
    const auto pictures = startPictures();
    benchsupport::measure(state, [&] {
        for (const art::ArtPicture& picture : pictures)
            benchmark::DoNotOptimize(QPixmap::fromImage(picture.paint()));
    });
    report(state, 0);
}
BENCHMARK(BM_PaintAtStart)->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State& state)
{
    std::vector<QByteArray> files;
    double bytes = 0;
    for (const art::ArtPicture& picture : startPictures()) {
        QBuffer buffer(&files.emplace_back());
        buffer.open(QIODevice::WriteOnly);
        picture.paint().save(&buffer, "PNG", 9);
        bytes += double(files.back().size());
    }
    benchsupport::measure(state, [&] {
        for (const QByteArray& file : files)
            benchmark::DoNotOptimize(QPixmap::fromImage(QImage::fromData(file, "PNG")));
    });
    report(state, bytes);
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

void BM_ReadRaw(benchmark::State& state)
{
    const auto pictures = startPictures();
    double bytes = 0;
    for (const art::ArtPicture& picture : pictures)
        bytes += double(art::bakedPicture(picture.name).sizeInBytes());
    benchsupport::measure(state, [&] {
        for (const art::ArtPicture& picture : pictures)
            benchmark::DoNotOptimize(QPixmap::fromImage(art::bakedPicture(picture.name)));
    });
    report(state, bytes);
}
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runQtBenchmarks<QGuiApplication>(argc, argv);
}
