// The effect routines that change single bytes of 24-bit pixel rows, in the
// scratch buffer Pixel_bytes, copied in from a device-independent image and
// out to it once per call.

#include "effects/DrawEffect.h"
#include "effects/EffectSupport.h"
#include "effects/PixelFormulas.h"

#include <algorithm>
#include <span>

using namespace gdi;
using DrawEffect::detail::Channels;
using DrawEffect::detail::MemoryContext;
using DrawEffect::detail::SavedColors;
using DrawEffect::detail::setColours;

namespace DrawEffect {

namespace {

Channels splitColor(COLORREF color)
{
    return {int(color & 255), int((color / 256) & 255), int((color / 65536) & 255)};
}

// Bytes of one 24-bit DIB row of `width` pixels, filled out to a multiple of
// 4; in size_t so that no size can overflow on the way to an allocation.
size_t rowBytes(int32_t width) { return (size_t(width) * 3 + 3) & ~size_t(3); }

BITMAPINFO rowsHeader(int32_t width, int32_t height)
{
    BITMAPINFO info;
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

using Formula = void (*)(std::span<uint8_t>, Channels);

// The frame both tint routines share: the region (widened to a multiple of 4
// columns, so its rows need no padding) into Pixel_bytes, the formula, and
// back through the mask.
void tintFigure(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height, Formula formula)
{
    if (width <= 0 || height <= 0)
        return;
    const COLORREF key = detail::keyColor();
    const Channels effect = splitColor(detail::effectColor());
    const int64_t pw64 = width % 4 == 0 ? int64_t(width) : int64_t(width) + 4 - width % 4;
    if (pw64 > INT32_MAX || detail::regionTooLarge(pw64, height))
        return;
    const auto pw = int32_t(pw64);
    const size_t size = rowBytes(pw) * size_t(height);
    Pixel_bytes.resize(size);

    const SavedColors colors(hdc);
    void* bits = nullptr;
    MemoryContext rows(hdc, rowsHeader(pw, height), &bits);
    MemoryContext mask(hdc, MemoryContext::Kind::Mono, width, height);
    if (!bits)
        return;

    detail::makeMask(mask.dc(), hdc, x, y, width, height, key);
    // The columns beyond the region's width come from the context on its
    // right; they are changed here but never drawn.
    BitBlt(rows.dc(), 0, 0, pw, height, hdc, x, y, SRCCOPY);
    RtlMoveMemory(Pixel_bytes.data(), bits, size);
    formula(Pixel_bytes, effect);
    RtlMoveMemory(bits, Pixel_bytes.data(), size);
    detail::paintThroughMask(hdc, x, y, width, height, rows.dc(), mask.dc());
}

// Copies the region at (x, y) of `dc` into the working bitmap and reads its
// rows into `plane`; the bitmap is left out of its context, as reading
// requires.
void readRows(MemoryContext& working, const HDC& dc, int32_t x, int32_t y, BITMAPINFO& info,
              std::span<uint8_t> plane)
{
    const LONG width = info.bmiHeader.biWidth;
    const LONG height = info.bmiHeader.biHeight;
    BitBlt(working.dc(), 0, 0, width, height, dc, x, y, SRCCOPY);
    working.unselect();
    GetDIBits(working.dc(), working.bitmap(), 0, UINT(height), plane.data(), &info, DIB_RGB_COLORS);
}

} // namespace

void HalfTintFigure(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    tintFigure(hdc, x, y, width, height, detail::halfTintBytes);
}

void MonotoneFigure(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    tintFigure(hdc, x, y, width, height, detail::monotoneBytes);
}

void BlendPictureMasked(const HDC& target, int32_t x, int32_t y, int32_t width, int32_t height, const HDC& source,
                        int32_t sx, int32_t sy, int16_t level)
{
    if (width <= 0 || height <= 0 || width > INT32_MAX - 3)
        return;
    if (detail::regionTooLarge(int64_t(width) + (width & 3), height))
        return;
    // A level beyond 0..256 would push mixed bytes out of 0..255, where they
    // would wrap into unrelated colours; the nearer end of the range is the
    // closest meaningful weight.
    const int weight = std::clamp(int(level), 0, 256);
    const COLORREF key = detail::keyColor();
    // The working width: width itself when a multiple of 4, else wider (and
    // odd for an odd width). The rows are padded to 4 bytes all the same.
    const int32_t f = width + (width & 3);
    const size_t plane = rowBytes(f) * size_t(height);
    Pixel_bytes.resize(2 * plane);
    const std::span<uint8_t> plane0(Pixel_bytes.data(), plane);
    const std::span<uint8_t> plane1(Pixel_bytes.data() + plane, plane);
    BITMAPINFO info = rowsHeader(f, height);

    const SavedColors targetColors(target);
    MemoryContext mixed(target, MemoryContext::Kind::Color, f, height);
    readRows(mixed, target, x, y, info, plane0);
    mixed.reselect();
    readRows(mixed, source, sx, sy, info, plane1);

    MemoryContext mask(source, MemoryContext::Kind::Mono, width, height);
    {
        const COLORREF sourceBk = GetBkColor(source);
        // The mask is taken over the f-wide region and clipped to the
        // width-wide mask bitmap. With the border mask the working columns
        // beyond the width never reach the mask, stay black in the search
        // and so join the right edge: the border is the drawn region's.
        detail::makeMask(mask.dc(), source, sx, sy, f, height, key);
        SetBkColor(source, sourceBk);
    }

    detail::mixBytes(plane0, plane1, weight);
    SetDIBits(mixed.dc(), mixed.bitmap(), 0, UINT(height), plane0.data(), &info, DIB_RGB_COLORS);
    mixed.reselect();

    setColours(mixed.dc(), RGB(0, 0, 0), RGB(255, 255, 255));
    BitBlt(mixed.dc(), 0, 0, width, height, mask.dc(), 0, 0, SRCAND);
    setColours(target, RGB(255, 255, 255), RGB(0, 0, 0));
    BitBlt(target, x, y, width, height, mask.dc(), 0, 0, SRCAND);
    BitBlt(target, x, y, width, height, mixed.dc(), 0, 0, SRCPAINT);
}

} // namespace DrawEffect
