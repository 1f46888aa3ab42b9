#include "dialogs/DesignedWindow.h"

#include "platform/pad/PadEvent.h"
#include "platform/toolkit/InputSource.h"
#include "platform/toolkit/WindowScale.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace dialogs {

DesignedWindow::DesignedWindow(QWidget* parent, WindowKind kind, QSize designedSize)
    : QDialog(parent, dialogs::windowFlags(kind))
{
    setUpWindow(this, designedSize.width(), designedSize.height());
    centreOnScreen(this);
    platform::watchInput();
    platform::setRevealsFocusFirst(this);
}

bool DesignedWindow::event(QEvent* event)
{
    const platform::PadEvent* pad = platform::PadEvent::from(event);
    if (pad && pad->isPress() && pad->button() == platform::PadButton::B) {
        if (QAbstractButton* back = backButton(); back && back->isVisible() && back->isEnabled()) {
            event->accept();
            back->click(); // may close and delete this window
            return true;
        }
    }
    return QDialog::event(event);
}

// Up and Left go to the previous control, Down and Right to the next, as
// Shift+Tab and Tab do; option buttons take their arrows themselves (the
// next of their group), so these are the keys they leave.
void DesignedWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            focusNextPrevChild(false);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            focusNextPrevChild(true);
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void DesignedWindow::reject() {}

void DesignedWindow::setBackground(const QPixmap& picture, const QColor& edge)
{
    m_background = picture;
    m_edge = edge;
    update();
}

void DesignedWindow::paintEvent(QPaintEvent* event)
{
    if (m_background.isNull() && !m_edge.isValid()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_edge.isValid())
        painter.fillRect(rect(), m_edge);
    platform::drawDesignedPixmap(painter, this, QPoint(0, 0), m_background);
}

} // namespace dialogs
