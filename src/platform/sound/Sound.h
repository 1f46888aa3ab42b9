#pragma once
// Playing a sound file by its path. The sound module (SDL and the decoders)
// is loaded and the audio device opened at the first sound; the device is
// closed again once nothing has played for a moment (soundRestDelayMs), so a
// reading player costs no wake-ups, and opened again at the next sound. When
// no device can be opened the game goes on silently, timed by the clock, and
// tries again at each sound.

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

enum : unsigned { SND_SYNC = 0x0000, SND_ASYNC = 0x0001 };

// path: CP932 text, resolved as DataPath does. SND_SYNC returns when the sound
// has ended and handles no events meanwhile; SND_ASYNC returns at once, and a
// new sound replaces the one playing. A file that is missing or cannot be
// decoded plays a short default sound and warns. Returns true when the named
// file itself played.
bool sndPlaySoundA(const QByteArray& path, unsigned flags);

// True while a sound started by sndPlaySoundA is still playing.
bool soundPlaying();

// A synchronous sound about to sound (Started) and over (Ended): what is
// spoken waits for it. The listener runs on the calling thread, inside
// sndPlaySoundA; one listener, replaced by the next.
enum class SyncSound { Started, Ended };
void setSyncSoundListener(std::function<void(SyncSound)> listener);

// True while the audio device is open.
bool soundDeviceOpen();

// How long, in milliseconds, the device stays open after the last sound has
// ended (default 1500); the next sound within it is not decoded again.
int soundRestDelayMs();
void setSoundRestDelayMs(int ms);

// The sound module the first sound loads: its path beside the program or
// where it is installed, or empty when there is none. Looks, loads nothing.
QString soundModuleFile();

// Stops any sound and closes the device (at program end and in tests).
void shutdownSound();

} // namespace platform
