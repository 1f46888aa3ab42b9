#include "platform/sound/decode/SoundDecode.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace sound {
namespace {

// Below this no file holds a sound anyone made; a rate of 1 Hz would also
// turn a tenth of a second of data into an hour of waiting.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 768000;
// Longer than any sound a story plays; keeps a small compressed file from
// decoding into gigabytes (an hour of 44.1 kHz stereo is about 600 MiB).
constexpr int64_t kMostFrames = int64_t(20) * 60 * 48000;
constexpr int kMostChannels = 64;
constexpr sf_count_t kBlockFrames = 4096;

diag::Checked<Pcm> refused(const QString& why, const diag::Where& where,
                           diag::Kind kind = diag::Kind::SoundUndecodable)
{
    diag::Checked<Pcm> result;
    result.problems.push_back({kind, why, where});
    return result;
}

uint32_t le32(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int le16(const QByteArray& data, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return int(p[0]) | int(p[1]) << 8;
}

bool isRiffWave(const QByteArray& data)
{
    return data.size() >= 12 && data.startsWith("RIFF") && std::memcmp(data.constData() + 8, "WAVE", 4) == 0;
}

// libsndfile reads past a RIFF header that says the file holds nothing, and
// takes PCM of odd widths as if they were whole bytes; the players these
// files were made for refused both, and so does the game. The chunks are
// looked for inside what the RIFF header claims, or the file where it ends
// first.
std::optional<QString> riffWaveProblem(const QByteArray& data)
{
    const int64_t end = std::min<int64_t>(data.size(), 8 + int64_t(le32(data, 4)));
    bool hasFormat = false;
    bool hasData = false;
    int64_t at = 12;
    while (at + 8 <= end && !hasData) {
        const int64_t size = le32(data, at + 4);
        if (std::memcmp(data.constData() + at, "fmt ", 4) == 0) {
            if (size < 16 || at + 8 + 16 > data.size())
                return QStringLiteral("its format chunk is cut short");
            hasFormat = true;
            const int tag = le16(data, at + 8);
            const int bits = le16(data, at + 8 + 14);
            if (le16(data, at + 8 + 2) == 0)
                return QStringLiteral("its format names no channels");
            if (tag == 1 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return QStringLiteral("it holds %1-bit PCM samples, which no player reads").arg(bits);
        } else if (std::memcmp(data.constData() + at, "data", 4) == 0) {
            hasData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!hasFormat)
        return QStringLiteral("it has no format chunk");
    if (!hasData)
        return QStringLiteral("it has no data chunk");
    return std::nullopt;
}

// The bytes of a file as libsndfile's virtual file.
struct MemoryFile {
    const QByteArray* data;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* user)
{
    return static_cast<MemoryFile*>(user)->data->size();
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_CUR ? file->at : whence == SEEK_END ? file->data->size() : 0;
    const sf_count_t to = base + offset;
    if (to < 0 || to > file->data->size())
        return -1;
    file->at = to;
    return to;
}

sf_count_t memoryRead(void* into, sf_count_t count, void* user)
{
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(file->data->size() - file->at, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(into, file->data->constData() + file->at, size_t(n));
    file->at += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t memoryTell(void* user)
{
    return static_cast<MemoryFile*>(user)->at;
}

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfilePtr = std::unique_ptr<SNDFILE, SndfileCloser>;

// What the data is, in the words an author knows it by.
QString kindName(SNDFILE* file, int format)
{
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: return QStringLiteral("RIFF WAVE");
    case SF_FORMAT_VOC: return QStringLiteral("VOC");
    case SF_FORMAT_FLAC: return QStringLiteral("FLAC");
    case SF_FORMAT_AIFF: return QStringLiteral("AIFF");
    case SF_FORMAT_MPEG: return QStringLiteral("MP3");
    case SF_FORMAT_OGG:
        return (format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS ? QStringLiteral("Ogg Opus")
                                                              : QStringLiteral("Ogg Vorbis");
    default: break;
    }
    SF_FORMAT_INFO info{};
    info.format = format & SF_FORMAT_TYPEMASK;
    if (sf_command(file, SFC_GET_FORMAT_INFO, &info, sizeof(info)) == 0 && info.name)
        return QString::fromUtf8(info.name);
    return QStringLiteral("sound data");
}

int16_t toSample(float value)
{
    return static_cast<int16_t>(std::lround(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
}

int16_t toSample(int sum)
{
    return static_cast<int16_t>(std::clamp(sum, -32768, 32767));
}

sf_count_t readFrames(SNDFILE* file, short* into, sf_count_t frames)
{
    return sf_readf_short(file, into, frames);
}

sf_count_t readFrames(SNDFILE* file, float* into, sf_count_t frames)
{
    return sf_readf_float(file, into, frames);
}

// Reads every frame, folding more than two channels into two (even ones to
// the left, odd ones to the right) so that any file plays on any device.
// `Sample` is what libsndfile hands over: 16-bit integers where that is
// exact, floats for data stored as floats, which it would not scale.
template <typename Sample, typename Sum>
std::vector<int16_t> readSamples(SNDFILE* file, const SF_INFO& info, int outChannels)
{
    std::vector<int16_t> out;
    if (info.frames > 0 && info.frames <= kMostFrames)
        out.reserve(size_t(info.frames) * outChannels);
    std::vector<Sample> block(size_t(kBlockFrames) * info.channels);
    int64_t total = 0;
    sf_count_t got = 0;
    while (total < kMostFrames && (got = readFrames(file, block.data(), kBlockFrames)) > 0) {
        if (info.channels <= 2) {
            for (sf_count_t i = 0; i < got * info.channels; ++i)
                out.push_back(toSample(block[size_t(i)]));
        } else {
            for (sf_count_t f = 0; f < got; ++f) {
                const Sample* frame = block.data() + f * info.channels;
                Sum sides[2] = {0, 0};
                for (int c = 0; c < info.channels; ++c)
                    sides[c % 2] += frame[c];
                out.push_back(toSample(Sum(sides[0] / Sum((info.channels + 1) / 2))));
                out.push_back(toSample(Sum(sides[1] / Sum(info.channels / 2))));
            }
        }
        total += got;
    }
    // A header that promised more than the file holds: keep only what was read.
    if (out.capacity() > out.size() + out.size() / 8)
        out.shrink_to_fit();
    return out;
}

std::vector<int16_t> readSamples(SNDFILE* file, const SF_INFO& info, int outChannels)
{
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    if (subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE)
        return readSamples<float, float>(file, info, outChannels);
    return readSamples<short, int>(file, info, outChannels);
}

diag::Checked<Pcm> decodeBytes(const QByteArray& data, const diag::Where& where, QString* kind)
{
    const bool riff = isRiffWave(data);
    if (riff) {
        if (const auto problem = riffWaveProblem(data))
            return refused(*problem, where);
    }
    MemoryFile memory{&data};
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SndfilePtr file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!file) {
        // libsndfile's words for a WAVE file it could not read; for anything
        // else the author needs to hear what the game expects.
        if (riff)
            return refused(
                QStringLiteral("its samples cannot be decoded (%1)").arg(QString::fromUtf8(sf_strerror(nullptr))),
                where);
        return refused(QStringLiteral("it is not a RIFF WAVE file"), where);
    }
    if (kind)
        *kind = kindName(file.get(), info.format);
    if (info.channels < 1 || info.channels > kMostChannels)
        return refused(QStringLiteral("it names %1 channels").arg(info.channels), where);
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
        return refused(QStringLiteral("a rate of %1 Hz is not a sound rate").arg(info.samplerate), where);
    if (info.frames > kMostFrames)
        return refused(QStringLiteral("it plays longer than %1 minutes").arg(kMostFrames / 48000 / 60), where);

    diag::Checked<Pcm> result;
    result.value.rate = info.samplerate;
    result.value.channels = std::min(info.channels, 2);
    result.value.samples = readSamples(file.get(), info, result.value.channels);
    if (result.value.frames() == 0)
        return refused(QStringLiteral("it holds no whole sample frame"), where);
    return result;
}

diag::Checked<Pcm> loadFile(const storyfile::StoryPath& file, const diag::Where& where, QString* kind)
{
    if (file.path.isEmpty())
        return refused(QStringLiteral("the file does not exist"), where, diag::Kind::FileMissing);
    diag::Checked<storyfile::StoryFile> opened = storyfile::StoryFile::open(file);
    if (!opened.clean()) {
        const diag::Diagnostic& why = opened.problems.front();
        return refused(why.what, where, why.kind);
    }
    if (opened.value.size() > kLargestSoundFile)
        return refused(QStringLiteral("the file is too large for a sound"), where);
    // Mapped rather than copied where the system allows.
    return decodeBytes(opened.value.mapped(), where, kind);
}

} // namespace

diag::Checked<Pcm> decodeSound(const QByteArray& data, const diag::Where& where)
{
    return decodeBytes(data, where, nullptr);
}

diag::Checked<Pcm> loadSound(const storyfile::StoryPath& file, const diag::Where& where)
{
    return loadFile(file, where, nullptr);
}

diag::Checked<SoundVerdict> checkSound(const storyfile::StoryPath& file, const diag::Where& where)
{
    diag::Checked<SoundVerdict> verdict;
    diag::Checked<Pcm> decoded = loadFile(file, where, &verdict.value.kind);
    verdict.problems = std::move(decoded.problems);
    verdict.value.plays = verdict.problems.empty();
    verdict.value.durationMs = decoded.value.durationMs();
    return verdict;
}

} // namespace sound
