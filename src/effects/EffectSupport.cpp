/*
 * Supplies the steps that turn a region into a one-bit mask and then paint or blend through it. A
 * routine saves the target's colours, makes its memory contexts, calls makeMask and passes the
 * mask on to a paint step. The steps rest on GDI's colour conversion: a copy to monochrome gives 1
 * where the source has its context's background colour, and a copy from monochrome turns 1 into
 * the target's background colour and 0 into its text colour. They leave these colours changed, so
 * the target needs a SavedColors around them.
 */
#include "effects/EffectSupport.h"

#include "diagnostics/Diagnostic.h"
#include "effects/DrawEffect.h"
#include "platform/language/Language.h"

#include <utility>

using namespace gdi;

namespace DrawEffect::detail {

MemoryContext::MemoryContext(const HDC& like, Kind kind, int32_t width, int32_t height)
    : m_dc(CreateCompatibleDC(like))
{
    // The colour bitmap is matched to like, not to m_dc: a new memory context holds a monochrome
    // bitmap, and one matched to that would have no colours.
    m_bitmap = kind == Kind::Color ? CreateCompatibleBitmap(like, width, height)
                                   : CreateBitmap(width, height, 1, 1, nullptr);
    m_initial = SelectObject(m_dc, m_bitmap);
    m_selected = true;
}

MemoryContext::MemoryContext(const HDC& like, const BITMAPINFO& info, void** bits)
    : m_dc(CreateCompatibleDC(like))
{
    // The rows that bits points at belong to this bitmap and are gone once the object is
    // destroyed.
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
    m_initial = SelectObject(m_dc, m_bitmap);
    m_selected = true;
}

MemoryContext::~MemoryContext()
{
    unselect();
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void MemoryContext::unselect()
{
    if (!m_selected)
        return;
    SelectObject(m_dc, m_initial);
    m_selected = false;
}

void MemoryContext::reselect()
{
    if (m_selected)
        return;
    m_initial = SelectObject(m_dc, m_bitmap);
    m_selected = true;
}

SavedColors::SavedColors(const HDC& dc)
    : m_dc(dc)
    , m_bk(GetBkColor(dc))
    , m_text(GetTextColor(dc))
{
}

SavedColors::~SavedColors()
{
    SetBkColor(m_dc, m_bk);
    SetTextColor(m_dc, m_text);
}

namespace {

// A colour value as eight or six upper-case hexadecimal digits.
QString hex(unsigned value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

} // namespace

COLORREF plainColor(OLE_COLOR color)
{
    COLORREF out = 0;
    if (OleTranslateColor(color, nullptr, &out) != 0) {
        // A reference to a system colour that does not exist: draw with the
        // colour's own low 24 bits rather than with something undefined.
        diag::report({diag::Kind::Drawing, platform::translate("effects", "colour %1 cannot be translated; using %2")
                                                         .arg(hex(color, 8), hex(color & 0xFFFFFFu, 6))});
        // For example, 80000099 hexadecimal becomes 000099.
        out = color & 0xFFFFFFu;
    }
    return out;
}

COLORREF keyColor() { return plainColor(Mask_color); }
COLORREF effectColor() { return plainColor(Effect_color); }

bool regionTooLarge(int64_t width, int64_t height)
{
    // 67,108,864 pixels: 8192 x 8192 still passes, 8192 x 8193 does not. The 64-bit parameters
    // keep the product of two 32-bit sizes from overflowing.
    constexpr int64_t kMaxPixels = int64_t(1) << 26;
    if (width * height <= kMaxPixels)
        return false;
    diag::report({diag::Kind::Drawing,
                  platform::translate("effects", "a %1 x %2 effect region is too large; it is left as it is").arg(width).arg(height)});
    return true;
}

void setColours(const HDC& dc, COLORREF bk, COLORREF text)
{
    SetBkColor(dc, bk);
    SetTextColor(dc, text);
}

COLORREF makeMask(const HDC& mask, const HDC& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                  COLORREF key)
{
    SetBkColor(dc, key);
    if (Plain_mask == -1) {
        BitBlt(mask, 0, 0, width, height, dc, x, y, SRCCOPY);
        return key;
    }
    // Here the region's top-left pixel decides the key, and the one passed in has no effect on the
    // mask.
    return BuildBorderMask(mask, dc, x, y, width, height);
}

void paintThroughMask(const HDC& dc, int32_t x, int32_t y, int32_t width, int32_t height, const HDC& look,
                      const HDC& mask)
{
    setColours(look, RGB(0, 0, 0), RGB(255, 255, 255));
    // Makes look black where the mask is 1. The next copy makes the target black where it is 0, so
    // the final OR meets a black pixel on one side everywhere and mixes no colours.
    BitBlt(look, 0, 0, width, height, mask, 0, 0, SRCAND);
    setColours(dc, RGB(255, 255, 255), RGB(0, 0, 0));
    BitBlt(dc, x, y, width, height, mask, 0, 0, SRCAND);
    BitBlt(dc, x, y, width, height, look, 0, 0, SRCPAINT);
}

void blendThroughMask(const HDC& dc, int32_t x, int32_t y, int32_t width, int32_t height, const HDC& look,
                      const HDC& cover, const HDC& mask)
{
    setColours(look, RGB(0, 0, 0), RGB(255, 255, 255));
    BitBlt(look, 0, 0, width, height, mask, 0, 0, SRCAND);
    setColours(cover, RGB(0, 0, 0), RGB(255, 255, 255));
    BitBlt(cover, 0, 0, width, height, mask, 0, 0, SRCAND);
    // The two make one premultiplied layer: colours laid over black are the
    // colours times their opacity, which is what the layer holds.
    const QImage& colours = std::as_const(*look->bitmap).image();
    // The const access reads the pixels without detaching the image. Rows of both images are read
    // as 32-bit pixels below.
    const QImage& opacities = std::as_const(*cover->bitmap).image();
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    for (int row = 0; row < height; ++row) {
        const auto* colour = reinterpret_cast<const QRgb*>(colours.constScanLine(row));
        const auto* opacity = reinterpret_cast<const QRgb*>(opacities.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(layer.scanLine(row));
        // The opacity is grey, so its red byte serves as alpha. A red of 200 at opacity 128 is
        // held as about 100; over a target red of 80 it gives about 100 + 80 * 127 / 255 = 140.
        // Pixels cleared above get alpha 0 and leave the target as it is.
        for (int col = 0; col < width; ++col)
            out[col] = (uint32_t(qRed(opacity[col])) << 24) | (colour[col] & 0x00FFFFFFu);
    }
    // Drawn as an icon is: over the target by its own transparency.
    const HICON picture = std::make_shared<Icon>(layer);
    DrawStateA(dc, nullptr, picture, x, y, 0, 0, DST_ICON);
}

void fillPattern(const HDC& pattern, int32_t width, int32_t height, int tileWidth, std::span<const uint8_t> bits)
{
    // A new monochrome bitmap is all 0, so only the 1 bits are written; bits
    // of a tile wider or higher than the bitmap fall outside and are dropped.
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < tileWidth; ++i) {
            if (bits[size_t(j * tileWidth + i)])
                SetPixelV(pattern, i, j, RGB(255, 255, 255));
        }
    }
    // Each copy doubles the finished columns: with a tile of 2 and a width of 10, c runs 2, 4, 8
    // and 16 columns are covered, the surplus being clipped. tileWidth must be at least 1, since 0
    // would never grow. The second loop repeats the two finished rows downwards in the same way.
    for (int64_t c = tileWidth; c <= width; c *= 2)
        BitBlt(pattern, int32_t(c), 0, int32_t(c), 2, pattern, 0, 0, SRCCOPY);
    for (int64_t r = 2; r <= height; r *= 2)
        BitBlt(pattern, 0, int32_t(r), width, int32_t(r), pattern, 0, 0, SRCCOPY);
}

} // namespace DrawEffect::detail
