#pragma once
// Painting the character figures: faces with their expressions, and the
// shading every part of a figure shares (light from the upper left).
// Figures are painted on a transparent 200 x 400 layer; Figures.cpp cuts
// them onto the key colour.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>
#include <vector>

namespace story::figure {

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 400;

enum class Mood { Neutral, Smile, Sad, Surprised, Worried, Serious, Peaceful };

// What sets one face apart from another.
struct FaceStyle {
    QPointF centre;          // middle of the face, between the eyes and the mouth
    double width = 64;       // across the cheeks
    double height = 80;      // brow line to chin is about half of this
    QColor skin;
    QColor skinShade;
    QColor iris;
    QColor irisLight;
    QColor line;             // lashes, brows
    double eyeSize = 1.0;    // larger for the younger faces
    double gaze = 0.0;       // -1 looks to the left of the picture, 1 to the right
    double turn = 0.0;       // features shifted by this many pixels, a slight three-quarter view
    bool lashes = false;     // long upper lashes
    double browWeight = 2.0;
    bool aged = false;       // lines at the eyes and mouth
    bool milky = false;      // a pale haze over the iris
    bool mouth = true;       // false where a beard hides it and the figure draws its own
};

QImage newFigureLayer();

// Fills `path` with a gradient from `light` at its upper left to `shade`
// at its lower right.
void fillLit(QPainter& painter, const QPainterPath& path, QColor light, QColor shade);

// A shadow laid over the part of `clip` under `shadow`, soft edged.
void castShadow(QPainter& painter, const QPainterPath& clip, const QPainterPath& shadow, QColor colour);

// Head shape (face and ears) in skin colour, with soft shading.
QPainterPath headShape(const FaceStyle& face);
void paintHead(QPainter& painter, const FaceStyle& face);

// Eyes, brows, nose, mouth and blush for the mood.
void paintFeatures(QPainter& painter, const FaceStyle& face, Mood mood);

// A lock of hair: a curved, pointed shape from `root` to `tip`, `width`
// across at its root, bending by `bend` pixels to its side.
QPainterPath lock(QPointF root, QPointF tip, double width, double bend);

// The union of several shapes, however each is wound.
QPainterPath unite(std::initializer_list<QPainterPath> parts);

// The mass of hair over the top of the head ending in a fringe: from the
// left temple over the crown (at `crownY`) to the right temple, then back
// along the fringe's lower edge through `tips` (given from right to left),
// rising `notchRise` pixels between two tips; `bend` leans the locks.
QPainterPath fringe(QPointF leftTemple, QPointF rightTemple, double crownY, const std::vector<QPointF>& tips,
                    double notchRise, double bend);

// The glossy band that light makes across a head of hair.
void hairShine(QPainter& painter, const QPainterPath& hair, QPointF centre, double radius, QColor shine);

} // namespace story::figure
