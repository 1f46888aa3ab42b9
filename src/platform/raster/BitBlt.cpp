// Block transfers: raster operations, colour <-> monochrome conversion and
// the fast paths of the copies the scene and the masked drawing make.
#include "platform/raster/Gdi.h"
#include "platform/raster/RasterOps.h"

#include <algorithm>
#include <cstring>

namespace gdi {
namespace detail {

namespace {

// The two halves of every masked draw run once per pixel of the scene, and
// the wider vector unit nearly halves their time; the loader picks the
// variant the processor has.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define ARNELIA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ARNELIA_VECTOR_CLONES
#endif

// Monochrome AND onto colour: a 1 ANDs with `one`, a 0 with `zero`.
ARNELIA_VECTOR_CLONES
void andMonoRow(uint32_t* __restrict d, const uint8_t* __restrict s, int n, uint32_t one, uint32_t zero)
{
    const uint32_t differ = one ^ zero;
    for (int i = 0; i < n; ++i)
        d[i] &= zero ^ (differ * uint32_t(s[i] & 1));
}

// Colour OR onto colour.
ARNELIA_VECTOR_CLONES
void orColorRow(uint32_t* __restrict d, const uint32_t* __restrict s, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] = ((d[i] | s[i]) & kColorBits) | kOpaque;
}

} // namespace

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
    }
    m_monoToColor[0] = toQRgb(dst.textColor);
    m_monoToColor[1] = toQRgb(dst.bkColor);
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

void SpanWriter::write(int x, int y, int n, const void* srcRow)
{
    if (m_dst.kind() == Bitmap::Kind::Color)
        writeColor(colorRow(m_dst, y) + x, srcRow, n);
    else
        writeMono(monoRow(m_dst, y) + x, srcRow, n);
}

void SpanWriter::writeColor(uint32_t* d, const void* srcRow, int n)
{
    if (!srcRow) {
        // An operation without a source may still be a ternary one that
        // reads "source" bits; give it zeros.
        m_colorRow.assign(size_t(n), 0);
        writeRow<uint32_t>(d, m_colorRow.data(), n);
        return;
    }
    if (m_srcKind == Bitmap::Kind::Color) {
        const auto* s = static_cast<const uint32_t*>(srcRow);
        if (m_op == RasterOp::SrcCopy)
            std::memmove(d, s, size_t(n) * 4);
        else if (m_op == RasterOp::SrcPaint)
            orColorRow(d, s, n);
        else
            writeRow<uint32_t>(d, s, n);
        return;
    }
    // Locals, not members: the compiler cannot tell that the stores do not
    // change them, and would reload them at every pixel.
    const auto* s = static_cast<const uint8_t*>(srcRow);
    const uint32_t one = m_monoToColor[1];
    const uint32_t zero = m_monoToColor[0];
    if (m_op == RasterOp::SrcAnd) {
        // The first half of every masked draw: clear the figure's pixels.
        andMonoRow(d, s, n, one, zero);
        return;
    }
    m_colorRow.resize(size_t(n));
    uint32_t* converted = m_colorRow.data();
    const uint32_t differ = one ^ zero;
    for (int i = 0; i < n; ++i)
        converted[i] = zero ^ (differ * uint32_t(s[i] & 1));
    writeRow<uint32_t>(d, converted, n);
}

void SpanWriter::writeMono(uint8_t* d, const void* srcRow, int n)
{
    if (!srcRow) {
        m_monoRow.assign(size_t(n), 0);
        writeRow<uint8_t>(d, m_monoRow.data(), n);
        return;
    }
    if (m_srcKind == Bitmap::Kind::Mono) {
        writeRow<uint8_t>(d, static_cast<const uint8_t*>(srcRow), n);
        return;
    }
    // Colour to monochrome: the source's background colour gives 1.
    const auto* s = static_cast<const uint32_t*>(srcRow);
    const uint32_t key = m_srcBkQ;
    m_monoRow.resize(size_t(n));
    uint8_t* converted = m_monoRow.data();
    for (int i = 0; i < n; ++i)
        converted[i] = uint8_t((s[i] & kColorBits) == key);
    writeRow<uint8_t>(d, converted, n);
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

    const Bitmap* source = needSource ? src->bitmap.get() : nullptr;
    DibScope dibs(&target, source);
    int srcX = area.x() - x + sx;
    int srcY = area.y() - y + sy;
    // A copy within one bitmap reads a snapshot, so overlapping rectangles
    // come out as if the source had been lifted first.
    Bitmap snapshot(Bitmap::Kind::Mono, 0, 0);
    if (source == &target) {
        snapshot = copyRect(target, QRect(srcX, srcY, area.width(), area.height()));
        source = &snapshot;
        srcX = 0;
        srcY = 0;
    }

    // The scene's whole-surface copies: one block of contiguous rows.
    if (rop == SRCCOPY && source->kind() == Bitmap::Kind::Color && target.kind() == Bitmap::Kind::Color &&
        area.x() == 0 && srcX == 0 && area.width() == target.width() && area.width() == source->width() &&
        target.image().bytesPerLine() == qsizetype(area.width()) * 4 &&
        source->image().bytesPerLine() == qsizetype(area.width()) * 4) {
        std::memcpy(colorRow(target, area.y()), colorRow(*source, srcY), size_t(area.width()) * 4 * area.height());
        return 1;
    }
    SpanWriter writer(*dst, needSource ? src.get() : nullptr, rop);
    for (int row = 0; row < area.height(); ++row) {
        const void* s = nullptr;
        if (source) {
            if (source->kind() == Bitmap::Kind::Color)
                s = colorRow(*source, srcY + row) + srcX;
            else
                s = monoRow(*source, srcY + row) + srcX;
        }
        writer.write(area.x(), area.y() + row, area.width(), s);
    }
    return 1;
}

} // namespace gdi
