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

#include <cstdint>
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

// The checker's one question: would the game play this file, and if not,
// why. Decodes it exactly as the game would, and keeps no samples.
diag::Checked<SoundVerdict> checkSound(const storyfile::StoryPath& file, const diag::Where& where = {});

} // namespace sound
