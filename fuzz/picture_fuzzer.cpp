// Picture loading and masked drawing: the input is a picture file (after a
// six-byte prefix that chooses how it is drawn), loaded by LoadPictureData
// (the loader of LoadPicture, on the file's bytes) and
// drawn with DrawPictureMasked onto a 600 x 400 scene context, once with
// Plain_mask -1 (every key pixel transparent) and once with 0 (only the key
// region joined to the border).
//
// Prefix: width and height as little-endian 16-bit numbers folded into
// -1000..1000 (so zero, negative and mirrored sizes all come up, without
// asking for gigabyte bitmaps the game never draws), then left and top as
// signed bytes times 3 (off the scene on every side).
//
// Checked: the decoder gives the loader's verdict on the same bytes (a
// picture, or none and a reason), nothing outside the rectangle the picture
// may cover changes, and the context's background and text colours are as
// they were.
#include "FuzzSupport.h"

#include "effects/DrawEffect.h"
#include "platform/files/Picture.h"
#include "platform/pictures/DecodedPicture.h"
#include "platform/raster/Gdi.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

constexpr int kSceneWidth = 600;
constexpr int kSceneHeight = 400;
constexpr size_t kPrefix = 6;
constexpr gdi::COLORREF kFill = gdi::RGB(1, 2, 3);
constexpr gdi::COLORREF kBack = gdi::RGB(10, 20, 30);
constexpr gdi::COLORREF kText = gdi::RGB(40, 50, 60);

struct Placement {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

int32_t foldedSize(uint8_t low, uint8_t high)
{
    const auto value = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    return value % 1001;
}

Placement placementOf(const uint8_t* prefix)
{
    Placement p;
    p.width = foldedSize(prefix[0], prefix[1]);
    p.height = foldedSize(prefix[2], prefix[3]);
    p.left = static_cast<int8_t>(prefix[4]) * 3;
    p.top = static_cast<int8_t>(prefix[5]) * 3;
    return p;
}

gdi::HDC makeScene()
{
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    image.fill(QColor(gdi::GetRValue(kFill), gdi::GetGValue(kFill), gdi::GetBValue(kFill)));
    gdi::SelectObject(dc, std::make_shared<gdi::Bitmap>(image));
    gdi::SetBkColor(dc, kBack);
    gdi::SetTextColor(dc, kText);
    return dc;
}

// The rectangle DrawPictureMasked may change: the requested size when both
// sides are positive, the picture's own size otherwise.
QRect coverable(const Placement& p, const platform::Picture& picture)
{
    const bool sized = p.width > 0 && p.height > 0;
    const int w = sized ? p.width : picture.width();
    const int h = sized ? p.height : picture.height();
    return QRect(p.left, p.top, w, h);
}

void checkOutsideUnchanged(const QImage& image, const QRect& allowed, int16_t plainMask)
{
    const QRgb fill = qRgb(gdi::GetRValue(kFill), gdi::GetGValue(kFill), gdi::GetBValue(kFill));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool rowInside = y >= allowed.top() && y <= allowed.bottom();
        for (int x = 0; x < image.width(); ++x) {
            if (rowInside && x >= allowed.left() && x <= allowed.right())
                continue;
            FUZZ_CHECK((row[x] | 0xFF000000u) == fill,
                       QStringLiteral("Plain_mask %1: pixel %2,%3 outside %4,%5 %6x%7 changed")
                           .arg(QString::number(plainMask), QString::number(x), QString::number(y),
                                QString::number(allowed.x()), QString::number(allowed.y()),
                                QString::number(allowed.width()), QString::number(allowed.height())));
        }
    }
}

void drawOnce(const platform::Picture& picture, const Placement& p, int16_t plainMask)
{
    DrawEffect::Plain_mask = plainMask;
    const gdi::HDC scene = makeScene();
    DrawEffect::DrawPictureMasked(scene, p.left, p.top, p.width, p.height, picture);
    FUZZ_CHECK(gdi::GetBkColor(scene) == kBack, QStringLiteral("background colour not restored"));
    FUZZ_CHECK(gdi::GetTextColor(scene) == kText, QStringLiteral("text colour not restored"));
    FUZZ_CHECK(scene->bitmap && scene->bitmap->width() == kSceneWidth && scene->bitmap->height() == kSceneHeight,
               QStringLiteral("the scene's bitmap was replaced"));
    checkOutsideUnchanged(scene->bitmap->image(), coverable(p, picture), plainMask);
}

// The story checker asks the decoder directly; it must say what the game's
// loader does, and a refusal always comes with its reason.
void checkDecoderAgrees(const QByteArray& bytes, const platform::Picture& loaded)
{
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(bytes);
    FUZZ_CHECK(decoded.value.isNull() == (loaded.type == platform::PictureType::None),
               QStringLiteral("the decoder and the loader disagree"));
    if (decoded.value.isNull()) {
        FUZZ_CHECK(!decoded.problems.empty(), QStringLiteral("a refusal without a reason"));
        return;
    }
    FUZZ_CHECK(decoded.value.image.width() == loaded.width() && decoded.value.image.height() == loaded.height(),
               QStringLiteral("the decoder and the loader give different sizes"));
    for (const QImage& size : decoded.value.iconSizes)
        FUZZ_CHECK(!size.isNull(), QStringLiteral("an icon size without pixels"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::useDefaultFlags(argc, argv, {"-rss_limit_mb=3072", fuzz::kShareByTime});
    fuzz::initialize();
    // The transparent colour the title menu sets when it loads.
    DrawEffect::Mask_color = DrawEffect::kKeyColour;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint8_t prefix[kPrefix] = {};
    std::copy_n(data, std::min(size, kPrefix), prefix);
    const size_t skipped = std::min(size, kPrefix);
    const Placement placement = placementOf(prefix);

    const QByteArray bytes = fuzz::bytesOf(data + skipped, size - skipped).toByteArray();
    const platform::Picture picture =
        platform::LoadPictureData(bytes, QStringLiteral("img/fibent01"), QStringLiteral("fuzz input"));
    if (picture.type != platform::PictureType::None)
        FUZZ_CHECK(picture.width() > 0 && picture.height() > 0, QStringLiteral("a picture without pixels"));
    checkDecoderAgrees(bytes, picture);

    drawOnce(picture, placement, -1);
    drawOnce(picture, placement, 0);
    return 0;
}
