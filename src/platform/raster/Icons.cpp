// Icons and state drawing: icons made from a mask and a colour bitmap,
// scaled copies, and DrawStateA's normal and disabled looks.
//
// The disabled look is the classic embossed one. The picture's shape is the
// set of its dark opaque pixels: alpha at least 128 and a brightness
// (0.299 R + 0.587 G + 0.114 B) below 128. The shape is drawn in the 3D
// highlight colour one pixel right and down, then in the 3D shadow colour in
// place; every other pixel leaves the target as it was, so light parts of
// the picture vanish into the background and dark parts look engraved.
#include "diagnostics/Diagnostic.h"

#include "platform/language/Language.h"
#include "platform/pictures/Ico.h"
#include "platform/raster/Gdi.h"
#include "platform/raster/Kernels.h"
#include "platform/raster/RasterOps.h"

#include <QPainter>

#include <cstring>
#include <vector>

namespace gdi {

using namespace detail;

namespace {

// Icon pixels are premultiplied ARGB; qAlpha is the same either way and the
// colour is only compared against a threshold after unpremultiplying.
bool inShape(QRgb premultiplied)
{
    const int alpha = qAlpha(premultiplied);
    if (alpha < 128)
        return false;
    const QRgb c = qUnpremultiply(premultiplied);
    return qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114 < 128 * 1000;
}

// Sets every shape pixel of `picture`, placed at (x, y), to `color`.
void paintShape(Bitmap& target, const QImage& picture, int x, int y, COLORREF color)
{
    const QRect area = clipTransfer(target, x, y, picture.width(), picture.height());
    const uint32_t colorValue = toQRgb(color);
    const uint8_t monoValue = monoFromColor(color);
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row - y));
        for (int col = area.left(); col <= area.right(); ++col) {
            if (!inShape(in[col - x]))
                continue;
            if (target.kind() == Bitmap::Kind::Color)
                colorRow(target, row)[col] = colorValue;
            else
                monoRow(target, row)[col] = monoValue;
        }
    }
}

// Whether any alpha is neither 0 nor 255.
constexpr bool isPartial(uint32_t alpha) { return alpha - 1 < 254; }

// shape[i] <- whether pixel i is opaque and dark; returns whether any pixel
// is partly transparent. Written without branches (& rather than &&), so
// that it vectorises.
uint32_t opaqueShapeRow(const QRgb* __restrict in, int n, uint8_t* __restrict shape)
{
    uint32_t partial = 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t v = in[i];
        const uint32_t alpha = v >> 24;
        const uint32_t brightness = ((v >> 16) & 0xFF) * 299 + ((v >> 8) & 0xFF) * 587 + (v & 0xFF) * 114;
        shape[i] = uint8_t(uint32_t(alpha == 255) & uint32_t(brightness < 128 * 1000));
        partial |= uint32_t(isPartial(alpha));
    }
    return partial;
}

// One target row of the disabled look: the shadow where the picture row in
// place is in the shape, else the highlight where the row above, one pixel
// to the left, is. Masks rather than choices; shape bytes are 0 or 1.
void paintDisabledRowBaseline(uint32_t* __restrict out, const uint8_t* __restrict light,
                              const uint8_t* __restrict dark, int n, uint32_t lightColor, uint32_t darkColor)
{
    for (int i = 0; i < n; ++i) {
        const uint32_t inDark = 0u - uint32_t(dark[i]);
        const uint32_t inLight = (0u - uint32_t(light[i])) & ~inDark;
        out[i] = (out[i] & ~(inDark | inLight)) | (darkColor & inDark) | (lightColor & inLight);
    }
}

#ifdef ARNELIA_X86
// Eight pixels' dark-and-opaque test as 32-bit lanes of all ones or zeros.
// The weighted sum comes from two multiply-adds of 16-bit halves: blue and
// red with 114 and 299, green and alpha with 587 and 0. `partial` gathers
// (alpha + 1) & 0xFE, which is 0 exactly for alpha 0 and 255.
ARNELIA_TARGET_AVX2 inline __m256i darkOpaque(__m256i v, __m256i& partial)
{
    const __m256i lowBytes = _mm256_set1_epi32(0x00FF00FF);
    const __m256i br = _mm256_and_si256(v, lowBytes);
    const __m256i ga = _mm256_and_si256(_mm256_srli_epi32(v, 8), lowBytes);
    const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(br, _mm256_set1_epi32((299 << 16) | 114)),
                                         _mm256_madd_epi16(ga, _mm256_set1_epi32(587)));
    const __m256i alpha = _mm256_srli_epi32(v, 24);
    partial = _mm256_or_si256(partial, _mm256_add_epi32(alpha, _mm256_set1_epi32(1)));
    return _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(128 * 1000), sum),
                            _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255)));
}

