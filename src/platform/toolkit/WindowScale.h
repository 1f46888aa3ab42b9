#pragma once
// The presentation scale of the game's windows. Every window is laid out in
// designed pixels (its controls' geometry, font pixel sizes, pictures); a
// window's scale multiplies all of them on screen, around an origin inside
// the window (non-zero only in full screen, where the designed client area
// is centred). Drawing surfaces keep their images at the designed size; only
// what reaches the screen is scaled, so the pixels a program draws, reads or
// tests never change with the scale.
//
// A factor of 1 touches nothing: a window that was never scaled keeps its
// controls exactly as its code made them.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QPainter;
class QPixmap;
class QScreen;
class QWidget;

namespace platform {

constexpr double kSmallestScale = 1.0;
constexpr double kLargestScale = 4.0;

// The factor that new top-level windows without an opener take (the
// command line's --scale); 1 until set.
double globalScale();
void setGlobalScale(double factor);

// --scale auto: the largest whole factor at which a window `designedHeight`
// pixels high takes at most three quarters of the available height, and 1
// where the screen already scales by itself (its device pixel ratio is above
// 1) or is too small.
double autoScale(int availableHeight, double devicePixelRatio, int designedHeight);
double autoScale(const QScreen* screen, int designedHeight);

// The scale a window opened by `opener` takes: the opener window's own
// scale, or the global one when there is no opener.
double scaleForOpener(const QWidget* opener);

// Gives a top-level window its designed fixed size (pixels) and scales it by
// its opener's scale (its parent widget's window). Its controls follow when
// it is first shown.
void setDesignedSize(QWidget* window, QSize designed);
QSize designedSize(const QWidget* window);
bool hasDesignedSize(const QWidget* window);

// The scale and origin of the window that `widget` lies in (1 and (0,0) for a
// window never scaled).
double windowScale(const QWidget* widget);
QPoint windowOrigin(const QWidget* widget);
// True when the factor is a whole number (pictures scale by repeating pixels).
bool isWholeFactor(double factor);

// Lays out every control of `window` at `factor` times its designed geometry
// and font size, the window's direct children shifted by `origin`. The
// window's own size is the caller's. Applying 1 and (0,0) to a window that
// was scaled before restores every control exactly.
void applyWindowScale(QWidget* window, double factor, QPoint origin = {});

// Moves a control to a designed position: at the window's scale, where that
// position shows on screen.
void moveDesigned(QWidget* widget, QPoint designedTopLeft);

// A point in the widget's own (screen) pixels as designed pixels, and back.
QPointF toDesigned(const QWidget* widget, QPointF onScreen);
QRect fromDesigned(double factor, const QRect& designed, QPoint origin = {});

// Draws a picture at a designed position of the widget, scaled by the
// widget's window scale: repeated pixels for whole factors, smooth otherwise.
void drawDesignedPixmap(QPainter& painter, const QWidget* widget, QPoint designedTopLeft, const QPixmap& pixmap);

} // namespace platform
