#pragma once
// Pieces of scenery shared by the backgrounds and the event pictures:
// skies, mountains, houses, trees, stars, weather, and the last painterly
// pass. Coordinates are pixels of a 600 x 400 scene unless stated.

#include "Canvas.h"

#include <QColor>
#include <QPainter>

#include <initializer_list>
#include <utility>

namespace story {

inline constexpr int kSceneWidth = 600;
inline constexpr int kSceneHeight = 400;

using ColourStops = std::initializer_list<std::pair<double, QColor>>;

// A vertical gradient over `area`.
void fillGradient(QPainter& painter, const QRectF& area, ColourStops stops);

// A mountain range: several ridges from far (pale, hazy) to near (dark).
// `far` and `near` are the colours of the first and last ridge.
void mountainRange(QImage& image, Rng& rng, int ridges, double topY, double bottomY, QColor far, QColor near,
                   double amplitude);

// A tall peak with snow on its upper part.
void snowPeak(QPainter& painter, Rng& rng, QPointF top, double halfWidth, double height, QColor rock, QColor snow,
              QColor shade);

enum class Lit { Dark, Warm };

// A house seen from the front: walls, a pitched roof and a chimney, in one
// silhouette colour; lit windows glow when `lit` is Warm.
void house(QPainter& painter, Rng& rng, double x, double baseY, double width, double height, QColor colour,
           Lit lit);

// A house in daylight: plaster walls, a tiled roof, shade on one side.
void cottage(QPainter& painter, double x, double baseY, double width, double height, QColor wall, QColor roof);

// A fir; with `snow` its branches carry white on their upper sides.
void fir(QPainter& painter, double x, double baseY, double height, QColor colour, QColor snow = Qt::transparent);

// A leafy round tree.
void broadTree(QPainter& painter, Rng& rng, double x, double baseY, double height, QColor trunk, QColor leaves,
               QColor light);

// Stars of random brightness; a few large ones with a soft halo.
void stars(QPainter& painter, Rng& rng, const QRectF& area, int count);

// A moon with a halo.
void moon(QPainter& painter, QPointF centre, double radius, QColor colour);

// Falling rain: thin light streaks leaning by `angle` degrees from vertical.
void rain(QImage& image, Rng& rng, int count, double angle, int alpha);

// Falling snow: soft flakes; `wind` leans them into streaks.
void snowfall(QImage& image, Rng& rng, int count, double sizeLow, double sizeHigh, double wind);

// Mist lying over the lower part of the scene, from `topY` down.
void mist(QImage& image, Rng& rng, double topY, QColor colour, int strength);

// Light shafts from the top left of `area`, as through a window.
void lightShafts(QPainter& painter, QPointF from, double angle, double length, int count, QColor colour,
                 Rng& rng);

// One open Arnelia flower: five pale blue petals that glow at the heart.
void arneliaFlower(QPainter& painter, QPointF centre, double size, double angle, int alpha);

// The last pass of every scene: brush strokes, a little softening, grain.
void finishPainting(QImage& image, Rng& rng, double strokeAngle = -20);

} // namespace story
