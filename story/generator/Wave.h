#pragma once
// WAV writers for the story's sounds: 16-bit PCM, 8-bit PCM and IMA ADPCM
// (WAVE_FORMAT_DVI_ADPCM, with its fact chunk), which is what the game's
// mixer reads besides other formats.

#include <QByteArray>
#include <QString>

#include <vector>

namespace story::wave {

enum class Encoding { Pcm16, Pcm8, ImaAdpcm };

// Samples from -1 to 1, channels interleaved.
struct Sound {
    int rate = 22050;
    int channels = 1;
    std::vector<double> samples;
    int frames() const { return static_cast<int>(samples.size()) / channels; }
};

// IMA ADPCM is written for mono sounds only. Returns false with `error`.
bool write(const Sound& sound, Encoding encoding, const QString& path, QString* error);

// The ADPCM data of a mono sound in blocks of `blockAlign` bytes, each
// starting with the exact sample and the step index; the last block is
// padded with silence.
QByteArray encodeImaAdpcm(const std::vector<short>& samples, int blockAlign);
int imaSamplesPerBlock(int blockAlign);

} // namespace story::wave
