#pragma once
// Our software raster layer: device contexts, colour and monochrome bitmaps,
// block transfers with raster operations, stretching, flood fill, pixel
// access, 24-bit DIB rows, icons and text - with the semantics the picture
// routines rely on, under the names they use.
//
// Handles are shared owners: a bitmap, brush, icon or context lives while any
// handle (or a context that has it selected) refers to it, so nothing leaks
// when a caller forgets to delete. Delete* and DestroyIcon reset the handle.
//
// Colours are COLORREF values: red in the low byte, then green, then blue.
// All coordinates are pixels; rectangles are right- and bottom-exclusive.

#include "platform/raster/PixelMemory.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace gdi {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using UINT = uint32_t;
using BOOL = int;
using COLORREF = uint32_t;
using OLE_COLOR = uint32_t;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

class Bitmap;
class Brush;
class Icon;
class DeviceContext;
using HBITMAP = std::shared_ptr<Bitmap>;
using HBRUSH = std::shared_ptr<Brush>;
using HICON = std::shared_ptr<Icon>;
using HDC = std::shared_ptr<DeviceContext>;

// A colour bitmap keeps its pixels in a QImage of Format_RGB32 (so that the
// widgets can show it and text can be drawn into it); a monochrome bitmap
// keeps one byte per pixel, 0 or 1. A new bitmap is black (all 0).
class Bitmap {
public:
    enum class Kind { Color, Mono };

    Bitmap(Kind kind, int width, int height);
    // A colour bitmap holding a copy of `image` (converted to RGB32).
    explicit Bitmap(const QImage& image);
    // A DIB section of black 24-bit rows, bottom-up or top-down (see
    // isDib()); null when the size is not allowed.
    enum class RowOrder { BottomUp, TopDown };
    static std::shared_ptr<Bitmap> makeDibSection(int width, int height, RowOrder order);

