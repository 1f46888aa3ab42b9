#pragma once
// Tiny bitmaps with exact pixels for the raster tests.

#include "effects/DrawEffect.h"
#include "platform/raster/Gdi.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace rastertest {

using gdi::COLORREF;

// A memory context holding a new colour bitmap of width x height in `fill`.
inline gdi::HDC colorDc(int width, int height, COLORREF fill = 0)
{
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(dc, gdi::CreateCompatibleBitmap(dc, width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            gdi::SetPixelV(dc, x, y, fill);
    return dc;
}

// A memory context holding a one-row colour bitmap of these pixels.
inline gdi::HDC colorRowDc(std::initializer_list<COLORREF> pixels)
{
    gdi::HDC dc = colorDc(int(pixels.size()), 1);
    int x = 0;
    for (COLORREF c : pixels)
        gdi::SetPixelV(dc, x++, 0, c);
    return dc;
}

// A memory context holding a monochrome bitmap drawn as rows of '0' and '1'.
inline gdi::HDC monoDc(std::initializer_list<const char*> rows)
{
    const int height = int(rows.size());
    const int width = height ? int(std::string(*rows.begin()).size()) : 0;
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    gdi::SelectObject(dc, gdi::CreateBitmap(width, height, 1, 1, nullptr));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            dc->bitmap->bits()[size_t(y * width + x)] = row[x] == '1' ? 1 : 0;
        ++y;
    }
    return dc;
}

// A monochrome context's pixels as rows of '0' and '1' joined by '/'.
inline std::string monoRows(const gdi::HDC& dc)
{
    std::string out;
    const gdi::Bitmap& b = *dc->bitmap;
    for (int y = 0; y < b.height(); ++y) {
        if (y)
            out += '/';
        for (int x = 0; x < b.width(); ++x)
            out += b.bits()[size_t(y * b.width() + x)] ? '1' : '0';
    }
    return out;
}

// One row of a colour context's pixels.
inline std::vector<COLORREF> rowPixels(const gdi::HDC& dc, int y = 0)
{
    std::vector<COLORREF> out;
    for (int x = 0; x < dc->bitmap->width(); ++x)
        out.push_back(gdi::GetPixel(dc, x, y));
    return out;
}

using gdi::kBlack;
using gdi::kWhite;
constexpr COLORREF kRed = gdi::RGB(255, 0, 0);
constexpr COLORREF kGreen = gdi::RGB(0, 255, 0);
constexpr COLORREF kBlue = gdi::RGB(0, 0, 255);
constexpr COLORREF kKey = DrawEffect::kKeyColour;

} // namespace rastertest
