// Device-independent 24-bit rows: DIB sections and reading or writing a
// bitmap's rows.
//
// A DIB section hands its caller a pointer to rows that the caller may change
// at any moment, while the transfers work on QImage rows. Rather than keep two
// copies in step after every write, the 24-bit rows are the pixels of a DIB
// bitmap between calls, and its image is scratch space. BitBlt converts each
// row it reads from the rows into the image just before it uses it, and each
// row it writes back just after, so the row stays in the cache between the
// three steps and rows outside the transfer are not touched. The rarer calls
// (stretching, flood fill, icons, text) copy the whole bitmap in on entry and
// back when they have drawn (DibScope). Only the effect routines make DIB
// sections.
#include "platform/raster/Gdi.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "platform/raster/RasterOps.h"

#include <algorithm>
#include <cstring>

namespace gdi {

namespace {

// Whether a header describes the only DIB format we make and read.
bool supportedHeader(const BITMAPINFOHEADER& h, const char* call)
{
    if (h.biBitCount == 24 && h.biCompression == BI_RGB && h.biPlanes == 1 && h.biWidth > 0 && h.biHeight != 0)
        return true;
    diag::report({diag::Kind::Drawing, platform::translate("raster", "%1 takes uncompressed 24-bit rows of one plane, not %2 x %3, %4 bits, compression %5")
                                         .arg(QString::fromLatin1(call))
                                         .arg(int(h.biWidth))
                                         .arg(int(h.biHeight))
                                         .arg(unsigned(h.biBitCount))
                                         .arg(unsigned(h.biCompression))});
    return false;
}

int absHeight(const BITMAPINFOHEADER& h)
{
    return h.biHeight < 0 ? -int(h.biHeight) : int(h.biHeight);
}

// The bitmap row that DIB row `line` of a header shows.
int bitmapRowOf(const BITMAPINFOHEADER& h, int line)
{
    return h.biHeight < 0 ? line : absHeight(h) - 1 - line;
}

// The first n pixels of bitmap row y as 24-bit bytes into `out`; returns
// the bytes written, none for a row the bitmap does not have.
size_t readRow(const Bitmap& bitmap, int y, int n, uint8_t* out)
{
    if (y < 0 || y >= bitmap.height() || n <= 0)
        return 0;
    if (detail::paths() == detail::Paths::Fast && bitmap.kind() == Bitmap::Kind::Color) {
        if (bitmap.isDib())
            std::memcpy(out, bitmap.dibRow(y), size_t(n) * 3);
        else
            detail::colorToRows24(out, detail::colorRow(bitmap, y), n);
        return size_t(n) * 3;
    }
    for (int x = 0; x < n; ++x) {
        const COLORREF c = bitmap.pixel(x, y);
        out[x * 3] = uint8_t(GetBValue(c));
        out[x * 3 + 1] = uint8_t(GetGValue(c));
        out[x * 3 + 2] = uint8_t(GetRValue(c));
    }
    return size_t(n) * 3;
}

// The first n pixels of bitmap row y from 24-bit bytes.
void writeRow(Bitmap& bitmap, int y, int n, const uint8_t* in)
{
    if (y < 0 || y >= bitmap.height() || n <= 0)
        return;
    if (detail::paths() == detail::Paths::Fast && bitmap.kind() == Bitmap::Kind::Color) {
        if (bitmap.isDib())
            std::memcpy(bitmap.dibRow(y), in, size_t(n) * 3);
        else
            detail::rows24ToColor(detail::colorRow(bitmap, y), in, n);
        return;
    }
    for (int x = 0; x < n; ++x)
        bitmap.setPixel(x, y, RGB(in[x * 3 + 2], in[x * 3 + 1], in[x * 3]));
}

} // namespace

uint8_t* Bitmap::dibPixel(int x, int y)
{
    const int row = m_dibTopDown ? y : m_height - 1 - y;
    return m_dib.data() + size_t(row) * size_t(m_dibStride) + size_t(x) * 3;
}

const uint8_t* Bitmap::dibPixel(int x, int y) const
{
    const int row = m_dibTopDown ? y : m_height - 1 - y;
    return m_dib.data() + size_t(row) * size_t(m_dibStride) + size_t(x) * 3;
}

void Bitmap::makeDib(bool topDown)
{
    if (m_kind != Kind::Color)
        return;
    m_dibTopDown = topDown;
    m_dibStride = dibRowBytes(m_width);
    m_dib.assign(size_t(m_dibStride) * size_t(m_height), 0);
    pushToDib();
}

std::shared_ptr<Bitmap> Bitmap::makeDibSection(int width, int height, RowOrder order)
{
    if (width <= 0 || height <= 0 || int64_t(width) * int64_t(height) > detail::kMaxPixels) {
        diag::report({diag::Kind::Drawing, platform::translate("raster", "a %1 x %2 DIB section is too large or empty; none is made").arg(width).arg(height)});
        return nullptr;
    }
    std::shared_ptr<Bitmap> bitmap(new Bitmap);
    bitmap->m_width = width;
    bitmap->m_height = height;
    bitmap->m_dibTopDown = order == RowOrder::TopDown;
    bitmap->m_dibStride = dibRowBytes(width);
    bitmap->m_dib.assign(size_t(bitmap->m_dibStride) * size_t(height), 0);
    return bitmap;
}

void Bitmap::ensureImage()
{
    // Contents do not matter: the rows are copied in before any use.
    if (m_image.isNull() && m_width > 0)
        m_image = detail::pixelImage(m_width, m_height, QImage::Format_RGB32);
}

void Bitmap::pullFromDib(int y, int x, int n)
{
    ensureImage();
    if (isDib() && !m_image.isNull())
        detail::rows24ToColor(reinterpret_cast<uint32_t*>(m_image.scanLine(y)) + x, dibPixel(x, y), n);
}

void Bitmap::pushToDib(int y, int x, int n)
{
    if (isDib() && !m_image.isNull())
        detail::colorToRows24(dibPixel(x, y), reinterpret_cast<const uint32_t*>(m_image.constScanLine(y)) + x, n);
}

void Bitmap::pullFromDib()
{
    for (int y = 0; isDib() && y < m_height; ++y)
        pullFromDib(y, 0, m_width);
}

void Bitmap::pushToDib()
{
    for (int y = 0; isDib() && y < m_height; ++y)
        pushToDib(y, 0, m_width);
}

namespace detail {

DibScope::DibScope(Bitmap* written, const Bitmap* read) : m_written(written)
{
    // The rows are the truth between calls; const_cast only refreshes the
    // image cache of a bitmap that is read, never its pixels.
    if (read && read != written && read->isDib())
        const_cast<Bitmap*>(read)->pullFromDib();
    if (written && written->isDib())
        written->pullFromDib();
}

DibScope::~DibScope()
{
    if (m_written && m_written->isDib())
        m_written->pushToDib();
}

} // namespace detail

HBITMAP CreateDIBSection(const HDC&, const BITMAPINFO* info, UINT usage, void** bits, void*, DWORD)
{
    if (bits)
        *bits = nullptr;
    if (!info || usage != DIB_RGB_COLORS || !supportedHeader(info->bmiHeader, "CreateDIBSection"))
        return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    auto bitmap = Bitmap::makeDibSection(int(h.biWidth), absHeight(h),
                                         h.biHeight < 0 ? Bitmap::RowOrder::TopDown : Bitmap::RowOrder::BottomUp);
    if (!bitmap)
        return nullptr;
    if (bits)
        *bits = bitmap->dibBits();
    return bitmap;
}

int GetDIBits(const HDC&, const HBITMAP& bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    if (!bitmap || !info || usage != DIB_RGB_COLORS)
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (!bits) {
        // Asked for the format only.
        h.biWidth = bitmap->width();
        h.biHeight = bitmap->height();
        h.biPlanes = 1;
        h.biBitCount = 24;
        h.biCompression = BI_RGB;
        h.biSizeImage = DWORD(dibRowBytes(bitmap->width())) * DWORD(bitmap->height());
        return bitmap->height();
    }
    if (!supportedHeader(h, "GetDIBits"))
        return 0;
    // The rows are laid out as the header describes; pixels that the bitmap
    // does not have (a wider or taller header) read as black.
    const int width = int(h.biWidth);
    const int height = absHeight(h);
    const size_t stride = size_t(dibRowBytes(width));
    auto* out = static_cast<uint8_t*>(bits);
    int copied = 0;
    for (int64_t line = start; line < int64_t(start) + lines && line < height; ++line, ++copied) {
        uint8_t* row = out + size_t(line - start) * stride;
        const size_t written = readRow(*bitmap, bitmapRowOf(h, int(line)), std::min(width, bitmap->width()), row);
        std::memset(row + written, 0, stride - written);
    }
    return copied;
}

int SetDIBits(const HDC&, const HBITMAP& bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage)
{
    if (!bitmap || !bits || !info || usage != DIB_RGB_COLORS || !supportedHeader(info->bmiHeader, "SetDIBits"))
        return 0;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int width = int(h.biWidth);
    const int height = absHeight(h);
    const size_t stride = size_t(dibRowBytes(width));
    const auto* in = static_cast<const uint8_t*>(bits);
    int copied = 0;
    for (int64_t line = start; line < int64_t(start) + lines && line < height; ++line, ++copied)
        writeRow(*bitmap, bitmapRowOf(h, int(line)), std::min(width, bitmap->width()),
                 in + size_t(line - start) * stride);
    return copied;
}

void RtlMoveMemory(void* destination, const void* source, size_t length)
{
    if (length > 0 && destination && source)
        std::memmove(destination, source, length);
}

} // namespace gdi
