#pragma once
// Painting helpers shared by the story's pictures: a seeded random source,
// blurs, glows, grain and brush strokes that give flat vector shapes a
// painted look, ridge lines for hills and mountains, and the writers for the
// picture formats the game reads. All sizes and positions are in pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <random>

namespace story {

// The transparent colour of figures and overlaid event pictures.
inline constexpr QRgb kKeyColour = 0xFFFF0080; // red 255, green 0, blue 128

// Every picture draws from its own fixed seed, so a build always writes the
// same pictures whatever order they are made in.
class Rng {
public:
    explicit Rng(uint32_t seed) : m_engine(seed) {}
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }
    int range(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    double normal(double mean, double spread) { return std::normal_distribution<double>(mean, spread)(m_engine); }
    bool chance(double p) { return uniform(0.0, 1.0) < p; }

private:
    std::mt19937 m_engine;
};

// A premultiplied ARGB image filled with `fill` (transparent by default).
QImage newLayer(int width, int height, QColor fill = Qt::transparent);

// A blur close to a Gaussian: three box blurs of the radius, in place.
void blur(QImage& image, int radius);
QImage blurred(QImage image, int radius);

// Paints `layer` over `target` with the given opacity (0..1).
void compose(QImage& target, const QImage& layer, double opacity = 1.0,
             QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

// A soft round light: full colour at the centre fading to nothing at radius.
void glow(QPainter& painter, QPointF centre, double radius, QColor colour);

// Fine noise, as the grain of paper or canvas; `amount` is the largest
// change of a channel.
void addGrain(QImage& image, Rng& rng, int amount);

// Short translucent strokes in the colours already there, leaning along
// `angle` degrees: the picture looks laid down with a brush.
void brushStrokes(QImage& image, Rng& rng, int count, double length, double width, double angle, double opacity);

// Darkens the corners, as a lens or an old painting does.
void vignette(QImage& image, double strength);

// A closed path from a ridge line across `width` down to `bottom`: the
// ridge wanders around `baseY` by up to `amplitude`, with rough detail on
// top of a few broad swells.
QPainterPath ridgePath(Rng& rng, double width, double baseY, double amplitude, double roughness, double bottom);

// A round lump of cloud, soft at its edge, lit from below by `light`.
void cloud(QPainter& painter, Rng& rng, QRectF area, QColor body, QColor light);

// A figure or overlay with a hard edge: every pixel at least half covered
// takes its own colour at full strength, the rest becomes the key colour,
// and the figure's border gets a dark line of one pixel. Nothing is
// half-blended with the key colour, and no drawn pixel equals it by chance.
QImage cutOnKey(const QImage& drawn, double outlineStrength = 0.45);

// Writers; each returns false and fills `error` on failure. The file names
// carry no extension: the game finds the format from the content.
bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error);
bool writeBmp24(const QImage& image, const QString& path, QString* error);
bool writeIco(const QImage& image, const QString& path, QString* error);

} // namespace story