// The same sixteen pixels a step.
ARNELIA_TARGET_AVX2 uint32_t opaqueShapeRowAvx2(const QRgb* in, int n, uint8_t* shape)
{
    const __m256i one = _mm256_set1_epi32(1);
    __m256i partial = _mm256_setzero_si256();
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i first = darkOpaque(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i)), partial);
        const __m256i second = darkOpaque(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 8)), partial);
        // 0 or 1 per pixel, packed to sixteen bytes. The packs work per
        // 128-bit lane, so the groups of four bytes come out as pixels 0-3,
        // 8-11, the same again, 4-7, 12-15, the same again; the permute puts
        // them in order.
        const __m256i words = _mm256_packs_epi32(_mm256_and_si256(first, one), _mm256_and_si256(second, one));
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packs_epi16(words, words),
                                                          _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(shape + i), _mm256_castsi256_si128(bytes));
    }
    partial = _mm256_and_si256(partial, _mm256_set1_epi32(0xFE));
    const uint32_t rest = opaqueShapeRow(in + i, n - i, shape + i);
    return rest | uint32_t(!_mm256_testz_si256(partial, partial));
}

// The same eight pixels a step.
ARNELIA_TARGET_AVX2 void paintDisabledRowAvx2(uint32_t* out, const uint8_t* light, const uint8_t* dark, int n,
                                              uint32_t lightColor, uint32_t darkColor)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lightValue = _mm256_set1_epi32(int(lightColor));
    const __m256i darkValue = _mm256_set1_epi32(int(darkColor));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i inLight = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(light + i)));
        const __m256i inDark = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(dark + i)));
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + i));
        v = _mm256_blendv_epi8(v, lightValue, _mm256_sub_epi32(zero, inLight));
        v = _mm256_blendv_epi8(v, darkValue, _mm256_sub_epi32(zero, inDark));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), v);
    }
    paintDisabledRowBaseline(out + i, light + i, dark + i, n - i, lightColor, darkColor);
}
#endif

using ShapeRow = uint32_t (*)(const QRgb*, int, uint8_t*);
using DisabledRow = void (*)(uint32_t*, const uint8_t*, const uint8_t*, int, uint32_t, uint32_t);
#ifdef ARNELIA_X86
constexpr Variants<ShapeRow> kOpaqueShapeRow{&opaqueShapeRow, nullptr, &opaqueShapeRowAvx2};
constexpr Variants<DisabledRow> kDisabledRow{&paintDisabledRowBaseline, nullptr, &paintDisabledRowAvx2};
#else
constexpr Variants<ShapeRow> kOpaqueShapeRow{&opaqueShapeRow};
constexpr Variants<DisabledRow> kDisabledRow{&paintDisabledRowBaseline};
#endif

// shape[i] <- whether pixel i of the picture row is in the shape. Opaque
// and clear pixels, nearly all of an icon's, are decided without division;
// the few partly transparent ones are left to inShape afterwards.
void shapeRow(const QRgb* in, int n, uint8_t* shape)
{
    static const ShapeRow opaqueShape = best(kOpaqueShapeRow);
    if (!opaqueShape(in, n, shape))
        return;
    for (int i = 0; i < n; ++i) {
        if (isPartial(in[i] >> 24))
            shape[i] = uint8_t(inShape(in[i]));
    }
}

void paintDisabledRow(uint32_t* out, const uint8_t* light, const uint8_t* dark, int n, uint32_t lightColor,
                      uint32_t darkColor)
{
    static const DisabledRow chosen = best(kDisabledRow);
    chosen(out, light, dark, n, lightColor, darkColor);
}

