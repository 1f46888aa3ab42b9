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
    : QWidget(parent), m_dc(gdi::CreateCompatibleDC(nullptr)), m_backColor(backColor), m_keptColor(backColor),
      m_border(border), m_clientSize(clientSize.expandedTo(QSize(0, 0)))
{
    m_dc->bkMode = gdi::TRANSPARENT;
    m_dc->textColor = gdi::RGB(0, 0, 0);
    m_dc->font = font();
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int b = borderWidth(border);
    resize(m_clientSize.width() + 2 * b, m_clientSize.height() + 2 * b);
}

QSize PictureSurface::clientSize() const
{
    return m_clientSize;
}

// A surface that nothing reads (the figure slots, whose pictures alone are
// drawn from) never gets its image: until the first read the image is only
// "the back colour of the last cls(), then the picture".
void PictureSurface::makeKeptImage() const
{
    if (m_made)
        return;
    m_made = true;
    gdi::SelectObject(m_dc, gdi::CreateCompatibleBitmap(m_dc, m_clientSize.width(), m_clientSize.height()));
    paintKept(m_keptColor);
}

const gdi::HDC& PictureSurface::hDC() const
{
    makeKeptImage();
    return m_dc;
}

const gdi::HBITMAP& PictureSurface::image() const
{
    makeKeptImage();
    return m_dc->bitmap;
}

void PictureSurface::setBackColor(gdi::COLORREF color)
{
    m_backColor = color;
}

void PictureSurface::cls()
{
    m_keptColor = m_backColor;
    if (m_made)
        paintKept(m_keptColor);
}

void PictureSurface::paintKept(gdi::COLORREF color) const
{
    gdi::Bitmap& kept = *m_dc->bitmap;
    // Every pixel is written below, by the fill or the picture shared.
    QImage& keptImage = kept.imageToOverwrite();
    const gdi::Bitmap* bitmap = m_picture.type == PictureType::Bitmap ? m_picture.bitmap.get() : nullptr;
    // A picture that covers the whole image is shared with it, not copied:
    // the two hold one block of pixels until either is drawn on.
    if (bitmap && !bitmap->isDib() && bitmap->width() == kept.width() && bitmap->height() == kept.height() &&
        bitmap->image().format() == keptImage.format()) {
        keptImage = bitmap->image();
        return;
    }
    if (kept.width() > 0)
        keptImage.fill(qColor(plainColor(color)));
    if (bitmap) {
        gdi::HDC source = gdi::CreateCompatibleDC(m_dc);
        gdi::SelectObject(source, m_picture.bitmap);
        gdi::BitBlt(m_dc, 0, 0, bitmap->width(), bitmap->height(), source, 0, 0, gdi::SRCCOPY);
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
