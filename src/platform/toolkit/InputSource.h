#pragma once
// Which kind of input the player used last (the pointer, the keyboard, a
// game controller), and whether a window shows where its keyboard focus is.
// A window shows its focus (a focus ring, the title menu's highlight) only
// once the player moves through it with keys or a pad: a player who uses
// the mouse sees every window exactly as designed. The flag is Qt's own
// Qt::WA_KeyboardFocusChange on the window, which the toolkit's style reads.

class QWidget;

namespace platform {

enum class InputSource { None, Pointer, Keyboard, Pad };

// Starts watching the application's input, once; every window of the game
// calls it as it is made. A long press becomes a right click from then on
// (platform/toolkit/LongPress.h).
void watchInput();

// The last press of a key, a mouse button, a finger or a pad button.
InputSource lastInputSource();

// A window made with this set takes the first focus movement it gets while
// its focus is not shown (Tab, Shift+Tab, an arrow key or the pad's) to show
// the focus where it already is, rather than to move it past an item the
// player has not seen yet.
void setRevealsFocusFirst(QWidget* window);

// True while `widget`'s window shows its focus.
bool focusShown(const QWidget* widget);
// The event the focus widget gets when its window begins or ceases to show
// its focus, for a widget that draws its focus by other means than a repaint.
int focusShownChangeType();

// Shows the window's focus; true when it was not shown and the window takes
// this first press to show it (setRevealsFocusFirst): the press that asked
// is to go no further.
bool showFocus(QWidget* window);

// A game controller's button was pressed over `window`: the pad is the last
// input and the window shows its focus. For a press that moves the focus or
// presses the focused item (`revealsFirst`), true when it only revealed the
// focus and is to go no further.
bool notePadInput(QWidget* window, bool revealsFirst);

// For tests: forgets the last input (None).
void resetInputSource();

} // namespace platform
