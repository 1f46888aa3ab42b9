/*
 * Turns a picture into the bytes of a GIF and hands them to writeWholeFile in one piece. The work
 * starts in quantize, which fixes the palette and gives each pixel an index; write then puts the
 * header, the colour table and the image data in that order. Colours listed as exact take the
 * first palette entries, and the search for other pixels starts behind them, so a near miss cannot
 * land on one. The indices go through lzw, with CodeWriter gathering the bits. Nothing is kept
 * between calls.
 */
#include "GifWriter.h"

#include "WholeFile.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace story::gif {
namespace {

constexpr int kMaxColours = 256;

// A box of the median cut: colours (as 5-5-5 buckets) with their counts.
struct Bucket {
    int key;
    int64_t count;
    // Adds up the full 8-bit red, green and blue values of the pixels, so an average keeps the
    // detail that the 5-bit key drops.
    std::array<int64_t, 3> sum;
};

int channelOf(const Bucket& b, int channel) { return static_cast<int>(b.sum[channel] / b.count); }

struct Box {
    std::vector<Bucket> buckets;
    int spread(int channel) const
    {
        int low = 255, high = 0;
        for (const Bucket& b : buckets) {
            low = std::min(low, channelOf(b, channel));
            high = std::max(high, channelOf(b, channel));
        }
        return high - low;
    }
    QRgb average() const
    {
        std::array<int64_t, 3> sum{};
        int64_t count = 0;
        for (const Bucket& b : buckets) {
            for (int c = 0; c < 3; ++c)
                sum[c] += b.sum[c];
            count += b.count;
        }
        return qRgb(static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count),
                    static_cast<int>(sum[2] / count));
    }
};

// Keeps the top five bits of each channel, giving 0 to 32767: (255, 128, 7) becomes 31, 16, 0 and
// so 32256.
int bucketKey(QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); }

// Splits the box with the widest colour spread at its median until there
// are `wanted` boxes or nothing more can be split.
std::vector<QRgb> medianCut(std::vector<Bucket> buckets, int wanted)
{
    std::vector<Box> boxes{Box{std::move(buckets)}};
    while (static_cast<int>(boxes.size()) < wanted) {
        int best = -1, bestSpread = 0, bestChannel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].buckets.size() < 2)
                continue;
            for (int c = 0; c < 3; ++c) {
                const int s = boxes[i].spread(c);
                if (s > bestSpread)
                    best = static_cast<int>(i), bestSpread = s, bestChannel = c;
            }
        }
        // Two buckets in one box have different keys, so some channel average differs and the
        // spread is above zero. Finding no candidate therefore means each box is down to one
        // bucket, and the palette comes out shorter than `wanted`.
        if (best < 0)
            break;
        std::vector<Bucket>& all = boxes[static_cast<size_t>(best)].buckets;
        std::sort(all.begin(), all.end(), [bestChannel](const Bucket& a, const Bucket& b) {
            return channelOf(a, bestChannel) < channelOf(b, bestChannel);
        });
        // Split where half of the pixels lie on each side.
        int64_t total = 0, half = 0;
        for (const Bucket& b : all)
            total += b.count;
        // The cut stays between 1 and size - 1, so both parts keep a bucket; an empty box would
        // make average() divide by zero. With counts 1, 1, 5 the test at 1 fails (2 < 7) and the
        // loop ends at 2.
        size_t cut = 1;
        for (; cut < all.size() - 1; ++cut) {
            half += all[cut - 1].count;
            if (half * 2 >= total)
                break;
        }
        // Copy the upper part before the resize drops it. `all` refers into `boxes`, so it must
        // not be used after the push_back, which may move the boxes.
        Box upper{std::vector<Bucket>(all.begin() + static_cast<std::ptrdiff_t>(cut), all.end())};
        all.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(box.average());
    return palette;
}

int nearest(const std::vector<QRgb>& palette, size_t first, QRgb c)
{
    int best = static_cast<int>(first);
    int bestDistance = INT32_MAX;
    for (size_t i = first; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
                  db = qBlue(palette[i]) - qBlue(c);
        // Green differences weigh most and blue least. The largest result is 9 * 255 * 255 =
        // 585225, well inside an int; on a tie the lower index stays.
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance)
            best = static_cast<int>(i), bestDistance = d;
    }
    return best;
}

// Palette and one index per pixel.
struct Indexed {
    std::vector<QRgb> palette;
    std::vector<uint8_t> pixels;
};

