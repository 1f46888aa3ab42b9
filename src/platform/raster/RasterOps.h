#pragma once
// Inner workings of the block transfers, shared by BitBlt, StretchBlt and the
// state drawing: raster operations, the per-row kernels, format conversion
// between colour and monochrome rows, and keeping DIB rows in step.
//
// Pixel values inside a transfer: a colour pixel is the QImage RGB32 word
// (0xFFRRGGBB), a monochrome pixel one byte, 0 or 1.

#include "platform/raster/FastPaths.h"
#include "platform/raster/Gdi.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace gdi::detail {

// Which implementation the transfers use: the fast paths of the table in
// FastPaths.h, or the general path alone, which every fast path must agree
// with. Only the tests choose the general path, to compare.
enum class Paths { Fast, GeneralOnly };
inline Paths g_paths = Paths::Fast;
inline Paths paths() { return g_paths; }
inline void setPaths(Paths choice) { g_paths = choice; }

enum class RasterOp {
    SrcCopy,
    SrcPaint,
    SrcAnd,
    SrcInvert,
    NotSrcCopy,
    DstInvert,
    SrcErase,
    MergePaint,
    Blackness,
    Whiteness,
    DstAndNotSrc,
    Ternary, // any other code: worked out from its truth table
};

RasterOp rasterOpFromCode(DWORD rop);
// The truth table byte of a ternary raster operation code.
constexpr uint8_t ropTable(DWORD rop) { return uint8_t((rop >> 16) & 0xFF); }
// Whether the operation writes every pixel without reading the destination
// (the loops of these four leave it unread).
constexpr bool ropOverwrites(DWORD rop)
{
    return rop == SRCCOPY || rop == NOTSRCCOPY || rop == BLACKNESS || rop == WHITENESS;
}
// Whether the operation reads the source (or the brush).
constexpr bool ropUsesSource(DWORD rop) { return ((ropTable(rop) >> 2) ^ ropTable(rop)) & 0x33; }
constexpr bool ropUsesPattern(DWORD rop) { return ((ropTable(rop) >> 4) ^ ropTable(rop)) & 0x0F; }
constexpr bool ropUsesDestination(DWORD rop) { return ((ropTable(rop) >> 1) ^ ropTable(rop)) & 0x55; }

// The result of the truth table `table` on destination d, source s and
// pattern p, bit by bit.
template <typename T>
constexpr T ternaryRop(uint8_t table, T d, T s, T p)
{
    T result = 0;
    for (int minterm = 0; minterm < 8; ++minterm) {
        if (!((table >> minterm) & 1))
            continue;
        const T pp = (minterm & 4) ? p : T(~p);
        const T ss = (minterm & 2) ? s : T(~s);
        const T dd = (minterm & 1) ? d : T(~d);
        result = T(result | (pp & ss & dd));
    }
    return result;
}

// Far beyond anything the game draws (600 x 400), and small enough that a
// wild size from bad data cannot exhaust memory.
constexpr int64_t kMaxPixels = int64_t(1) << 26;

constexpr uint32_t kColorBits = 0x00FFFFFF;
constexpr uint32_t kOpaque = 0xFF000000;

constexpr uint32_t toQRgb(COLORREF c)
{
    return kOpaque | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | uint32_t(GetBValue(c));
}
constexpr COLORREF fromQRgb(uint32_t q) { return RGB(int((q >> 16) & 0xFF), int((q >> 8) & 0xFF), int(q & 0xFF)); }
// A colour as a monochrome pixel: white is 1, every other colour 0.
constexpr uint8_t monoFromColor(COLORREF c) { return (c & kColorBits) == 0xFFFFFF ? 1 : 0; }

// One row of the general path: d[i] = op(d[i], s[i], p), kept to `ones`
// and completed with `fixed` (the opaque alpha of colour pixels). s may be
// null only for the operations that read no source.
template <typename T>
void combineRow(RasterOp op, uint8_t table, T* d, const T* s, int n, T p, T ones, T fixed)
{
    auto run = [&](auto f) {
        for (int i = 0; i < n; ++i)
            d[i] = T((f(d[i], s[i]) & ones) | fixed);
    };
    auto runDst = [&](auto f) {
        for (int i = 0; i < n; ++i)
            d[i] = T((f(d[i]) & ones) | fixed);
    };
    // The operations that do not read the destination leave it unread, so
    // that a new bitmap they cover whole needs no fill first.
    auto runSrc = [&](auto f) {
        for (int i = 0; i < n; ++i)
            d[i] = T((f(s[i]) & ones) | fixed);
    };
    auto fillWith = [&](T value) {
        for (int i = 0; i < n; ++i)
            d[i] = T((value & ones) | fixed);
    };
    switch (op) {
    case RasterOp::SrcCopy: runSrc([](T b) { return b; }); break;
    case RasterOp::SrcPaint: run([](T a, T b) { return T(a | b); }); break;
    case RasterOp::SrcAnd: run([](T a, T b) { return T(a & b); }); break;
    case RasterOp::SrcInvert: run([](T a, T b) { return T(a ^ b); }); break;
    case RasterOp::NotSrcCopy: runSrc([](T b) { return T(~b); }); break;
    case RasterOp::SrcErase: run([](T a, T b) { return T(b & ~a); }); break;
    case RasterOp::MergePaint: run([](T a, T b) { return T(~b | a); }); break;
    case RasterOp::DstAndNotSrc: run([](T a, T b) { return T(a & ~b); }); break;
    case RasterOp::DstInvert: runDst([](T a) { return T(~a); }); break;
    case RasterOp::Blackness: fillWith(T(0)); break;
    case RasterOp::Whiteness: fillWith(T(~T(0))); break;
    case RasterOp::Ternary: run([&](T a, T b) { return ternaryRop<T>(table, a, b, p); }); break;
    }
}

