// Stretching block transfers: nearest-neighbour scaling, with mirroring for
// negative extents.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <algorithm>
#include <cstdlib>

namespace gdi {

using namespace detail;

namespace {

// One axis of a stretch: which source line each destination line shows.
struct AxisMap {
    int first = 0;            // first destination line drawn
    std::vector<int> sources; // source line of each destination line drawn
};

// A negative extent covers the |extent| lines that end at `origin`, and
// runs backwards: its first line is the one at `origin`.
int64_t lowestLine(int64_t origin, int64_t extent)
{
    return extent > 0 ? origin : origin + extent + 1;
}

// Destination lines [origin .. origin + extent) (or, negative, the lines
// ending at origin) take source lines from [sOrigin .. sOrigin + sExtent)
// likewise, both clipped to their bitmaps. Each destination line samples
// the source line under its centre, so mirroring maps exactly line for line.
AxisMap mapAxis(int64_t origin, int64_t extent, int dstSize, int64_t sOrigin, int64_t sExtent, int srcSize)
{
    AxisMap map;
    const int64_t count = extent < 0 ? -extent : extent;
    const int64_t sCount = sExtent < 0 ? -sExtent : sExtent;
    const int64_t low = lowestLine(origin, extent);
    const int64_t sLow = lowestLine(sOrigin, sExtent);
    const bool mirrored = (extent < 0) != (sExtent < 0);
    const int64_t from = std::max<int64_t>(low, 0);
    const int64_t to = std::min<int64_t>(low + count, dstSize);
    for (int64_t line = from; line < to; ++line) {
        const int64_t i = line - low;
        const int64_t k = mirrored ? count - 1 - i : i;
        const int64_t source = sLow + (2 * k + 1) * sCount / (2 * count);
        if (source < 0 || source >= srcSize) {
            // The mapping is monotonic, so the lines kept form one run.
            if (map.sources.empty())
                continue;
            break;
        }
        if (map.sources.empty())
            map.first = int(line);
        map.sources.push_back(int(source));
    }
    return map;
}

// How the source columns of a row follow each other: a mirrored or plain
// copy takes consecutive columns, backwards or forwards, and needs no map.
enum class ColumnRun { Mapped, Forward, Backward };

ColumnRun columnRun(const std::vector<int>& columns)
{
    if (paths() != Paths::Fast || columns.empty())
        return ColumnRun::Mapped;
    const int first = columns.front();
    const auto n = int(columns.size());
    if (columns.back() == first + n - 1 || columns.back() == first - n + 1) {
        const int step = columns.back() >= first ? 1 : -1;
        for (int i = 0; i < n; ++i) {
            if (columns[size_t(i)] != first + step * i)
                return ColumnRun::Mapped;
        }
        return step > 0 ? ColumnRun::Forward : ColumnRun::Backward;
    }
    return ColumnRun::Mapped;
}

template <typename T>
ARNELIA_LOOP void reverseLoop(const T* __restrict from, T* __restrict out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = from[-i];
}

// Every mirrored figure goes through here, a row at a time.
template <typename T>
void reverseRow(const T* from, T* out, int n)
{
    static const auto chosen = best(CompiledTwice<&reverseLoop<T>>::variants());
    chosen(from, out, n);
}

template <typename T>
void gatherRow(const T* row, const std::vector<int>& columns, ColumnRun run, std::vector<T>& out)
{
    out.resize(columns.size());
    const auto n = int(columns.size());
    switch (run) {
    case ColumnRun::Forward: std::copy(row + columns.front(), row + columns.front() + n, out.begin()); break;
    case ColumnRun::Backward: reverseRow(row + columns.front(), out.data(), n); break;
    case ColumnRun::Mapped:
        for (size_t i = 0; i < columns.size(); ++i)
            out[i] = row[columns[i]];
        break;
    }
}

// Each destination row gathers its source row through the column map, then
// goes through the raster operation; a source row repeated by enlarging is
// gathered once.
void stretchRows(SpanWriter& writer, const Bitmap& source, const AxisMap& columns, const AxisMap& rows)
{
    std::vector<uint32_t> colorLine;
    std::vector<uint8_t> monoLine;
    const int n = int(columns.sources.size());
    const ColumnRun run = columnRun(columns.sources);
    int gathered = -1;
    for (size_t r = 0; r < rows.sources.size(); ++r) {
        const int sourceRow = rows.sources[r];
        const void* line = nullptr;
        if (source.kind() == Bitmap::Kind::Color) {
            if (sourceRow != gathered)
                gatherRow(colorRow(source, sourceRow), columns.sources, run, colorLine);
            line = colorLine.data();
        } else {
            if (sourceRow != gathered)
                gatherRow(monoRow(source, sourceRow), columns.sources, run, monoLine);
            line = monoLine.data();
        }
        gathered = sourceRow;
        writer.write(columns.first, rows.first + int(r), n, line);
    }
}

} // namespace

BOOL StretchBlt(const HDC& dst, int x, int y, int width, int height, const HDC& src, int sx, int sy, int sw, int sh,
                DWORD rop)
{
    if (!dst || !dst->bitmap)
        return 0;
    if (width == 0 || height == 0 || sw == 0 || sh == 0)
        return 1;
    const bool mirrored = (width < 0) != (sw < 0) || (height < 0) != (sh < 0);
    const bool sameSize = std::abs(int64_t(width)) == std::abs(int64_t(sw)) &&
                          std::abs(int64_t(height)) == std::abs(int64_t(sh));
    if (!ropUsesSource(rop) || (sameSize && !mirrored)) {
        return BitBlt(dst, int(lowestLine(x, width)), int(lowestLine(y, height)), int(std::abs(int64_t(width))),
                      int(std::abs(int64_t(height))), src, int(lowestLine(sx, sw)), int(lowestLine(sy, sh)), rop);
    }
    if (!src || !src->bitmap)
        return 0;

    Bitmap& target = *dst->bitmap;
    const Bitmap* source = src->bitmap.get();
    const AxisMap columns = mapAxis(x, width, target.width(), sx, sw, source->width());
    const AxisMap rows = mapAxis(y, height, target.height(), sy, sh, source->height());
    if (columns.sources.empty() || rows.sources.empty())
        return 1;

    DibScope dibs(&target, source);
    Bitmap snapshot(Bitmap::Kind::Mono, 0, 0);
    if (source == &target) {
        snapshot = copyRect(target, boundsOf(target));
        source = &snapshot;
    }
    SpanWriter writer(*dst, src.get(), rop);
    stretchRows(writer, *source, columns, rows);
    return 1;
}

} // namespace gdi
