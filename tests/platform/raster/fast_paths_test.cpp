// Every fast path of the raster layer against its general path, on seeded
// random pixels biased toward 0 and 255: the same call on copies of the
// same surfaces must leave the same pixels (and DIB bytes) either way.
#include "random_pixels.h"
#include "raster_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace gdi;
using namespace rastertest;
using gdi::detail::Paths;

namespace {

// Runs `call` on fresh copies of the surfaces under each choice of paths
// and checks that both leave the same pixels on every surface.
::testing::AssertionResult sameEitherWay(const std::vector<HDC>& surfaces,
                                         const std::function<void(const std::vector<HDC>&)>& call)
{
    std::vector<std::vector<uint32_t>> results[2];
    for (int pass = 0; pass < 2; ++pass) {
        const PathsGuard paths(pass == 0 ? Paths::GeneralOnly : Paths::Fast);
        std::vector<HDC> copies;
        for (const HDC& dc : surfaces)
            copies.push_back(cloneSurface(dc));
        call(copies);
        for (const HDC& dc : copies)
            results[pass].push_back(pixelsOf(dc));
    }
    for (size_t i = 0; i < surfaces.size(); ++i) {
        if (results[0][i] == results[1][i])
            continue;
        size_t at = 0;
        while (at < results[0][i].size() && results[0][i][at] == results[1][i][at])
            ++at;
        return ::testing::AssertionFailure() << "surface " << i << " differs first at value " << at;
    }
    return ::testing::AssertionSuccess();
}

const Surface kSurfaces[] = {Surface::Color, Surface::Mono, Surface::DibBottomUp, Surface::DibTopDown};

const DWORD kRops[] = {SRCCOPY,   SRCPAINT, SRCAND,    SRCINVERT,    NOTSRCCOPY, DSTINVERT, SRCERASE,
                       MERGEPAINT, BLACKNESS, WHITENESS, DSTANDNOTSRC, 0x00F00021, 0x005A0049};

TEST(FastPaths, RowConversionsMatchTheGeneralLoops)
{
    std::mt19937 rng(11);
    for (int n = 0; n <= 70; ++n) {
        for (int offset = 0; offset < 4; ++offset) {
            SCOPED_TRACE(testing::Message() << n << " pixels at offset " << offset);
            // Guard bytes around the row catch a write past either end.
            std::vector<uint8_t> rows(size_t(n) * 3 + 40);
            std::vector<uint32_t> pixels(size_t(n) + 20);
            for (uint8_t& b : rows)
                b = uint8_t(randomChannel(rng));
            for (uint32_t& p : pixels)
                p = uint32_t(rng());
            std::vector<uint32_t> outPixels[2];
            std::vector<uint8_t> outRows[2];
            for (int pass = 0; pass < 2; ++pass) {
                const PathsGuard paths(pass == 0 ? Paths::GeneralOnly : Paths::Fast);
                outPixels[pass].assign(pixels.size(), 0x5A5A5A5Au);
                outRows[pass].assign(rows.size(), 0xA5);
                detail::rows24ToColor(outPixels[pass].data() + 4, rows.data() + offset, n);
                detail::colorToRows24(outRows[pass].data() + 8 + offset, pixels.data() + 2, n);
            }
            ASSERT_EQ(outPixels[0], outPixels[1]);
            ASSERT_EQ(outRows[0], outRows[1]);
            for (int x = 0; x < n; ++x) {
                const uint8_t* in = rows.data() + offset + 3 * x;
                ASSERT_EQ(outPixels[1][size_t(4 + x)], 0xFF000000u | uint32_t(in[2]) << 16 | uint32_t(in[1]) << 8 | in[0]);
            }
        }
    }
}

TEST(FastPaths, BitBltOfEveryOperationAndFormatMatchesTheGeneralPath)
{
    // Every operation between every kind of target and source (4: the
    // target itself), a few random placements each, with rows wide enough
    // for the vector steps and their tails.
    std::mt19937 rng(20240601);
    for (const DWORD rop : kRops) {
        for (const Surface targetKind : kSurfaces) {
            for (int sourceChoice = 0; sourceChoice < 5; ++sourceChoice) {
                for (int round = 0; round < 4; ++round) {
                    const int w = 1 + int(rng() % 70), h = 1 + int(rng() % 5);
                    SCOPED_TRACE(testing::Message() << "rop " << std::hex << rop << std::dec << " target "
                                                    << int(targetKind) << " source " << sourceChoice << " round "
                                                    << round);
                    HDC target = randomSurface(targetKind, w, h, rng, kKey, 3);
                    const bool self = sourceChoice == 4;
                    HDC source = self ? target : randomSurface(kSurfaces[sourceChoice], w + 3, h + 1, rng, kKey, 3);
                    SetBkColor(target, rng() % 2 ? randomPixel(rng) : kWhite);
                    SetTextColor(target, rng() % 2 ? randomPixel(rng) : kBlack);
                    SetBkColor(source, rng() % 2 ? kKey : randomPixel(rng));
                    SelectObject(target, CreateSolidBrush(randomPixel(rng)));
                    const int x = int(rng() % 7) - 3, y = int(rng() % 3) - 1;
                    const int sx = int(rng() % 5) - 1, sy = int(rng() % 3) - 1;
                    const int bw = 1 + int(rng() % unsigned(w + 4)), bh = 1 + int(rng() % unsigned(h + 2));
                    EXPECT_TRUE(sameEitherWay(self ? std::vector<HDC>{target} : std::vector<HDC>{target, source},
                                              [&](const std::vector<HDC>& dcs) {
                                                  BitBlt(dcs[0], x, y, bw, bh, self ? dcs[0] : dcs[1], sx, sy, rop);
                                              }));
                }
            }
        }
    }
}

TEST(FastPaths, GetAndSetDIBitsMatchTheGeneralPath)
{
    std::mt19937 rng(77);
    for (int round = 0; round < 200; ++round) {
        const Surface kind = kSurfaces[rng() % 4];
        const int w = 1 + int(rng() % 30), h = 1 + int(rng() % 6);
        SCOPED_TRACE(testing::Message() << "round " << round);
        HDC dc = randomSurface(kind, w, h, rng);
        // Headers narrower, wider, shorter or taller than the bitmap, either
        // way up, over some or all of their lines.
        BITMAPINFO info;
        info.bmiHeader.biWidth = std::max(1, w + int(rng() % 7) - 3);
        const int lines = std::max(1, h + int(rng() % 5) - 2);
        info.bmiHeader.biHeight = rng() % 3 == 0 ? -lines : lines;
        const auto start = UINT(rng() % 3);
        const auto count = UINT(rng() % unsigned(lines + 2));
        const size_t bytes = size_t(dibRowBytes(info.bmiHeader.biWidth)) * size_t(lines + 2);

        std::vector<uint8_t> read[2];
        int readLines[2] = {};
        for (int pass = 0; pass < 2; ++pass) {
            const PathsGuard paths(pass == 0 ? Paths::GeneralOnly : Paths::Fast);
            read[pass].assign(bytes, 0xEE);
            BITMAPINFO asked = info;
            readLines[pass] = GetDIBits(dc, dc->bitmap, start, count, read[pass].data(), &asked, DIB_RGB_COLORS);
        }
        ASSERT_EQ(readLines[0], readLines[1]);
        ASSERT_EQ(read[0], read[1]);

        std::vector<uint8_t> rows(bytes);
        for (uint8_t& b : rows)
            b = uint8_t(randomChannel(rng));
        EXPECT_TRUE(sameEitherWay({dc}, [&](const std::vector<HDC>& dcs) {
            SetDIBits(dcs[0], dcs[0]->bitmap, start, count, rows.data(), &info, DIB_RGB_COLORS);
        }));
    }
}

TEST(FastPaths, SurfaceFloodFillMatchesTheGeneralPath)
{
    std::mt19937 rng(4242);
    // Few colours, so that regions wind, touch the edges and hold islands;
    // wide enough for runs longer than the blocks of 8 colour and 32
    // monochrome pixels the fast fill tests at once. Half the rounds have
    // long runs of one colour.
    const COLORREF palette[] = {kBlack, kWhite, kKey, kRed};
    for (int round = 0; round < 400; ++round) {
        const Surface kind = kSurfaces[rng() % 4];
        const int w = 1 + int(rng() % 80), h = 1 + int(rng() % 12);
        const int colours = 2 + int(rng() % 3);
        SCOPED_TRACE(testing::Message() << "round " << round);
        HDC dc = randomSurface(kind, w, h, rng);
        const bool runs = rng() % 2 == 0;
        for (int y = 0; y < h; ++y) {
            COLORREF c = palette[rng() % unsigned(colours)];
            for (int x = 0; x < w; ++x) {
                if (!runs || rng() % 23 == 0)
                    c = palette[rng() % unsigned(colours)];
                SetPixelV(dc, x, y, kind == Surface::Mono ? (c == kWhite ? kWhite : kBlack) : c);
            }
        }
        const int x = int(rng() % unsigned(w)), y = int(rng() % unsigned(h));
        // Mostly the colour under the start, sometimes another one.
        const COLORREF color = rng() % 4 ? GetPixel(dc, x, y) : palette[rng() % 4];
        const COLORREF brush = rng() % 5 ? palette[rng() % 4] : RGB(255, 0, 1);
        SelectObject(dc, CreateSolidBrush(brush));
        BOOL results[2] = {};
        int pass = 0;
        EXPECT_TRUE(sameEitherWay({dc}, [&](const std::vector<HDC>& dcs) {
            results[pass++] = ExtFloodFill(dcs[0], x, y, color, FLOODFILLSURFACE);
        }));
        EXPECT_EQ(results[0], results[1]);
    }
}

// A premultiplied picture: clear, opaque and partly transparent pixels.
QImage randomIconImage(int w, int h, std::mt19937& rng)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int alpha = rng() % 3 == 0 ? 0 : rng() % 4 ? 255 : randomChannel(rng);
            const QColor c(randomChannel(rng), randomChannel(rng), randomChannel(rng), alpha);
            image.setPixel(x, y, qPremultiply(c.rgba()));
        }
    }
    return image;
}

