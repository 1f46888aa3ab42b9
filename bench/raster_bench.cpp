// Raster operations on a whole 600 x 400 scene against a plain memcpy of the
// same pixel bytes. Each case reports its time as a multiple of the memcpy,
// timed around it in the same process, in the counter "x_memcpy".
#include "effects/DrawEffect.h"
#include "memcpy_baseline.h"
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <vector>

using namespace gdi;
using benchsupport::kSceneBytes;
using benchsupport::measure;

namespace {

// Times the GDI-style calls of the raster layer: blits between colour, monochrome and DIB bitmaps,
// bitmap creation, bit transfer, flood fill and icons. The helpers below build a memory context
// with a scene-sized bitmap selected into it. A case prepares its contexts and their colours first
// and passes just the calls under test to measure, which sets the x_memcpy counter. The contexts
// are reused by all iterations, so a case that needs a fresh start has to restore it within its
// own body.
constexpr int kWidth = benchsupport::kSceneWidth;
constexpr int kHeight = benchsupport::kSceneHeight;
constexpr COLORREF kKey = DrawEffect::kKeyColour;

HDC sceneDc(COLORREF fill)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, CreateCompatibleBitmap(dc, kWidth, kHeight));
    // A COLORREF keeps red in its lowest byte, where a QRgb keeps blue, so the colour goes over
    // channel by channel: RGB(10, 20, 30) is 0x001E140A as a number but must fill as red 10, green
    // 20, blue 30.
    dc->bitmap->image().fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    return dc;
}

// A scene of varied colours with key-coloured stripes.
HDC patternedDc()
{
    HDC dc = sceneDc(0);
    QImage& image = dc->bitmap->image();
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The cells are 16 x 16 and the key colour falls where column plus row divides by 3, which
        // makes diagonal bands. At (40, 16) the cell is 2 + 1 = 3, so it gets the key; at (16, 0)
        // it is 1, so it gets a varied colour.
        for (int x = 0; x < kWidth; ++x)
            row[x] = (x / 16 + y / 16) % 3 == 0 ? detail::toQRgb(kKey) : qRgb(x % 251, y % 241, (x + y) % 239);
    }
    return dc;
}

HDC monoDc(bool striped)
{
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, CreateBitmap(kWidth, kHeight, 1, 1, nullptr));
    auto& bits = dc->bitmap->bits();
    if (striped) {
        // Runs of seven elements alternate: 0 to 6 get 0, 7 to 13 get 1. The index runs on through
        // the whole buffer and does not start again at a new row.
        for (size_t i = 0; i < bits.size(); ++i)
            bits[i] = (i / 7) % 2;
    }
    return dc;
}

BITMAPINFO sceneHeader()
{
    BITMAPINFO info;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    return info;
}

// The address of the section's pixels goes into bits. The memory belongs to the bitmap, so the
// pointer must not be used after the bitmap is gone, nor freed by the caller.
HDC dibDc(void** bits)
{
    HDC dc = CreateCompatibleDC(nullptr);
    const BITMAPINFO info = sceneHeader();
    SelectObject(dc, CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0));
    return dc;
}

void BM_Memcpy(benchmark::State& state)
{
    std::vector<uint8_t> from(kSceneBytes, 7), to(kSceneBytes, 0);
    // A control with the baseline's own size and copy, so a ratio far from 1 points to a disturbed
    // run.
    measure(state, [&] { std::memcpy(to.data(), from.data(), kSceneBytes); });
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
    HDC mask = monoDc(true);
    // In a blit from monochrome to colour, set bits take the target's background colour and clear
    // bits its text colour. With white and black, the AND keeps the target under set bits and
    // blackens it under clear ones, and the OR then turns the black pixels into the picture's red.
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
    HDC mask = monoDc(false);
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
    // With a negative width the blit starts at its rightmost column: from 599, 600 columns reach
    // down to 0. A start at kWidth would leave column 0 out.
    measure(state, [&] { StretchBlt(dst, kWidth - 1, 0, -kWidth, kHeight, src, 0, 0, kWidth, kHeight, SRCCOPY); });
}
BENCHMARK(BM_StretchMirrored);

