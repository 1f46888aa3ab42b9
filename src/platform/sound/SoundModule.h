#pragma once
// The sound module (module/: SDL and the decoders) as this program carries
// it (platform/builtin): loaded from memory at the first sound, so the
// program plays sound wherever its one file is copied, and starts without
// the sound libraries.

#include "platform/builtin/CarriedModule.h"

#include <cstddef>
#include <span>

namespace platform {

// The module image built into this program.
std::span<const std::byte> builtInSoundModuleImage();

// The built-in module; its entry point is sounddevice::CreateSoundOutput.
CarriedModule& soundModule();

} // namespace platform
