// Scene and message window speed, each case reported as a ratio
// ("x_memcpy") to a memcpy of a 600 x 400 RGB32 image measured in the same
// process: a whole figure command, one typed character at the fastest speed,
// and a full message of four 35-character lines (also in milliseconds),
// at the designed size and with the window scaled (each character then
// repaints the text surface magnified with all its text drawn anew).

#include "effects/DrawEffect.h"
#include "platform/files/DataPath.h"
#include "platform/raster/RasterOps.h"
#include "platform/toolkit/Fonts.h"
#include "platform/toolkit/PictureSurface.h"
#include "platform/toolkit/WindowScale.h"
#include "qt_benchmark_main.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "support/ManualClock.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kLines = 4;
constexpr int kColumns = 35;
using Clock = std::chrono::steady_clock;

// Nanoseconds for one memcpy of the image: the median of batches taken after
// a warm-up.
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

// Times the body per iteration; `units` items per body (characters of a
// message) give the ratio per item.
void run(benchmark::State& state, const std::function<void()>& body, int units = 1)
{
    const double base = memcpyNanoseconds();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        body();
        benchmark::ClobberMemory();
        total += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double perBody = total / double(state.iterations());
    state.counters["x_memcpy"] = perBody / units / base;
    state.counters["ms"] = perBody / 1e6;
}

QImage patternImage(int width, int height, bool figure)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool key = figure && (x < width / 5 || x >= width * 4 / 5 || y < height / 4);
            image.setPixel(x, y, key ? gdi::detail::toQRgb(DrawEffect::kKeyColour) : qRgb(x % 251, y % 241, (x + y) % 239));
        }
    }
    return image;
}

// A shown game-window-sized form with the stage on it and a program folder
// holding a background and a figure.
class Stage {
public:
    Stage()
    {
        platform::installFontSubstitutes();
        QDir(m_dir.path()).mkpath(QStringLiteral("img"));
        patternImage(kWidth, kHeight, false).save(m_dir.filePath(QStringLiteral("img/back12")), "BMP");
        patternImage(200, kHeight, true).save(m_dir.filePath(QStringLiteral("img/ed03")), "BMP");
        platform::setProgramFolder(m_dir.path());
        DrawEffect::Mask_color = DrawEffect::kKeyColour;
        DrawEffect::Plain_mask = -1;
        m_form.resize(605, 521);
        scene = std::make_unique<stage::SceneLayers>(&m_form);
        message = std::make_unique<stage::MessageWindow>(&m_form, scene->main);
        m_form.show();
        // Repaints cost nothing until the window is exposed.
        for (int i = 0; i < 200 && !(m_form.windowHandle() && m_form.windowHandle()->isExposed()); ++i)
            QApplication::processEvents();
        scene->background(script::Background{script::Fill::Picture, 12}, {});
        scene->loadRoster(script::parseRoster(u"B,3", {}), {});
    }

    QTemporaryDir m_dir;
    QWidget m_form;
    std::unique_ptr<stage::SceneLayers> scene;
    std::unique_ptr<stage::MessageWindow> message;
    const stage::Pump pump = [] { return true; };
};

Stage& theStage()
{
    static Stage stage;
    return stage;
}

void BM_Memcpy600x400(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x00123456);
    std::vector<uint32_t> to(from.size());
    run(state, [&] { std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t)); });
}
BENCHMARK(BM_Memcpy600x400);

// Copy main to work, the background strip, the masked figure, work to main,
// the refresh and the pump.
void BM_Command5(benchmark::State& state)
{
    Stage& s = theStage();
    const script::Figure figure{0, 3, false}; // the line "5,3"
    run(state, [&] { s.scene->figure(figure, s.pump); });
}
BENCHMARK(BM_Command5);

QString fullMessage()
{
    QStringList parts{QStringLiteral("アルネリア")};
    const QString line = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも");
    for (int i = 0; i < kLines; ++i)
        parts << line.left(kColumns);
    return QStringLiteral("1,") + parts.join(u',');
}

// One character at the fastest speed: a whole message, per character.
void BM_MessageCharacterFastest(benchmark::State& state)
{
    Stage& s = theStage();
    ManualClock clock;
    Module1::state.Message_speed = 3;
    const QString message = fullMessage();
    run(state, [&] {
        s.message->clearText();
        s.message->ShowMessage(message, s.pump);
    }, kLines * kColumns);
}
BENCHMARK(BM_MessageCharacterFastest)->Unit(benchmark::kMillisecond);

// The same at a window scale of range(0) / 10.
void BM_MessageCharacterFastestScaled(benchmark::State& state)
{
    Stage& s = theStage();
    ManualClock clock;
    Module1::state.Message_speed = 3;
    const double factor = double(state.range(0)) / 10;
    s.m_form.resize(platform::fromDesigned(factor, QRect(0, 0, 605, 521)).size());
    platform::applyWindowScale(&s.m_form, factor);
    QApplication::processEvents();
    const QString message = fullMessage();
    run(state, [&] {
        s.message->clearText();
        s.message->ShowMessage(message, s.pump);
    }, kLines * kColumns);
    platform::applyWindowScale(&s.m_form, 1.0);
    s.m_form.resize(605, 521);
}
BENCHMARK(BM_MessageCharacterFastestScaled)->Arg(15)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchsupport::runQtBenchmarks<QApplication>(argc, argv);
}
