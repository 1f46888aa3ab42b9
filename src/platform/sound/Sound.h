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

// Pumps the waiting window's events; false once that window has closed.
using SoundWaitPump = std::function<bool()>;

// path: the program folder's own bytes as they stand, then the rest in CP932
// (as soundPathBytes makes it; a path that does not start with the folder's
// bytes is CP932 text throughout), resolved as DataPath does, and opened as
// a story file (storyfile/StoryFile.h). SND_SYNC returns when the sound has
// ended; meanwhile `pump`, when given, is called every few milliseconds, and
// once it returns false the sound stops and the call returns at once
// (without a pump no events are handled). SND_ASYNC returns at once, and a
// new sound replaces the one playing. A file that is missing or cannot be
// decoded plays a short default sound and warns. Returns true when the named
// file itself played.
bool sndPlaySoundA(const QByteArray& path, unsigned flags, const SoundWaitPump& pump = {});

// The path of `relative` (a script's name below the program folder, such as
// "\snd\bell.wav") as sndPlaySoundA takes it: the folder's own bytes,
// which need have no CP932 form (a folder named "story-é"), then the
// script's part in CP932, the code page the story's names are written in.
QByteArray soundPathBytes(const QString& relative);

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

// Loads the sound module the program carries, as the first sound does, and
// says how that went: "built in, loaded", or "built in, not loaded: " and
// why (the build, the loader's or the entry point's error).
QString soundModuleStatus();

// Stops any sound and closes the device (at program end and in tests).
void shutdownSound();

} // namespace platform