TEST(FastPaths, IconsAndTheDisabledLookMatchTheGeneralPath)
{
    std::mt19937 rng(909);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + int(rng() % 30), h = 1 + int(rng() % 8);
        SCOPED_TRACE(testing::Message() << "round " << round);
        // An icon from a mask and a colour bitmap, made either way; the
        // mask is sometimes smaller than the picture.
        HDC color = randomSurface(rng() % 2 ? Surface::Color : Surface::DibBottomUp, w, h, rng);
        HDC mask = randomSurface(Surface::Mono, std::max(1, w - int(rng() % 3)), std::max(1, h - int(rng() % 2)), rng);
        ICONINFO info;
        info.hbmMask = mask->bitmap;
        info.hbmColor = color->bitmap;
        QImage icons[2];
        for (int pass = 0; pass < 2; ++pass) {
            const PathsGuard paths(pass == 0 ? Paths::GeneralOnly : Paths::Fast);
            icons[pass] = CreateIconIndirect(&info)->image();
        }
        ASSERT_EQ(icons[0], icons[1]);

        // The disabled look of a picture with every kind of alpha, placed
        // anywhere on, across or off the edges of the target.
        HICON icon = std::make_shared<Icon>(rng() % 3 ? randomIconImage(w, h, rng) : icons[1]);
        const Surface kind = kSurfaces[rng() % 4];
        HDC target = randomSurface(kind, 1 + int(rng() % 30), 1 + int(rng() % 8), rng);
        const int x = int(rng() % 40) - 10, y = int(rng() % 12) - 4;
        EXPECT_TRUE(sameEitherWay({target}, [&](const std::vector<HDC>& dcs) {
            DrawStateA(dcs[0], nullptr, icon, x, y, 0, 0, DST_ICON | DSS_DISABLED);
        }));
    }
}

