/*
 * Checks what the game's picture decoder makes of arbitrary bytes, and compares its pixels with
 * those of a reference decoder. decodeChecked() decodes only bytes recognised as the format asked
 * for, then tests the reported problems and, when there is a picture, its size and pixels.
 * checkSamePixels() takes two finished images, and on a difference saves both and fails with the
 * first differing pixel and its surroundings. The little-endian readers accept offsets outside the
 * data, and a broken rule ends in fail() or FUZZ_CHECK.
 */
#include "DecoderChecks.h"

#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>

namespace fuzz {
namespace {

using diag::Kind;
using pictures::DecodedPicture;

QString sizeText(const QImage& image)
{
    return QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
}

// A null picture is a refusal and must carry exactly one reason; a picture that is shown may carry
// several problems or none, but only of the four kinds listed at the end.
void checkProblems(const diag::Checked<DecodedPicture>& decoded)
{
    for (const diag::Diagnostic& problem : decoded.problems) {
        FUZZ_CHECK(!problem.what.isEmpty(), QStringLiteral("a problem without words"));
        // The decoder is handed bytes alone, so it has no file to name.
        FUZZ_CHECK(problem.where.file.isEmpty(), QStringLiteral("a problem of bytes names a file: ") + problem.describe());
    }
    if (decoded.value.isNull()) {
        // The count comes before front(), which needs a list that is not empty.
        FUZZ_CHECK(decoded.problems.size() == 1,
                   QStringLiteral("a refusal with %1 reasons").arg(decoded.problems.size()));
        // A picture that is not shown was not shown cut short either.
        FUZZ_CHECK(decoded.problems.front().kind != Kind::PictureCutShort, decoded.problems.front().what);
        return;
    }
    for (const diag::Diagnostic& problem : decoded.problems)
        FUZZ_CHECK(problem.kind == Kind::PictureCutShort || problem.kind == Kind::PictureTooLarge ||
                       problem.kind == Kind::PictureUndecodable || problem.kind == Kind::PictureUnsupported,
                   QStringLiteral("a shown picture with a problem of another kind: ") + problem.what);
}

// The pixel loops below read only inside Qt's own image; left out of the
// sanitizers' checks, they take a fraction of the time of the decoding they
// check, even on a picture at the game's limit.
#define FUZZ_UNCHECKED_LOOP __attribute__((no_sanitize("address", "undefined")))

// A bitmap is opaque everywhere: RGB32 whose unused byte is 0xFF, as Qt
// draws it without looking (unset pixels are black, not garbage).
FUZZ_UNCHECKED_LOOP void checkOpaque(const QImage& image)
{
    FUZZ_CHECK(image.format() == QImage::Format_RGB32, QStringLiteral("a bitmap of format %1").arg(image.format()));
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // ANDing the whole row keeps an alpha of 255 only if every pixel has it: 0xFF102030 and
        // 0x80FFFFFF give 0x80102030, alpha 128. The slower search for the column then runs only
        // on a row known to hold a bad pixel.
        QRgb all = 0xFFFFFFFFu;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if (qAlpha(all) == 255)
            continue;
        const auto* bad = std::find_if(row, row + image.width(), [](QRgb c) { return qAlpha(c) != 255; });
        fail("a bitmap is opaque", QStringLiteral("pixel %1,%2 is %3").arg(bad - row).arg(y).arg(*bad, 8, 16, QLatin1Char('0')));
    }
}

// Premultiplied means no colour channel above the alpha; a pixel that breaks
// it draws as a colour that was never in the file.
FUZZ_UNCHECKED_LOOP void checkPremultiplied(const QImage& image)
{
    FUZZ_CHECK(image.format() == QImage::Format_ARGB32_Premultiplied,
               QStringLiteral("an icon size of format %1").arg(image.format()));
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Spelt out in shifts: Qt's qAlpha() and its kin are not inlined
        // into a function the sanitizer leaves out.
        bool over = false;
        for (int x = 0; x < width; ++x) {
            const uint32_t c = row[x];
            const uint32_t a = c >> 24;
            // For 0x80FF0000 the alpha is 0x80 and red is 0xFF, so the pixel is over; 0x80800000
            // passes, since equal is allowed. The results are gathered with | and looked at once
            // per row.
            over |= (((c >> 16) & 0xFF) > a) | (((c >> 8) & 0xFF) > a) | ((c & 0xFF) > a);
        }
        if (!over)
            continue;
        const auto* bad = std::find_if(row, row + image.width(), [](QRgb c) {
            return qRed(c) > qAlpha(c) || qGreen(c) > qAlpha(c) || qBlue(c) > qAlpha(c);
        });
        fail("an icon is premultiplied",
             QStringLiteral("pixel %1,%2 is %3").arg(bad - row).arg(y).arg(*bad, 8, 16, QLatin1Char('0')));
    }
}

