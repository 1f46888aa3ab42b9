#pragma once
// A picture surface: a widget that shows a kept image. Drawing goes into the
// image through its drawing context and is seen after refresh(). The image is
// the surface's client area (inside its border), in pixels.

#include "platform/Picture.h"
#include "platform/raster/Gdi.h"

#include <QWidget>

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

    gdi::HDC m_dc;
    gdi::COLORREF m_backColor;
    gdi::COLORREF m_keptColor; // the back colour of the last cls()
    SurfaceBorder m_border;
    QSize m_clientSize;
    mutable bool m_made = false;
    Picture m_picture;
    bool m_pressed = false;
};

} // namespace platform
