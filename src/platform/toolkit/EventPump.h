#pragma once
// Pumping the window toolkit's pending events.

namespace platform {

// Handles all queued paints, input and timer ticks, then returns.
void pumpEvents();

} // namespace platform
