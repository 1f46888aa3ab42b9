#include "menus/ItemPicture.h"

#include "platform/toolkit/InputSource.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace menus {

ItemPicture::ItemPicture(const QPixmap& picture, const QRect& geometry, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(picture);
    setGeometry(geometry);
    setMouseTracking(true);
}

// Never at once: the press comes inside a screen reader's request, which
// would wait for the window that the click opens to close.
void ItemPicture::pressLater()
{
    QTimer::singleShot(0, this, [this] { emit clicked(); });
}

void ItemPicture::mouseMoveEvent(QMouseEvent* event)
{
    // Accepted, so that the move is not also taken as one over the
    // background, which would hide the highlights.
    event->accept();
    emit mouseMoved();
}

void ItemPicture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void ItemPicture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked(); // may open a modal window; nothing here runs after it
}

bool ItemPicture::event(QEvent* event)
{
    if (event->type() == platform::focusShownChangeType()) {
        emit focusChanged(hasFocus());
        return true;
    }
    return QLabel::event(event);
}

void ItemPicture::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    emit focusChanged(true);
}

void ItemPicture::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    emit focusChanged(false);
}

void ItemPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        // While the focus does not show, the key shows it: no item the
        // player has not seen starts a game.
        if (platform::showFocus(window()))
            return;
        if (!event->isAutoRepeat())
            emit clicked(); // may open a modal window; nothing here runs after it
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        event->accept();
        focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        event->accept();
        focusNextPrevChild(true);
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

} // namespace menus
