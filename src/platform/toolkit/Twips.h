#pragma once
// Window layouts are given in twips: 15 make a pixel at the designed 96 dpi.

namespace platform {

constexpr int twips(int tw) { return tw / 15; }
constexpr int toTwips(int px) { return px * 15; }

} // namespace platform