// The disabled look on a colour target, a row at a time, equal to the two
// whole passes of paintShape: the highlight one pixel right and down, then
// the shadow in place over it. Each target row takes the highlight from the
// picture row above and the shadow from the row in place, so the shape of
// every picture row is worked out once and used for two target rows. The
// shape rows carry a 0 on either side, where the shifted passes reach
// beyond the picture.
void paintDisabledRows(Bitmap& target, const QImage& picture, int x, int y)
{
    const int w = picture.width();
    const int h = picture.height();
    const QRect area = clipTransfer(target, x, y, int64_t(w) + 1, int64_t(h) + 1);
    if (area.isEmpty())
        return;
    const uint32_t lightColor = toQRgb(GetSysColor(COLOR_3DHILIGHT));
    const uint32_t darkColor = toQRgb(GetSysColor(COLOR_3DSHADOW));
    const size_t padded = size_t(w) + 2;
    std::vector<uint8_t> shapes(padded * 2, 0);
    uint8_t* above = shapes.data();          // picture row py - 1
    uint8_t* current = shapes.data() + padded; // picture row py
    auto shape = [&](int row, uint8_t* into) {
        if (row >= 0 && row < h)
            shapeRow(reinterpret_cast<const QRgb*>(picture.constScanLine(row)), w, into + 1);
        else
            std::memset(into, 0, padded);
    };
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
        const int py = ty - y;
        if (ty > area.top())
            std::swap(above, current);
        else
            shape(py - 1, above);
        shape(py, current);
        const int j = area.left() - x; // padded index of the first column
        paintDisabledRow(colorRow(target, ty) + area.left(), above + j, current + j + 1, area.width(), lightColor,
                         darkColor);
    }
}

// Draws a premultiplied picture over the target with its own transparency.
void compose(Bitmap& target, const QImage& picture, int x, int y)
{
    if (target.kind() == Bitmap::Kind::Color) {
        QPainter painter(&target.image());
        painter.drawImage(x, y, picture);
        return;
    }
    // A monochrome target takes the opaque pixels, white as 1.
    const QRect area = clipTransfer(target, x, y, picture.width(), picture.height());
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row - y));
        for (int col = area.left(); col <= area.right(); ++col) {
            const QRgb c = in[col - x];
            if (qAlpha(c) >= 128)
                monoRow(target, row)[col] = monoFromColor(fromQRgb(qUnpremultiply(c)));
        }
    }
}

void drawPicture(const HDC& hdc, const QImage& picture, int x, int y, UINT flags)
{
    Bitmap& target = *hdc->bitmap;
    DibScope dibs(&target);
    if ((flags & DSS_DISABLED) && paths() == Paths::Fast && target.kind() == Bitmap::Kind::Color &&
        picture.format() == QImage::Format_ARGB32_Premultiplied) {
        paintDisabledRows(target, picture, x, y);
    } else if (flags & DSS_DISABLED) {
        paintShape(target, picture, x + 1, y + 1, GetSysColor(COLOR_3DHILIGHT));
        paintShape(target, picture, x, y, GetSysColor(COLOR_3DSHADOW));
    } else {
        compose(target, picture, x, y);
    }
}

// A requested size, or the picture's own where 0 (or less) is asked; a size
// too large to hold falls back to the picture's own.
QSize sizeFor(QSize own, int cx, int cy)
{
    const QSize wanted(cx > 0 ? cx : own.width(), cy > 0 ? cy : own.height());
    if (int64_t(wanted.width()) * int64_t(wanted.height()) <= kMaxPixels)
        return wanted;
    diag::report({diag::Kind::Drawing, platform::translate("raster", "an icon of %1 x %2 is too large; drawn at %3 x %4")
                                         .arg(wanted.width())
                                         .arg(wanted.height())
                                         .arg(own.width())
                                         .arg(own.height())});
    return own;
}

QImage scaledTo(const QImage& image, QSize size)
{
    if (image.isNull() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A bitmap as an opaque picture, for its disabled look.
QImage opaqueImage(const Bitmap& bitmap)
{
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            out[x] = toQRgb(bitmap.pixel(x, y));
    }
    return image;
}

constexpr UINT kTypeBits = 0x000F;

// One icon row: opaque pixels where the mask is 0, clear where it is 1;
// arithmetic rather than a choice, so that it vectorises.
ARNELIA_LOOP void maskedIconLoop(uint32_t* __restrict out, const uint32_t* __restrict in,
                                 const uint8_t* __restrict mask, int n)
{
    for (int x = 0; x < n; ++x)
        out[x] = (in[x] | kOpaque) & (uint32_t(mask[x] & 1) - 1);
}

void maskedIconRow(uint32_t* out, const uint32_t* in, const uint8_t* mask, int n)
{
    static const auto chosen = best(CompiledTwice<&maskedIconLoop>::variants());
    chosen(out, in, mask, n);
}

void opaqueIconRow(uint32_t* __restrict out, const uint32_t* __restrict in, int n)
{
    for (int x = 0; x < n; ++x)
        out[x] = in[x] | kOpaque;
}

// The icon's pixels from a monochrome mask and a colour bitmap of the
// icon's size, a row at a time; as the general loop, pixels beyond a smaller
// mask are opaque.
void iconRows(QImage& image, const Bitmap& mask, const Bitmap& color)
{
    const bool monoMask = mask.kind() == Bitmap::Kind::Mono;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image.scanLine(y));
        const uint32_t* in = colorRow(color, y);
        const int masked = y < mask.height() ? std::min(width, mask.width()) : 0;
        if (monoMask && masked > 0) {
            maskedIconRow(out, in, monoRow(mask, y), masked);
        } else {
            // A colour mask is transparent where it is not black.
            for (int x = 0; x < masked; ++x)
                out[x] = mask.pixel(x, y) != 0 ? 0 : in[x] | kOpaque;
        }
        opaqueIconRow(out + masked, in + masked, width - masked);
    }
}

} // namespace