TEST(FastPaths, DisabledLookDecidesEveryColourNearItsThresholdAsTheGeneralPath)
{
    // For every red and green, the blues just below, at and above the
    // brightness threshold, opaque and at a partial alpha: where a fast
    // path's arithmetic is off by one weight, these pixels show it.
    QImage image(256 * 4, 256 * 2, QImage::Format_ARGB32_Premultiplied);
    for (int r = 0; r < 256; ++r) {
        for (int g = 0; g < 256; ++g) {
            const int edge = (128 * 1000 - 299 * r - 587 * g + 113) / 114;
            for (int k = 0; k < 4; ++k) {
                const int b = std::clamp(edge - 2 + k, 0, 255);
                const int alpha = k == 3 ? 200 : 255;
                const int x = r * 4 + k, y = g * 2;
                image.setPixel(x, y, qPremultiply(qRgba(r, g, b, alpha)));
                image.setPixel(x, y + 1, qPremultiply(qRgba(r, g, std::clamp(b + 1, 0, 255), 255)));
            }
        }
    }
    HICON icon = std::make_shared<Icon>(image);
    HDC target = colorDc(image.width() + 1, image.height() + 1, kBlue);
    EXPECT_TRUE(sameEitherWay({target}, [&](const std::vector<HDC>& dcs) {
        DrawStateA(dcs[0], nullptr, icon, 0, 0, 0, 0, DST_ICON | DSS_DISABLED);
    }));
}

