#pragma once
// A picture surface: a widget that shows a kept image. Drawing goes into the
// image through its drawing context and is seen after refresh(). The image is
// the surface's client area (inside its border), in designed pixels, at every
// window scale: a scaled window shows it magnified (whole factors repeat its
// pixels), and the text drawn through drawText() drawn anew at the screen's
// resolution in the same place.

#include "platform/files/Picture.h"
#include "platform/raster/Gdi.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <vector>

class QPainter;

namespace platform {

enum class SurfaceBorder { None, Sunken2px };

class PictureSurface : public QWidget {
    Q_OBJECT
public:
    // clientSize is the kept image's size; the widget is larger by its border.
    PictureSurface(QWidget* parent, QSize clientSize, gdi::COLORREF backColor,
                   SurfaceBorder border = SurfaceBorder::None);

    QSize clientSize() const;

    gdi::COLORREF backColor() const { return m_backColor; }
    // Sets the back colour; the image keeps its pixels until cls().
    void setBackColor(gdi::COLORREF color);
    // Fills the kept image with the back colour and draws the picture, if any,
    // at the top-left corner at its own size.
    void cls();

    const Picture& picture() const { return m_picture; }
    // Keeps the picture and redraws the image: back colour, then the picture.
    void setPicture(const Picture& picture);

    // The kept image's drawing context, with the surface's font, fore colour
    // (text colour) and transparent text background.
    // The image is made at the first of these (see makeKeptImage).
    const gdi::HDC& hDC() const;
    const gdi::HBITMAP& image() const;
    void setSurfaceFont(const QFont& font);
    void setForeColor(gdi::COLORREF color);

    // Text into the kept image as gdi::DrawTextW (or DrawTextA for CP932
    // bytes) draws it in the surface's font and colours, clipped to `rect`;
    // kept until the next cls() so that a scaled surface shows it crisp.
    // Returns the drawn height in pixels.
    int drawText(const QString& text, const gdi::RECT& rect);
    int drawText(const QByteArray& cp932, const gdi::RECT& rect);

    // Repaints the widget from the kept image at once.
    void refresh();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makeKeptImage() const;
    void paintKept(gdi::COLORREF color) const;
    // A text as drawText drew it, to be drawn again at the screen's size.
    struct KeptText {
        QString text;
        QPoint origin;  // the rectangle's top left
        QRect clip;     // the rectangle within the image
        QRect area;     // what the text can cover: clip and the text's extent
        QFont font;
        gdi::COLORREF colour;
        gdi::COLORREF background; // filled behind each line when opaque
        bool opaque;
    };

    void keepText(const QString& text, const gdi::RECT& rect);
    void paintScaled(QPainter& painter, double factor, const QRect& exposed);

    gdi::HDC m_dc;
    // The image as it was before the first kept text: a scaled surface shows
    // it under its crisp texts, so that the designed-size glyphs never show
    // through.
    QImage m_beforeTexts;
    std::vector<KeptText> m_texts;
    // What kept texts changed since the last refresh (designed pixels), and
    // the image's cache key after the last of them: while the key holds,
    // nothing else drew, and a scaled refresh repaints only that rectangle.
    QRect m_textsSinceRefresh;
    qint64 m_keyAfterTexts = 0;
    gdi::COLORREF m_backColor;
    gdi::COLORREF m_keptColor; // the back colour of the last cls()
    SurfaceBorder m_border;
    QSize m_clientSize;
    mutable bool m_made = false;
    Picture m_picture;
    bool m_pressed = false;
};

} // namespace platform
