#pragma once
// The speech module (module/: libspeechd) as this program carries it
// (platform/builtin): loaded from memory when the first text is spoken, so
// that a copy of the program alone speaks, and a game with self-voicing off
// never loads it.

#include "platform/builtin/CarriedModule.h"

#include <cstddef>
#include <span>

namespace platform {

// The module image built into this program.
std::span<const std::byte> builtInSpeechModuleImage();

// The built-in module; its entry point is speechdevice::CreateSpeechOutput.
CarriedModule& speechModule();

} // namespace platform
