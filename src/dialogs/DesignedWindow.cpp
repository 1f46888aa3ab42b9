#include "dialogs/DesignedWindow.h"

#include "platform/toolkit/WindowScale.h"

#include <QPainter>

namespace dialogs {

DesignedWindow::DesignedWindow(QWidget* parent, WindowKind kind, QSize designedSize)
    : QDialog(parent, dialogs::windowFlags(kind))
{
    setUpWindow(this, designedSize.width(), designedSize.height());
    centreOnScreen(this);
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
