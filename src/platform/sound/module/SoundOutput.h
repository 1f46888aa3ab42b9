#pragma once
// What the game asks of the loadable sound module: decoding a file and
// playing one sound at a time on the audio device. The module holds SDL and
// the decoders' libraries, so none of them is loaded before the first sound.
// Only this header is shared between the two; the module reports nothing
// itself and returns its problems as values.

#include "platform/sound/decode/SoundDecode.h"

#include <QString>

#include <memory>

namespace sounddevice {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Reads the file at `file.path` (local, resolved), which must stay inside
    // `file.folder`: decoded whole, or opened to be read as it plays when it
    // is long (sound::loadSoundToPlay).
    virtual diag::Checked<sound::LoadedSound> load(const storyfile::StoryPath& file) = 0;

    // Opens the audio device; false, with `why`, when none can be opened.
    virtual bool open(QString* why) = 0;
    // Stops the sound and closes the device, so that neither the game nor
    // the sound server wakes for it. Safe when closed.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // True when the open device went away (its sound server stopped).
    virtual bool lost() const = 0;

    // Starts `sound`, replacing the one playing; the module keeps it only
    // while it plays, and reads it on the audio thread.
    virtual void start(std::unique_ptr<sound::SoundReader> sound) = 0;
    // Stops the sound and lets go of it.
    virtual void stop() = 0;
    // True until the last sample of the sound has been handed to the device.
    virtual bool playing() const = 0;
};

// The module's one exported function: a new, closed output owned by the caller.
using CreateSoundOutput = SoundOutput* (*)();
inline constexpr char kCreateSoundOutputName[] = "arneliaCreateSoundOutput";

} // namespace sounddevice