void BM_ColorToMonoMask(benchmark::State& state)
{
    HDC src = patternedDc();
    // In a blit from colour to monochrome the source's background colour decides: pixels equal to
    // it become 1, all others 0. So the key colour is set on the source and not on the mask.
    SetBkColor(src, kKey);
    HDC mask = monoDc(false);
    measure(state, [&] { BitBlt(mask, 0, 0, kWidth, kHeight, src, 0, 0, SRCCOPY); });
}
BENCHMARK(BM_ColorToMonoMask);

// Monochrome to colour with the raster operation of the argument.
void BM_MonoToColor(benchmark::State& state)
{
    const auto rop = DWORD(state.range(0));
    HDC target = sceneDc(RGB(0, 0, 255));
    HDC mask = monoDc(true);
    // Set bits become the key colour, clear bits black. Over the blue target, SRCCOPY writes that
    // black, while SRCPAINT leaves the blue as it is, since an OR with 0 changes nothing.
    SetBkColor(target, kKey);
    SetTextColor(target, RGB(0, 0, 0));
    measure(state, [&] { BitBlt(target, 0, 0, kWidth, kHeight, mask, 0, 0, rop); });
}
BENCHMARK(BM_MonoToColor)->Arg(SRCCOPY)->Arg(SRCPAINT)->ArgName("rop");

void BM_MonoToMonoAnd(benchmark::State& state)
{
    HDC target = monoDc(true);
    HDC source = monoDc(true);
    // Both bitmaps carry the same stripes, so the AND leaves the target unchanged and all
    // iterations do equal work.
    measure(state, [&] { BitBlt(target, 0, 0, kWidth, kHeight, source, 0, 0, SRCAND); });
}
BENCHMARK(BM_MonoToMonoAnd);

void BM_NewColorBitmap(benchmark::State& state)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // Creation and release are timed together, so that bitmaps do not pile up over the iterations.
    // DoNotOptimize keeps the compiler from dropping a bitmap nobody reads.
    measure(state, [&] {
        HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
        benchmark::DoNotOptimize(bitmap.get());
        DeleteObject(bitmap);
    });
}
BENCHMARK(BM_NewColorBitmap);

void BM_CreateDIBSection(benchmark::State& state)
{
    const BITMAPINFO info = sceneHeader();
    measure(state, [&] {
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        benchmark::DoNotOptimize(bits);
        DeleteObject(dib);
    });
}
BENCHMARK(BM_CreateDIBSection);

void BM_BitBltColorToDib(benchmark::State& state)
{
    void* bits = nullptr;
    HDC dib = dibDc(&bits);
    HDC src = patternedDc();
    measure(state, [&] { BitBlt(dib, 0, 0, kWidth, kHeight, src, 0, 0, SRCCOPY); });
}
BENCHMARK(BM_BitBltColorToDib);

void BM_BitBltMonoToDibAnd(benchmark::State& state)
{
    void* bits = nullptr;
    HDC dib = dibDc(&bits);
    HDC mask = monoDc(true);
    // The reverse of the colours in BM_MaskedAndThenOr: set bits clear the target here and clear
    // bits keep it.
    SetBkColor(dib, RGB(0, 0, 0));
    SetTextColor(dib, RGB(255, 255, 255));
    measure(state, [&] { BitBlt(dib, 0, 0, kWidth, kHeight, mask, 0, 0, SRCAND); });
}
BENCHMARK(BM_BitBltMonoToDibAnd);

void BM_BitBltDibToColorPaint(benchmark::State& state)
{
    void* bits = nullptr;
    HDC dib = dibDc(&bits);
    HDC target = patternedDc();
    measure(state, [&] { BitBlt(target, 0, 0, kWidth, kHeight, dib, 0, 0, SRCPAINT); });
}
BENCHMARK(BM_BitBltDibToColorPaint);

