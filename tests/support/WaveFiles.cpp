/*
 * Makes WAVE files in memory from a sine tone, in plain PCM, G.711 and two ADPCM encodings, and
 * files whose headers the test dictates. makeWave takes the encoded tone from waveData and the
 * header values from formatFields, then wraps them in RIFF chunks. The block size in samples ties
 * the parts together: waveFrames rounds the length up to whole blocks, toneSamples fills the rest
 * with silence, and the ADPCM encoders rely on that to read full blocks without a bounds check.
 */
#include "WaveFiles.h"

#include "LittleEndian.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace support {
namespace {

constexpr int kImaBlockBytesPerChannel = 256;
constexpr int kMsBlockBytes = 256;

int imaSamplesPerBlock(int channels)
{
    (void)channels;
    // Four bytes per channel are the block header, which carries the first sample; the other 252
    // hold two samples each: 252 * 2 + 1 = 505. The block grows with the channels, so their number
    // does not matter.
    return (kImaBlockBytesPerChannel - 4) * 2 + 1;
}

int msSamplesPerBlock(int channels)
{
    // The header takes seven bytes per channel and carries two samples, the rest is nibbles: for
    // mono (256 - 7) * 2 + 2 = 500.
    return (kMsBlockBytes - 7 * channels) * 2 / channels + 2;
}

int samplesPerBlock(const WaveShape& shape)
{
    switch (shape.encoding) {
    case WaveEncoding::ImaAdpcm: return imaSamplesPerBlock(shape.channels);
    case WaveEncoding::MsAdpcm: return msSamplesPerBlock(shape.channels);
    // PCM and G.711 have no blocks; 1 leaves the rounding in waveFrames and the byte rate in
    // makeWave unchanged.
    default: return 1;
    }
}

// The tone, interleaved, 16-bit.
std::vector<int16_t> toneSamples(const WaveShape& shape)
{
    const int toneFrames = static_cast<int>(std::lround(shape.rate * shape.seconds));
    const int frames = waveFrames(shape);
    // Zeroed for the rounded length, so the frames after the tone are silence. The loop below
    // writes the tone's own frames, the same value to each channel.
    std::vector<int16_t> out(static_cast<size_t>(frames) * shape.channels, 0);
    for (int i = 0; i < toneFrames; ++i) {
        const double v = shape.amplitude * std::sin(2.0 * M_PI * shape.frequency * i / shape.rate);
        for (int c = 0; c < shape.channels; ++c)
            out[size_t(i) * shape.channels + c] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

// --- G.711 ---
int segment(int value, const std::array<int, 8>& ends)
{
    // Gives the first segment whose upper end is not below the value, or 8 when the value lies
    // above them all. With the mu-law ends, 283 is above 0xFF and within 0x1FF, so it falls in
    // segment 3.
    for (int i = 0; i < 8; ++i) {
        if (value <= ends[i])
            return i;
    }
    return 8;
}

uint8_t linearToMuLaw(int16_t sample)
{
    // Works on 14 bits and a bias of 33. Sample 1000 becomes 250, with the bias 283, segment 3;
    // 283 >> 4 is 17, whose low four bits are 1, so 0x31 is coded and the mask turns it into 0xCE.
    static constexpr std::array<int, 8> ends{0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};
    int value = sample >> 2;
    int mask = 0xFF;
    if (value < 0) {
        value = -value;
        mask = 0x7F;
    }
    // The clip comes before the bias, so the largest value is 8192, one past the last segment; it
    // takes the branch for segment 8, and a positive peak becomes 0x80.
    value = std::min(value, 8159) + (0x84 >> 2);
    const int seg = segment(value, ends);
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    return static_cast<uint8_t>(((seg << 4) | ((value >> (seg + 1)) & 0xF)) ^ mask);
}

uint8_t linearToALaw(int16_t sample)
{
    static constexpr std::array<int, 8> ends{0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
    // Works on 13 bits without a bias. Sample 1000 becomes 125, segment 2; 125 >> 2 is 31, whose
    // low four bits are 15, so 0x2F is coded and the mask turns it into 0xFA.
    int value = sample >> 3;
    int mask = 0xD5;
    if (value < 0) {
        mask = 0x55;
        // The extra 1 maps -1 to 0 and -4096 to 4095, so the lowest sample still fits the last
        // segment.
        value = -value - 1;
    }
    const int seg = segment(value, ends);
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    int coded = seg << 4;
    // Segments 0 and 1 have the same step of two, so both shift by 1; from segment 2 on the step
    // doubles each time.
    coded |= seg < 2 ? (value >> 1) & 0xF : (value >> seg) & 0xF;
    return static_cast<uint8_t>(coded ^ mask);
}

// --- IMA ADPCM ---
constexpr std::array<int, 89> kImaSteps{
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Looked up by the nibble without its sign: small codes lower the step index by one, large ones
// raise it by up to 8.
constexpr std::array<int, 8> kImaIndexShift{-1, -1, -1, -1, 2, 4, 6, 8};

// One channel's coder state. The predictor holds what a decoder would have at this point, not the
// true sample, so coding errors are corrected by later nibbles instead of adding up.
struct ImaState {
    int predictor = 0;
    int index = 0;

    int encode(int sample)
    {
        int diff = sample - predictor;
        int nibble = 0;
        if (diff < 0) {
            nibble = 8;
            diff = -diff;
        }
        int step = kImaSteps[size_t(index)];
        int delta = step >> 3;
        // Takes the step, its half and its quarter from the difference, and adds up in delta what
        // the decoder will rebuild. From predictor 0 and index 0, sample 10 meets step 7: bit 4
        // leaves 3, bit 2 (step 3) leaves 0, so the nibble is 6, the predictor 10 and the new
        // index 6.
        for (int bit = 4; bit > 0; bit >>= 1, step >>= 1) {
            if (diff >= step) {
                nibble |= bit;
                diff -= step;
                delta += step;
            }
        }
        predictor = std::clamp(predictor + ((nibble & 8) ? -delta : delta), -32768, 32767);
        index = std::clamp(index + kImaIndexShift[size_t(nibble & 7)], 0, 88);
        return nibble;
    }
};

QByteArray encodeIma(const WaveShape& shape, const std::vector<int16_t>& samples)
{
    const int ch = shape.channels;
    const int spb = imaSamplesPerBlock(ch);
    const int frames = static_cast<int>(samples.size()) / ch;
    std::vector<ImaState> states(static_cast<size_t>(ch));
    QByteArray out;
    for (int start = 0; start < frames; start += spb) {
        auto at = [&](int frame, int c) { return samples[size_t(start + frame) * ch + c]; };
        for (int c = 0; c < ch; ++c) {
            // Each block restarts the predictor at its true first sample, which the header stores;
            // the step index carries over from the block before and is stored beside it.
            states[size_t(c)].predictor = at(0, c);
            putLe(out, at(0, c), 2);
            out += static_cast<char>(states[size_t(c)].index);
            out += '\0';
        }
        // Groups of eight samples per channel, four bytes each, channels in turn.
        for (int group = 0; group < (spb - 1) / 8; ++group) {
            for (int c = 0; c < ch; ++c) {
                for (int pair = 0; pair < 4; ++pair) {
                    // Frame 0 is in the header, so the nibbles start at frame 1. The last group,
                    // 62, ends with frames 503 and 504, the end of the block.
                    const int frame = 1 + group * 8 + pair * 2;
                    const int low = states[size_t(c)].encode(at(frame, c));
                    const int high = states[size_t(c)].encode(at(frame + 1, c));
                    // The earlier sample goes into the low nibble, the reverse of the order in
                    // encodeMs.
                    out += static_cast<char>(low | (high << 4));
                }
            }
        }
    }
    return out;
}

// --- MS ADPCM (mono) ---
constexpr std::array<std::array<int, 2>, 7> kMsCoefficients{
    {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}}};
constexpr std::array<int, 16> kMsAdaptation{230, 230, 230, 230, 307, 409, 512, 614,
                                            768, 614, 512, 409, 307, 230, 230, 230};

QByteArray encodeMs(const std::vector<int16_t>& samples)
{
    const int spb = msSamplesPerBlock(1);
    const int frames = static_cast<int>(samples.size());
    // Pair 0 predicts the last sample as it stands, so no rounding of the
    // prediction can drift between this encoder and the decoder.
    const auto [c1, c2] = kMsCoefficients[0];
    QByteArray out;
    for (int start = 0; start < frames; start += spb) {
        // The step starts again at 16 in every block and is written to the header, so a block can
        // be decoded without the one before.
        int delta = 16;
        int sample2 = samples[size_t(start)];     // the first sample of the block
        int sample1 = samples[size_t(start) + 1]; // the second
        out += '\0'; // coefficient pair 0
        putLe(out, delta, 2);
        // The later sample goes first. With the pair number and the step this makes the seven
        // header bytes that msSamplesPerBlock counts.
        putLe(out, sample1, 2);
        putLe(out, sample2, 2);
        int pendingHigh = -1;
        for (int i = 2; i < spb; ++i) {
            const int predicted = (sample1 * c1 + sample2 * c2) / 256;
            const int error = samples[size_t(start + i)] - predicted;
            // Division truncates toward zero, so half a step is added away from zero first: at
            // step 16 an error of 20 gives 28 / 16 = 1, and -20 gives -1.
            const int rounded = (error >= 0 ? error + delta / 2 : error - delta / 2) / delta;
            const int code = std::clamp(rounded, -8, 7);
            const int decoded = std::clamp(predicted + code * delta, -32768, 32767);
            // The history takes the decoded value, clamped as a decoder would, so that both sides
            // predict from the same numbers.
            sample2 = sample1;
            sample1 = decoded;
            const int nibble = code & 0xF;
            // Chosen by the nibble with its sign bits: at step 16, code 7 gives 614 * 16 / 256 =
            // 38 and code -8, nibble 8, gives 48. Code 1 would give 14 and is held at 16.
            delta = std::max(16, kMsAdaptation[size_t(nibble)] * delta / 256);
            // -1 marks an empty half, as a nibble is 0 to 15. A block has 498 coded samples, an
            // even number, so none is left waiting at its end.
            if (pendingHigh < 0) {
                pendingHigh = nibble;
            } else {
                out += static_cast<char>((pendingHigh << 4) | nibble);
                pendingHigh = -1;
            }
        }
    }
    return out;
}

QByteArray encodeData(const WaveShape& shape, const std::vector<int16_t>& samples)
{
    QByteArray out;
    switch (shape.encoding) {
    case WaveEncoding::Pcm8:
        for (int16_t s : samples)
            out += static_cast<char>((s >> 8) + 128);
        return out;
    case WaveEncoding::Pcm16:
        for (int16_t s : samples)
            putLe(out, s, 2);
        return out;
    case WaveEncoding::MuLaw:
        for (int16_t s : samples)
            out += static_cast<char>(linearToMuLaw(s));
        return out;
    case WaveEncoding::ALaw:
        for (int16_t s : samples)
            out += static_cast<char>(linearToALaw(s));
        return out;
    case WaveEncoding::ImaAdpcm: return encodeIma(shape, samples);
    case WaveEncoding::MsAdpcm: return encodeMs(samples);
    }
    return out;
}

struct FormatFields {
    int tag;
    int bits;
    int blockAlign;
    QByteArray extra; // after cbSize; absent for PCM
};

// What is put in extra begins with its own two-byte length. That is 0 for G.711, 2 for IMA (the
// samples per block) and 32 for MS: samples per block, the number of pairs, and seven pairs of
// four bytes.
FormatFields formatFields(const WaveShape& shape)
{
    const int ch = shape.channels;
    switch (shape.encoding) {
    case WaveEncoding::Pcm8: return {1, 8, ch, {}};
    case WaveEncoding::Pcm16: return {1, 16, 2 * ch, {}};
    // The length is given because a QByteArray made from the bare literal would end at the first
    // zero and be empty.
    case WaveEncoding::ALaw: return {6, 8, ch, QByteArray("\0\0", 2)};
    case WaveEncoding::MuLaw: return {7, 8, ch, QByteArray("\0\0", 2)};
    case WaveEncoding::ImaAdpcm: {
        QByteArray extra;
        putLe(extra, 2, 2);
        putLe(extra, imaSamplesPerBlock(ch), 2);
        return {0x11, 4, kImaBlockBytesPerChannel * ch, extra};
    }
    case WaveEncoding::MsAdpcm: {
        QByteArray extra;
        putLe(extra, 32, 2);
        putLe(extra, msSamplesPerBlock(ch), 2);
        putLe(extra, 7, 2);
        for (const auto& [a, b] : kMsCoefficients) {
            putLe(extra, a, 2);
            putLe(extra, b, 2);
        }
        return {2, 4, kMsBlockBytes, extra};
    }
    }
    return {1, 16, 2 * ch, {}};
}

void appendChunk(QByteArray& out, const char* id, const QByteArray& body)
{
    out += id;
    // The size counts the body alone, without the id and the size field. No padding is added here,
    // so a caller with an odd body must add it.
    putLe(out, body.size(), 4);
    out += body;
}

} // namespace

int waveFrames(const WaveShape& shape)
{
    const int tone = static_cast<int>(std::lround(shape.rate * shape.seconds));
    const int spb = samplesPerBlock(shape);
    // Rounds up to whole blocks: 800 frames of tone become 1010 in IMA (two blocks of 505), 1000
    // in MS ADPCM, and stay 800 in PCM.
    return (tone + spb - 1) / spb * spb;
}

double waveSeconds(const WaveShape& shape)
{
    // The length with the silence at the end, so it can exceed shape.seconds: 1010 frames at a
    // rate of 8000 last 0.12625 seconds.
    return double(waveFrames(shape)) / shape.rate;
}

QByteArray makeWave(const WaveShape& shape)
{
    const QByteArray data = waveData(shape);
    const FormatFields f = formatFields(shape);
    const int spb = samplesPerBlock(shape);
    QByteArray fmt;
    putLe(fmt, f.tag, 2);
    putLe(fmt, shape.channels, 2);
    putLe(fmt, shape.rate, 4);
    // Bytes per second, from block bytes over block samples: mono IMA at 8000 gives 8000 * 256 /
    // 505 = 4055, rounded down.
    putLe(fmt, int64_t(shape.rate) * f.blockAlign / spb, 4);
    putLe(fmt, f.blockAlign, 2);
    putLe(fmt, f.bits, 2);
    fmt += f.extra;

    QByteArray body("WAVE");
    appendChunk(body, "fmt ", fmt);
    // Formats other than PCM also state their length in frames, the silence at the end included.
    if (f.tag != 1) {
        QByteArray fact;
        putLe(fact, waveFrames(shape), 4);
        appendChunk(body, "fact", fact);
    }
    appendChunk(body, "data", data);
    // RIFF chunks start at even offsets. The pad byte stays out of the data chunk's size but
    // counts in the RIFF size below.
    if (data.size() % 2)
        body += '\0';
    QByteArray wave("RIFF");
    putLe(wave, body.size(), 4);
    return wave + body;
}

QByteArray waveData(const WaveShape& shape)
{
    return encodeData(shape, toneSamples(shape));
}

QByteArray waveFile(const WaveHeader& header, const QByteArray& data)
{
    // Rounded down to whole bytes: 16-bit stereo gives 4, 12-bit mono gives 1.
    const int frameBytes = header.channels * header.bits / 8;
    QByteArray fmt;
    putLe(fmt, header.formatTag, 2);
    putLe(fmt, header.channels, 2);
    putLe(fmt, header.rate, 4);
    putLe(fmt, int64_t(header.rate) * frameBytes, 4);
    putLe(fmt, frameBytes, 2);
    putLe(fmt, header.bits, 2);
    QByteArray body("WAVE");
    appendChunk(body, "fmt ", fmt);
    body += "data";
    // A negative claim means the true size; 0 is written as a claim of its own. The data follows
    // in full whatever is claimed, and no pad byte is added.
    putLe(body, header.claimedDataBytes < 0 ? data.size() : header.claimedDataBytes, 4);
    body += data;
    QByteArray wave("RIFF");
    putLe(wave, header.claimedRiffBytes < 0 ? body.size() : header.claimedRiffBytes, 4);
    return wave + body;
}

// Replaces a file already there. A failure is told by the return value alone, so the caller has to
// check it; part of the file may then remain.
bool writeWave(const QString& path, const WaveShape& shape)
{
    const QByteArray wave = makeWave(shape);
    QFile file(path);
    // flush() is where a small file meets the disk, and a short write shows.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(wave) == wave.size() && file.flush();
}

const char* encodingName(WaveEncoding encoding)
{
    switch (encoding) {
    case WaveEncoding::Pcm8: return "pcm8";
    case WaveEncoding::Pcm16: return "pcm16";
    case WaveEncoding::ImaAdpcm: return "ima-adpcm";
    case WaveEncoding::MsAdpcm: return "ms-adpcm";
    case WaveEncoding::MuLaw: return "mu-law";
    case WaveEncoding::ALaw: return "a-law";
    }
    // Reached by a value outside the enumeration; the switch has no default.
    return "?";
}

} // namespace support
