#include "menus/ItemPicture.h"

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

} // namespace menus