BOOL DrawStateA(const HDC& hdc, const HBRUSH&, const HBITMAP& bitmap, int x, int y, int cx, int cy, UINT flags)
{
    if (!hdc || !hdc->bitmap || !bitmap || (flags & kTypeBits) != DST_BITMAP)
        return 0;
    const int width = cx > 0 ? std::min(cx, bitmap->width()) : bitmap->width();
    const int height = cy > 0 ? std::min(cy, bitmap->height()) : bitmap->height();
    if (flags & DSS_DISABLED) {
        drawPicture(hdc, opaqueImage(*bitmap).copy(0, 0, width, height), x, y, flags);
        return 1;
    }
    // A plain copy; a monochrome bitmap takes the context's colours.
    HDC source = CreateCompatibleDC(hdc);
    SelectObject(source, bitmap);
    return BitBlt(hdc, x, y, width, height, source, 0, 0, SRCCOPY);
}

BOOL DrawStateA(const HDC& hdc, const HBRUSH&, const HICON& icon, int x, int y, int cx, int cy, UINT flags)
{
    if (!hdc || !hdc->bitmap || !icon || (flags & kTypeBits) != DST_ICON)
        return 0;
    // A size other than the icon's own draws it scaled to that size.
    drawPicture(hdc, scaledTo(icon->image(), sizeFor(icon->image().size(), cx, cy)), x, y, flags);
    return 1;
}

HICON CopyImage(const HICON& icon, UINT type, int cx, int cy, UINT)
{
    // LR_COPYFROMRESOURCE: an icon loaded from a file of several sizes is
    // copied from the size nearest the one asked for, then scaled smoothly.
    // LR_VGACOLOR changes nothing: we hold full colour.
    if (!icon || type != IMAGE_ICON)
        return nullptr;
    const QSize wanted = sizeFor(icon->image().size(), cx, cy);
    const QImage& source = icon->sizes().empty() ? icon->image() : pictures::nearestIconSize(icon->sizes(), wanted);
    return std::make_shared<Icon>(scaledTo(source, wanted));
}

HICON CreateIconIndirect(const ICONINFO* info)
{
    if (!info || !info->hbmMask)
        return nullptr;
    const Bitmap& mask = *info->hbmMask;
    const Bitmap* color = info->hbmColor.get();
    // Without a colour bitmap the mask is twice as tall: its top half is the
    // mask, its bottom half the picture in black and white.
    const int width = color ? color->width() : mask.width();
    const int height = color ? color->height() : mask.height() / 2;
    const int colorTop = color ? 0 : height;
    QImage image = pixelImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (color && paths() == Paths::Fast && color->kind() == Bitmap::Kind::Color && !color->isDib()) {
        iconRows(image, mask, *color);
        return std::make_shared<Icon>(image);
    }
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Pixels beyond a smaller mask are opaque. A transparent pixel
            // whose colour is not black would invert the screen under it;
            // we hold no such pictures, so it is simply transparent.
            const bool transparent = mask.pixel(x, y) != 0;
            const COLORREF c = color ? color->pixel(x, y) : mask.pixel(x, y + colorTop);
            out[x] = transparent ? 0 : toQRgb(c);
        }
    }
    return std::make_shared<Icon>(image);
}

BOOL DestroyIcon(HICON& icon)
{
    const bool had = bool(icon);
    icon.reset();
    return had;
}

} // namespace gdi
