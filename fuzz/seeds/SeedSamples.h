#pragma once
// The hand-made seed inputs of each fuzz target.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace seeds {

struct Sample {
    QString name;
    QByteArray bytes;
};

// The picture target's six-byte prefix: width and height as 16-bit
// little-endian numbers, then left and top in units of 3 pixels.
QByteArray placement(int16_t width, int16_t height, int8_t leftThirds, int8_t topThirds);

QList<Sample> scriptSamples();      // bytes of script files, line ends and CP932 corners
QList<Sample> scriptRunSamples();   // chapter scripts using every command
QList<Sample> pictureFileSamples(); // picture files of every format, small
QList<Sample> pictureSamples();     // prefix + picture file
QList<Sample> soundSamples();       // WAV files of every encoding, and headers that lie
QList<Sample> settingsSamples();    // INI files

// The decoder target a picture file is a seed of, by its first bytes, as the
// game tells the formats apart ("bmp", "ico", "png", "gif", "jpeg"); empty
// for any other data.
QString decoderTargetOf(const QByteArray& file);

} // namespace seeds
