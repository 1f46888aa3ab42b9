#pragma once
// What every module a program carries must do (platform/builtin), checked
// of one of them: its image is this build's and costs no memory before it
// is loaded or after, and it loads, once.

#include "platform/builtin/CarriedModule.h"

#include <cstddef>
#include <span>

namespace support {

// How many pages of `bytes` are in this process's memory (the pagemap's
// "present" bit, which any process may read of itself).
int residentPages(std::span<const std::byte> bytes);

// Loads `module`, which nothing in this process may have loaded yet, and
// checks it as above through GoogleTest.
void expectCarriedModuleLoads(platform::CarriedModule& module);

} // namespace support
