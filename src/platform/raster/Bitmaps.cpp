// Bitmaps, brushes, icons, contexts and the selection of objects into them,
// and single-pixel access.
#include "platform/raster/Gdi.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "platform/raster/RasterOps.h"

namespace gdi {

namespace {

// Sizes of 0 or less are refused silently, as callers may ask for them; only a size over the limit
// is reported.
bool sizeAllowed(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // The product is taken in 64 bits: 50000 x 50000 is 2,500,000,000, which a 32-bit int cannot
    // hold.
    if (int64_t(width) * int64_t(height) <= detail::kMaxPixels)
        return true;
    diag::report({diag::Kind::Drawing, platform::translate("raster", "a %1 x %2 bitmap is too large; an empty one is used").arg(width).arg(height)});
    return false;
}

// The border mask reads every border pixel one by one, so this stays inline.
bool holds(const Bitmap& b, int x, int y)
{
    return x >= 0 && y >= 0 && x < b.width() && y < b.height();
}

} // namespace

// Width and height stay 0 until the pixels exist, so each early return leaves a consistent empty
// bitmap.
Bitmap::Bitmap(Kind kind, int width, int height) : m_kind(kind), m_width(0), m_height(0)
{
    // A size of 0 or less gives an empty bitmap: every transfer to or from it
    // is clipped away, so callers need no special case.
    if (!sizeAllowed(width, height))
        return;
    if (kind == Kind::Color) {
        m_image = detail::pixelImage(width, height, QImage::Format_RGB32);
        if (m_image.isNull()) {
            diag::report({diag::Kind::Drawing, platform::translate("raster", "no memory for a %1 x %2 bitmap").arg(width).arg(height)});
            return;
        }
        m_unfilled = true; // black, as a new compatible bitmap is, when first used
    } else {
        // Monochrome pixels take a whole byte each, holding 0 or 1, with no padding between rows.
        m_bits.assign(size_t(width) * size_t(height), 0);
    }
    m_width = width;
    m_height = height;
}

Bitmap::Bitmap(const QImage& image) : m_kind(Kind::Color), m_width(0), m_height(0)
{
    if (image.isNull() || !sizeAllowed(image.width(), image.height()))
        return;
    m_image = image.convertToFormat(QImage::Format_RGB32);
    // The conversion can itself give a null image, and the bitmap then stays empty.
    if (m_image.isNull())
        return;
    m_width = m_image.width();
    m_height = m_image.height();
}

// Outside the bitmap this gives 0, which is also black; GetPixel checks the bounds itself to tell
// the two apart.
COLORREF Bitmap::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    if (m_kind == Kind::Mono)
        return m_bits[size_t(y) * size_t(m_width) + size_t(x)] ? RGB(255, 255, 255) : 0;
    // The pixels of a DIB section are three bytes in the order blue, green, red, so they are read
    // and written apart from the 32-bit image.
    if (isDib()) {
        const uint8_t* p = dibPixel(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    return detail::fromQRgb(detail::colorRow(*this, y)[x]);
}

void Bitmap::setPixel(int x, int y, COLORREF c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    if (m_kind == Kind::Mono) {
        m_bits[size_t(y) * size_t(m_width) + size_t(x)] = detail::monoFromColor(c);
    } else if (isDib()) {
        uint8_t* p = dibPixel(x, y);
        p[0] = uint8_t(GetBValue(c));
        p[1] = uint8_t(GetGValue(c));
        p[2] = uint8_t(GetRValue(c));
    } else {
        detail::colorRow(*this, y)[x] = detail::toQRgb(c);
    }
}

Icon::Icon(const QImage& argb, std::vector<QImage> sizes)
    : m_image(argb.convertToFormat(QImage::Format_ARGB32_Premultiplied)), m_sizes(std::move(sizes))
{
    for (QImage& size : m_sizes)
        size = size.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A new context already has a one-pixel monochrome bitmap and a white brush, so the first
// SelectObject has something to return and drawing has a target.
DeviceContext::DeviceContext()
    : bitmap(std::make_shared<Bitmap>(Bitmap::Kind::Mono, 1, 1)),
      brush(std::make_shared<Brush>(RGB(255, 255, 255)))
{
}

// The context passed in is ignored: the new one starts out the same whatever it was made from.
HDC CreateCompatibleDC(const HDC&)
{
    return std::make_shared<DeviceContext>();
}

// Clears the caller's handle only; the context lives on while another handle shares it. The result
// is false for a handle that was already empty.
BOOL DeleteDC(HDC& hdc)
{
    const bool had = bool(hdc);
    hdc.reset();
    return had;
}

// The result is a colour bitmap even for a context that still has its first monochrome one, where
// Windows would make a monochrome bitmap.
HBITMAP CreateCompatibleBitmap(const HDC&, int width, int height)
{
    return std::make_shared<Bitmap>(Bitmap::Kind::Color, width, height);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (planes != 1 || bitsPerPixel != 1) {
        diag::report({diag::Kind::Drawing, platform::translate("raster", "CreateBitmap makes only monochrome bitmaps, not %1 plane(s) of %2 bit(s)")
                                         .arg(planes)
                                         .arg(bitsPerPixel)});
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(Bitmap::Kind::Mono, width, height);
    if (!bits)
        return bitmap;
    // Packed rows, most significant bit first, each filled out to 16 bits.
    const auto* in = static_cast<const uint8_t*>(bits);
    // Uses the bitmap's own width, which is 0 if the size was refused, so nothing is then read
    // from `bits`. A width of 17 gives (17 + 15) / 16 * 2 = 4 bytes a row.
    const size_t rowBytes = size_t((bitmap->width() + 15) / 16) * 2;
    for (int y = 0; y < bitmap->height(); ++y) {
        uint8_t* out = detail::monoRow(*bitmap, y);
        const uint8_t* row = in + size_t(y) * rowBytes;
        // Pixel 10 is in byte 1, shifted right by 7 - 2 = 5.
        for (int x = 0; x < bitmap->width(); ++x)
            out[x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
    return bitmap;
}

HBITMAP SelectObject(const HDC& hdc, const HBITMAP& bitmap)
{
    // Selecting nothing fails and keeps the selection, so that a context
    // always has a bitmap to draw on.
    if (!hdc || !bitmap)
        return nullptr;
    // The old handle is returned so that the caller can select it again later; holding it also
    // keeps that bitmap alive.
    HBITMAP old = hdc->bitmap;
    hdc->bitmap = bitmap;
    return old;
}

HBRUSH SelectObject(const HDC& hdc, const HBRUSH& brush)
{
    if (!hdc || !brush)
        return nullptr;
    HBRUSH old = hdc->brush;
    hdc->brush = brush;
    return old;
}

// Fonts are passed by value, so there is no empty handle to refuse; without a context the result
// is a default font.
QFont SelectObject(const HDC& hdc, const QFont& font)
{
    if (!hdc)
        return QFont();
    QFont old = hdc->font;
    hdc->font = font;
    return old;
}

// Only this handle is dropped. A bitmap still selected into a context stays valid there until
// another replaces it.
BOOL DeleteObject(HBITMAP& bitmap)
{
    const bool had = bool(bitmap);
    bitmap.reset();
    return had;
}

BOOL DeleteObject(HBRUSH& brush)
{
    const bool had = bool(brush);
    brush.reset();
    return had;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    // Bits outside the colour are dropped, so they cannot reach the raster operations through the
    // brush.
    return std::make_shared<Brush>(color & detail::kColorBits);
}

// BitBlt reads this colour when a transfer starts, so it must be set before. In a target it is
// what the 1 bits of a monochrome source become; in a colour source it marks the pixels that
// become 1 in a monochrome target.
COLORREF SetBkColor(const HDC& hdc, COLORREF color)
{
    if (!hdc)
        return CLR_INVALID;
    const COLORREF old = hdc->bkColor;
    hdc->bkColor = color;
    return old;
}

// In a target context, the 0 bits of a monochrome source take this colour.
COLORREF SetTextColor(const HDC& hdc, COLORREF color)
{
    if (!hdc)
        return CLR_INVALID;
    const COLORREF old = hdc->textColor;
    hdc->textColor = color;
    return old;
}

COLORREF GetBkColor(const HDC& hdc)
{
    return hdc ? hdc->bkColor : CLR_INVALID;
}

COLORREF GetTextColor(const HDC& hdc)
{
    return hdc ? hdc->textColor : CLR_INVALID;
}

int SetBkMode(const HDC& hdc, int mode)
{
    // An unknown mode changes nothing, and 0 reports the failure.
    if (!hdc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int old = hdc->bkMode;
    hdc->bkMode = mode;
    return old;
}

COLORREF GetPixel(const HDC& hdc, int x, int y)
{
    if (!hdc || !hdc->bitmap || !holds(*hdc->bitmap, x, y))
        return CLR_INVALID;
    return hdc->bitmap->pixel(x, y);
}

BOOL SetPixelV(const HDC& hdc, int x, int y, COLORREF color)
{
    // A pixel outside the bitmap is reported with 0, whereas Bitmap::setPixel would ignore it
    // without a sign.
    if (!hdc || !hdc->bitmap || !holds(*hdc->bitmap, x, y))
        return 0;
    hdc->bitmap->setPixel(x, y, color);
    return 1;
}

int GetObjectA(const HBITMAP& bitmap, int size, BITMAP* out)
{
    if (!bitmap)
        return 0;
    // A null `out` asks how large the record is, so it is answered before `size` is looked at.
    if (!out)
        return int(sizeof(BITMAP));
    // The callers pass the 24 bytes of the original record; all of ours is
    // filled either way.
    if (size < 24)
        return 0;
    BITMAP info;
    info.bmWidth = bitmap->width();
    info.bmHeight = bitmap->height();
    if (bitmap->kind() == Bitmap::Kind::Mono) {
        info.bmBitsPixel = 1;
        // Describes packed rows filled out to 16 bits, the layout CreateBitmap accepts, not the
        // byte per pixel kept in memory.
        info.bmWidthBytes = (bitmap->width() + 15) / 16 * 2;
    } else if (bitmap->isDib()) {
        info.bmBitsPixel = 24;
        info.bmWidthBytes = bitmap->dibStride();
        // Only a DIB section gives out the address of its pixels.
        info.bmBits = bitmap->dibBits();
    } else {
        info.bmBitsPixel = 32;
        info.bmWidthBytes = bitmap->width() * 4;
    }
    *out = info;
    return int(sizeof(BITMAP));
}

} // namespace gdi
