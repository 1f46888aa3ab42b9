#pragma once
// The controller module (module/: SDL2's game controllers) as this program
// carries it (platform/builtin): loaded from memory once the title menu has
// painted, so that a copy of the program alone has its controllers, and
// nothing of SDL is loaded before the title shows.

#include "platform/builtin/CarriedModule.h"

#include <cstddef>
#include <span>

namespace platform {

// The module image built into this program.
std::span<const std::byte> builtInPadModuleImage();

// The built-in module; its entry point is paddevice::CreatePadSource.
CarriedModule& padModule();

} // namespace platform
