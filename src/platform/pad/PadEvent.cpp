/*
 * Gives pad presses and releases two event types of their own, registered with Qt on first use,
 * and tells them from other events by type alone.
 */
#include "platform/pad/PadEvent.h"

namespace platform {

bool isDirection(PadButton button)
{
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left
           || button == PadButton::Right;
}

QEvent::Type PadEvent::pressType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type PadEvent::releaseType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

PadEvent::PadEvent(QEvent::Type type, PadButton button, bool autoRepeat)
    : QEvent(type), m_button(button), m_autoRepeat(autoRepeat)
{
    // Like a key, unhandled until a widget takes it.
    ignore();
}

const PadEvent* PadEvent::from(const QEvent* event)
{
    // The type is the sole ground for the cast, so only PadEvent objects may be sent with these
    // two types.
    if (event->type() == pressType() || event->type() == releaseType())
        return static_cast<const PadEvent*>(event);
    return nullptr;
}

} // namespace platform
