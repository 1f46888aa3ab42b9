#pragma once
// Painting helpers of the screens' art: the evening landscape the screens
// share, glowing captions, ornaments, and the profile page. Every routine
// paints the same picture each time (fixed random seeds), in pixels. Only the
// build's art baker and the tests paint with them; the game reads the result.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace art {

enum class FontSlant { Upright, Italic };

// The Japanese serif of the title (a Mincho, falling back to the Gothic).
QFont serifFont(int pixels);
// A Latin book face for the small English captions.
QFont latinSerifFont(int pixels, FontSlant slant);

// Evening sky, sun low over far hills, a village with lit windows and a
// flower field, scaled to `size` (designed at 300 x 300).
void paintLandscape(QPainter& painter, QSize size);

// Text centred in box, with a soft halo of `glow` blurred by radius pixels.
void paintGlowingText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& glow, int radius);

// A small filled diamond in the painter's brush.
void paintDiamond(QPainter& painter, const QPointF& centre, double radius);
// A double hairline frame.
void paintFrame(QPainter& painter, const QRectF& outer, const QColor& colour);
// The glowing band behind a highlighted menu item.
void paintRibbon(QPainter& painter, const QRectF& box);

// Blurs an ARGB32 premultiplied image in place (three box passes).
void blurImage(QImage& image, int radius);

// The parchment page of the character profiles.
QImage paintProfilePage(QSize size);

} // namespace art
