#include "platform/toolkit/InputSource.h"

#include "platform/toolkit/LongPress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

constexpr char kRevealsFocusFirst[] = "arneliaRevealsFocusFirst";

InputSource g_last = InputSource::None;

bool isFocusMovement(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

// The focus widget draws itself anew now that the focus shows or no longer
// shows (a button its ring), and is told so (the title menu's item shows its
// highlight).
void refreshFocusWidget(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    if (!focus)
        return;
    QEvent changed{QEvent::Type(focusShownChangeType())};
    QCoreApplication::sendEvent(focus, &changed);
    focus->update();
}

void setFocusShown(QWidget* window, bool shown)
{
    if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange) == shown)
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    refreshFocusWidget(window);
}

// Shows the window's focus; true when that was all a focus movement did.
bool showFocusFor(QWidget* window, bool movesFocus)
{
    if (!window)
        return false;
    const bool wasShown = window->testAttribute(Qt::WA_KeyboardFocusChange);
    setFocusShown(window, true);
    return movesFocus && !wasShown && window->property(kRevealsFocusFirst).toBool() && window->focusWidget();
}

class InputWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool InputWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Only what the player did: events a program sends (the pad's keys,
    // tests' direct calls) are not spontaneous.
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!event->spontaneous() || !widget)
            return false;
        g_last = InputSource::Keyboard;
        if (isFocusMovement(static_cast<QKeyEvent*>(event)->key()))
            return showFocusFor(widget->window(), true);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (!event->spontaneous() || !widget)
            return false;
        g_last = InputSource::Pointer;
        setFocusShown(widget->window(), false);
        return false;
    case QEvent::Show:
        // A window that opens while the player uses keys or a pad shows
        // where its focus is at once.
        if (widget && widget->isWindow() && (g_last == InputSource::Keyboard || g_last == InputSource::Pad))
            widget->setAttribute(Qt::WA_KeyboardFocusChange, true);
        return false;
    default:
        return false;
    }
}

} // namespace

void watchInput()
{
    static QPointer<InputWatcher> watcher;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new InputWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
    watchLongPresses();
}

InputSource lastInputSource()
{
    return g_last;
}

int focusShownChangeType()
{
    static const int type = QEvent::registerEventType();
    return type;
}

void setRevealsFocusFirst(QWidget* window)
{
    window->setProperty(kRevealsFocusFirst, true);
}

bool focusShown(const QWidget* widget)
{
    return widget && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool showFocus(QWidget* window)
{
    return showFocusFor(window, true);
}

bool notePadInput(QWidget* window, bool revealsFirst)
{
    g_last = InputSource::Pad;
    return showFocusFor(window, revealsFirst);
}

void resetInputSource()
{
    g_last = InputSource::None;
}

} // namespace platform
