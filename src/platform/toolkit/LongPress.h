#pragma once
// A finger held still on a widget for kLongPressMs is a right click there,
// as touch screens give one; the left click that Qt makes of the touch when
// it ends is then no click (its release lands outside the widget). Taps and
// drags stay what Qt makes of them. Watches the whole application once
// installed (platform::watchInput installs it).

namespace platform {

inline constexpr int kLongPressMs = 600;
// How far, in pixels, a finger may wander and still be held still.
inline constexpr int kLongPressSlop = 12;

void watchLongPresses();

} // namespace platform