void BM_GetDIBits(benchmark::State& state)
{
    HDC src = patternedDc();
    BITMAPINFO info = sceneHeader();
    // The call writes kHeight whole rows into this buffer, so it is sized with dibRowBytes, which
    // gives the bytes of a DIB row, and not from the width alone.
    std::vector<uint8_t> rows(size_t(dibRowBytes(kWidth)) * kHeight);
    measure(state, [&] { GetDIBits(src, src->bitmap, 0, kHeight, rows.data(), &info, DIB_RGB_COLORS); });
}
BENCHMARK(BM_GetDIBits);

void BM_SetDIBits(benchmark::State& state)
{
    HDC dst = sceneDc(0);
    const BITMAPINFO info = sceneHeader();
    std::vector<uint8_t> rows(size_t(dibRowBytes(kWidth)) * kHeight, 77);
    measure(state, [&] { SetDIBits(dst, dst->bitmap, 0, kHeight, rows.data(), &info, DIB_RGB_COLORS); });
}
BENCHMARK(BM_SetDIBits);

void BM_ExtFloodFillWhole(benchmark::State& state)
{
    // A region of one colour with a few islands, filled from a corner and
    // back, as the border mask fills its key-coloured area.
    HDC dc = sceneDc(RGB(0, 0, 0));
    // Gives 4 rows of 6 single white pixels, 24 islands in all, none of them at the corner where
    // the fills start.
    for (int y = 50; y < kHeight; y += 100)
        for (int x = 50; x < kWidth; x += 100)
            SetPixelV(dc, x, y, RGB(255, 255, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    // FLOODFILLSURFACE spreads over pixels of the colour passed in, so the first fill runs over
    // black and the second over the red it left. The second also restores the scene; without it,
    // the next iteration would find no black at the corner. The white islands survive both.
    measure(state, [&] {
        SelectObject(dc, red);
        ExtFloodFill(dc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE);
        SelectObject(dc, black);
        ExtFloodFill(dc, 0, 0, RGB(255, 0, 0), FLOODFILLSURFACE);
    });
    // Has to come after measure, which sets the counter for the pair: a pair at 8 is reported as
    // 4.
    state.counters["x_memcpy"] /= 2; // one fill
}
BENCHMARK(BM_ExtFloodFillWhole);

void BM_CreateIconIndirect(benchmark::State& state)
{
    HDC color = patternedDc();
    HDC mask = monoDc(true);
    ICONINFO info;
    info.hbmMask = mask->bitmap;
    info.hbmColor = color->bitmap;
    // The icon is destroyed within the timed body, so the ratio covers making and releasing it.
    // The two bitmaps stay selected in their contexts and serve all iterations.
    measure(state, [&] {
        HICON icon = CreateIconIndirect(&info);
        benchmark::DoNotOptimize(icon.get());
        DestroyIcon(icon);
    });
}
BENCHMARK(BM_CreateIconIndirect);

void BM_DrawStateDisabledIcon(benchmark::State& state)
{
    HDC color = patternedDc();
    HDC mask = monoDc(true);
    ICONINFO info;
    info.hbmMask = mask->bitmap;
    info.hbmColor = color->bitmap;
    HICON icon = CreateIconIndirect(&info);
    HDC target = patternedDc();
    // The icon is made once beforehand, so only the drawing counts. Width and height of 0 stand
    // for the icon's own size in DrawState.
    measure(state, [&] { DrawStateA(target, nullptr, icon, 0, 0, 0, 0, DST_ICON | DSS_DISABLED); });
}
BENCHMARK(BM_DrawStateDisabledIcon);

} // namespace

// The plain main is enough here because QImage works without a Qt application object. A case that
// used QPixmap would need a main that creates a QGuiApplication first.
BENCHMARK_MAIN();
