#include "effects/DrawEffect.h"

#include "diagnostics/Diagnostic.h"
#include "effects/EffectSupport.h"
#include "platform/language/Language.h"

#include <optional>

using namespace gdi;
using DrawEffect::detail::MemoryContext;
using platform::Picture;
using platform::PictureType;

namespace DrawEffect {

namespace {

// Where a picture of bw x bh lands when asked for width x height: in a
// drawn rectangle of w x h.
struct Placement {
    int32_t bw, bh, w, h, width, height;
};

// Copies the picture held by `own` into `drawn` (w x h): stretched when both
// requested sizes are positive, mirrored for a negative width.
void placePicture(const HDC& drawn, const HDC& own, const HDC& zeroMask, const Placement& at, COLORREF key)
{
    const auto [bw, bh, w, h, width, height] = at;
    if (width > 0 && height > 0) {
        StretchBlt(drawn, 0, 0, w, h, own, 0, 0, bw, bh, SRCCOPY);
        return;
    }
    if (width < 0) {
        // The mirror image covers |width| columns ending at column w - 1. A
        // narrower one leaves columns on the left that no picture reaches;
        // they are made key-coloured (from the still empty mask: 0 gives the
        // text colour) so that they show the target instead of whatever a
        // new bitmap holds.
        const int64_t uncovered = int64_t(w) + width;
        if (uncovered > 0) {
            const COLORREF text = SetTextColor(drawn, key);
            BitBlt(drawn, 0, 0, int32_t(uncovered), h, zeroMask, 0, 0, SRCCOPY);
            SetTextColor(drawn, text);
        }
        StretchBlt(drawn, w - 1, 0, width, h, own, 0, 0, bw, bh, SRCCOPY);
        return;
    }
    // Width 0, or a positive width with no positive height: nothing asks for
    // a size or a mirror that can be honoured, so the picture is drawn as it
    // is, at its own size and unmirrored, rather than as the sliver (or
    // nothing) a stretch by that width would leave in an unfilled bitmap.
    BitBlt(drawn, 0, 0, w, h, own, 0, 0, SRCCOPY);
}

// The bitmap drawn at its own size into a context of its own, then placed
// into `drawn`.
void placeInto(const HDC& drawn, const HDC& hdc, const HBITMAP& picture, const HDC& zeroMask, const Placement& at,
               COLORREF key)
{
    MemoryContext own(hdc, MemoryContext::Kind::Color, at.bw, at.bh);
    DrawStateA(own.dc(), nullptr, picture, 0, 0, 0, 0, DST_BITMAP);
    placePicture(drawn, own.dc(), zeroMask, at, key);
}

void drawBitmapMasked(const HDC& hdc, int32_t left, int32_t top, int32_t width, int32_t height,
                      const Picture& picture, COLORREF key)
{
    BITMAP info;
    if (!picture.bitmap || GetObjectA(picture.bitmap, int(sizeof(BITMAP)), &info) == 0 || info.bmWidth <= 0
        || info.bmHeight <= 0) {
        diag::report({diag::Kind::Drawing, platform::translate("effects", "a bitmap picture without pixels was not drawn")});
        return;
    }
    const int32_t bw = info.bmWidth;
    const int32_t bh = info.bmHeight;
    const bool sized = width > 0 && height > 0;
    const int32_t w = sized ? width : bw;
    const int32_t h = sized ? height : bh;

    const Placement at{bw, bh, w, h, width, height};
    MemoryContext drawn(hdc, MemoryContext::Kind::Color, w, h);
    MemoryContext mask(hdc, MemoryContext::Kind::Mono, w, h);
    placeInto(drawn.dc(), hdc, picture.bitmap, mask.dc(), at, key);
    // A picture whose file makes pixels transparent carries their opacity,
    // placed the same way so that each drawn pixel keeps its own. The key
    // colour still counts (only an opaque pixel can have it); every other
    // pixel is laid over the target by its opacity.
    const bool ownOpacity = picture.opacity && picture.opacity->width() == bw && picture.opacity->height() == bh;
    std::optional<MemoryContext> cover;
    if (ownOpacity) {
        cover.emplace(hdc, MemoryContext::Kind::Color, w, h);
        placeInto(cover->dc(), hdc, picture.opacity, mask.dc(), at, key);
    }

    detail::makeMask(mask.dc(), drawn.dc(), 0, 0, w, h, key);
    const detail::SavedColors targetColors(hdc);
    if (cover)
        detail::blendThroughMask(hdc, left, top, w, h, drawn.dc(), cover->dc(), mask.dc());
    else
        detail::paintThroughMask(hdc, left, top, w, h, drawn.dc(), mask.dc());
}

void drawIcon(const HDC& hdc, int32_t left, int32_t top, int32_t width, int32_t height, const HICON& icon)
{
    if (!icon) {
        diag::report({diag::Kind::Drawing, platform::translate("effects", "an icon picture without an icon was not drawn")});
        return;
    }
    // An icon keeps its own transparency and is never mirrored; a requested
    // size is honoured only when both sides are positive.
    if (width > 0 && height > 0) {
        HICON copy = CopyImage(icon, IMAGE_ICON, width, height, LR_COPYFROMRESOURCE | LR_VGACOLOR);
        DrawStateA(hdc, nullptr, copy, left, top, 0, 0, DST_ICON);
        DestroyIcon(copy);
        return;
    }
    DrawStateA(hdc, nullptr, icon, left, top, 0, 0, DST_ICON);
}

} // namespace

void DrawPictureMasked(const HDC& hdc, int32_t left, int32_t top, int32_t width, int32_t height,
                       const Picture& picture)
{
    const COLORREF key = detail::keyColor();
    switch (picture.type) {
    case PictureType::Bitmap:
        drawBitmapMasked(hdc, left, top, width, height, picture, key);
        break;
    case PictureType::Icon:
        drawIcon(hdc, left, top, width, height, picture.icon);
        break;
    default:
        break;
    }
}

} // namespace DrawEffect
