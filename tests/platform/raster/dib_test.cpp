// 24-bit device-independent rows: padding, bottom-up order, DIB sections
// kept in step with drawing, GetDIBits/SetDIBits and GetObjectA.
#include "raster_fixture.h"

#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

// Only the size is set; the other fields keep the defaults of BITMAPINFO, which the tests below
// change when they want another format. A positive height means that the bottom row comes first in
// memory.
BITMAPINFO header(int width, int height)
{
    BITMAPINFO info;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    return info;
}

// A row takes three bytes per pixel, rounded up to a multiple of 4: width 5 needs 15 and gets 16,
// while width 4 needs exactly 12 and has no padding.
TEST(Dib, RowsArePaddedToFourBytes)
{
    const struct {
        int width;
        int bytes;
    } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {600, 1800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(dibRowBytes(c.width), c.bytes);
        const BITMAPINFO info = header(c.width, 2);
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_TRUE(dib);
        ASSERT_NE(bits, nullptr);
        BITMAP record;
        EXPECT_GT(GetObjectA(dib, 24, &record), 0);
        EXPECT_EQ(record.bmWidth, c.width);
        EXPECT_EQ(record.bmHeight, 2);
        EXPECT_EQ(record.bmWidthBytes, c.bytes);
        EXPECT_EQ(record.bmBits, bits);
        // The last pixel of the bottom row sits just before the padding.
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, dib);
        // In a bitmap two rows high, y 1 is the bottom row and so the first in memory. Bytes run
        // blue, green, red, so RGB(1, 2, 3) is read back as 3, 2, 1; at width 5 these are bytes 12
        // to 14, with byte 15 as padding.
        SetPixelV(dc, c.width - 1, 1, RGB(1, 2, 3));
        const auto* row = static_cast<const uint8_t*>(bits);
        EXPECT_EQ(row[(c.width - 1) * 3], 3);
        EXPECT_EQ(row[(c.width - 1) * 3 + 1], 2);
        EXPECT_EQ(row[(c.width - 1) * 3 + 2], 1);
        for (int i = c.width * 3; i < c.bytes; ++i)
            EXPECT_EQ(row[i], 0) << "padding byte " << i;
    }
}