Indexed quantize(const QImage& image, const QList<QRgb>& exact)
{
    Indexed out;
    for (QRgb c : exact)
        out.palette.push_back(c | 0xFF000000);
    const size_t firstFree = out.palette.size();
    // Looks only at the first `firstFree` entries, so colours appended later do not count as
    // exact.
    const auto isExact = [&](QRgb c) {
        return std::find(out.palette.begin(), out.palette.begin() + static_cast<std::ptrdiff_t>(firstFree), c)
            != out.palette.begin() + static_cast<std::ptrdiff_t>(firstFree);
    };

    QHash<QRgb, int> distinct;
    QHash<int, Bucket> buckets;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xFF000000;
            if (isExact(c))
                continue;
            // Stops growing at 257 colours, which is already enough to show that they do not fit.
            if (distinct.size() <= kMaxColours)
                distinct.insert(c, 0);
            Bucket& b = buckets[bucketKey(c)];
            b.key = bucketKey(c);
            b.count += 1;
            b.sum[0] += qRed(c), b.sum[1] += qGreen(c), b.sum[2] += qBlue(c);
        }
    }
    const int room = kMaxColours - static_cast<int>(firstFree);
    if (distinct.size() <= room) {
        for (auto it = distinct.begin(); it != distinct.end(); ++it)
            out.palette.push_back(it.key());
        std::sort(out.palette.begin() + static_cast<std::ptrdiff_t>(firstFree), out.palette.end());
    } else {
        std::vector<Bucket> all(buckets.begin(), buckets.end());
        // The order of a QHash can change from run to run; sorting makes the same picture give the
        // same palette.
        std::sort(all.begin(), all.end(), [](const Bucket& a, const Bucket& b) { return a.key < b.key; });
        for (QRgb c : medianCut(std::move(all), room))
            out.palette.push_back(c);
    }

    QHash<QRgb, uint8_t> cache;
    out.pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xFF000000;
            auto it = cache.find(c);
            // The palette is searched once per distinct colour, not once per pixel.
            if (it == cache.end()) {
                const auto exactAt = std::find(out.palette.begin(),
                                               out.palette.begin() + static_cast<std::ptrdiff_t>(firstFree), c);
                const int index = isExact(c) ? static_cast<int>(exactAt - out.palette.begin())
                                             : nearest(out.palette, firstFree, c);
                it = cache.insert(c, static_cast<uint8_t>(index));
            }
            out.pixels.push_back(it.value());
        }
    }
    return out;
}

// Variable-width LZW codes, packed least significant bit first into
// sub-blocks of at most 255 bytes.
class CodeWriter {
public:
    void put(int code, int width)
    {
        // Fewer than 8 bits are waiting here, so a 12-bit code still fits. Codes 4, 1, 6 at width
        // 3 build up 396: byte 140 goes out and one bit, a 1, waits.
        m_bits |= static_cast<uint32_t>(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte goes out with zeros in its upper bits, so call this once, after
        // the last code.
        if (m_count > 0)
            m_bytes.push_back(static_cast<char>(m_bits & 0xFF));
        QByteArray blocks;
        // Each block starts with its length in one byte: 600 bytes become blocks of 255, 255 and
        // 90, and a zero length ends the chain.
        for (qsizetype i = 0; i < m_bytes.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, m_bytes.size() - i);
            blocks.append(static_cast<char>(n));
            blocks.append(m_bytes.constData() + i, n);
        }
        blocks.append('\0');
        return blocks;
    }

private:
    QByteArray m_bytes;
    uint32_t m_bits = 0;
    int m_count = 0;
};

QByteArray lzw(const std::vector<uint8_t>& pixels, int minCodeSize)
{
    const int clear = 1 << minCodeSize, end = clear + 1;
    CodeWriter out;
    QHash<uint32_t, int> table; // (prefix code << 8 | next byte) -> code
    int width = minCodeSize + 1, next = end + 1;
    out.put(clear, width);
    if (pixels.empty()) {
        out.put(end, width);
        return out.finish();
    }
    int prefix = pixels[0];
    for (size_t i = 1; i < pixels.size(); ++i) {
        // Codes stay below 4096, so prefix and pixel together take 20 bits and no two pairs share
        // a key.
        const uint32_t key = static_cast<uint32_t>(prefix) << 8 | pixels[i];
        const auto found = table.constFind(key);
        if (found != table.cend()) {
            prefix = found.value();
            continue;
        }
        out.put(prefix, width);
        if (next < 4096) {
            table.insert(key, next);
            // The decoder adds each entry one code later than this side, so the width grows when
            // code 512 is added, not 511; growing sooner would put the two out of step.
            if (next == (1 << width) && width < 12)
                ++width;
            ++next;
        } else {
            // The table is full: start afresh, as decoders expect.
            out.put(clear, width);
            // The clear code has gone out at the old width; table, width and next code must now go
            // back together, as the decoder does on reading it.
            table.clear();
            width = minCodeSize + 1;
            next = end + 1;
        }
        // The pixel that ended the run is in no code sent so far, so it begins the next run.
        prefix = pixels[i];
    }
    out.put(prefix, width);
    out.put(end, width);
    return out.finish();
}

// Low byte first, as GIF wants: 600 goes out as 0x58, 0x02.
void putWord(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

} // namespace

bool write(const QImage& image, const QString& path, const QList<QRgb>& exact, QString* error)
{
    const Indexed indexed = quantize(image, exact);
    int bits = 1;
    // Finds the smallest power of two that holds the palette: 5 colours need 3 bits, a table of 8.
    while ((1 << bits) < static_cast<int>(indexed.palette.size()))
        ++bits;
    QByteArray gif("GIF89a");
    putWord(gif, image.width());
    putWord(gif, image.height());
    gif.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1))); // global palette of 2^bits
    gif.append('\0'); // background colour index
    gif.append('\0'); // no aspect ratio
    for (int i = 0; i < (1 << bits); ++i) {
        // The header promises 2^bits entries, so unused ones are filled with black to keep the
        // data after them in place.
        const QRgb c = i < static_cast<int>(indexed.palette.size()) ? indexed.palette[static_cast<size_t>(i)] : 0;
        gif.append(static_cast<char>(qRed(c)));
        gif.append(static_cast<char>(qGreen(c)));
        gif.append(static_cast<char>(qBlue(c)));
    }
    gif.append(',');
    putWord(gif, 0);
    putWord(gif, 0);
    putWord(gif, image.width());
    putWord(gif, image.height());
    gif.append('\0'); // no local palette, not interlaced
    // GIF allows no LZW code size below 2, even for a two-colour picture.
    const int minCodeSize = std::max(2, bits);
    gif.append(static_cast<char>(minCodeSize));
    gif.append(lzw(indexed.pixels, minCodeSize));
    gif.append(';');

    return writeWholeFile(path, gif, error);
}

} // namespace story::gif
