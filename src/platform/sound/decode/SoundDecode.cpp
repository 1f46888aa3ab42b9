#include "platform/sound/decode/SoundDecode.h"

#include "platform/language/Language.h"

#include <sndfile.h>
#include <unistd.h>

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

// A refusal, as the result of any of the loaders; the problems of another
// refusal are moved across as they are.
struct Refusal {
    std::vector<diag::Diagnostic> problems;

    template <typename T>
    operator diag::Checked<T>() &&
    {
        diag::Checked<T> result;
        result.problems = std::move(problems);
        return result;
    }
};

Refusal refused(const QString& why, const diag::Where& where, diag::Kind kind = diag::Kind::SoundUndecodable)
{
    return {{{kind, why, where}}};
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
                return platform::translate("sounddecode", "its format chunk is cut short");
            hasFormat = true;
            const int tag = le16(data, at + 8);
            const int bits = le16(data, at + 8 + 14);
            if (le16(data, at + 8 + 2) == 0)
                return platform::translate("sounddecode", "its format names no channels");
            if (tag == 1 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return platform::translate("sounddecode", "it holds %1-bit PCM samples, which no player reads").arg(bits);
        } else if (std::memcmp(data.constData() + at, "data", 4) == 0) {
            hasData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (!hasFormat)
        return platform::translate("sounddecode", "it has no format chunk");
    if (!hasData)
        return platform::translate("sounddecode", "it has no data chunk");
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
    return platform::translate("sounddecode", "sound data");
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

// Reads a file's frames block by block as the game plays them, folding more
// than two channels into two (even ones to the left, odd ones to the right)
// so that any file plays on any device, and stopping after kMostFrames. The
// blocks are libsndfile's 16-bit integers where that is exact, floats for
// data stored as floats, which it would not scale.
class BlockReader {
public:
    BlockReader(SNDFILE* file, const SF_INFO& info)
        : m_file(file), m_channels(info.channels),
          m_float((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_FLOAT
                  || (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_DOUBLE)
    {
        if (m_float)
            m_floats.resize(size_t(kBlockFrames) * m_channels);
        else
            m_shorts.resize(size_t(kBlockFrames) * m_channels);
    }

    int outChannels() const { return std::min(m_channels, 2); }

    // Appends the next block to `out`; the frames appended, 0 at the end.
    int64_t appendNext(std::vector<int16_t>& out)
    {
        if (m_total >= kMostFrames)
            return 0;
        const sf_count_t got = m_float ? append<float, float>(m_floats, out) : append<short, int>(m_shorts, out);
        m_total += got;
        return got;
    }

private:
    template <typename Sample, typename Sum>
    sf_count_t append(std::vector<Sample>& block, std::vector<int16_t>& out)
    {
        const sf_count_t got = std::max<sf_count_t>(0, readFrames(m_file, block.data(), kBlockFrames));
        if (m_channels <= 2) {
            for (sf_count_t i = 0; i < got * m_channels; ++i)
                out.push_back(toSample(block[size_t(i)]));
            return got;
        }
        for (sf_count_t f = 0; f < got; ++f) {
            const Sample* frame = block.data() + f * m_channels;
            Sum sides[2] = {0, 0};
            for (int c = 0; c < m_channels; ++c)
                sides[c % 2] += frame[c];
            out.push_back(toSample(Sum(sides[0] / Sum((m_channels + 1) / 2))));
            out.push_back(toSample(Sum(sides[1] / Sum(m_channels / 2))));
        }
        return got;
    }

    SNDFILE* m_file;
    int m_channels;
    bool m_float;
    std::vector<short> m_shorts;
    std::vector<float> m_floats;
    int64_t m_total = 0;
};

std::vector<int16_t> readSamples(SNDFILE* file, const SF_INFO& info)
{
    BlockReader reader(file, info);
    std::vector<int16_t> out;
    if (info.frames > 0 && info.frames <= kMostFrames)
        out.reserve(size_t(info.frames) * reader.outChannels());
    while (reader.appendNext(out) > 0) {
    }
    // A header that promised more than the file holds: keep only what was read.
    if (out.capacity() > out.size() + out.size() / 8)
        out.shrink_to_fit();
    return out;
}

// Data libsndfile has opened and the game's checks have passed. The bytes
// it reads through `memory`, when it reads bytes, outlive it.
struct OpenSound {
    std::unique_ptr<MemoryFile> memory;
    SndfilePtr file;
    SF_INFO info{};
};

// Checks what libsndfile opened (`opened`, null when it could not) as the
// game plays it: the same checks whether the sound is then decoded whole or
// read as it plays.
diag::Checked<OpenSound> openChecked(SNDFILE* opened, const SF_INFO& openedInfo, bool riff, const diag::Where& where,
                                     QString* kind)
{
    diag::Checked<OpenSound> result;
    SF_INFO& info = result.value.info;
    info = openedInfo;
    result.value.file.reset(opened);
    if (!result.value.file) {
        // libsndfile's words for a WAVE file it could not read; for anything
        // else the author needs to hear what the game expects.
        if (riff)
            return refused(
                platform::translate("sounddecode", "its samples cannot be decoded (%1)").arg(QString::fromUtf8(sf_strerror(nullptr))),
                where);
        return refused(platform::translate("sounddecode", "it is not a RIFF WAVE file"), where);
    }
    if (kind)
        *kind = kindName(result.value.file.get(), info.format);
    if (info.channels < 1 || info.channels > kMostChannels)
        return refused(platform::translate("sounddecode", "it names %1 channels").arg(info.channels), where);
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate)
        return refused(platform::translate("sounddecode", "a rate of %1 Hz is not a sound rate").arg(info.samplerate), where);
    if (info.frames > kMostFrames)
        return refused(platform::translate("sounddecode", "it plays longer than %1 minutes").arg(kMostFrames / 48000 / 60), where);
    return result;
}

Refusal noWholeFrame(const diag::Where& where)
{
    return refused(platform::translate("sounddecode", "it holds no whole sample frame"), where);
}

diag::Checked<OpenSound> openBytes(const QByteArray& data, const diag::Where& where, QString* kind)
{
    auto memory = std::make_unique<MemoryFile>(MemoryFile{&data});
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    SF_INFO info{};
    SNDFILE* opened = sf_open_virtual(&io, SFM_READ, &info, memory.get());
    diag::Checked<OpenSound> checked = openChecked(opened, info, isRiffWave(data), where, kind);
    checked.value.memory = std::move(memory);
    return checked;
}

diag::Checked<Pcm> decodeOpened(OpenSound& opened, const diag::Where& where)
{
    diag::Checked<Pcm> result;
    result.value.rate = opened.info.samplerate;
    result.value.channels = std::min(opened.info.channels, 2);
    result.value.samples = readSamples(opened.file.get(), opened.info);
    if (result.value.frames() == 0)
        return noWholeFrame(where);
    return result;
}

// The checks libsndfile does not make, on the file's own bytes.
std::optional<Refusal> riffRefusal(const QByteArray& data, const diag::Where& where)
{
    if (isRiffWave(data)) {
        if (const auto problem = riffWaveProblem(data))
            return refused(*problem, where);
    }
    return std::nullopt;
}

diag::Checked<Pcm> decodeBytes(const QByteArray& data, const diag::Where& where, QString* kind)
{
    if (auto refusal = riffRefusal(data, where))
        return std::move(*refusal);
    diag::Checked<OpenSound> opened = openBytes(data, where, kind);
    if (!opened.clean())
        return Refusal{std::move(opened.problems)};
    return decodeOpened(opened.value, where);
}

// A sound file opened, with its bytes mapped rather than copied where the
// system allows.
struct FileBytes {
    storyfile::StoryFile file;
    QByteArray bytes;
};

// Opens the story's file and takes its bytes, with the checks every sound
// file gets; the refusal when it cannot be.
std::optional<Refusal> openFile(const storyfile::StoryPath& path, const diag::Where& where, FileBytes& out)
{
    if (path.path.isEmpty())
        return refused(platform::translate("sounddecode", "the file does not exist"), where, diag::Kind::FileMissing);
    diag::Checked<storyfile::StoryFile> opened = storyfile::StoryFile::open(path);
    if (!opened.clean()) {
        const diag::Diagnostic& why = opened.problems.front();
        return refused(why.what, where, why.kind);
    }
    if (opened.value.size() > kLargestSoundFile)
        return refused(platform::translate("sounddecode", "the file is too large for a sound"), where);
    out.file = std::move(opened.value);
    out.bytes = out.file.mapped();
    return std::nullopt;
}

diag::Checked<Pcm> loadFile(const storyfile::StoryPath& path, const diag::Where& where, QString* kind)
{
    FileBytes file;
    if (auto refusal = openFile(path, where, file))
        return std::move(*refusal);
    return decodeBytes(file.bytes, where, kind);
}

// A long sound read from its file as it plays: libsndfile reads the file
// through its descriptor, never mapped, so the pages played are not kept,
// and a block of frames at a time is held.
class FileStream final : public SoundReader {
public:
    // Takes the file, checked and opened, whose mapping it lets go of.
    static diag::Checked<std::unique_ptr<SoundReader>> open(std::unique_ptr<FileBytes> file, bool riff,
                                                            const diag::Where& where);

    int rate() const override { return m_info.samplerate; }
    int channels() const override { return std::min(m_info.channels, 2); }
    int64_t durationMs() const override { return m_info.frames * 1000 / m_info.samplerate; }
    int64_t read(int16_t* into, int64_t frames) override;

private:
    FileStream(std::unique_ptr<FileBytes> file, OpenSound opened)
        : m_file(std::move(file)), m_sound(std::move(opened.file)), m_info(opened.info), m_reader(m_sound.get(), m_info)
    {
    }

    std::unique_ptr<FileBytes> m_file;
    SndfilePtr m_sound;
    SF_INFO m_info;
    BlockReader m_reader;
    std::vector<int16_t> m_block; // the block being played
    size_t m_at = 0;              // the next sample of m_block
};

diag::Checked<std::unique_ptr<SoundReader>> FileStream::open(std::unique_ptr<FileBytes> file, bool riff,
                                                             const diag::Where& where)
{
    file->bytes.clear();
    file->file.unmap();
    const int fd = file->file.descriptor();
    SF_INFO info{};
    SNDFILE* opened = ::lseek(fd, 0, SEEK_SET) == 0 ? sf_open_fd(fd, SFM_READ, &info, SF_FALSE) : nullptr;
    diag::Checked<OpenSound> checked = openChecked(opened, info, riff, where, nullptr);
    if (!checked.clean())
        return Refusal{std::move(checked.problems)};
    std::unique_ptr<FileStream> stream(new FileStream(std::move(file), std::move(checked.value)));
    // The first block is read now, here rather than on the audio thread:
    // it is what tells a sound from a file without a whole frame.
    if (stream->m_reader.appendNext(stream->m_block) == 0)
        return noWholeFrame(where);
    diag::Checked<std::unique_ptr<SoundReader>> result;
    result.value = std::move(stream);
    return result;
}

int64_t FileStream::read(int16_t* into, int64_t frames)
{
    const int width = channels();
    int64_t done = 0;
    while (done < frames) {
        if (m_at == m_block.size()) {
            m_block.clear();
            m_at = 0;
            if (m_reader.appendNext(m_block) == 0)
                break;
        }
        const int64_t count = std::min<int64_t>(frames - done, int64_t(m_block.size() - m_at) / width);
        std::copy_n(m_block.data() + m_at, count * width, into + done * width);
        m_at += size_t(count * width);
        done += count;
    }
    return done;
}

diag::Checked<LoadedSound> loadToPlay(const storyfile::StoryPath& path, const diag::Where& where)
{
    auto file = std::make_unique<FileBytes>();
    if (auto refusal = openFile(path, where, *file))
        return std::move(*refusal);
    if (auto refusal = riffRefusal(file->bytes, where))
        return std::move(*refusal);
    diag::Checked<OpenSound> opened = openBytes(file->bytes, where, nullptr);
    if (!opened.clean())
        return Refusal{std::move(opened.problems)};
    const SF_INFO& info = opened.value.info;
    const int64_t decodedBytes = info.frames * std::min(info.channels, 2) * int64_t(sizeof(int16_t));
    diag::Checked<LoadedSound> result;
    if (file->file.isMapped() && decodedBytes > kLargestWholeSound) {
        opened.value.file.reset();
        const bool riff = isRiffWave(file->bytes);
        diag::Checked<std::unique_ptr<SoundReader>> stream = FileStream::open(std::move(file), riff, where);
        result.problems = std::move(stream.problems);
        result.value.stream = std::move(stream.value);
        return result;
    }
    diag::Checked<Pcm> whole = decodeOpened(opened.value, where);
    result.problems = std::move(whole.problems);
    if (result.clean())
        result.value.whole = std::make_shared<const Pcm>(std::move(whole.value));
    return result;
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

diag::Checked<LoadedSound> loadSoundToPlay(const storyfile::StoryPath& file, const diag::Where& where)
{
    return loadToPlay(file, where);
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
