#pragma once
// Where a game controller's button goes: to the window that has the
// player's attention (the open popup, else the modal window on top, else the
// active window) while the game is the active application, as a PadEvent
// along its focus widget's parents. A press no widget takes gets the
// button's meaning in every window:
//  - A: the space bar on the focused item (presses a button, selects an
//    option button);
//  - B: Escape (closes a message box; the design's windows take B
//    themselves, see dialogs::DesignedWindow);
//  - Up and Down: Shift+Tab and Tab, the previous and the next item;
//  - Left and Right: the arrow keys (the next option button of a group, the
//    interval's arrows);
//  - the others nothing.
// The first focus movement or A in a window whose focus is not shown yet
// only shows it (platform::setRevealsFocusFirst).

#include "platform/pad/PadEvent.h"

class QWidget;

namespace platform {

// The window a press goes to now; null when the game is not the active
// application (having been it before) or has no window up.
QWidget* padTarget();
// Starts noting whether the game was ever the active application, once.
void watchActivation();

// Delivers a press to `window`; false when nothing took it, not even the
// button's meaning in every window.
bool deliverPadPress(QWidget* window, PadButton button, bool autoRepeat);
// Delivers a release to the window that took its press.
void deliverPadRelease(QWidget* window, PadButton button);

} // namespace platform
