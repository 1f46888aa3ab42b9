// The game window's inputs beyond the design's keys and clicks: a game
// controller's buttons (as platform::PadEvent) and touch on the message
// window. Each maps onto what the design's own inputs already do, so the
// game plays exactly as it does with them.

#include "scenario/Form1.h"

#include "platform/pad/PadEvent.h"
#include "platform/toolkit/ClickLabel.h"
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/WindowScale.h"
#include "scenario/Controller.h"
#include "scenario/FullScreen.h"
#include "stage/BacklogView.h"
#include "stage/MessageWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTouchEvent>

#include <cmath>

namespace {

using platform::PadButton;

// The message window's frame, in designed pixels of the client area.
constexpr QRect kMessageFrame(0, 400, 605, 121);
// A touch held this long is a long press (a right click), not a tap.
constexpr int kLongPressMs = 600;

// A key to the backlog's list, as the keyboard would send it.
void sendKey(QWidget* to, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
}

} // namespace

bool Form1::event(QEvent* event)
{
    if (const platform::PadEvent* pad = platform::PadEvent::from(event)) {
        // Every button is the window's: none means anything to its controls.
        event->accept();
        if (pad->isPress())
            padPressed(*pad);
        else
            padReleased(*pad);
        return true;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QDialog::event(event);
    }
}

// The controller's mapping in the game window. While the backlog is open it
// has the D-pad (a message up or down, Left and Right a page), and B or the
// left shoulder close it.
void Form1::padPressed(const platform::PadEvent& event)
{
    const PadButton button = event.button();
    if (button == PadButton::Select) {
        if (!event.isAutoRepeat())
            m_fullScreen->toggle();
        return;
    }
    if (m_backlogView->isOpen()) {
        QListWidget* list = m_backlogView->list();
        switch (button) {
        case PadButton::B:
        case PadButton::LeftShoulder:
            closeBacklog();
            return;
        case PadButton::Up:
            sendKey(list, Qt::Key_Up);
            return;
        case PadButton::Down:
            sendKey(list, Qt::Key_Down);
            return;
        case PadButton::Left:
            sendKey(list, Qt::Key_PageUp);
            return;
        case PadButton::Right:
            sendKey(list, Qt::Key_PageDown);
            return;
        default:
            return;
        }
    }
    switch (button) {
    case PadButton::A:
        // What space does: the next message while the mark shows.
        if (m_keyPreview) {
            int keyCode = scenario::kKeySpace;
            KeyDown(keyCode);
        }
        return;
    case PadButton::B:
        // Back never closes the game window; it leaves full screen.
        if (m_fullScreen->isOn())
            m_fullScreen->setOn(false);
        return;
    case PadButton::Menu:
        mainClick();
        return;
    case PadButton::LeftShoulder:
        openBacklog();
        return;
    case PadButton::RightShoulder:
        m_controller->skipPressed();
        return;
    default:
        return;
    }
}

void Form1::padReleased(const platform::PadEvent& event)
{
    if (event.button() == PadButton::RightShoulder)
        m_controller->skipReleased();
}

QRect Form1::messageArea() const
{
    return platform::fromDesigned(platform::windowScale(this), kMessageFrame, platform::windowOrigin(this));
}

// A finger on the message window: a tap anywhere there while the next mark
// shows advances, as a click on the mark does (the mark alone is too small
// for a finger); a swipe downward opens the backlog. Touches elsewhere, and
// all of them while the backlog is open, are left to become clicks.
bool Form1::touchEvent(QTouchEvent* event)
{
    if (event->points().isEmpty())
        return false;
    const QPointF at = event->points().constFirst().position();
    const double factor = platform::windowScale(this);
    switch (event->type()) {
    case QEvent::TouchBegin:
        if (m_backlogView->isOpen() || !messageArea().contains(at.toPoint())) {
            event->ignore();
            return false;
        }
        m_touch = {true, at, at, platform::timeSource().nowMs()};
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        m_touch.last = at;
        event->accept();
        return true;
    case QEvent::TouchEnd: {
        if (!m_touch.active)
            return false;
        m_touch.active = false;
        event->accept();
        const QPointF moved = (at - m_touch.start) / factor;
        const bool held = platform::timeSource().nowMs() - m_touch.startMs >= kLongPressMs;
        if (moved.y() >= kSwipeDown && std::abs(moved.x()) < moved.y()) {
            openBacklog();
        } else if (std::hypot(moved.x(), moved.y()) <= kTapSlop && !held
                   && !m_message->lbl_Next->isHidden()) {
            lblNextClick();
        }
        return true;
    }
    default:
        m_touch.active = false;
        event->accept();
        return true;
    }
}
