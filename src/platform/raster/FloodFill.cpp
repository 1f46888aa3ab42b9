// Flood fill with the selected brush.
//
// The general path is a span fill with an explicit stack: a 600 x 400
// region of one colour would overflow the call stack if filled recursively.
// Each popped seed grows to the whole run of fill pixels on its row; only
// the rows above and below that run are searched for new seeds, so the fill
// spreads through horizontal and vertical neighbours and never through a
// diagonal gap. It keeps a map of the pixels it has painted, since a brush
// may paint in a colour that still matches.
//
// The border mask fills most of a picture this way, so a surface fill whose
// brush ends the match (painted pixels no longer have the fill colour) goes
// a faster way: Heckbert's seed fill on the rows themselves. Each stacked
// segment is a run already painted on one row together with the direction
// of the row still to search; only the parts of the runs found there that
// reach beyond the segment are searched back the other way.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <algorithm>
#include <vector>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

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

// A segment of Heckbert's fill: pixels left..right of row y - dy are
// painted, and row y is to be searched under them.
struct Segment {
    int y;
    int left;
    int right;
    int dy;
};

// Colour pixels match by their colour bits, monochrome ones as they are.
template <typename T>
struct RowPixels {
    T* (*row)(Bitmap&, int);
    T mask;
    T key;
    T paint;
    bool matches(T value) const { return T(value & mask) == key; }
};

uint32_t* colorRowOf(Bitmap& b, int y) { return colorRow(b, y); }
uint8_t* monoRowOf(Bitmap& b, int y) { return monoRow(b, y); }

// Runs are met a block at a time where they are long: 32 bytes of pixels
// tested together, then pixel by pixel at their ends.
template <typename T>
constexpr int kBlock = int(32 / sizeof(T));

// Whether all pixels of the block at p match (or, not wanted, none does).
template <typename T>
bool blockMatches(const T* p, const RowPixels<T>& px, bool wanted)
{
#if defined(__x86_64__)
    // Two 16-byte compares; SSE2 is always there on x86-64.
    const __m128i mask = sizeof(T) == 4 ? _mm_set1_epi32(int(px.mask)) : _mm_set1_epi8(char(px.mask));
    const __m128i key = sizeof(T) == 4 ? _mm_set1_epi32(int(px.key)) : _mm_set1_epi8(char(px.key));
    auto equal = [&](const void* at) {
        const __m128i v = _mm_and_si128(_mm_loadu_si128(static_cast<const __m128i*>(at)), mask);
        return sizeof(T) == 4 ? _mm_cmpeq_epi32(v, key) : _mm_cmpeq_epi8(v, key);
    };
    const __m128i first = equal(p);
    const __m128i second = equal(reinterpret_cast<const uint8_t*>(p) + 16);
    return wanted ? _mm_movemask_epi8(_mm_and_si128(first, second)) == 0xFFFF
                  : _mm_movemask_epi8(_mm_or_si128(first, second)) == 0;
#else
    uint32_t all = 1;
    for (int k = 0; k < kBlock<T>; ++k)
        all &= uint32_t(px.matches(p[k]) == wanted);
    return all != 0;
#endif
}

// Paints the run of matching pixels from x rightwards; returns the first
// pixel past it.
template <typename T>
int paintRight(T* row, int x, int lastX, const RowPixels<T>& px)
{
    while (x + kBlock<T> - 1 <= lastX && blockMatches(row + x, px, true)) {
        std::fill(row + x, row + x + kBlock<T>, px.paint);
        x += kBlock<T>;
    }
    while (x <= lastX && px.matches(row[x]))
        row[x++] = px.paint;
    return x;
}

// Paints the run of matching pixels from x leftwards; returns the first
// pixel before it (-1 at the edge).
template <typename T>
int paintLeft(T* row, int x, const RowPixels<T>& px)
{
    while (x - kBlock<T> + 1 >= 0 && blockMatches(row + x - kBlock<T> + 1, px, true)) {
        std::fill(row + x - kBlock<T> + 1, row + x + 1, px.paint);
        x -= kBlock<T>;
    }
    while (x >= 0 && px.matches(row[x]))
        row[x--] = px.paint;
    return x;
}

// The first matching pixel from x up to `right`, or right + 1.
template <typename T>
int findRight(const T* row, int x, int right, const RowPixels<T>& px)
{
    while (x + kBlock<T> - 1 <= right && blockMatches(row + x, px, false))
        x += kBlock<T>;
    while (x <= right && !px.matches(row[x]))
        ++x;
    return x;
}

template <typename T>
void seedFill(Bitmap& bitmap, int seedX, int seedY, const RowPixels<T>& px)
{
    const int lastX = bitmap.width() - 1;
    const int lastY = bitmap.height() - 1;
    std::vector<Segment> stack;
    auto push = [&](int y, int left, int right, int dy) {
        if (y + dy >= 0 && y + dy <= lastY)
            stack.push_back({y, left, right, dy});
    };
    push(seedY, seedX, seedX, 1);
    push(seedY + 1, seedX, seedX, -1);
    while (!stack.empty()) {
        const Segment seg = stack.back();
        stack.pop_back();
        const int y = seg.y + seg.dy;
        T* row = px.row(bitmap, y);
        int x = paintLeft(row, seg.left, px);
        // Nothing under the segment's left end: look for the first run
        // further right.
        bool skip = x == seg.left;
        int left = x + 1;
        if (!skip) {
            if (left < seg.left)
                push(y, left, seg.left - 1, -seg.dy); // spills out on the left
            x = seg.left + 1;
        }
        do {
            if (!skip) {
                x = paintRight(row, x, lastX, px);
                push(y, left, x - 1, seg.dy);
                if (x > seg.right + 1)
                    push(y, seg.right + 1, x - 1, -seg.dy); // spills out on the right
            }
            skip = false;
            x = findRight(row, x + 1, seg.right, px);
            left = x;
        } while (x <= seg.right);
    }
}

// The fast path when it applies: a surface fill whose paint no longer
// matches. Returns false when the general path must fill.
bool fillFast(Bitmap& bitmap, int x, int y, COLORREF color, COLORREF brush)
{
    if (bitmap.kind() == Bitmap::Kind::Mono) {
        const RowPixels<uint8_t> px{monoRowOf, 1, monoFromColor(color), monoFromColor(brush)};
        if (px.matches(px.paint))
            return false;
        seedFill(bitmap, x, y, px);
        return true;
    }
    const RowPixels<uint32_t> px{colorRowOf, kColorBits, toQRgb(color) & kColorBits, toQRgb(brush)};
    if (px.matches(px.paint))
        return false;
    seedFill(bitmap, x, y, px);
    return true;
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
    if (paths() == Paths::Fast && type == FLOODFILLSURFACE) {
        const bool mono = bitmap.kind() == Bitmap::Kind::Mono;
        const COLORREF start = bitmap.pixel(x, y);
        const bool startMatches = mono ? monoFromColor(start) == monoFromColor(color)
                                       : (start & kColorBits) == (color & kColorBits);
        if (!startMatches)
            return 0;
        if (fillFast(bitmap, x, y, color, brush))
            return 1;
    }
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
