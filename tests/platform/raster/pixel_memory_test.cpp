// Kept pixel memory: bitmaps made on reused memory start as new ones do,
// images outliving their bitmap keep their pixels, and the kept bytes stay
// within bounds.
#include "platform/raster/PixelMemory.h"
#include "raster_fixture.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace gdi;
using namespace rastertest;

namespace {

// Large enough to be kept (a 600 x 400 scene and its mask).
constexpr int kWidth = 600;
constexpr int kHeight = 400;

TEST(PixelMemory, BitmapsOnReusedMemoryStartBlackAndZero)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        HBITMAP color = CreateCompatibleBitmap(nullptr, kWidth, kHeight);
        HBITMAP mono = CreateBitmap(kWidth, kHeight, 1, 1, nullptr);
        BITMAPINFO info;
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = kHeight;
        void* bits = nullptr;
        HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bits, nullptr);

        // Every pixel as a new bitmap has it.
        const QImage& image = color->image();
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(row[x], 0xFF000000u) << x << "," << y;
        }
        for (const uint8_t b : mono->bits())
            ASSERT_EQ(b, 0);
        const auto* rows = static_cast<const uint8_t*>(bits);
        for (size_t i = 0; i < size_t(dibRowBytes(kWidth)) * kHeight; ++i)
            ASSERT_EQ(rows[i], 0) << "DIB byte " << i;

        // Leave every byte set for the next round to find.
        color->image().fill(0xFFFFFFFFu);
        std::fill(mono->bits().begin(), mono->bits().end(), uint8_t(1));
        std::fill(static_cast<uint8_t*>(bits), static_cast<uint8_t*>(bits) + size_t(dibRowBytes(kWidth)) * kHeight,
                  uint8_t(0xAB));
        DeleteObject(color);
        DeleteObject(mono);
        DeleteObject(dib);
    }
}

TEST(PixelMemory, AnImageCopyKeepsItsPixelsAfterTheBitmapIsGone)
{
    HDC dc = colorDc(kWidth, kHeight, kRed);
    const QImage shown = dc->bitmap->image(); // as a widget would hold it
    DeleteDC(dc);
    // New bitmaps of the size must not receive the memory still shown.
    HBITMAP other = CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    other->image().fill(0xFF00FF00u);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(kWidth - 1, kHeight - 1), qRgb(255, 0, 0));
}

TEST(PixelMemory, KeptBytesStayWithinTheBudget)
{
    // Many sizes, each freed at once: only a bounded number stay kept.
    for (int i = 0; i < 64; ++i) {
        HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 300 + i, 200);
        DeleteObject(bitmap);
    }
    EXPECT_LE(detail::keptPixelBytes(), size_t(24) << 20);
    EXPECT_GT(detail::keptPixelBytes(), 0u);
}

TEST(PixelMemory, KeptBlocksGoBackWhenTheEventLoopWaits)
{
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    DeleteObject(bitmap);
    ASSERT_GT(detail::keptPixelBytes(), 0u);
    // Events handled without waiting (as while a message is typed) keep them.
    QCoreApplication::processEvents();
    EXPECT_GT(detail::keptPixelBytes(), 0u);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(detail::keptPixelBytes(), 0u);
}

TEST(PixelMemory, ZeroAndSmallRequestsWork)
{
    void* none = detail::takePixelMemory(0);
    ASSERT_NE(none, nullptr);
    detail::givePixelMemory(none, 0);
    void* small = detail::takePixelMemory(100);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(small) % 64, 0u);
    detail::givePixelMemory(small, 100);
    EXPECT_TRUE(detail::pixelImage(0, 5, QImage::Format_RGB32).isNull());
}

TEST(PixelMemory, ANewBitmapReadsBlackWhicheverWayItIsFirstUsed)
{
    // A new bitmap's black is filled in only when first needed; every first
    // use must find it, on memory left white by an earlier bitmap.
    auto whiteThenNew = [] {
        HBITMAP used = CreateCompatibleBitmap(nullptr, kWidth, kHeight);
        used->image().fill(0xFFFFFFFFu);
        DeleteObject(used);
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, CreateCompatibleBitmap(dc, kWidth, kHeight));
        return dc;
    };
    HDC red = colorDc(kWidth, kHeight, kRed);

    HDC read = whiteThenNew();
    EXPECT_EQ(GetPixel(read, kWidth - 1, kHeight - 1), kBlack);

    HDC copied = colorDc(kWidth, kHeight, kBlue);
    HDC source = whiteThenNew();
    BitBlt(copied, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(copied, 7, 7), kBlack);

    // Part covered: the rest stays black.
    HDC partly = whiteThenNew();
    BitBlt(partly, 0, 0, kWidth, kHeight - 1, red, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(partly, 0, 0), kRed);
    EXPECT_EQ(GetPixel(partly, 5, kHeight - 1), kBlack);

    // All covered by an operation that reads the target: it reads black.
    HDC ored = whiteThenNew();
    BitBlt(ored, 0, 0, kWidth, kHeight, red, 0, 0, SRCPAINT);
    EXPECT_EQ(GetPixel(ored, 3, 3), kRed);
    HDC inverted = whiteThenNew();
    BitBlt(inverted, 0, 0, kWidth, kHeight, nullptr, 0, 0, DSTINVERT);
    EXPECT_EQ(GetPixel(inverted, 3, 3), kWhite);

    // All covered without reading it: nothing of the old memory shows.
    HDC covered = whiteThenNew();
    BitBlt(covered, 0, 0, kWidth, kHeight, red, 0, 0, NOTSRCCOPY);
    EXPECT_EQ(GetPixel(covered, kWidth - 1, 0), RGB(0, 255, 255));

    HDC shown = whiteThenNew();
    EXPECT_EQ(shown->bitmap->image().pixel(9, 9), qRgb(0, 0, 0));
}

} // namespace
