#pragma once
// Playing a wave file by its path, on SDL2 audio. The audio device opens at
// the first sound; when no device can be opened SDL's silent driver stands in,
// so a synchronous sound still lasts as long as the sound.

#include <QByteArray>
#include <QString>

namespace platform {

enum : unsigned { SND_SYNC = 0x0000, SND_ASYNC = 0x0001 };

// path: CP932 text, resolved as DataPath does. SND_SYNC returns when the sound
// has ended and handles no events meanwhile; SND_ASYNC returns at once, and a
// new sound replaces the one playing. A file that is missing or cannot be
// decoded plays a short default sound and warns on standard error. Returns
// true when the named file itself played.
bool sndPlaySoundA(const QByteArray& path, unsigned flags);

// True while a sound started by sndPlaySoundA is still playing.
bool soundPlaying();

// Stops any sound and closes the device (at program end and in tests).
void shutdownSound();

// Whether the file at `path` (a local path, already resolved) is a wave file
// that sndPlaySoundA would play rather than its default sound; when not,
// `why` (if given) says what is wrong. Opens no audio device, so the story
// checker can use it on a machine without sound.
bool canDecodeWave(const QString& path, QString* why);

} // namespace platform
