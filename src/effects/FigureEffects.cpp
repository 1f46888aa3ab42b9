// The effect routines done wholly by block transfers with raster operations.

#include "effects/DrawEffect.h"
#include "effects/EffectSupport.h"

#include <array>

using namespace gdi;
using DrawEffect::detail::MemoryContext;
using DrawEffect::detail::SavedColors;
using DrawEffect::detail::setColours;

namespace DrawEffect {

namespace {


// Zero and negative sizes both count as empty; the drawing routines below test this before they
// make a bitmap or change a colour.
bool isEmptyRegion(int32_t width, int32_t height) { return width <= 0 || height <= 0; }

// Region pixels under a 0 of `pattern` take `effect`, those under a 1 stay.
void tintThroughPattern(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height, const HDC& pattern,
                        COLORREF effect)
{
    // The AND keeps pixels under a 1 (white) and blackens those under a 0; the OR then puts effect
    // into the blackened ones. Without the first step the old colour would mix in: 128 OR 64 gives
    // 192, not 64. The context's colours stay changed, so callers hold a SavedColors.
    setColours(hdc, kWhite, kBlack);
    BitBlt(hdc, x, y, width, height, pattern, 0, 0, SRCAND);
    setColours(hdc, kBlack, effect);
    BitBlt(hdc, x, y, width, height, pattern, 0, 0, SRCPAINT);
}

} // namespace

void ApplyEffect(const HDC& hdc, int16_t effect, int32_t x, int32_t y, int32_t width, int32_t height)
{
    switch (effect) {
    case 0: FillTransparentArea(hdc, x, y, width, height); break;
    case 1: CheckerFill(hdc, x, y, width, height); break;
    case 2: HalfTintFigure(hdc, x, y, width, height); break;
    case 3: MonotoneFigure(hdc, x, y, width, height); break;
    case 4: PatternTintFigure(hdc, x, y, width, height, 0); break;
    case 5: PatternTintFigure(hdc, x, y, width, height, 1); break;
    case 6: PatternTintFigure(hdc, x, y, width, height, 2); break;
    default: break;
    }
}

void FillTransparentArea(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (isEmptyRegion(width, height))
        return;
    const COLORREF key = detail::keyColor();
    const COLORREF effect = detail::effectColor();
    const SavedColors colors(hdc);
    MemoryContext mask(hdc, MemoryContext::Kind::Mono, width, height);

    SetTextColor(hdc, kWhite);
    detail::makeMask(mask.dc(), hdc, x, y, width, height, key);
    // Set only now because makeMask needs the key as background colour. Transparent pixels (mask
    // 1) turn black, while the white text colour keeps the figure.
    SetBkColor(hdc, kBlack);
    BitBlt(hdc, x, y, width, height, mask.dc(), 0, 0, SRCAND);
    // The colours swap roles: black text leaves the figure alone, and the background colour puts
    // effect into the pixels just blackened.
    setColours(hdc, effect, kBlack);
    BitBlt(hdc, x, y, width, height, mask.dc(), 0, 0, SRCPAINT);
}

void CheckerFill(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (isEmptyRegion(width, height))
        return;
    const COLORREF effect = detail::effectColor();
    const SavedColors colors(hdc);
    MemoryContext pattern(hdc, MemoryContext::Kind::Mono, width, height);
    // The tile's 0 bits lie where i + j is odd, so (1, 0) is tinted and (1, 1) stays. No mask is
    // made, as transparency plays no part.
    detail::fillPattern(pattern.dc(), width, height, 2, detail::kCheckerTile);
    tintThroughPattern(hdc, x, y, width, height, pattern.dc(), effect);
}

void PatternTintFigure(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height, int16_t pattern)
{
    // A 1 bit protects its pixel, so the names tell the opposite of the tint: kSparse, with two 1
    // bits, tints six pixels of eight, and kDense, with six, tints two.
    static constexpr std::array<uint8_t, 8> kSparse = {1, 0, 0, 0, 0, 0, 1, 0};
    static constexpr std::array<uint8_t, 8> kDense = {0, 1, 1, 1, 1, 1, 0, 1};
    // Only patterns 0, 1 and 2 exist; any other number leaves the region as
    // it is, as an unknown effect number does.
    if (pattern < 0 || pattern > 2 || isEmptyRegion(width, height))
        return;
    const COLORREF key = detail::keyColor();
    const COLORREF effect = detail::effectColor();
    const SavedColors colors(hdc);
    MemoryContext tile(hdc, MemoryContext::Kind::Mono, width, height);
    MemoryContext mask(hdc, MemoryContext::Kind::Mono, width, height);

    if (pattern == 1)
        detail::fillPattern(tile.dc(), width, height, 2, detail::kCheckerTile);
    else
        detail::fillPattern(tile.dc(), width, height, 4, pattern == 0 ? kSparse : kDense);
    detail::makeMask(mask.dc(), hdc, x, y, width, height, key);
    // Adds the transparent pixels to the protected ones: a tile bit of 0 there becomes 1, and the
    // tint reaches figure pixels alone.
    BitBlt(tile.dc(), 0, 0, width, height, mask.dc(), 0, 0, SRCPAINT);
    tintThroughPattern(hdc, x, y, width, height, tile.dc(), effect);
}

void InvertFigure(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (isEmptyRegion(width, height))
        return;
    const COLORREF key = detail::keyColor();
    const SavedColors colors(hdc);
    MemoryContext look(hdc, MemoryContext::Kind::Color, width, height);
    MemoryContext mask(hdc, MemoryContext::Kind::Mono, width, height);

    // Inverts the whole region, so (255, 200, 0) becomes (0, 55, 255); paintThroughMask later
    // blackens the transparent pixels in this copy.
    BitBlt(look.dc(), 0, 0, width, height, hdc, x, y, NOTSRCCOPY);
    detail::makeMask(mask.dc(), hdc, x, y, width, height, key);
    detail::paintThroughMask(hdc, x, y, width, height, look.dc(), mask.dc());
}

void DrawFigureDisabled(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (isEmptyRegion(width, height))
        return;
    const COLORREF key = detail::keyColor();
    const SavedColors colors(hdc);
    MemoryContext look(hdc, MemoryContext::Kind::Color, width, height);
    MemoryContext mask(hdc, MemoryContext::Kind::Mono, width, height);

    BitBlt(look.dc(), 0, 0, width, height, hdc, x, y, SRCCOPY);
    detail::makeMask(mask.dc(), hdc, x, y, width, height, key);
    // An icon leaves the target unchanged where its mask bit is 1 and its colour is black, so the
    // copy is blackened at the transparent pixels.
    setColours(look.dc(), kBlack, kWhite);
    BitBlt(look.dc(), 0, 0, width, height, mask.dc(), 0, 0, SRCAND);

    // The icon is made from the two bitmaps, which must be selected nowhere.
    look.unselect();
    mask.unselect();
    ICONINFO info;
    info.fIcon = 1;
    info.xHotspot = 0;
    info.yHotspot = 0;
    info.hbmMask = mask.bitmap();
    info.hbmColor = look.bitmap();
    HICON icon = CreateIconIndirect(&info);
    DrawStateA(hdc, nullptr, icon, x, y, 0, 0, DST_ICON | DSS_DISABLED);
    // The two bitmaps still belong to look and mask, whose destructors delete them.
    DestroyIcon(icon);
}

void GhostFigure(const HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (isEmptyRegion(width, height))
        return;
    COLORREF key = detail::keyColor();
    const COLORREF effect = detail::effectColor();
    const SavedColors colors(hdc);
    MemoryContext figure(hdc, MemoryContext::Kind::Mono, width, height);
    MemoryContext white(hdc, MemoryContext::Kind::Mono, width, height);
    MemoryContext pattern(hdc, MemoryContext::Kind::Mono, width, height);

    // figure: 1 on the figure.
    SetBkColor(hdc, key);
    if (Plain_mask == -1) {
        // A plain copy would give 1 at the key colour; the inverted one gives 1 on the figure
        // straight away.
        BitBlt(figure.dc(), 0, 0, width, height, hdc, x, y, NOTSRCCOPY);
    } else {
        // The key becomes the top-left pixel's colour, so the gaps painted below get the colour
        // this mask took as transparent.
        key = BuildBorderMask(figure.dc(), hdc, x, y, width, height);
        BitBlt(figure.dc(), 0, 0, width, height, figure.dc(), 0, 0, DSTINVERT);
    }
    // white: 1 at the pure white pixels; the figure loses them.
    SetBkColor(hdc, kWhite);
    // Has to be read before the region is overwritten below.
    BitBlt(white.dc(), 0, 0, width, height, hdc, x, y, SRCCOPY);
    BitBlt(figure.dc(), 0, 0, width, height, white.dc(), 0, 0, DSTANDNOTSRC);

    detail::fillPattern(pattern.dc(), width, height, 2, detail::kCheckerTile);
    BitBlt(figure.dc(), 0, 0, width, height, pattern.dc(), 0, 0, SRCAND);
    BitBlt(white.dc(), 0, 0, width, height, pattern.dc(), 0, 0, SRCAND);

    // The copy replaces the whole region: a coloured figure pixel at (0, 0) takes effect, while
    // one at (1, 0) falls into a checker gap and takes key.
    setColours(hdc, effect, key);
    BitBlt(hdc, x, y, width, height, figure.dc(), 0, 0, SRCCOPY);
    // White pixels that kept their checker bit hold the key colour by now; OR with white makes
    // them white whatever the key is, and black changes nothing elsewhere.
    setColours(hdc, kWhite, kBlack);
    BitBlt(hdc, x, y, width, height, white.dc(), 0, 0, SRCPAINT);
}

} // namespace DrawEffect