// Writes source rows into one destination bitmap with one raster operation,
// converting between colour and monochrome as the contexts say. Built once
// per transfer; write() is called for each row.
class SpanWriter {
public:
    // src may be null when the operation reads no source.
    SpanWriter(DeviceContext& dst, const DeviceContext* src, DWORD rop);

    // n pixels at (x, y) of the destination from a row of source pixels in
    // the source's format (uint32_t for colour, uint8_t for monochrome).
    void write(int x, int y, int n, const void* srcRow);
    // The same into n colour pixels at d, for a colour destination whose
    // row lies elsewhere (a DIB row converted for the operation).
    void writeColorRow(uint32_t* d, const void* srcRow, int n);
    // The colours a row kernel of the table needs for this transfer.
    const RowColours& colours() const { return m_colours; }

private:
    template <typename T>
    void writeRow(T* d, const T* s, int n) const;
    template <typename T>
    void writeInto(T* d, const void* srcRow, int n);
    // The source row in the destination's pixels: as it is, converted, or
    // zeros where the operation reads no source.
    template <typename T>
    const T* sourceAs(const void* srcRow, int n);

    Bitmap& m_dst;
    Bitmap::Kind m_srcKind = Bitmap::Kind::Color;
    RasterOp m_op;
    uint8_t m_table;
    RowKernel m_fastPath = nullptr; // null: the general path
    RowColours m_colours;           // what the fast path needs
    uint32_t m_srcBkQ = 0;      // colour -> mono: the colour that gives 1
    uint32_t m_monoToColor[2]{}; // mono -> colour: 0 text colour, 1 background
    uint32_t m_patternColor = 0;
    uint8_t m_patternMono = 0;
    std::vector<uint32_t> m_colorRow;
    std::vector<uint8_t> m_monoRow;
};

// Copies DIB rows into the images of the bitmaps a call draws with, and the
// destination's image back into its rows when the call ends.
class DibScope {
public:
    DibScope(Bitmap* written, const Bitmap* read = nullptr);
    ~DibScope();
    DibScope(const DibScope&) = delete;
    DibScope& operator=(const DibScope&) = delete;

private:
    Bitmap* m_written;
};

inline Format formatOf(Bitmap::Kind kind) { return kind == Bitmap::Kind::Color ? Format::Colour : Format::Mono; }

inline QRect boundsOf(const Bitmap& b) { return QRect(0, 0, b.width(), b.height()); }

// The part of the destination rectangle (x, y, width, height) that lies on
// `dst` and, when `src` is given, whose pixels come from inside `src` with
// (x, y) taken from (sx, sy). Worked in 64 bits so that no coordinate can
// overflow; empty when width or height is not positive.
QRect clipTransfer(const Bitmap& dst, int64_t x, int64_t y, int64_t width, int64_t height, const Bitmap* src = nullptr,
                   int64_t sx = 0, int64_t sy = 0);

// Row pointers; the colour one detaches a shared image first.
inline uint32_t* colorRow(Bitmap& b, int y) { return reinterpret_cast<uint32_t*>(b.image().scanLine(y)); }
inline const uint32_t* colorRow(const Bitmap& b, int y)
{
    return reinterpret_cast<const uint32_t*>(b.image().constScanLine(y));
}
inline uint8_t* monoRow(Bitmap& b, int y) { return b.bits().data() + size_t(y) * size_t(b.width()); }
inline const uint8_t* monoRow(const Bitmap& b, int y)
{
    return b.bits().data() + size_t(y) * size_t(b.width());
}

// n pixels of a 24-bit row (blue, green, red bytes) as RGB32 words, and
// RGB32 words as a 24-bit row.
void rows24ToColor(uint32_t* out, const uint8_t* in, int n);
void colorToRows24(uint8_t* out, const uint32_t* in, int n);
// SRCPAINT of n 24-bit pixels onto colour pixels.
void orRows24IntoColor(uint32_t* d, const uint8_t* in, int n);
// SRCAND of n monochrome pixels onto a 24-bit row: a 1 ANDs the pixel's
// bytes with `one`, a 0 with `zero` (both RGB32 words).
void andMonoIntoRows24(uint8_t* d, const uint8_t* s, int n, uint32_t one, uint32_t zero);

// A copy of rectangle r of b (already inside it), for transfers whose source
// and destination are the same bitmap.
Bitmap copyRect(const Bitmap& b, const QRect& r);

} // namespace gdi::detail
