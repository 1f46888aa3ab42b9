#include "platform/toolkit/LongPress.h"

#include "platform/toolkit/Timer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

class LongPressWatcher : public QObject {
public:
    LongPressWatcher() : m_timer(new Timer(this, kLongPressMs))
    {
        connect(m_timer, &Timer::tick, this, &LongPressWatcher::held);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void touched(const QTouchEvent* touch);
    void held();
    bool swallowRelease(QObject* watched, const QMouseEvent* release);

    Timer* m_timer;
    QPointF m_start; // global, where the finger went down
    bool m_tracking = false;
    bool m_fired = false; // this touch was a long press
};

bool LongPressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // Each touch comes to its window first, whoever takes it then.
        if (qobject_cast<QWindow*>(watched))
            touched(static_cast<const QTouchEvent*>(event));
        return false;
    case QEvent::MouseButtonRelease:
        return swallowRelease(watched, static_cast<const QMouseEvent*>(event));
    default:
        return false;
    }
}

void LongPressWatcher::touched(const QTouchEvent* touch)
{
    if (touch->points().isEmpty())
        return;
    const QPointF at = touch->points().constFirst().globalPosition();
    switch (touch->type()) {
    case QEvent::TouchBegin:
        m_fired = false;
        m_tracking = touch->points().size() == 1;
        m_start = at;
        if (m_tracking)
            m_timer->start();
        return;
    case QEvent::TouchUpdate:
        if (m_tracking && (at - m_start).manhattanLength() > kLongPressSlop) {
            m_tracking = false;
            m_timer->stop();
        }
        return;
    default:
        m_tracking = false;
        m_timer->stop();
        return;
    }
}

// The right click goes to the widget under the finger, press, release and
// the context menu request, as a mouse's right button sends them.
void LongPressWatcher::held()
{
    m_timer->stop();
    if (!m_tracking)
        return;
    m_tracking = false;
    m_fired = true;
    QPointer<QWidget> widget = QApplication::widgetAt(m_start.toPoint());
    if (!widget)
        return;
    const QPointF local = widget->mapFromGlobal(m_start);
    QMouseEvent press(QEvent::MouseButtonPress, local, m_start, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    if (!widget)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, m_start, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
    if (!widget)
        return;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, local.toPoint(), m_start.toPoint());
    QCoreApplication::sendEvent(widget, &menu);
}

// After a long press, the left release Qt makes of the lifted finger goes
// far outside the widget, which lets go of its press without a click.
bool LongPressWatcher::swallowRelease(QObject* watched, const QMouseEvent* release)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!m_fired || !widget || release->source() == Qt::MouseEventNotSynthesized
        || release->button() != Qt::LeftButton)
        return false;
    m_fired = false;
    const QPointF away(-1e6, -1e6);
    QMouseEvent outside(QEvent::MouseButtonRelease, away, widget->mapToGlobal(away), Qt::LeftButton, Qt::NoButton,
                        release->modifiers());
    QCoreApplication::sendEvent(widget, &outside);
    return true;
}

} // namespace

void watchLongPresses()
{
    static QPointer<LongPressWatcher> watcher;
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new LongPressWatcher;
    watcher->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

} // namespace platform
