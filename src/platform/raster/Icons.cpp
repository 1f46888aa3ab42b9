// Icons and state drawing: icons made from a mask and a colour bitmap,
// scaled copies, and DrawStateA's normal and disabled looks.
//
// The disabled look is the classic embossed one. The picture's shape is the
// set of its dark opaque pixels: alpha at least 128 and a brightness
// (0.299 R + 0.587 G + 0.114 B) below 128. The shape is drawn in the 3D
// highlight colour one pixel right and down, then in the 3D shadow colour in
// place; every other pixel leaves the target as it was, so light parts of
// the picture vanish into the background and dark parts look engraved.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <QPainter>

#include <cstdio>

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
    if (flags & DSS_DISABLED) {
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
    std::fprintf(stderr, "arnelia: warning: an icon of %d x %d is too large; drawn at %d x %d\n", wanted.width(),
                 wanted.height(), own.width(), own.height());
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
    // LR_COPYFROMRESOURCE and LR_VGACOLOR change nothing here: the copy is
    // always scaled smoothly from the full-colour picture we hold.
    if (!icon || type != IMAGE_ICON)
        return nullptr;
    return std::make_shared<Icon>(scaledTo(icon->image(), sizeFor(icon->image().size(), cx, cy)));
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
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied);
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
