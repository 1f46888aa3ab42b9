#pragma once
// Small WAV writers for the sound tests: a sine tone in each encoding that
// old Windows games shipped (8/16-bit PCM, IMA and MS ADPCM, mu-law, A-law).

#include <QByteArray>
#include <QString>

enum class WaveEncoding { Pcm8, Pcm16, ImaAdpcm, MsAdpcm, MuLaw, ALaw };

struct WaveSpec {
    WaveEncoding encoding = WaveEncoding::Pcm16;
    int rate = 22050;
    int channels = 1;
    double seconds = 0.1;
    double amplitude = 0.5; // of full scale
    double frequency = 440.0;
};

// Frames the file holds: ADPCM rounds up to whole blocks (padded with silence).
int waveFrames(const WaveSpec& shape);
double waveSeconds(const WaveSpec& shape);
QByteArray makeWave(const WaveSpec& shape);
bool writeWave(const QString& path, const WaveSpec& shape);
const char* encodingName(WaveEncoding encoding);
