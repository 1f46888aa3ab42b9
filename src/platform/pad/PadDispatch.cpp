#include "platform/pad/PadDispatch.h"

#include "platform/toolkit/InputSource.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

bool& everActive()
{
    static bool active = false;
    return active;
}

// Sends the event to the focus widget and up its parents to the window,
// until one accepts it. A widget may open a modal window inside its handler
// and any of them may be gone when it returns.
bool sendAlong(QWidget* window, PadEvent& event)
{
    QPointer<QWidget> top(window);
    QPointer<QWidget> widget(window->focusWidget() ? window->focusWidget() : window);
    while (widget && top) {
        event.ignore();
        QCoreApplication::sendEvent(widget, &event);
        if (event.isAccepted())
            return true;
        if (!widget || widget == top || widget->isWindow())
            break;
        widget = widget->parentWidget();
    }
    return false;
}

// A key pressed and let go on the focus widget, as the player's keyboard
// would send it; the toolkit does the rest (focus chains, button presses).
void sendKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    QPointer<QWidget> to(window->focusWidget() ? window->focusWidget() : window);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(to, &press);
    if (!to)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(to, &release);
}

bool everyWindowMeaning(QWidget* window, PadButton button)
{
    switch (button) {
    case PadButton::A:
        sendKey(window, Qt::Key_Space, Qt::NoModifier);
        return true;
    // Escape does nothing on the design's own windows; it closes a message
    // box (the version box) and says no to a question.
    case PadButton::B:
        sendKey(window, Qt::Key_Escape, Qt::NoModifier);
        return true;
    case PadButton::Up:
        sendKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    case PadButton::Down:
        sendKey(window, Qt::Key_Tab, Qt::NoModifier);
        return true;
    case PadButton::Left:
        sendKey(window, Qt::Key_Left, Qt::NoModifier);
        return true;
    case PadButton::Right:
        sendKey(window, Qt::Key_Right, Qt::NoModifier);
        return true;
    default:
        return false;
    }
}

} // namespace

void watchActivation()
{
    static bool watching = false;
    if (watching || !qGuiApp)
        return;
    watching = true;
    everActive() = QGuiApplication::applicationState() == Qt::ApplicationActive;
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            everActive() = true;
    });
}

QWidget* padTarget()
{
    // SDL owns no window here and reports the pad whichever program is in
    // front: the pad counts only while the game is, as a keyboard would.
    // Where nothing ever made the game active (an X server without a window
    // manager, as a television box may run it), the game is the one in front.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive && everActive())
        return nullptr;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

bool deliverPadPress(QWidget* window, PadButton button, bool autoRepeat)
{
    if (!window)
        return false;
    QPointer<QWidget> alive(window);
    // The first move or press in a window whose focus does not show shows
    // it: nothing is pressed that the player has not seen.
    if (notePadInput(window, isDirection(button) || button == PadButton::A))
        return true;
    PadEvent event(PadEvent::pressType(), button, autoRepeat);
    if (sendAlong(window, event))
        return true;
    return alive && everyWindowMeaning(window, button);
}

void deliverPadRelease(QWidget* window, PadButton button)
{
    if (!window)
        return;
    PadEvent event(PadEvent::releaseType(), button);
    sendAlong(window, event);
}

} // namespace platform
