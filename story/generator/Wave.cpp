/*
 * Turns samples between -1 and 1 into the bytes of a whole WAV file in memory, then hands them to
 * writeWholeFile in one piece. The chosen encoding decides how the samples become data bytes and
 * which format fields describe them, and one shared step wraps both in the RIFF container. For
 * ADPCM a single encoder state runs through the blocks in order: each block restarts from an exact
 * sample but inherits the step index the previous block ended with, so blocks can't be encoded out
 * of order.
 */
#include "Wave.h"

#include "WholeFile.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace story::wave {
namespace {

// A block of 512 bytes holds 1017 samples: one in the 4-byte header and two in each of the other
// 508 bytes.
constexpr int kAdpcmBlockAlign = 512;

// Quantiser steps, each roughly a tenth larger than the one before. The table has 89 entries,
// which is why encode() clamps its index to 0..88.
constexpr std::array<int, 89> kStepTable = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the whole nibble. Bit 8 is only the sign, so the second half repeats the first: small
// differences shrink the step by one entry, large ones grow it by up to eight.
constexpr std::array<int, 16> kIndexTable = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

void putLe(QByteArray& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Clamping comes before scaling, so a sample that is too loud flattens at full scale instead of
// wrapping round to the other sign. 1.0 gives 32767 and -1.0 gives -32767.
short toShort(double v)
{
    return static_cast<short>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// The encoder tracks the decoder's state exactly, so its errors never add up.
struct AdpcmState {
    int predictor = 0;
    int index = 0;

    // Codes the difference from the predictor as a sign bit and three magnitude bits worth step,
    // step/2 and step/4. From predictor 0 and index 0 (step 7), sample 10 sets bit 4 (3 left) and
    // bit 2 (0 left): the nibble is 6, the predictor becomes 10 and the index 6.
    int encode(int sample)
    {
        const int step = kStepTable[static_cast<size_t>(index)];
        int diff = sample - predictor;
        int nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        // The decoder adds this eighth of a step whatever the bits say, so it has to be counted
        // here too.
        int delta = step >> 3;
        if (diff >= step) {
            nibble |= 4;
            diff -= step;
            delta += step;
        }
        if (diff >= step >> 1) {
            nibble |= 2;
            diff -= step >> 1;
            delta += step >> 1;
        }
        if (diff >= step >> 2) {
            nibble |= 1;
            delta += step >> 2;
        }
        // Moves by the quantised delta, not to the real sample, because the delta is all a decoder
        // can know.
        predictor = std::clamp(nibble & 8 ? predictor - delta : predictor + delta, -32768, 32767);
        index = std::clamp(index + kIndexTable[static_cast<size_t>(nibble)], 0, 88);
        return nibble;
    }
};

QByteArray riff(const QByteArray& format, const QByteArray& extraChunks, const QByteArray& data)
{
    QByteArray body("WAVE");
    body += "fmt ";
    putLe(body, static_cast<uint32_t>(format.size()), 4);
    body += format;
    body += extraChunks;
    body += "data";
    putLe(body, static_cast<uint32_t>(data.size()), 4);
    body += data;
    // Chunks are aligned to two bytes. The pad byte is left out of the data chunk's own size,
    // written above, but counts in the RIFF size below.
    if (data.size() % 2)
        body.append('\0');
    QByteArray out("RIFF");
    putLe(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

QByteArray pcmFormat(const Sound& sound, int bits)
{
    QByteArray format;
    const int blockAlign = sound.channels * bits / 8;
    putLe(format, 1, 2); // WAVE_FORMAT_PCM
    putLe(format, static_cast<uint32_t>(sound.channels), 2);
    putLe(format, static_cast<uint32_t>(sound.rate), 4);
    putLe(format, static_cast<uint32_t>(sound.rate * blockAlign), 4);
    putLe(format, static_cast<uint32_t>(blockAlign), 2);
    putLe(format, static_cast<uint32_t>(bits), 2);
    return format;
}

QByteArray adpcmFile(const Sound& sound)
{
    std::vector<short> samples;
    samples.reserve(sound.samples.size());
    for (double v : sound.samples)
        samples.push_back(toShort(v));
    const QByteArray data = encodeImaAdpcm(samples, kAdpcmBlockAlign);
    const int perBlock = imaSamplesPerBlock(kAdpcmBlockAlign);
    QByteArray format;
    putLe(format, 0x11, 2); // WAVE_FORMAT_DVI_ADPCM
    putLe(format, 1, 2);
    putLe(format, static_cast<uint32_t>(sound.rate), 4);
    // Average bytes a second, rounded down: 22050 * 512 / 1017 gives 11100. The product is taken
    // in 64 bits so that a high rate can't overflow an int.
    putLe(format, static_cast<uint32_t>(static_cast<int64_t>(sound.rate) * kAdpcmBlockAlign / perBlock), 4);
    putLe(format, kAdpcmBlockAlign, 2);
    putLe(format, 4, 2);
    putLe(format, 2, 2); // two bytes of extra format data follow
    putLe(format, static_cast<uint32_t>(perBlock), 2);
    QByteArray fact("fact");
    putLe(fact, 4, 4);
    // The true sample count lets a reader drop the padding: 1500 samples fill two blocks, which
    // decode to 2034.
    putLe(fact, static_cast<uint32_t>(samples.size()), 4);
    return riff(format, fact, data);
}

} // namespace

int imaSamplesPerBlock(int blockAlign) { return (blockAlign - 4) * 2 + 1; }

// Empty input gives no blocks. `blockAlign` must be at least 4, the size of the header.
QByteArray encodeImaAdpcm(const std::vector<short>& samples, int blockAlign)
{
    const size_t perBlock = static_cast<size_t>(imaSamplesPerBlock(blockAlign));
    QByteArray out;
    AdpcmState state;
    for (size_t start = 0; start < samples.size(); start += perBlock) {
        const auto sampleAt = [&](size_t i) { return start + i < samples.size() ? samples[start + i] : short(0); };
        state.predictor = sampleAt(0);
        putLe(out, static_cast<uint16_t>(sampleAt(0)), 2);
        // Stored before any nibble of this block changes it, since the decoder starts the block
        // with this index.
        out.append(static_cast<char>(state.index));
        out.append('\0');
        // The header holds sample 0, which leaves an even number for the pairs. The earlier sample
        // goes into the low four bits and must be encoded first, as each call moves the state.
        for (size_t i = 1; i < perBlock; i += 2) {
            const int low = state.encode(sampleAt(i));
            const int high = state.encode(sampleAt(i + 1));
            out.append(static_cast<char>(low | (high << 4)));
        }
    }
    return out;
}

bool write(const Sound& sound, Encoding encoding, const QString& path, QString* error)
{
    QByteArray file;
    if (encoding == Encoding::ImaAdpcm) {
        // There is one predictor for the whole stream, so interleaved channels can't be coded.
        // This returns before anything touches the disk.
        if (sound.channels != 1) {
            if (error)
                *error = QStringLiteral("%1: IMA ADPCM is written for mono sounds only").arg(path);
            return false;
        }
        file = adpcmFile(sound);
    } else if (encoding == Encoding::Pcm16) {
        QByteArray data;
        for (double v : sound.samples)
            putLe(data, static_cast<uint16_t>(toShort(v)), 2);
        file = riff(pcmFormat(sound, 16), {}, data);
    } else {
        // 8-bit PCM is unsigned, silence at 128.
        QByteArray data;
        // -1.0 becomes 1 and 1.0 becomes 255; louder samples are clamped rather than wrapped.
        for (double v : sound.samples)
            data.append(static_cast<char>(std::clamp(static_cast<int>(std::lround(v * 127.0)) + 128, 0, 255)));
        file = riff(pcmFormat(sound, 8), {}, data);
    }
    return writeWholeFile(path, file, error);
}

} // namespace story::wave
