// A picture surface: a kept image with a drawing context, shown inside an
// optional classic sunken border.
#include "platform/toolkit/PictureSurface.h"

#include "platform/text/Cp932.h"
#include "platform/toolkit/WindowScale.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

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

// The same edge as filled one-pixel rectangles, which a scaled painter turns
// into whole blocks of screen pixels.
void drawSunkenBorderBlocks(QPainter& painter, const QRect& r)
{
    const int w = r.width();
    const int h = r.height();
    const auto edge = [&painter, w, h](gdi::COLORREF colour, int inset, bool lowerRight) {
        const QColor c = qColor(gdi::GetSysColor(colour));
        if (!lowerRight) {
            painter.fillRect(QRectF(inset, inset, w - 2 * inset - 1, 1), c);
            painter.fillRect(QRectF(inset, inset, 1, h - 2 * inset - 1), c);
        } else {
            painter.fillRect(QRectF(inset, h - 1 - inset, w - 2 * inset, 1), c);
            painter.fillRect(QRectF(w - 1 - inset, inset, 1, h - 2 * inset), c);
        }
    };
    edge(gdi::COLOR_3DSHADOW, 0, false);
    edge(gdi::COLOR_3DHILIGHT, 0, true);
    edge(gdi::COLOR_3DDKSHADOW, 1, false);
    edge(gdi::COLOR_3DLIGHT, 1, true);
}

QStringList splitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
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
    m_texts.clear();
    m_textsSinceRefresh = QRect();
    m_beforeTexts = QImage();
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

int PictureSurface::drawText(const QString& text, const gdi::RECT& rect)
{
    keepText(text, rect);
    gdi::RECT r = rect;
    const int height = gdi::DrawTextW(m_dc, text, &r, gdi::DT_LEFT | gdi::DT_TOP);
    m_keyAfterTexts = image()->image().cacheKey();
    return height;
}

int PictureSurface::drawText(const QByteArray& cp932, const gdi::RECT& rect)
{
    keepText(decodeCp932(cp932), rect);
    gdi::RECT r = rect;
    const int height = gdi::DrawTextA(m_dc, cp932.constData(), int(cp932.size()), &r, gdi::DT_LEFT | gdi::DT_TOP);
    m_keyAfterTexts = image()->image().cacheKey();
    return height;
}

void PictureSurface::keepText(const QString& text, const gdi::RECT& rect)
{
    const QImage& kept = image()->image();
    const QRect clip = QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)).intersected(kept.rect());
    if (clip.isEmpty() || text.isEmpty())
        return;
    if (m_texts.empty())
        m_beforeTexts = kept.copy();
    const QFontMetrics metrics(m_dc->font);
    const QStringList lines = splitLines(text);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Glyphs may reach a little past their advance (italics, wide kanji).
    const QRect extent(rect.left - 2, rect.top, widest + 4, metrics.height() * int(lines.size()));
    m_textsSinceRefresh |= clip.intersected(extent);
    m_texts.push_back({text, QPoint(rect.left, rect.top), clip, clip.intersected(extent), m_dc->font,
                       m_dc->textColor, m_dc->bkColor, m_dc->bkMode == gdi::OPAQUE});
}

void PictureSurface::refresh()
{
    // At once, not at the next event round: the message window shows each
    // character as it is drawn, before it sleeps. Scaled, a character typed
    // repaints its own cell only: the whole surface would draw every text
    // kept so far again, for each character.
    const double factor = windowScale(this);
    const bool onlyTexts = !m_textsSinceRefresh.isEmpty() && image()->image().cacheKey() == m_keyAfterTexts;
    if ((factor != 1.0 || devicePixelRatioF() != 1.0) && onlyTexts) {
        const int b = borderWidth(m_border);
        repaint(fromDesigned(factor, m_textsSinceRefresh.translated(b, b)).adjusted(-1, -1, 1, 1));
    } else {
        repaint();
    }
    m_textsSinceRefresh = QRect();
}

void PictureSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const double factor = windowScale(this);
    if (factor != 1.0 || devicePixelRatioF() != 1.0) {
        paintScaled(painter, factor, event->rect());
        return;
    }
    const int b = borderWidth(m_border);
    // A widget made larger than its image shows the back colour around it.
    if (width() > image()->width() + 2 * b || height() > image()->height() + 2 * b)
        painter.fillRect(rect(), qColor(plainColor(m_backColor)));
    painter.drawImage(b, b, image()->image());
    if (m_border == SurfaceBorder::Sunken2px)
        drawSunkenBorder(painter, rect());
}

// The kept image magnified, then each kept text drawn again by the scaled
// painter, so that its glyphs are rasterised at the screen's size in the
// designed places and clipped where the designed text was.
void PictureSurface::paintScaled(QPainter& painter, double factor, const QRect& exposed)
{
    const int b = borderWidth(m_border);
    const QImage& kept = image()->image();
    painter.fillRect(rect(), qColor(plainColor(m_backColor)));
    painter.scale(factor, factor);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !isWholeFactor(factor * devicePixelRatioF()));
    painter.translate(b, b);
    painter.drawImage(0, 0, kept);
    for (const KeptText& text : m_texts) {
        if (fromDesigned(factor, text.area.translated(b, b)).intersects(exposed))
            painter.drawImage(text.area.topLeft(), m_beforeTexts, text.area);
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const KeptText& text : m_texts) {
        if (!fromDesigned(factor, text.area.translated(b, b)).intersects(exposed))
            continue;
        painter.save();
        painter.setClipRect(text.clip);
        painter.setFont(text.font);
        painter.setPen(qColor(text.colour));
        const QFontMetrics metrics(text.font);
        const QStringList lines = splitLines(text.text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int top = text.origin.y() + int(i) * metrics.height();
            if (text.opaque)
                painter.fillRect(QRect(text.origin.x(), top, metrics.horizontalAdvance(lines[i]), metrics.height()),
                                 qColor(text.background));
            painter.drawText(QPoint(text.origin.x(), top + metrics.ascent()), lines[i]);
        }
        painter.restore();
    }
    painter.translate(-b, -b);
    if (m_border == SurfaceBorder::Sunken2px)
        drawSunkenBorderBlocks(painter, QRect(0, 0, kept.width() + 2 * b, kept.height() + 2 * b));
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
