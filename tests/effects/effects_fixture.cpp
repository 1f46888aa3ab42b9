/*
 * Builds small in-memory surfaces from character maps and compares them pixel by pixel after a
 * drawing routine has run. A legend turns each map letter into a colour; painting and checking
 * look letters up the same way, so one map can serve as both input and expectation. Checks return
 * an assertion result listing the first differing pixels instead of failing at once, so the
 * calling test decides how to report them.
 */
#include "effects_fixture.h"

#include <cstdio>
#include <sstream>

using namespace gdi;

namespace effects_test {

Legend baseLegend()
{
    return {{'k', kKey}, {'K', kNearKey}, {'w', kWhite}, {'b', kBlack},
            {'r', kFigure}, {'g', kGreen}, {'o', kFrame}};
}

Legend withLegend(Legend extra)
{
    // Extra entries are assigned over the base ones, so a case can redefine a standard letter as
    // well as add new ones.
    Legend legend = baseLegend();
    for (const auto& [c, color] : extra)
        legend[c] = color;
    return legend;
}

std::string colorText(COLORREF c)
{
    char text[40];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

HDC makeSurface(int width, int height, COLORREF fill)
{
    HDC dc = CreateCompatibleDC(nullptr);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    SelectObject(dc, std::make_shared<Bitmap>(image));
    return dc;
}

HDC makeSurface(const Rows& rows, const Legend& legend, int border)
{
    const int h = int(rows.size());
    // The first row sets the width, so all rows must be equally long. With border 1, {"rg"} gives
    // a 4 x 3 surface with its letters at (1,1) and (2,1).
    const int w = h ? int(rows[0].size()) : 0;
    HDC dc = makeSurface(w + 2 * border, h + 2 * border);
    paintRows(dc, border, border, rows, legend);
    return dc;
}

void paintRows(const HDC& dc, int x, int y, const Rows& rows, const Legend& legend)
{
    for (size_t j = 0; j < rows.size(); ++j) {
        for (size_t i = 0; i < rows[j].size(); ++i)
            SetPixelV(dc, x + int(i), y + int(j), legend.at(rows[j][i]));
    }
}

platform::Picture makePicture(const QImage& image)
{
    platform::Picture picture;
    picture.type = platform::PictureType::Bitmap;
    picture.bitmap = std::make_shared<Bitmap>(image);
    return picture;
}

platform::Picture makePicture(const Rows& rows, const Legend& legend)
{
    HDC dc = makeSurface(rows, legend, 0);
    return makePicture(dc->bitmap->image());
}

QImage snapshot(const HDC& dc)
{
    // The deep copy keeps the pixels as they are now, whatever is drawn into the context later.
    return dc->bitmap->image().copy();
}

::testing::AssertionResult regionIs(const HDC& dc, int x, int y, const Rows& rows, const Legend& legend,
                                    bool checkFrame)
{
    const int bw = dc->bitmap->width();
    const int bh = dc->bitmap->height();
    const int h = int(rows.size());
    const int w = h ? int(rows[0].size()) : 0;
    std::ostringstream out;
    int mismatches = 0;
    for (int py = 0; py < bh; ++py) {
        for (int px = 0; px < bw; ++px) {
            // The right and bottom ends are exclusive: with x = 1 and w = 2, columns 1 and 2
            // belong to the map and column 3 to the frame.
            const bool inside = px >= x && px < x + w && py >= y && py < y + h;
            if (!inside && !checkFrame)
                continue;
            const COLORREF want = inside ? legend.at(rows[size_t(py - y)][size_t(px - x)]) : kFrame;
            const COLORREF got = GetPixel(dc, px, py);
            // The count rises only on a difference and goes on past six, so the message gives the
            // full total but at most six pixels.
            if (got != want && ++mismatches <= 6)
                out << "\n  pixel (" << px << "," << py << "): got " << colorText(got) << ", want "
                    << colorText(want);
        }
    }
    if (mismatches == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatches << " pixels differ" << out.str();
}

::testing::AssertionResult sameImage(const QImage& actual, const QImage& expected)
{
    // Equal sizes must be settled first, since the loops use the bounds of one image to read both.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ";
    std::ostringstream out;
    int mismatches = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // Masking drops the top byte, so images differing only in alpha count as the same.
            const QRgb a = actual.pixel(x, y) & 0xFFFFFF;
            const QRgb e = expected.pixel(x, y) & 0xFFFFFF;
            if (a != e && ++mismatches <= 6)
                out << "\n  pixel (" << x << "," << y << "): got " << std::hex << a << ", want " << e << std::dec;
        }
    }
    if (mismatches == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << mismatches << " pixels differ" << out.str();
}

void EffectsTest::SetUp()
{
    // The shared state member is constructed before SetUp runs, so this black holds over whatever
    // colour it set.
    DrawEffect::Effect_color = 0;
}

} // namespace effects_test
