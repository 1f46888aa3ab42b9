#pragma once
// Small WAV files written at test time: a sine tone in each encoding that
// old Windows games shipped (8/16-bit PCM, IMA and MS ADPCM, mu-law, A-law),
// and PCM files whose headers say what a test wants them to say. Rates in
// hertz, lengths in seconds or bytes as named.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace support {

enum class WaveEncoding { Pcm8, Pcm16, ImaAdpcm, MsAdpcm, MuLaw, ALaw };

struct WaveShape {
    WaveEncoding encoding = WaveEncoding::Pcm16;
    int rate = 22050;
    int channels = 1;
    double seconds = 0.1;
    double amplitude = 0.5; // of full scale
    double frequency = 440.0;
};

// Frames the file holds: ADPCM rounds up to whole blocks (padded with silence).
int waveFrames(const WaveShape& shape);
double waveSeconds(const WaveShape& shape);
// The whole file: RIFF header, "fmt " (and "fact" for the compressed
// encodings), "data".
QByteArray makeWave(const WaveShape& shape);
bool writeWave(const QString& path, const WaveShape& shape);
// The tone's encoded samples alone, as the data chunk holds them.
QByteArray waveData(const WaveShape& shape);
const char* encodingName(WaveEncoding encoding);

// The fields of a plain 16-byte "fmt " chunk and what the headers claim
// about the sizes; the byte rate and block size follow from them.
struct WaveHeader {
    int formatTag = 1; // 1: PCM
    int channels = 1;
    int rate = 22050;
    int bits = 16;
    int64_t claimedDataBytes = -1; // -1: the true size
    int64_t claimedRiffBytes = -1; // -1: the true size
};

// RIFF, "fmt " and a data chunk holding exactly `data` (no pad byte, so a
// test can make any length): the file a test means, lies included.
QByteArray waveFile(const WaveHeader& header, const QByteArray& data);

} // namespace support
