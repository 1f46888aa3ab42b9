#pragma once
// The sound module (module/: SDL and the decoders) as this program carries
// it: its image is built into the executable and loaded from memory at the
// first sound, so the program plays sound wherever its one file is copied,
// and starts without the sound libraries. Only an image whose build note
// names this build is loaded.

#include "platform/sound/module/SoundOutput.h"

#include <QString>

#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

// The outcome of loading a module: its entry point, or why there is none.
struct SoundModule {
    sounddevice::CreateSoundOutput create = nullptr;
    QString error; // a sentence, when `create` is null
};

// The module image built into this program.
std::span<const std::byte> builtInSoundModuleImage();

// The text of the build note in an ELF image, or an empty view when it has
// none (or is no ELF image of this machine's kind).
std::string_view soundModuleBuildOf(std::span<const std::byte> image);

// Loads a module image from memory, if its build note is `build`, and
// resolves its entry point. A module that loaded stays loaded for the whole
// run: SDL leaves threads and handlers behind in the process.
SoundModule loadSoundModule(std::span<const std::byte> image, std::string_view build);

// The built-in module, loaded by the first call; later calls give the same
// outcome.
const SoundModule& builtInSoundModule();

} // namespace platform
