#include "effects/DrawEffect.h"
#include "effects/EffectSupport.h"

using namespace gdi;
using DrawEffect::detail::MemoryContext;

namespace DrawEffect {

namespace {

// Fills the black area of `fill` that holds (x, y) with the selected red
// brush; a pixel already reached by an earlier fill is red and starts none.
void fillFromBorder(const HDC& fill, int32_t x, int32_t y)
{
    if (GetPixel(fill, x, y) == RGB(0, 0, 0))
        ExtFloodFill(fill, x, y, RGB(0, 0, 0), FLOODFILLSURFACE);
}

} // namespace

COLORREF BuildBorderMask(const HDC& maskDc, const HDC& sourceDc, int32_t x, int32_t y, int32_t width,
                         int32_t height)
{
    const COLORREF key = GetPixel(sourceDc, x, y);
    if (width <= 0 || height <= 0)
        return key;

    MemoryContext f(sourceDc, MemoryContext::Kind::Color, width, height);
    const COLORREF sourceBk = SetBkColor(sourceDc, key);
    StretchBlt(maskDc, 0, 0, width, height, sourceDc, x, y, width, height, SRCCOPY);

    // F: black where the source has the key colour, white elsewhere.
    detail::setColours(f.dc(), RGB(0, 0, 0), RGB(255, 255, 255));
    BitBlt(f.dc(), 0, 0, width, height, maskDc, 0, 0, SRCCOPY);

    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH previousBrush = SelectObject(f.dc(), red);
    for (int32_t i = 0; i < width; ++i) {
        fillFromBorder(f.dc(), i, 0);
        fillFromBorder(f.dc(), i, height - 1);
    }
    for (int32_t i = 0; i < height; ++i) {
        fillFromBorder(f.dc(), 0, i);
        fillFromBorder(f.dc(), width - 1, i);
    }

    // Only the filled pixels, the key colour joined to the border, give 1.
    SetBkColor(f.dc(), RGB(255, 0, 0));
    BitBlt(maskDc, 0, 0, width, height, f.dc(), 0, 0, SRCCOPY);

    SetBkColor(sourceDc, sourceBk);
    SelectObject(f.dc(), previousBrush);
    DeleteObject(red);
    return key;
}

} // namespace DrawEffect
