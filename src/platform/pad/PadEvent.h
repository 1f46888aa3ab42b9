#pragma once
// A game controller's button as the game maps it, pressed or released: sent
// to the window that has the player's attention, to its focus widget first
// and then to each parent up to the window, as a key goes. A widget that
// handles the button accepts the event; a press that none accepts gets the
// button's meaning in every window (see PadDispatch.h).

#include <QEvent>

namespace platform {

// Every pad in SDL's standard layout, whatever its maker prints on it.
enum class PadButton {
    A,             // south: what space/Enter does; presses the focused item
    B,             // east: back
    Menu,          // north (Y) or Start: the settings dialog in the game
    LeftShoulder,  // the backlog; the on-screen keyboard's previous page
    RightShoulder, // the shoulder or the trigger: skip while held; next page
    Select,        // Back/Select: full screen on and off
    Up,            // the D-pad or the left stick
    Down,
    Left,
    Right,
};
inline constexpr int kPadButtonCount = 10;

// Up, Down, Left and Right: they move the focus and repeat while held.
bool isDirection(PadButton button);

class PadEvent : public QEvent {
public:
    static QEvent::Type pressType();
    static QEvent::Type releaseType();

    PadEvent(QEvent::Type type, PadButton button, bool autoRepeat = false);

    PadButton button() const { return m_button; }
    bool isPress() const { return type() == pressType(); }
    // A direction held down comes again after a moment, then steadily.
    bool isAutoRepeat() const { return m_autoRepeat; }

    // The event as a PadEvent, or null when it is none.
    static const PadEvent* from(const QEvent* event);

private:
    PadButton m_button;
    bool m_autoRepeat;
};

} // namespace platform
