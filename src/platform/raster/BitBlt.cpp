// Block transfers: raster operations, colour <-> monochrome conversion and
// the general path of every row. The copies the scene, the masked drawing
// and the effects make often take a fast path from the table in
// FastPaths.h, chosen once per transfer by operation and formats.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace gdi {
namespace detail {

RasterOp rasterOpFromCode(DWORD rop)
{
    switch (rop) {
    case SRCCOPY: return RasterOp::SrcCopy;
    case SRCPAINT: return RasterOp::SrcPaint;
    case SRCAND: return RasterOp::SrcAnd;
    case SRCINVERT: return RasterOp::SrcInvert;
    case NOTSRCCOPY: return RasterOp::NotSrcCopy;
    case DSTINVERT: return RasterOp::DstInvert;
    case SRCERASE: return RasterOp::SrcErase;
    case MERGEPAINT: return RasterOp::MergePaint;
    case BLACKNESS: return RasterOp::Blackness;
    case WHITENESS: return RasterOp::Whiteness;
    case DSTANDNOTSRC: return RasterOp::DstAndNotSrc;
    default: return RasterOp::Ternary;
    }
}

SpanWriter::SpanWriter(DeviceContext& dst, const DeviceContext* src, DWORD rop)
    : m_dst(*dst.bitmap), m_op(rasterOpFromCode(rop)), m_table(ropTable(rop))
{
    if (src && src->bitmap) {
        m_srcKind = src->bitmap->kind();
        m_srcBkQ = toQRgb(src->bkColor) & kColorBits;
        m_fastPath = fastPath(m_op, formatOf(m_srcKind), formatOf(m_dst.kind()));
    }
    m_monoToColor[0] = toQRgb(dst.textColor);
    m_monoToColor[1] = toQRgb(dst.bkColor);
    m_colours = {m_monoToColor[1], m_monoToColor[0], m_srcBkQ};
    const COLORREF brush = dst.brush ? dst.brush->color() : RGB(255, 255, 255);
    m_patternColor = toQRgb(brush);
    m_patternMono = monoFromColor(brush);
}

template <typename T>
void SpanWriter::writeRow(T* d, const T* s, int n) const
{
    if constexpr (sizeof(T) == 4)
        combineRow<T>(m_op, m_table, d, s, n, m_patternColor, kColorBits, kOpaque);
    else
        combineRow<T>(m_op, m_table, d, s, n, m_patternMono, 1, 0);
}

void SpanWriter::writeColorRow(uint32_t* d, const void* srcRow, int n)
{
    writeInto<uint32_t>(d, srcRow, n);
}

void SpanWriter::write(int x, int y, int n, const void* srcRow)
{
    if (m_dst.kind() == Bitmap::Kind::Color)
        writeInto<uint32_t>(colorRow(m_dst, y) + x, srcRow, n);
    else
        writeInto<uint8_t>(monoRow(m_dst, y) + x, srcRow, n);
}

template <typename T>
void SpanWriter::writeInto(T* d, const void* srcRow, int n)
{
    if (srcRow && m_fastPath) {
        m_fastPath(d, srcRow, n, m_colours);
        return;
    }
    writeRow<T>(d, sourceAs<T>(srcRow, n), n);
}

template <typename T>
const T* SpanWriter::sourceAs(const void* srcRow, int n)
{
    std::vector<T>& row = *[this] {
        if constexpr (sizeof(T) == 4)
            return &m_colorRow;
        else
            return &m_monoRow;
    }();
    if (!srcRow) {
        // An operation without a source may still be a ternary one that
        // reads "source" bits; give it zeros.
        row.assign(size_t(n), 0);
        return row.data();
    }
    constexpr Bitmap::Kind kind = sizeof(T) == 4 ? Bitmap::Kind::Color : Bitmap::Kind::Mono;
    if (m_srcKind == kind)
        return static_cast<const T*>(srcRow);
    row.resize(size_t(n));
    T* converted = row.data();
    // Locals, not members: the compiler cannot tell that the stores do not
    // change them, and would reload them at every pixel.
    if constexpr (sizeof(T) == 4) {
        const auto* s = static_cast<const uint8_t*>(srcRow);
        const uint32_t zero = m_monoToColor[0];
        const uint32_t differ = m_monoToColor[1] ^ zero;
        for (int i = 0; i < n; ++i)
            converted[i] = zero ^ (differ * uint32_t(s[i] & 1));
    } else {
        // Colour to monochrome: the source's background colour gives 1.
        const auto* s = static_cast<const uint32_t*>(srcRow);
        const uint32_t key = m_srcBkQ;
        for (int i = 0; i < n; ++i)
            converted[i] = uint8_t((s[i] & kColorBits) == key);
    }
    return converted;
}

QRect clipTransfer(const Bitmap& dst, int64_t x, int64_t y, int64_t width, int64_t height, const Bitmap* src,
                   int64_t sx, int64_t sy)
{
    if (width <= 0 || height <= 0)
        return {};
    int64_t left = std::max<int64_t>(x, 0);
    int64_t top = std::max<int64_t>(y, 0);
    int64_t right = std::min<int64_t>(x + width, dst.width());
    int64_t bottom = std::min<int64_t>(y + height, dst.height());
    if (src) {
        left = std::max(left, x - sx);
        top = std::max(top, y - sy);
        right = std::min(right, x - sx + src->width());
        bottom = std::min(bottom, y - sy + src->height());
    }
    if (left >= right || top >= bottom)
        return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

Bitmap copyRect(const Bitmap& b, const QRect& r)
{
    Bitmap copy(b.kind(), r.width(), r.height());
    for (int y = 0; y < copy.height(); ++y) {
        if (b.kind() == Bitmap::Kind::Color)
            std::memcpy(colorRow(copy, y), colorRow(b, r.y() + y) + r.x(), size_t(copy.width()) * 4);
        else
            std::memcpy(monoRow(copy, y), monoRow(b, r.y() + y) + r.x(), size_t(copy.width()));
    }
    return copy;
}

namespace {

// One transfer, clipped: the target's rectangle and where its pixels come
// from.
struct Transfer {
    Bitmap& target;
    const Bitmap* source; // null when the operation reads none
    QRect area;
    int srcX;
    int srcY;
    DWORD rop;
};

// The scene's whole-surface copies: one block of contiguous rows.
bool copyWholeRows(const Transfer& t)
{
    const Bitmap* source = t.source;
    const int n = t.area.width();
    if (t.rop != SRCCOPY || !source || source->kind() != Bitmap::Kind::Color ||
        t.target.kind() != Bitmap::Kind::Color || t.target.isDib() || source->isDib() || t.area.x() != 0 ||
        t.srcX != 0 || n != t.target.width() || n != source->width() ||
        t.target.bytesPerLine() != qsizetype(n) * 4 || source->bytesPerLine() != qsizetype(n) * 4)
        return false;
    std::memcpy(colorRow(t.target, t.area.y()), colorRow(*source, t.srcY), size_t(n) * 4 * size_t(t.area.height()));
    return true;
}

// The general loop: every row through the writer, DIB sections copied into
// their images around the whole transfer.
void transferRows(const Transfer& t, SpanWriter& writer)
{
    const DibScope dibs(&t.target, t.source);
    for (int row = 0; row < t.area.height(); ++row) {
        const void* s = nullptr;
        if (t.source && t.source->kind() == Bitmap::Kind::Color)
            s = colorRow(*t.source, t.srcY + row) + t.srcX;
        else if (t.source)
            s = monoRow(*t.source, t.srcY + row) + t.srcX;
        writer.write(t.area.x(), t.area.y() + row, t.area.width(), s);
    }
}

// The same with DIB rows converted one at a time, through rows small enough
// to stay in the cache between the conversion and the raster operation. A
// colour copy into a DIB section converts straight into its rows.
void transferDibRows(const Transfer& t, SpanWriter& writer)
{
    const int n = t.area.width();
    const bool dibSource = t.source && t.source->isDib();
    const bool dibTarget = t.target.isDib();
    const bool straight = t.rop == SRCCOPY && t.source && t.source->kind() == Bitmap::Kind::Color;
    // Where the table has a kernel that reads or writes a DIB section's rows
    // as they are (the paint step's halves: the mask ANDed into them, and
    // they ORed into a colour bitmap), no row is converted.
    const RowKernel direct =
        t.source && dibSource != dibTarget
            ? fastPath(rasterOpFromCode(t.rop), dibSource ? Format::Rows24 : formatOf(t.source->kind()),
                       dibTarget ? Format::Rows24 : formatOf(t.target.kind()))
            : nullptr;
    std::vector<uint32_t> sourceRow(dibSource ? size_t(n) : 0);
    std::vector<uint32_t> targetRow(dibTarget ? size_t(n) : 0);
    for (int row = 0; row < t.area.height(); ++row) {
        const void* s = nullptr;
        if (dibSource)
            s = t.source->dibRow(t.srcY + row) + 3 * size_t(t.srcX);
        else if (t.source && t.source->kind() == Bitmap::Kind::Color)
            s = colorRow(*t.source, t.srcY + row) + t.srcX;
        else if (t.source)
            s = monoRow(*t.source, t.srcY + row) + t.srcX;
        uint8_t* rows = dibTarget ? t.target.dibRow(t.area.y() + row) + 3 * size_t(t.area.x()) : nullptr;
        if (direct) {
            direct(dibTarget ? static_cast<void*>(rows) : colorRow(t.target, t.area.y() + row) + t.area.x(), s, n,
                   writer.colours());
            continue;
        }
        if (dibSource) {
            rows24ToColor(sourceRow.data(), static_cast<const uint8_t*>(s), n);
            s = sourceRow.data();
        }
        if (!dibTarget) {
            writer.write(t.area.x(), t.area.y() + row, n, s);
            continue;
        }
        if (straight) {
            colorToRows24(rows, static_cast<const uint32_t*>(s), n);
            continue;
        }
        if (ropUsesDestination(t.rop))
            rows24ToColor(targetRow.data(), rows, n);
        writer.writeColorRow(targetRow.data(), s, n);
        colorToRows24(rows, targetRow.data(), n);
    }
}

} // namespace

} // namespace detail

using namespace detail;

BOOL BitBlt(const HDC& dst, int x, int y, int width, int height, const HDC& src, int sx, int sy, DWORD rop)
{
    if (!dst || !dst->bitmap)
        return 0;
    const bool needSource = ropUsesSource(rop);
    if (needSource && (!src || !src->bitmap))
        return 0;
    Bitmap& target = *dst->bitmap;
    const QRect area =
        clipTransfer(target, x, y, width, height, needSource ? src->bitmap.get() : nullptr, sx, sy);
    if (area.isEmpty())
        return 1;

    Transfer transfer{target, needSource ? src->bitmap.get() : nullptr, area, area.x() - x + sx,
                      area.y() - y + sy, rop};
    // A copy within one bitmap reads a snapshot, so overlapping rectangles
    // come out as if the source had been lifted first; within a DIB section
    // its image is brought up to date around the whole copy.
    std::optional<DibScope> wholeDib;
    Bitmap snapshot(Bitmap::Kind::Mono, 0, 0);
    const QRect from(transfer.srcX, transfer.srcY, area.width(), area.height());
    const bool fast = paths() == Paths::Fast;
    // Rectangles apart within one bitmap (the pattern doubling) need no
    // snapshot: no pixel is read after it is written.
    const bool apart = fast && !target.isDib() && !from.intersects(area);
    if (transfer.source == &target && !apart) {
        wholeDib.emplace(&target);
        snapshot = copyRect(target, from);
        transfer.source = &snapshot;
        transfer.srcX = 0;
        transfer.srcY = 0;
    }

    // An operation that covers the whole of a new bitmap without reading it
    // leaves nothing of its black, which need not be filled in first.
    if (ropOverwrites(rop) && area == boundsOf(target) && target.kind() == Bitmap::Kind::Color &&
        !target.isDib())
        target.imageToOverwrite();
    if (fast && copyWholeRows(transfer))
        return 1;
    SpanWriter writer(*dst, needSource ? src.get() : nullptr, rop);
    const bool dibs = !wholeDib && (target.isDib() || (transfer.source && transfer.source->isDib()));
    if (fast && dibs)
        transferDibRows(transfer, writer);
    else
        transferRows(transfer, writer);
    return 1;
}

} // namespace gdi
