#pragma once
// Seeded random pixels biased toward 0 and 255, and a guard that chooses
// the raster layer's paths, for checking every fast path against the
// general one.

#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <random>
#include <vector>

namespace rastertest {

// Half the channels are 0 or 255, the rest anything.
inline int randomChannel(std::mt19937& rng)
{
    switch (rng() % 4) {
    case 0: return 0;
    case 1: return 255;
    default: return int(rng() % 256);
    }
}

inline gdi::COLORREF randomPixel(std::mt19937& rng)
{
    return gdi::RGB(randomChannel(rng), randomChannel(rng), randomChannel(rng));
}

// Random pixels, one in `keyShare` of them `key` when keyShare > 0.
inline void fillRandom(const gdi::HDC& dc, std::mt19937& rng, gdi::COLORREF key = 0, int keyShare = 0)
{
    gdi::Bitmap& b = *dc->bitmap;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, keyShare > 0 && rng() % unsigned(keyShare) == 0 ? key : randomPixel(rng));
}

// A context holding a bitmap of `kind`, or a bottom-up or top-down DIB
// section, filled with random pixels.
enum class Surface { Color, Mono, DibBottomUp, DibTopDown };

inline gdi::HDC randomSurface(Surface surface, int width, int height, std::mt19937& rng, gdi::COLORREF key = 0,
                              int keyShare = 0)
{
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    switch (surface) {
    case Surface::Color: gdi::SelectObject(dc, gdi::CreateCompatibleBitmap(dc, width, height)); break;
    case Surface::Mono: gdi::SelectObject(dc, gdi::CreateBitmap(width, height, 1, 1, nullptr)); break;
    case Surface::DibBottomUp:
    case Surface::DibTopDown: {
        gdi::BITMAPINFO info;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = surface == Surface::DibTopDown ? -height : height;
        void* bits = nullptr;
        gdi::SelectObject(dc, gdi::CreateDIBSection(dc, &info, gdi::DIB_RGB_COLORS, &bits, nullptr, 0));
        break;
    }
    }
    if (surface == Surface::Mono) {
        for (uint8_t& bit : dc->bitmap->bits())
            bit = uint8_t(rng() % 2);
    } else {
        fillRandom(dc, rng, key, keyShare);
    }
    return dc;
}

// A context with its own copy of `dc`'s bitmap (of the same kind), colours
// and brush.
inline gdi::HDC cloneSurface(const gdi::HDC& dc)
{
    gdi::HDC copy = gdi::CreateCompatibleDC(nullptr);
    const gdi::Bitmap& b = *dc->bitmap;
    gdi::HBITMAP bitmap;
    if (b.kind() == gdi::Bitmap::Kind::Mono) {
        bitmap = gdi::CreateBitmap(b.width(), b.height(), 1, 1, nullptr);
        bitmap->bits() = b.bits();
    } else if (b.isDib()) {
        gdi::BITMAPINFO info;
        info.bmiHeader.biWidth = b.width();
        // Same orientation: compare where row 0 of the rows shows.
        const bool topDown = b.height() > 1 && b.dibRow(0) == b.dibBits();
        info.bmiHeader.biHeight = topDown ? -b.height() : b.height();
        void* bits = nullptr;
        bitmap = gdi::CreateDIBSection(copy, &info, gdi::DIB_RGB_COLORS, &bits, nullptr, 0);
        std::copy(b.dibBits(), b.dibBits() + size_t(b.dibStride()) * size_t(b.height()), bitmap->dibBits());
    } else {
        bitmap = std::make_shared<gdi::Bitmap>(b.image().copy());
    }
    gdi::SelectObject(copy, bitmap);
    copy->bkColor = dc->bkColor;
    copy->textColor = dc->textColor;
    copy->brush = dc->brush;
    copy->bkMode = dc->bkMode;
    return copy;
}

// Every pixel of a context, row by row (DIB rows including their padding).
inline std::vector<uint32_t> pixelsOf(const gdi::HDC& dc)
{
    const gdi::Bitmap& b = *dc->bitmap;
    std::vector<uint32_t> out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            out.push_back(b.pixel(x, y));
    if (b.isDib())
        out.insert(out.end(), b.dibBits(), b.dibBits() + size_t(b.dibStride()) * size_t(b.height()));
    return out;
}

// Chooses the raster paths while it lives.
class PathsGuard {
public:
    explicit PathsGuard(gdi::detail::Paths paths) : m_saved(gdi::detail::paths()) { gdi::detail::setPaths(paths); }
    ~PathsGuard() { gdi::detail::setPaths(m_saved); }
    PathsGuard(const PathsGuard&) = delete;
    PathsGuard& operator=(const PathsGuard&) = delete;

private:
    gdi::detail::Paths m_saved;
};

} // namespace rastertest
