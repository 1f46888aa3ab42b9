/*
 * Paints a push button in layers, each over the last: back colour, optional picture, bevel,
 * caption and focus ring. The setters store a value and schedule a repaint; paintEvent combines
 * those values with the button's pressed, enabled and focus state.
 */
#include "dialogs/PictureButton.h"

#include "platform/toolkit/InputSource.h"
#include "platform/toolkit/WindowScale.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace dialogs {

PictureButton::PictureButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // Qt no longer clears the background first, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureButton::setFacePicture(const QPixmap& picture)
{
    m_face = picture;
    update();
}

void PictureButton::setBackColor(const QColor& colour)
{
    m_back = colour;
    update();
}

void PictureButton::setCaptionColour(const QColor& colour)
{
    m_caption = colour;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    const bool sunk = isDown();
    painter.fillRect(area, m_back);
    if (!m_face.isNull()) {
        // The face at the window's scale, centred as designed.
        const double factor = platform::windowScale(this);
        const QSize face = factor == 1.0 ? m_face.size()
                                         : platform::fromDesigned(factor, QRect(QPoint(), m_face.size())).size();
        // A picture larger than the button gets a negative offset and is cropped on both sides.
        const QPoint at((width() - face.width()) / 2, (height() - face.height()) / 2);
        // Whole factors keep hard pixel edges; only fractional ones are smoothed.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !platform::isWholeFactor(factor));
        painter.drawPixmap(QRect(at + (sunk ? QPoint(1, 1) : QPoint()), face), m_face);
    }

    // A two-step bevel, lit from the top left, reversed while pressed.
    const QColor light = sunk ? m_back.darker(160) : m_back.lighter(150);
    // With a back colour of value 200, this edge is about 111 at rest, and the light edge 125
    // while pressed.
    const QColor dark = sunk ? m_back.lighter(150) : m_back.darker(180);
    painter.setPen(light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(dark);
    // Drawn after the light lines, so the two shared corners come out dark.
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    painter.setFont(font());
    painter.setPen(isEnabled() ? m_caption : m_back.darker(150));
    const QRect textArea = area.translated(sunk ? QPoint(1, 1) : QPoint());
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    // The ring shows once the player moves with keys or a pad; a player of
    // the mouse sees the button as designed.
    if (hasFocus() && platform::focusShown(this)) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Set after initFrom, which resets the rectangle to the whole widget.
        option.rect = area.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace dialogs
