#include "platform/pictures/Ico.h"

#include "platform/language/Language.h"
#include "platform/pictures/BmpPixels.h"
#include "platform/pictures/Bytes.h"
#include "platform/pictures/OtherKinds.h"
#include "platform/pictures/Png.h"

#include <algorithm>
#include <cstdlib>

namespace pictures {
namespace {

using diag::Kind;

constexpr qsizetype kDirectoryAt = 6;
constexpr qsizetype kEntryBytes = 16;
const QSize kOwnSize(32, 32);

struct Entry {
    QSize listed;        // as the directory says (0 stands for 256)
    qsizetype at = 0;    // where its data starts
    qsizetype bytes = 0; // how many the directory says it has
};

Entry entryAt(const Bytes& bytes, int i)
{
    const qsizetype at = kDirectoryAt + kEntryBytes * i;
    const int w = bytes.u8(at);
    const int h = bytes.u8(at + 1);
    return {QSize(w == 0 ? 256 : w, h == 0 ? 256 : h), qsizetype(bytes.u32(at + 12)), qsizetype(bytes.u32(at + 8))};
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

bool isPng(const QByteArray& data, const Entry& entry)
{
    return data.mid(entry.at, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

uint32_t bigEndian32(const Bytes& bytes, qsizetype at)
{
    return (uint32_t(bytes.u8(at)) << 24) | (uint32_t(bytes.u8(at + 1)) << 16) | (uint32_t(bytes.u8(at + 2)) << 8) |
           bytes.u8(at + 3);
}

// The size the entry's own header gives (a PNG's from its IHDR chunk).
QSize ownSize(const QByteArray& data, const Entry& entry)
{
    const Bytes bytes(data);
    if (isPng(data, entry))
        return QSize(int(std::min<uint32_t>(bigEndian32(bytes, entry.at + 16), 1u << 30)),
                     int(std::min<uint32_t>(bigEndian32(bytes, entry.at + 20), 1u << 30)));
    return dibIconSize(bytes, entry.at);
}

// One entry: a PNG (as Vista's large icons are stored) or a bitmap with its
// mask. Its own header decides its size, whatever the directory says. A
// PNG entry is read from a view of the file's bytes, never from a copy, as
// many bytes as the directory gives it or the file holds; an entry the
// directory gives no bytes holds nothing.
diag::Checked<QImage> decodeEntry(const QByteArray& data, const Entry& entry)
{
    if (entry.bytes == 0)
        return {{}, {{Kind::PictureUndecodable, platform::translate("pictures", "the icon directory gives it no bytes")}}};
    if (isPng(data, entry)) {
        const qsizetype held = std::min(entry.bytes, data.size() - entry.at);
        return decodePng(QByteArray::fromRawData(data.constData() + entry.at, held));
    }
    return decodeDib(Bytes(data), DibSource{entry.at, -1, true});
}

// Whether the directory's first entry points at data inside the file, past
// the directory: true of every icon a tool writes, and seldom of other data
// whose first bytes happen to read as an icon directory.
bool firstEntryFits(const QByteArray& data)
{
    const qsizetype at = Bytes(data).u32(kDirectoryAt + 12);
    return at >= kDirectoryAt + kEntryBytes && at < data.size();
}

} // namespace

bool looksLikeIcon(const QByteArray& data)
{
    const Bytes bytes(data);
    const uint16_t type = bytes.u16(2);
    const uint16_t count = bytes.u16(4);
    const bool directory = data.size() >= kDirectoryAt && bytes.u16(0) == 0 && (type == 1 || type == 2) &&
                           count > 0 && bytes.has(kDirectoryAt, kEntryBytes);
    // A TGA with no colour map starts 00 00 02 00 like a cursor's directory;
    // only where the directory leads nowhere is it taken for a TGA, so that
    // a broken icon still gets an icon's warning.
    return directory && (firstEntryFits(data) || !looksLikeTga(data));
}

const QImage& nearestIconSize(const std::vector<QImage>& sizes, QSize wanted)
{
    static const QImage none;
    const QImage* best = nullptr;
    int bestDistance = 0;
    for (const QImage& image : sizes) {
        const int distance = std::abs(image.width() - wanted.width()) + std::abs(image.height() - wanted.height());
        const bool larger = best && image.width() * image.height() > best->width() * best->height();
        if (!best || distance < bestDistance || (distance == bestDistance && larger)) {
            best = &image;
            bestDistance = distance;
        }
    }
    return best ? *best : none;
}

diag::Checked<DecodedPicture> decodeIcon(const QByteArray& data)
{
    const Bytes bytes(data);
    const int count = bytes.u16(4);
    diag::Checked<DecodedPicture> result;
    result.value.kind = PictureKind::Icon;
    std::vector<diag::Diagnostic> refusals;
    // All sizes together are held to one picture's limit, so that a file
    // listing the same large entry thousands of times cannot exhaust memory.
    qint64 pixelsKept = 0;
    for (int i = 0; i < count && bytes.has(kDirectoryAt + kEntryBytes * i, kEntryBytes); ++i) {
        const Entry entry = entryAt(bytes, i);
        const QSize own = ownSize(data, entry);
        if (pixelsKept + qint64(own.width()) * own.height() > kLargestPicturePixels) {
            result.problems.push_back({Kind::PictureTooLarge, platform::translate("pictures", "holds more icon sizes than the game "
                                                                             "keeps; the last %1 are left out")
                                                                  .arg(count - i)});
            break;
        }
        diag::Checked<QImage> image = decodeEntry(data, entry);
        pixelsKept += qint64(image.value.width()) * image.value.height();
        for (diag::Diagnostic& problem : image.problems) {
            const bool shown = !image.value.isNull();
            // Only the first refusal is ever told; a directory may list
            // thousands of entries.
            if (!shown && !refusals.empty())
                continue;
            problem.what = (shown ? platform::translate("pictures", "has an icon entry %1 that %2") : platform::translate("pictures", "icon entry %1: %2"))
                               .arg(sizeText(entry.listed), problem.what);
            (shown ? result.problems : refusals).push_back(problem);
        }
        if (!image.value.isNull()) {
            // Premultiplied in place, not in a copy of a size up to the limit.
            image.value.convertTo(QImage::Format_ARGB32_Premultiplied);
            result.value.iconSizes.push_back(std::move(image.value));
        }
    }
    if (result.value.iconSizes.empty()) {
        if (refusals.empty())
            refusals.push_back({Kind::PictureUndecodable, platform::translate("pictures", "the icon file holds no icon")});
        return {{}, {refusals.front()}};
    }
    result.value.image = nearestIconSize(result.value.iconSizes, kOwnSize);
    return result;
}

} // namespace pictures
