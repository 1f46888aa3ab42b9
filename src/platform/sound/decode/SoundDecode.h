#pragma once
// Sound files decoded into the samples the game plays, without any audio
// device or window: the game plays exactly what this gives, and the story
// checker asks the same functions, so the two cannot disagree on a file.
//
// What plays: RIFF WAVE in every encoding libsndfile decodes (8/16/24/32-bit
// PCM, float, IMA and MS ADPCM, µ-law, A-law, GSM), and any other sound data
// it recognises by its content whatever the file is called (VOC, AIFF, FLAC,
// Ogg Vorbis, Ogg Opus, MP3). Old players took only RIFF WAVE; a story that
// names an MP3 "bell.wav" still means a bell, so it rings.

#include "diagnostics/Diagnostic.h"
#include "platform/storyfile/StoryFile.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace sound {

// A decoded sound: 16-bit signed samples interleaved by channel (one or two
// channels; more are folded to two), at the file's own rate in frames per
// second. Owns its samples, held at their exact size.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
    // How long the sound plays, in milliseconds (rounded down).
    int64_t durationMs() const { return rate > 0 ? frames() * 1000 / rate : 0; }
};

// The frames of a sound in order from its start, as the device plays them:
// 16-bit samples interleaved by channel (one or two), at `rate()` frames a
// second. Used by one thread at a time.
class SoundReader {
public:
    virtual ~SoundReader() = default;
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // How long the sound plays, in milliseconds (rounded down).
    virtual int64_t durationMs() const = 0;
    // Reads up to `frames` frames into `into`, which has room for frames x
    // channels() samples; returns how many it read, 0 at the end.
    virtual int64_t read(int16_t* into, int64_t frames) = 0;
};

// Reads a decoded sound, which it shares.
class PcmReader final : public SoundReader {
public:
    explicit PcmReader(std::shared_ptr<const Pcm> pcm) : m_pcm(std::move(pcm)) {}
    int rate() const override { return m_pcm->rate; }
    int channels() const override { return m_pcm->channels; }
    int64_t durationMs() const override { return m_pcm->durationMs(); }
    int64_t read(int16_t* into, int64_t frames) override
    {
        const int64_t count = std::clamp<int64_t>(m_pcm->frames() - m_at, 0, frames);
        std::copy_n(m_pcm->samples.data() + m_at * m_pcm->channels, count * m_pcm->channels, into);
        m_at += count;
        return count;
    }

private:
    std::shared_ptr<const Pcm> m_pcm;
    int64_t m_at = 0; // the next frame
};

// A sound made ready to play: decoded whole, or, when its samples would take
// more than kLargestWholeSound, opened to be read from its file as it plays,
// so that a long sound costs a block of frames rather than minutes of them.
// One of the two is set.
struct LoadedSound {
    std::shared_ptr<const Pcm> whole;
    std::unique_ptr<SoundReader> stream;
};

// Sounds whose samples take more bytes than this are read as they play.
inline constexpr int64_t kLargestWholeSound = 256 * 1024;

// What the story checker needs to know about a sound file.
struct SoundVerdict {
    bool plays = false;  // the game plays the file itself; else its default sound
    QString kind;        // what the data is ("RIFF WAVE", "FLAC", ...); empty when unknown
    int64_t durationMs = 0;
};

// Files larger than this are refused before they are read.
inline constexpr int64_t kLargestSoundFile = 64 * 1024 * 1024;

// Decodes the bytes of a sound file. When it cannot be played, `value` has
// no samples and one problem says why in an author's words; `where` is put
// into the problem as it is.
diag::Checked<Pcm> decodeSound(const QByteArray& data, const diag::Where& where = {});

// Reads the file at `file.path` (a local path, already resolved) as a story
// file (storyfile/StoryFile.h: a regular file inside `file.folder`) and
// decodes it. A file that is missing, not a regular file, outside the
// folder or too large gives a problem of its own.
diag::Checked<Pcm> loadSound(const storyfile::StoryPath& file, const diag::Where& where = {});

// Reads the file to play it: refuses exactly what loadSound refuses, for the
// same reasons, and plays the same samples.
diag::Checked<LoadedSound> loadSoundToPlay(const storyfile::StoryPath& file, const diag::Where& where = {});

// The checker's one question: would the game play this file, and if not,
// why. Decodes it exactly as the game would, and keeps no samples.
diag::Checked<SoundVerdict> checkSound(const storyfile::StoryPath& file, const diag::Where& where = {});

} // namespace sound
