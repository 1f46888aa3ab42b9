// Kept pixel memory: bitmaps made on reused memory start as new ones do,
// images outliving their bitmap keep their pixels, and the kept bytes stay
// within bounds.
#include "platform/raster/PixelMemory.h"
#include "raster_fixture.h"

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

} // namespace