TEST(FastPaths, StretchBltMatchesTheGeneralPath)
{
    // Mirrored, plain and scaled extents of either sign, partly off either
    // bitmap, between every kind of target and source.
    std::mt19937 rng(515);
    for (int round = 0; round < 400; ++round) {
        const int sw = 1 + int(rng() % 50), sh = 1 + int(rng() % 6);
        SCOPED_TRACE(testing::Message() << "round " << round);
        HDC source = randomSurface(kSurfaces[rng() % 4], sw, sh, rng, kKey, 3);
        HDC target = randomSurface(kSurfaces[rng() % 4], 1 + int(rng() % 60), 1 + int(rng() % 7), rng);
        SetBkColor(source, rng() % 2 ? kKey : randomPixel(rng));
        SetBkColor(target, randomPixel(rng));
        SetTextColor(target, randomPixel(rng));
        const DWORD rop = kRops[rng() % std::size(kRops)];
        int w = rng() % 3 ? sw : 1 + int(rng() % 60);
        int h = rng() % 2 ? sh : 1 + int(rng() % 7);
        if (rng() % 2)
            w = -w;
        if (rng() % 4 == 0)
            h = -h;
        const int x = int(rng() % 70) - 5, y = int(rng() % 9) - 2;
        const int sx = int(rng() % 3) - 1;
        EXPECT_TRUE(sameEitherWay({target, source}, [&](const std::vector<HDC>& dcs) {
            StretchBlt(dcs[0], x, y, w, h, dcs[1], sx, 0, sw, sh, rop);
        }));
    }
}

TEST(FastPaths, CopiesWithinOneBitmapApartOrOverlappingMatchTheGeneralPath)
{
    // The pattern doubling copies a block beside or below itself; the fast
    // path reads such copies in place and snapshots only overlapping ones.
    std::mt19937 rng(66);
    for (int round = 0; round < 300; ++round) {
        const Surface kind = kSurfaces[rng() % 4];
        const int w = 2 + int(rng() % 64), h = 2 + int(rng() % 8);
        SCOPED_TRACE(testing::Message() << "round " << round);
        HDC dc = randomSurface(kind, w, h, rng, kKey, 3);
        const int bw = 1 + int(rng() % unsigned(w)), bh = 1 + int(rng() % unsigned(h));
        const int sx = int(rng() % unsigned(w)), sy = int(rng() % unsigned(h));
        const bool beside = rng() % 2;
        const int x = beside ? sx + bw - int(rng() % 2) : sx, y = beside ? sy : sy + bh - int(rng() % 2);
        const DWORD rop = kRops[rng() % std::size(kRops)];
        EXPECT_TRUE(sameEitherWay({dc}, [&](const std::vector<HDC>& dcs) {
            BitBlt(dcs[0], x, y, bw, bh, dcs[0], sx, sy, rop);
        }));
    }
}

} // namespace
