#include "dialogs/ArrowScrollBar.h"

#include "platform/toolkit/InputSource.h"
#include "platform/toolkit/WindowScale.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

namespace dialogs {
namespace {

// `scale` is the window's: the arrow grows with the button it sits on.
void paintArrowButton(QPainter& painter, const QRect& box, bool up, bool sunk, bool enabled, double scale)
{
    const QColor face(236, 233, 230);
    painter.fillRect(box, face);
    painter.setPen(sunk ? face.darker(170) : Qt::white);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(sunk ? Qt::white : face.darker(170));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());

    const QPointF centre = QRectF(box).center() + (sunk ? QPointF(scale, scale) : QPointF(0, 0)) + QPointF(0.5, 0.5);
    const double half = 3.0 * scale;
    QPainterPath triangle;
    const double dy = (up ? -1.5 : 1.5) * scale;
    triangle.moveTo(centre.x() - half, centre.y() - dy);
    triangle.lineTo(centre.x() + half, centre.y() - dy);
    triangle.lineTo(centre.x(), centre.y() + dy);
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? QColor(40, 40, 40) : face.darker(140));
    painter.drawPath(triangle);
}

} // namespace

ArrowScrollBar::ArrowScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    m_repeat.setInterval(80);
    connect(&m_repeat, &QTimer::timeout, this, &ArrowScrollBar::step);
    // Reached by Tab, not by a click: the mouse works its arrows as designed.
    setFocusPolicy(Qt::TabFocus);
}

ArrowScrollBar::Arrow ArrowScrollBar::arrowAt(const QPoint& position) const
{
    if (!rect().contains(position))
        return Arrow::None;
    return position.y() < height() / 2 ? Arrow::Up : Arrow::Down;
}

void ArrowScrollBar::step()
{
    triggerAction(m_held == Arrow::Up ? SliderSingleStepSub : SliderSingleStepAdd);
}

void ArrowScrollBar::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_held = arrowAt(event->position().toPoint());
    if (m_held == Arrow::None)
        return;
    step();
    // The first repeat waits a little longer, as a held key does.
    m_repeat.start(350);
    m_repeat.setInterval(80);
    update();
}

void ArrowScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

// The number goes down with Up (the upper arrow) and Left, up with Down and
// Right: the D-pad's left and right step it too. Tab and the rest go on to
// the window.
void ArrowScrollBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        triggerAction(SliderSingleStepAdd);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
    update();
}

void ArrowScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_repeat.stop();
    m_held = Arrow::None;
    update();
}

void ArrowScrollBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int upperHeight = height() / 2;
    const QRect upper(0, 0, width(), upperHeight);
    const QRect lower(0, upperHeight, width(), height() - upperHeight);
    const double scale = platform::windowScale(this);
    paintArrowButton(painter, upper.adjusted(0, 0, -1, -1), true, m_held == Arrow::Up, value() > minimum(), scale);
    paintArrowButton(painter, lower.adjusted(0, 0, -1, -1), false, m_held == Arrow::Down, value() < maximum(), scale);
    if (hasFocus() && platform::focusShown(this)) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace dialogs
