#pragma once
// A module's ELF image read as bytes, without loading it: the build note
// that says which build made it (CMakeLists.txt, arnelia_build_note), and
// whether every segment the loader would map lies inside it.

#include <cstddef>
#include <span>
#include <string_view>

namespace platform {

// The text of the build note in `image`, or an empty view when it has none
// (or is no ELF image of this machine's kind).
std::string_view moduleBuildOf(std::span<const std::byte> image);

// True when `image` has segments and each lies within its bytes.
bool segmentsInside(std::span<const std::byte> image);

} // namespace platform