TEST(Dib, DrawingIsSeenThroughTheBitsBottomRowFirst)
{
    const BITMAPINFO info = header(2, 2);
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    // The test keeps no handle to the section, only the context and the raw pointer, so `dc` has
    // to stay alive with the bitmap selected while `bits` is read.
    SelectObject(dc, CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    HDC src = CreateCompatibleDC(nullptr);
    SelectObject(src, CreateCompatibleBitmap(src, 2, 2));
    // Two different colours on a diagonal reveal a flip in either direction as well as swapped red
    // and blue.
    SetPixelV(src, 0, 0, kRed);   // top left
    SetPixelV(src, 1, 1, kBlue);  // bottom right
    ASSERT_TRUE(BitBlt(dc, 0, 0, 2, 2, src, 0, 0, SRCCOPY));
    const auto* b = static_cast<const uint8_t*>(bits);
    // Row 0 of the bits is the bottom row: black, blue.
    EXPECT_EQ(std::vector<int>(b, b + 6), (std::vector<int>{0, 0, 0, 255, 0, 0}));
    // Row 1 (8 bytes on) is the top row: red, black.
    EXPECT_EQ(std::vector<int>(b + 8, b + 14), (std::vector<int>{0, 0, 255, 0, 0, 0}));
}

TEST(Dib, WritesThroughTheBitsAreSeenByLaterDrawing)
{
    const BITMAPINFO info = header(3, 2);
    void* bits = nullptr;
    HDC dib = CreateCompatibleDC(nullptr);
    SelectObject(dib, CreateDIBSection(dib, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // These writes bypass every drawing call, so later reads must take the pixel from the rows
    // themselves and not from an earlier copy.
    auto* b = static_cast<uint8_t*>(bits);
    b[0] = 30; // bottom-left pixel: blue 30, green 20, red 10
    b[1] = 20;
    b[2] = 10;
    EXPECT_EQ(GetPixel(dib, 0, 1), RGB(10, 20, 30));
    HDC dst = colorDc(3, 2, kWhite);
    ASSERT_TRUE(BitBlt(dst, 0, 0, 3, 2, dib, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dst, 0, 1), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dst, 0, 0), kBlack);
    // A raster operation on the DIB itself reads and writes the rows.
    ASSERT_TRUE(BitBlt(dib, 0, 0, 3, 2, nullptr, 0, 0, DSTINVERT));
    // Each byte is inverted: blue 30 becomes 225, red 10 becomes 245, and the blue of the
    // untouched black neighbour becomes 255.
    EXPECT_EQ(b[0], 225);
    EXPECT_EQ(b[2], 245);
    EXPECT_EQ(b[3], 255);
}

TEST(Dib, CallsThatDrawThroughTheImageSeeAndLeaveTheRows)
{
    // Stretching, flood fill, icons and text draw through the bitmap's
    // image: each must start from the rows as written through the bits and
    // leave its drawing in them.
    const BITMAPINFO info = header(4, 1);
    void* bits = nullptr;
    HDC dib = CreateCompatibleDC(nullptr);
    SelectObject(dib, CreateDIBSection(dib, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    auto* b = static_cast<uint8_t*>(bits);
    b[3 * 3 + 2] = 255; // the last pixel red, the rest black

    SelectObject(dib, CreateSolidBrush(kBlue));
    // The fill spreads over black and stops at the red pixel. Had it worked from an image made
    // before the write through `b`, that pixel would still be black and would turn blue too.
    ASSERT_TRUE(ExtFloodFill(dib, 0, 0, kBlack, FLOODFILLSURFACE));
    EXPECT_EQ(rowPixels(dib), (std::vector<COLORREF>{kBlue, kBlue, kBlue, kRed}));

    HDC src = colorRowDc({kGreen, kWhite});
    // One green source pixel is stretched over columns 1 and 2; the white one beside it lies
    // outside the source extent and must not appear.
    ASSERT_TRUE(StretchBlt(dib, 1, 0, 2, 1, src, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(rowPixels(dib), (std::vector<COLORREF>{kBlue, kGreen, kGreen, kRed}));

    QImage dot(1, 1, QImage::Format_ARGB32_Premultiplied);
    dot.fill(qRgb(255, 255, 255));
    HICON icon = std::make_shared<Icon>(dot);
    ASSERT_TRUE(DrawStateA(dib, nullptr, icon, 0, 0, 0, 0, DST_ICON));
    EXPECT_EQ(rowPixels(dib), (std::vector<COLORREF>{kWhite, kGreen, kGreen, kRed}));
    EXPECT_EQ(b[0], 255);
    // This is the green byte of pixel 1, so the stretched pixels are in the rows themselves and
    // not just in what GetPixel returns.
    EXPECT_EQ(b[3 * 1 + 1], 255);
}

TEST(Dib, GetAndSetDIBitsRoundTripOddWidths)
{
    // These widths leave 1, 2, 3 and 1 padding bytes, which covers every padding a 24-bit row can
    // have apart from none.
    for (int width : {1, 2, 3, 5}) {
        SCOPED_TRACE(width);
        HDC dc = colorDc(width, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                SetPixelV(dc, x, y, RGB(x, y, 7));
        // Red holds x and green holds y, so a pixel that lands in the wrong place names the place
        // it came from. The constant blue 7 marks the first byte of each pixel.
        BITMAPINFO info = header(width, 3);
        std::vector<uint8_t> rows(size_t(dibRowBytes(width)) * 3, 0xEE);
        ASSERT_EQ(GetDIBits(dc, dc->bitmap, 0, 3, rows.data(), &info, DIB_RGB_COLORS), 3);
        // DIB row 0 is the bitmap's bottom row (y 2).
        EXPECT_EQ(rows[0], 7);
        EXPECT_EQ(rows[1], 2);
        EXPECT_EQ(rows[2], 0);
        const size_t top = size_t(dibRowBytes(width)) * 2;
        EXPECT_EQ(rows[top + 1], 0);
        // Inverting gives the second bitmap values that the first never held; blue 7, for one,
        // comes back as 248. Padding bytes are inverted too and must not reach any pixel.
        for (uint8_t& byte : rows)
            byte = uint8_t(255 - byte);
        HDC other = colorDc(width, 3);
        ASSERT_EQ(SetDIBits(other, other->bitmap, 0, 3, rows.data(), &info, DIB_RGB_COLORS), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(GetPixel(other, x, y), RGB(255 - x, 255 - y, 248));
    }
}

TEST(Dib, GetDIBitsOfPartOfTheRowsAndFormatQuery)
{
    HDC dc = colorDc(2, 4);
    SetPixelV(dc, 0, 2, kRed);
    BITMAPINFO info = header(2, 4);
    // The buffer has room for just one padded row (6 bytes plus 2), filled with 0xEE so that bytes
    // left unwritten can be told from zeros.
    std::vector<uint8_t> rows(8, 0xEE);
    // Line 1 from the bottom is y 2.
    ASSERT_EQ(GetDIBits(dc, dc->bitmap, 1, 1, rows.data(), &info, DIB_RGB_COLORS), 1);
    EXPECT_EQ(rows[2], 255);
    EXPECT_EQ(rows[6], 0); // padding cleared
    BITMAPINFO query;
    // A bit count of 0 with no buffer asks for the bitmap's format: the header is filled in, and
    // the nonzero result here equals the bitmap's height.
    query.bmiHeader.biBitCount = 0;
    EXPECT_EQ(GetDIBits(dc, dc->bitmap, 0, 0, nullptr, &query, DIB_RGB_COLORS), 4);
    EXPECT_EQ(query.bmiHeader.biWidth, 2);
    EXPECT_EQ(query.bmiHeader.biBitCount, 24);
}

TEST(Dib, UnsupportedFormatsMakeNothing)
{
    BITMAPINFO info = header(4, 4);
    info.bmiHeader.biBitCount = 8;
    // The pointer starts non-null so that the check below proves the failing call cleared it.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_FALSE(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    EXPECT_EQ(bits, nullptr);
    // Rebuilding the header restores the default bit count, so the zero width alone has to cause
    // this refusal.
    info = header(0, 4);
    EXPECT_FALSE(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    HDC dc = colorDc(2, 2);
    std::vector<uint8_t> rows(64);
    info = header(2, 2);
    info.bmiHeader.biCompression = 1;
    EXPECT_EQ(GetDIBits(dc, dc->bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 0);
    EXPECT_EQ(SetDIBits(dc, dc->bitmap, 0, 2, rows.data(), &info, DIB_RGB_COLORS), 0);
}

TEST(Dib, RtlMoveMemoryCopiesBytes)
{
    const uint8_t from[] = {1, 2, 3, 4};
    uint8_t to[4] = {};
    RtlMoveMemory(to, from, 4);
    EXPECT_EQ(std::vector<int>(to, to + 4), (std::vector<int>{1, 2, 3, 4}));
    // The destination starts one byte into the source. A plain forward byte copy would give 1, 1,
    // 1, 1, so the expected 1, 1, 2, 3 needs a copy that allows for overlap.
    RtlMoveMemory(to + 1, to, 3); // overlapping
    EXPECT_EQ(std::vector<int>(to, to + 4), (std::vector<int>{1, 1, 2, 3}));
}

TEST(GetObjectA, ColourAndMonochromeRecords)
{
    HBITMAP color = CreateCompatibleBitmap(nullptr, 7, 3);
    HBITMAP mono = CreateBitmap(17, 2, 1, 1, nullptr);
    BITMAP record;
    EXPECT_GT(GetObjectA(color, 24, &record), 0);
    EXPECT_EQ(record.bmWidth, 7);
    EXPECT_EQ(record.bmHeight, 3);
    EXPECT_GT(GetObjectA(mono, 24, &record), 0);
    EXPECT_EQ(record.bmWidth, 17);
    EXPECT_EQ(record.bmBitsPixel, 1);
    // Seventeen pixels at one bit each need 3 bytes, and the row is padded to 4.
    EXPECT_EQ(record.bmWidthBytes, 4);
    EXPECT_EQ(GetObjectA(nullptr, 24, &record), 0);
}

} // namespace