// Needs a picture that is not null. Any kind other than Bitmap is held to the rules for icons.
void checkSizes(const DecodedPicture& picture)
{
    const QImage& image = picture.image;
    FUZZ_CHECK(image.width() > 0 && image.height() > 0, QStringLiteral("a picture of ") + sizeText(image));
    // Widened before multiplying: 65536 x 65536 is 2^32, which does not fit an int.
    FUZZ_CHECK(qint64(image.width()) * image.height() <= pictures::kLargestPicturePixels,
               QStringLiteral("a picture of ") + sizeText(image));
    if (picture.kind == pictures::PictureKind::Bitmap) {
        FUZZ_CHECK(picture.iconSizes.empty(), QStringLiteral("a bitmap with icon sizes"));
        checkOpaque(image);
        return;
    }
    FUZZ_CHECK(!picture.iconSizes.empty(), QStringLiteral("an icon without its sizes"));
    qint64 pixels = 0;
    bool imageAmongThem = false;
    for (const QImage& size : picture.iconSizes) {
        FUZZ_CHECK(!size.isNull(), QStringLiteral("an icon size without pixels"));
        checkPremultiplied(size);
        pixels += qint64(size.width()) * size.height();
        // Compares addresses, not pixels: the icon's image must share its data with one of the
        // sizes, and an equal copy would not count.
        imageAmongThem = imageAmongThem || size.constBits() == image.constBits();
    }
    FUZZ_CHECK(imageAmongThem, QStringLiteral("the icon's own size is none of its sizes"));
    // The limit that holds for one picture holds here for all the icon's sizes added together.
    FUZZ_CHECK(pixels <= pictures::kLargestPicturePixels,
               QStringLiteral("the icon's sizes hold %1 pixels").arg(pixels));
}

QString pixelText(QRgb c)
{
    return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0'));
}

// The pixels around (x, y), a row a line, for the log of a finding.
QString neighbourhood(const QImage& image, int x, int y)
{
    QString out;
    // At most 7 columns by 5 rows, clipped to the image: x = 10 shows columns 7 to 13, while x = 1
    // starts at 0 and shows 0 to 6.
    const int left = std::max(0, x - 3), top = std::max(0, y - 2);
    for (int row = top; row < std::min(image.height(), top + 5); ++row) {
        out += QStringLiteral("\n    y %1:").arg(row, 4);
        for (int col = left; col < std::min(image.width(), left + 7); ++col)
            out += u' ' + pixelText(image.pixel(col, row));
    }
    return out;
}

} // namespace

void initializePictureTarget(int* argc, char*** argv)
{
    useDefaultFlags(argc, argv, {"-malloc_limit_mb=160", "-rss_limit_mb=2048", kShareByTime});
    initializeDecoding();
}

// An offset before the start or past the end reads as 0, so callers can look up header fields in
// data that is too short.
uint8_t byteOf(const QByteArray& bytes, qsizetype at)
{
    return at >= 0 && at < bytes.size() ? uint8_t(bytes[at]) : 0;
}

