#pragma once
// What the stage needs from the game window while it draws: a way to pump
// events that tells whether the window is still open.

#include <functional>

namespace stage {

// Pumps pending events. Returns false when the game window was closed during
// the pump: the caller must then return at once and touch none of its
// controls again.
using Pump = std::function<bool()>;

} // namespace stage
