// Flood fill with the selected brush.
//
// A span fill with an explicit stack: a 600 x 400 region of one colour would
// overflow the call stack if filled recursively. Each popped seed grows to
// the whole run of fill pixels on its row; only the rows above and below
// that run are searched for new seeds, so the fill spreads through
// horizontal and vertical neighbours and never through a diagonal gap.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <vector>

namespace gdi {

using namespace detail;

namespace {

struct Seed {
    int x;
    int y;
};

// Pixel access for the fill in the bitmap's own format; matching pixels are
// those of the fill colour (surface) or not of the border colour (border).
class FillArea {
public:
    FillArea(Bitmap& bitmap, COLORREF color, UINT type, COLORREF brush)
        : m_bitmap(bitmap), m_mono(bitmap.kind() == Bitmap::Kind::Mono), m_border(type == FLOODFILLBORDER),
          m_key(m_mono ? monoFromColor(color) : toQRgb(color) & kColorBits),
          m_paint(m_mono ? monoFromColor(brush) : toQRgb(brush)),
          m_trackPainted(((m_mono ? m_paint : m_paint & kColorBits) == m_key) != m_border),
          m_done(m_trackPainted ? size_t(bitmap.width()) * size_t(bitmap.height()) : 0, 0)
    {
    }

    bool matches(int x, int y) const
    {
        if (m_trackPainted && m_done[index(x, y)])
            return false;
        const uint32_t value = m_mono ? monoRow(m_bitmap, y)[x] : colorRow(m_bitmap, y)[x] & kColorBits;
        return (value == m_key) != m_border;
    }

    void paint(int x, int y)
    {
        if (m_trackPainted)
            m_done[index(x, y)] = 1;
        if (m_mono)
            monoRow(m_bitmap, y)[x] = uint8_t(m_paint);
        else
            colorRow(m_bitmap, y)[x] = m_paint;
    }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(m_bitmap.width()) + size_t(x); }

    Bitmap& m_bitmap;
    bool m_mono;
    bool m_border;
    uint32_t m_key;
    uint32_t m_paint;
    // Painted pixels; a brush of the fill colour (or, filling to a border,
    // of any colour but the border's) would otherwise match again forever.
    // Only kept for such a brush: a map the size of the bitmap for every
    // call made the border mask, which fills from each border pixel in turn,
    // take minutes on a long, thin picture.
    bool m_trackPainted;
    std::vector<uint8_t> m_done;
};

void pushRuns(const FillArea& area, int left, int right, int y, std::vector<Seed>& stack)
{
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const bool match = area.matches(x, y);
        if (match && !inRun)
            stack.push_back({x, y});
        inRun = match;
    }
}

} // namespace

BOOL ExtFloodFill(const HDC& hdc, int x, int y, COLORREF color, UINT type)
{
    if (!hdc || !hdc->bitmap || (type != FLOODFILLSURFACE && type != FLOODFILLBORDER))
        return 0;
    Bitmap& bitmap = *hdc->bitmap;
    if (!boundsOf(bitmap).contains(x, y))
        return 0;
    DibScope dibs(&bitmap);
    const COLORREF brush = hdc->brush ? hdc->brush->color() : RGB(255, 255, 255);
    FillArea area(bitmap, color, type, brush);
    if (!area.matches(x, y))
        return 0;

    std::vector<Seed> stack{{x, y}};
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        if (!area.matches(seed.x, seed.y))
            continue;
        int left = seed.x;
        while (left > 0 && area.matches(left - 1, seed.y))
            --left;
        int right = seed.x;
        while (right + 1 < bitmap.width() && area.matches(right + 1, seed.y))
            ++right;
        for (int i = left; i <= right; ++i)
            area.paint(i, seed.y);
        if (seed.y > 0)
            pushRuns(area, left, right, seed.y - 1, stack);
        if (seed.y + 1 < bitmap.height())
            pushRuns(area, left, right, seed.y + 1, stack);
    }
    return 1;
}

} // namespace gdi