uint16_t le16(const QByteArray& bytes, qsizetype at)
{
    return uint16_t(byteOf(bytes, at) | byteOf(bytes, at + 1) << 8);
}

uint32_t le32(const QByteArray& bytes, qsizetype at)
{
    // The upper half is made unsigned before the shift; as an int, 0x8000 << 16 would not fit. The
    // bytes 78 56 34 12 give 0x12345678.
    return le16(bytes, at) | uint32_t(le16(bytes, at + 2)) << 16;
}

// Tests nothing if cutShort() already finds the bytes cut short; otherwise adding the tail must
// not change its answer.
void checkWholeStaysWhole(const QByteArray& bytes, bool (*cutShort)(const QByteArray&), QByteArrayView tail,
                          const char* format)
{
    if (!cutShort(bytes))
        FUZZ_CHECK(!cutShort(bytes + tail.toByteArray()),
                   QStringLiteral("a whole %1 is cut short once bytes follow it").arg(QLatin1String(format)));
}

// The array points at the caller's data without copying it, so that data must outlive the array
// and its shared copies.
QByteArray rawBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The name must match a row of the table exactly, case included; there is no return after fail(),
// so it must not come back.
const pictures::PictureFormat& formatNamed(const char* name)
{
    for (const pictures::PictureFormat& format : pictures::pictureFormats()) {
        if (std::strcmp(format.name, name) == 0)
            return format;
    }
    fail("the game shows the format", QString::fromLatin1(name));
}

// No value means the bytes are of another format or of none known; a refused picture still comes
// back as a value, with a null picture and its reason.
std::optional<diag::Checked<DecodedPicture>> decodeChecked(const QByteArray& bytes, const char* format)
{
    const pictures::PictureFormat* row = pictures::pictureFormatOf(bytes);
    if (!row || std::strcmp(row->name, format) != 0)
        return std::nullopt;
    diag::Checked<DecodedPicture> decoded = pictures::decodePictureData(bytes);
    checkProblems(decoded);
    if (!decoded.value.isNull())
        checkSizes(decoded.value);
    return decoded;
}

QString firstDifference(const QImage& a, const char* aName, const QImage& b, const char* bName)
{
    // Sizes must agree first, because the loop below uses the left image's width and height for
    // both.
    if (a.size() != b.size())
        return QStringLiteral("%1 is %2, %3 is %4").arg(QLatin1String(aName), sizeText(a), QLatin1String(bName), sizeText(b));
    // One common format lets the rows be compared as plain numbers, whether an image came as RGB32
    // or premultiplied.
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        const auto mismatch = std::mismatch(l, l + left.width(), r);
        if (mismatch.first == l + left.width())
            continue;
        const int x = int(mismatch.first - l);
        // All nine texts go into a single arg() call, which fills the places in one pass, so a
        // percent sign inside a text is not taken for a place. %4 and %6, the two names, appear
        // twice.
        return QStringLiteral("pixel %1,%2 of %3: %4 gives %5, %6 gives %7; around it, %4:%8\n  %6:%9")
            .arg(QString::number(x), QString::number(y), sizeText(left), QLatin1String(aName), pixelText(l[x]),
                 QLatin1String(bName), pixelText(r[x]), neighbourhood(left, x, y), neighbourhood(right, x, y));
    }
    return {};
}

void checkSamePixels(const QImage& ours, const QImage& reference, const char* referenceName, const QString& what)
{
    const QString difference = firstDifference(ours, "the game", reference, referenceName);
    if (difference.isEmpty())
        return;
    // Both images are saved before fail(), which does not return.
    saveFinding(QStringLiteral("game"), ours);
    saveFinding(QString::fromLatin1(referenceName), reference);
    fail("the game's decoder and the reference give the same pixels", what + QStringLiteral(": ") + difference);
}

} // namespace fuzz
