// A picture surface: a kept image with a drawing context, shown inside an
// optional classic sunken border.
#include "platform/PictureSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

int borderWidth(SurfaceBorder border)
{
    return border == SurfaceBorder::Sunken2px ? 2 : 0;
}

// Toolkit colours may be system-colour references; the image takes plain
// ones.
gdi::COLORREF plainColor(gdi::COLORREF color)
{
    gdi::COLORREF plain = 0;
    gdi::OleTranslateColor(color, nullptr, &plain);
    return plain;
}

QColor qColor(gdi::COLORREF c)
{
    return QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c));
}

// The classic sunken edge: shadow over highlight outside, dark shadow over
// 3D light inside, lit from the top left.
void drawSunkenBorder(QPainter& painter, const QRect& r)
{
    const int right = r.right();
    const int bottom = r.bottom();
    painter.setPen(qColor(gdi::GetSysColor(gdi::COLOR_3DSHADOW)));
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(qColor(gdi::GetSysColor(gdi::COLOR_3DHILIGHT)));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    painter.setPen(qColor(gdi::GetSysColor(gdi::COLOR_3DDKSHADOW)));
    painter.drawLine(1, 1, right - 2, 1);
    painter.drawLine(1, 1, 1, bottom - 2);
    painter.setPen(qColor(gdi::GetSysColor(gdi::COLOR_3DLIGHT)));
    painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, 1, right - 1, bottom - 1);
}

} // namespace

PictureSurface::PictureSurface(QWidget* parent, QSize clientSize, gdi::COLORREF backColor, SurfaceBorder border)
    : QWidget(parent), m_dc(gdi::CreateCompatibleDC(nullptr)), m_backColor(backColor), m_border(border)
{
    gdi::SelectObject(m_dc, gdi::CreateCompatibleBitmap(m_dc, clientSize.width(), clientSize.height()));
    m_dc->bkMode = gdi::TRANSPARENT;
    m_dc->textColor = gdi::RGB(0, 0, 0);
    m_dc->font = font();
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int b = borderWidth(border);
    resize(image()->width() + 2 * b, image()->height() + 2 * b);
    cls();
}

QSize PictureSurface::clientSize() const
{
    return QSize(image()->width(), image()->height());
}

void PictureSurface::setBackColor(gdi::COLORREF color)
{
    m_backColor = color;
}

void PictureSurface::cls()
{
    gdi::Bitmap& kept = *image();
    if (kept.width() > 0)
        kept.image().fill(qColor(plainColor(m_backColor)));
    if (m_picture.type == PictureType::Bitmap && m_picture.bitmap) {
        gdi::HDC source = gdi::CreateCompatibleDC(m_dc);
        gdi::SelectObject(source, m_picture.bitmap);
        gdi::BitBlt(m_dc, 0, 0, m_picture.bitmap->width(), m_picture.bitmap->height(), source, 0, 0, gdi::SRCCOPY);
    } else if (m_picture.type == PictureType::Icon && m_picture.icon) {
        gdi::DrawStateA(m_dc, nullptr, m_picture.icon, 0, 0, 0, 0, gdi::DST_ICON | gdi::DSS_NORMAL);
    }
}

void PictureSurface::setPicture(const Picture& picture)
{
    m_picture = picture;
    cls();
}

void PictureSurface::setSurfaceFont(const QFont& font)
{
    m_dc->font = font;
}

void PictureSurface::setForeColor(gdi::COLORREF color)
{
    m_dc->textColor = plainColor(color);
}

void PictureSurface::refresh()
{
    // At once, not at the next event round: the message window shows each
    // character as it is drawn, before it sleeps.
    repaint();
}

void PictureSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int b = borderWidth(m_border);
    // A widget made larger than its image shows the back colour around it.
    if (width() > image()->width() + 2 * b || height() > image()->height() + 2 * b)
        painter.fillRect(rect(), qColor(plainColor(m_backColor)));
    painter.drawImage(b, b, image()->image());
    if (m_border == SurfaceBorder::Sunken2px)
        drawSunkenBorder(painter, rect());
}

void PictureSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = rect().contains(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void PictureSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // A click may open a modal window whose handlers delete this surface:
    // nothing here is touched after the signal.
    if (click)
        emit clicked();
}

} // namespace platform