    Kind kind() const { return m_kind; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    QImage& image() // colour only
    {
        fillIfNew();
        return m_image;
    }
    const QImage& image() const
    {
        fillIfNew();
        return m_image;
    }
    qsizetype bytesPerLine() const { return m_image.bytesPerLine(); } // colour only
    // The image for a caller that writes every pixel before it reads any:
    // a new bitmap's black is then never filled in.
    QImage& imageToOverwrite()
    {
        m_unfilled = false;
        return m_image;
    }
    detail::PixelBytes& bits() { return m_bits; } // mono only, row-major
    const detail::PixelBytes& bits() const { return m_bits; }

    // Out-of-range reads give black (0); out-of-range writes do nothing.
    COLORREF pixel(int x, int y) const;
    void setPixel(int x, int y, COLORREF c);

    // A DIB section's bitmap also keeps its 24-bit rows, and those rows are
    // the pixels between calls: a raster call that draws through image()
    // copies them in before and back after, so image() of a DIB bitmap is
    // only current inside such a call (and is made at the first). pixel()
    // and setPixel() use the rows.
    bool isDib() const { return m_dibStride != 0; }
    uint8_t* dibBits() { return m_dib.data(); }
    const uint8_t* dibBits() const { return m_dib.data(); }
    int dibStride() const { return m_dibStride; }
    // The 24-bit row that shows bitmap row y (inside the bitmap).
    uint8_t* dibRow(int y) { return dibPixel(0, y); }
    const uint8_t* dibRow(int y) const { return dibPixel(0, y); }
    void makeDib(bool topDown); // colour only; rows from the current pixels
    void pullFromDib(); // rows -> image()
    void pushToDib();   // image() -> rows
    // The same for pixels x .. x + n - 1 of row y, all inside the bitmap.
    void pullFromDib(int y, int x, int n);
    void pushToDib(int y, int x, int n);

private:
    Bitmap() : m_kind(Kind::Color), m_width(0), m_height(0) {}
    // A new colour bitmap is black, but its image is filled only when first
    // used, since most are overwritten whole by their first copy.
    void fillIfNew() const
    {
        if (m_unfilled) {
            m_unfilled = false;
            m_image.fill(0xFF000000u);
        }
    }
    void ensureImage();
    uint8_t* dibPixel(int x, int y);
    const uint8_t* dibPixel(int x, int y) const;

    Kind m_kind;
    int m_width;
    int m_height;
    mutable QImage m_image;
    mutable bool m_unfilled = false;
    detail::PixelBytes m_bits;
    detail::PixelBytes m_dib;
    int m_dibStride = 0;
    bool m_dibTopDown = false;
};

class Brush {
public:
    explicit Brush(COLORREF c) : m_color(c) {}
    COLORREF color() const { return m_color; }

private:
    COLORREF m_color;
};

// An icon keeps its picture with its own transparency as a premultiplied
// ARGB image, and the same icon at the other sizes its file held (empty for
// an icon made in memory), from which copies at another size are made.
class Icon {
public:
    explicit Icon(const QImage& argb, std::vector<QImage> sizes = {});
    const QImage& image() const { return m_image; }
    const std::vector<QImage>& sizes() const { return m_sizes; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

private:
    QImage m_image;
    std::vector<QImage> m_sizes;
};

enum : int { TRANSPARENT = 1, OPAQUE = 2 };

// A drawing context: the selected bitmap, brush and font, background and
// text colours, background mode. A memory context starts with a 1 x 1
// monochrome bitmap, a white brush, white background and black text.
class DeviceContext {
public:
    DeviceContext();
    HBITMAP bitmap;
    HBRUSH brush;
    QFont font;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
};

// --- contexts and objects ---
HDC CreateCompatibleDC(const HDC& hdc); // hdc may be null (the screen)
BOOL DeleteDC(HDC& hdc);
// A colour bitmap, whatever the context holds.
HBITMAP CreateCompatibleBitmap(const HDC& hdc, int width, int height);
// Only planes 1 and bitsPerPixel 1 (monochrome) are made; bits may be null
// (all 0) or word-aligned packed rows, most significant bit first.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP SelectObject(const HDC& hdc, const HBITMAP& bitmap); // returns the one replaced
HBRUSH SelectObject(const HDC& hdc, const HBRUSH& brush);
QFont SelectObject(const HDC& hdc, const QFont& font);
BOOL DeleteObject(HBITMAP& bitmap);
BOOL DeleteObject(HBRUSH& brush);
HBRUSH CreateSolidBrush(COLORREF color);

COLORREF SetBkColor(const HDC& hdc, COLORREF color);   // returns the colour replaced
COLORREF SetTextColor(const HDC& hdc, COLORREF color); // returns the colour replaced
COLORREF GetBkColor(const HDC& hdc);
COLORREF GetTextColor(const HDC& hdc);
int SetBkMode(const HDC& hdc, int mode);

// --- block transfers ---
enum : DWORD {
    SRCCOPY = 0x00CC0020,
    SRCPAINT = 0x00EE0086,
    SRCAND = 0x008800C6,
    SRCINVERT = 0x00660046,
    NOTSRCCOPY = 0x00330008,
    DSTINVERT = 0x00550009,
    SRCERASE = 0x00440328,
    MERGEPAINT = 0x00BB0226,
    BLACKNESS = 0x00000042,
    WHITENESS = 0x00FF0062,
    DSTANDNOTSRC = 0x00220326, // destination AND NOT source
};

// Colour to monochrome: a source pixel equal to the source context's
// background colour gives 1, any other 0. Monochrome to colour: 1 gives the
// destination's background colour, 0 its text colour. Both rectangles are
// clipped to their bitmaps.
BOOL BitBlt(const HDC& dst, int x, int y, int width, int height, const HDC& src, int sx, int sy, DWORD rop);
// Nearest-neighbour scaling (the default stretching mode). A negative
// destination width mirrors left to right, x then being the rightmost of the
// |width| columns covered; likewise a negative height mirrors top to bottom.
BOOL StretchBlt(const HDC& dst, int x, int y, int width, int height, const HDC& src, int sx, int sy,
                int sw, int sh, DWORD rop);

enum : UINT { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };
// FLOODFILLSURFACE: paints with the selected brush the pixels of `color`
// 4-connected to (x, y). Returns 0 when (x, y) does not hold that colour.
BOOL ExtFloodFill(const HDC& hdc, int x, int y, COLORREF color, UINT type);

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF GetPixel(const HDC& hdc, int x, int y); // CLR_INVALID outside the bitmap
// On a monochrome bitmap white sets 1 and any other colour 0.
BOOL SetPixelV(const HDC& hdc, int x, int y, COLORREF color);

// --- device-independent 24-bit rows ---
enum : UINT { BI_RGB = 0, DIB_RGB_COLORS = 0 };
struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0; // positive: rows bottom-up
    WORD biPlanes = 1;
    WORD biBitCount = 24;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
};
// Bytes of one 24-bit row of `width` pixels, filled out to a multiple of 4.
constexpr int dibRowBytes(int width) { return (width * 3 + 3) & ~3; }

// A colour bitmap whose 24-bit bottom-up rows the caller reads and writes
// through *bits; the rows stay valid while the bitmap lives. Changes made
// through *bits are seen by later drawing, and drawing is seen through *bits.
HBITMAP CreateDIBSection(const HDC& hdc, const BITMAPINFO* info, UINT usage, void** bits, void* section,
                         DWORD offset);
// Rows start..start+lines-1 counted from the bottom, as 24-bit rows.
int GetDIBits(const HDC& hdc, const HBITMAP& bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
int SetDIBits(const HDC& hdc, const HBITMAP& bitmap, UINT start, UINT lines, const void* bits,
              const BITMAPINFO* info, UINT usage);
void RtlMoveMemory(void* destination, const void* source, size_t length);

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};
// Fills a BITMAP record (24 bytes in the original layout) for a bitmap.
int GetObjectA(const HBITMAP& bitmap, int size, BITMAP* out);

// --- icons and states ---
enum : UINT { DST_ICON = 0x0003, DST_BITMAP = 0x0004, DSS_NORMAL = 0x0000, DSS_DISABLED = 0x0020 };
// Draws at (x, y); width and height 0 mean the picture's own size.
BOOL DrawStateA(const HDC& hdc, const HBRUSH& brush, const HBITMAP& bitmap, int x, int y, int cx, int cy,
                UINT flags);
BOOL DrawStateA(const HDC& hdc, const HBRUSH& brush, const HICON& icon, int x, int y, int cx, int cy,
                UINT flags);

enum : UINT { IMAGE_BITMAP = 0, IMAGE_ICON = 1, LR_COPYFROMRESOURCE = 0x4000, LR_VGACOLOR = 0x0080 };
HICON CopyImage(const HICON& icon, UINT type, int cx, int cy, UINT flags);
struct ICONINFO {
    BOOL fIcon = 1;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask;  // monochrome, 1 = transparent
    HBITMAP hbmColor; // black where transparent
};
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyIcon(HICON& icon);

// --- colours ---
enum : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_3DFACE = COLOR_BTNFACE,
    COLOR_3DSHADOW = COLOR_BTNSHADOW,
    COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT,
};
constexpr long S_OK = 0;
constexpr long E_INVALIDARG = long(int32_t(0x80070057));
// The classic default of system colour `index`; black for an unknown index.
COLORREF GetSysColor(int index);
// A plain colour passes unchanged; 0x80000000 | index names a system colour
// (COLOR_WINDOW = 5, COLOR_BTNFACE = 15, ...) with the classic defaults.
// Returns S_OK, or E_INVALIDARG (and black) for what names no colour.
long OleTranslateColor(OLE_COLOR color, void* palette, COLORREF* out);

// --- text ---
enum : UINT { DT_LEFT = 0, DT_TOP = 0 };
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
// Draws CP932 text (up to its terminating zero when count is -1) at the
// rectangle's top left, clipped to it, in the context's font and text colour;
// the background is filled only in OPAQUE mode. Returns the text height.
int DrawTextA(const HDC& hdc, const char* text, int count, RECT* rect, UINT format);
// The same for text that has no CP932 form.
int DrawTextW(const HDC& hdc, const QString& text, RECT* rect, UINT format);

} // namespace gdi
