// Faces: eyes, brows, mouths and the shading of skin, for every mood.
#include "FigurePainter.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace story::figure {
namespace {

// How a mood shapes the face.
struct Expression {
    // Scales the height of the upper lid alone, while the lower lid stays put. Values above 1 open
    // the eye wider than normal, and anything above 1.1 also shrinks the pupil.
    double open = 1.0;       // eye opening; 0 closes the eye as an arc
    bool happyArc = false;   // closed eyes curve upwards (a smile), else down
    // Added to the brow's height as it stands, without the scaling by face width that the features
    // get.
    double browLift = 0.0;   // brows raised (pixels)
    double browTilt = 0.0;   // inner ends raised (positive) or lowered
    enum class Mouth { Line, Smile, Open, Frown, Round, Wavy } mouth = Mouth::Line;
    double blush = 0.0;      // 0..1
    bool tear = false;
};

// Each row fills Expression by position, so reordering or inserting a field there silently shifts
// the values here. Mood and mouth names don't pair up: Mood::Smile takes the open mouth, and the
// closed M::Smile curve belongs to Mood::Peaceful.
Expression expressionFor(Mood mood)
{
    using M = Expression::Mouth;
    switch (mood) {
    case Mood::Neutral: return {1.0, false, 0, 0, M::Line, 0.25, false};
    case Mood::Smile: return {0.0, true, 1.5, 0, M::Open, 0.6, false};
    case Mood::Sad: return {0.72, false, 0, 4.5, M::Frown, 0.3, true};
    case Mood::Surprised: return {1.2, false, 5, 0.5, M::Round, 0.3, false};
    case Mood::Worried: return {0.95, false, 2, 3.5, M::Wavy, 0.3, false};
    case Mood::Serious: return {0.8, false, -1.5, -3.0, M::Line, 0.0, false};
    case Mood::Peaceful: return {0.0, false, 1, 1.0, M::Smile, 0.45, false};
    }
    // Reached only by a value outside the listed moods, which then gets the defaults: open eyes,
    // level brows, a plain line for a mouth, no blush and no tear.
    return {};
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A closed eye: one arc, upwards for a smile, downwards in peace.
void paintClosedEye(QPainter& p, const FaceStyle& face, const Expression& e, double w, double h, int side)
{
    // Multiplying by side mirrors the eye, so outer always points away from the nose. The origin
    // is the eye's centre, because paintEye has already translated the painter.
    const double outer = side * w / 2, inner = -side * w / 2;
    QPainterPath arc;
    arc.moveTo(inner, 0);
    // A quadratic curve goes only halfway to its control point. With h = 13 the happy arc has its
    // control at -7.8 and its middle at about -3.7; the peaceful one has 6.5 and about 3. Negative
    // y is up.
    arc.quadTo(0, e.happyArc ? -h * 0.6 : h * 0.5, outer, e.happyArc ? 1 : -1);
    p.setPen(QPen(face.line, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    if (face.lashes)
        p.drawLine(QPointF(outer, e.happyArc ? 1 : -1), QPointF(outer + side * 3, e.happyArc ? 3 : 1));
}

// One eye; `side` is -1 for the eye on the left of the picture.
void paintEye(QPainter& p, const FaceStyle& face, const Expression& e, QPointF centre, int side)
{
    // The base size is 17 by 13 pixels on a face 64 wide; a face 96 wide with eyeSize 1 gets 25.5
    // by 19.5.
    const double w = 17 * face.eyeSize * face.width / 64, h = 13 * face.eyeSize * face.width / 64;
    const double outer = side * w / 2, inner = -side * w / 2;
    p.save();
    p.translate(centre);
    // Closed eyes leave early, before any white or iris is built, and must undo the save above on
    // the way out.
    if (e.open <= 0.01) {
        paintClosedEye(p, face, e, w, h, side);
        p.restore();
        return;
    }
    const double top = -h * 0.55 * e.open, bottom = h * 0.45;
    QPainterPath white;
    white.moveTo(inner, 0);
    white.cubicTo(inner + side * w * 0.15, top, outer - side * w * 0.2, top - 1, outer, top * 0.35);
    white.cubicTo(outer - side * w * 0.1, bottom * 0.8, inner + side * w * 0.3, bottom, inner, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 252, 250));
    p.drawPath(white);
    p.save();
    // The iris is slightly taller than the whole eye, so this clip is what lets the lids cut it
    // off. The inner save and restore confine the clip to the eyeball; the lid and lashes drawn
    // later reach past the white and would be trimmed by it.
    p.setClipPath(white);
    // The upper lid casts a little shade on the eye.
    p.fillRect(QRectF(-w, top - 2, 2 * w, h * 0.28), QColor(120, 110, 140, 70));
    const double irisW = w * 0.6, irisH = h * 1.05;
    // Gaze isn't multiplied by side, so both eyes look the same way. At w = 17 a gaze of 1 moves
    // the iris about 3 pixels to the right.
    const QPointF iris(face.gaze * w * 0.18, bottom * 0.05);
    QLinearGradient ig(iris + QPointF(0, -irisH / 2), iris + QPointF(0, irisH / 2));
    ig.setColorAt(0.0, face.iris.darker(170));
    ig.setColorAt(0.55, face.iris);
    ig.setColorAt(1.0, face.irisLight);
    p.setBrush(ig);
    p.drawEllipse(iris, irisW / 2, irisH / 2);
    p.setBrush(face.iris.darker(260));
    // These factors are radii as a share of the iris's full width, so 0.3 gives a pupil 60% as
    // wide as the iris. Only the surprised mood, with open at 1.2, gets the small one.
    const double pupil = e.open > 1.1 ? 0.22 : 0.3;
    p.drawEllipse(iris + QPointF(0, 1), irisW * pupil, irisH * pupil * 1.1);
    // The haze is wider than the pupil but narrower than the iris, leaving a clear rim. It goes on
    // before the highlights so that they stay bright.
    if (face.milky) {
        p.setBrush(QColor(236, 240, 248, 120));
        p.drawEllipse(iris + QPointF(0, 1), irisW * 0.42, irisH * 0.4);
    }
    p.setBrush(QColor(255, 255, 255, 240));
    // The highlights keep the same offset in both eyes instead of being mirrored, as if one light
    // fell on the face from the upper left.
    p.drawEllipse(iris + QPointF(-irisW * 0.18, -irisH * 0.2), irisW * 0.16, irisH * 0.12);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(iris + QPointF(irisW * 0.18, irisH * 0.22), irisW * 0.08, irisH * 0.06);
    p.restore();
    // Upper lid and lashes, heavier at the outer corner.
    QPainterPath lid;
    lid.moveTo(inner - side * 0.5, 0.5);
    // Follows the upper edge of the white with the same control points, but runs a little past
    // both corners so that the line covers the edge.
    lid.cubicTo(inner + side * w * 0.15, top, outer - side * w * 0.2, top - 1, outer + side * 1.5, top * 0.35);
    p.setPen(QPen(face.line, face.lashes ? 2.6 : 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(lid);
    if (face.lashes) {
        p.drawLine(QPointF(outer + side * 1.5, top * 0.35), QPointF(outer + side * 4.5, top * 0.35 - 2.5));
        p.drawLine(QPointF(outer - side * 1.5, top * 0.7), QPointF(outer + side * 2, top * 0.9 - 2.5));
    }
    p.setPen(QPen(withAlpha(face.line, 110), 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lower;
    lower.moveTo(inner + side * w * 0.3, bottom * 0.9);
    lower.quadTo(outer - side * w * 0.15, bottom * 0.95, outer - side * 1, bottom * 0.4);
    p.drawPath(lower);
    p.restore();
}

void paintBrow(QPainter& p, const FaceStyle& face, const Expression& e, QPointF eye, int side)
{
    const double w = 18 * face.width / 64;
    const double y = -11 * face.eyeSize * face.width / 64 - e.browLift;
    QPainterPath brow;
    // Positive tilt lifts the inner end by the full amount and drops the outer end by about a
    // third of it. Sad, at 4.5, raises the inner end 4.5 pixels; serious, at -3, lowers it 3 for a
    // frown.
    const QPointF inner = eye + QPointF(-side * w * 0.45, y - e.browTilt);
    const QPointF outer = eye + QPointF(side * w * 0.55, y + e.browTilt * 0.35 + 1.5);
    brow.moveTo(inner);
    brow.quadTo((inner + outer) / 2 + QPointF(0, -2.5), outer);
    p.setPen(QPen(face.line, face.browWeight, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);
}

void paintMouth(QPainter& p, const FaceStyle& face, const Expression& e, QPointF at)
{
    using M = Expression::Mouth;
    const double w = 10 * face.width / 64;
    const QColor lip = face.skinShade.darker(150);
    p.save();
    p.translate(at);
    // The line mouths are open paths, and drawPath would fill them as if closed were a brush set.
    // The open and round mouths set their own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lip, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath m;
    switch (e.mouth) {
    case M::Line:
        m.moveTo(-w * 0.45, 0);
        m.quadTo(0, 1, w * 0.45, 0);
        p.drawPath(m);
        break;
    case M::Smile:
        m.moveTo(-w * 0.55, -1);
        m.quadTo(0, 4, w * 0.55, -1);
        p.drawPath(m);
        break;
    case M::Open:
        // The lips run left to right along the top, then back through the lowest point at 0.85 w.
        // The tongue ends at 0.78 w, so it stays inside the mouth.
        m.moveTo(-w * 0.6, -1);
        m.quadTo(0, 0, w * 0.6, -1);
        m.quadTo(w * 0.3, w * 0.85, 0, w * 0.85);
        m.quadTo(-w * 0.3, w * 0.85, -w * 0.6, -1);
        p.setPen(QPen(lip, 1.2));
        p.setBrush(QColor(170, 70, 80));
        p.drawPath(m);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 120));
        p.drawEllipse(QPointF(0, w * 0.6), w * 0.28, w * 0.18);
        break;
    case M::Frown:
        m.moveTo(-w * 0.4, 1.5);
        m.quadTo(0, -1.5, w * 0.4, 1.5);
        p.drawPath(m);
        break;
    case M::Round:
        p.setPen(QPen(lip, 1.2));
        p.setBrush(QColor(150, 60, 70));
        p.drawEllipse(QPointF(0, 1.5), w * 0.22, w * 0.3);
        break;
    case M::Wavy:
        m.moveTo(-w * 0.45, 0.5);
        m.cubicTo(-w * 0.15, -1.5, w * 0.15, 2.5, w * 0.45, 0);
        p.drawPath(m);
        break;
    }
    p.restore();
}

} // namespace

QImage newFigureLayer()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is painted
    // over it.
    image.fill(Qt::transparent);
    return image;
}

void fillLit(QPainter& painter, const QPainterPath& path, QColor light, QColor shade)
{
    // The gradient runs corner to corner of the path's own bounding box, so each shape spans the
    // full range from light at its upper left to shade at its lower right, whatever its size.
    const QRectF box = path.boundingRect();
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, shade);
    painter.fillPath(path, g);
}

void castShadow(QPainter& painter, const QPainterPath& clip, const QPainterPath& shadow, QColor colour)
{
    painter.save();
    painter.setClipPath(clip);
    // The wide pen at half the alpha reaches 2 pixels beyond the shape and softens its edge. A
    // colour of alpha 80 gets a fringe of 40.
    painter.setPen(QPen(withAlpha(colour, colour.alpha() / 2), 4));
    painter.setBrush(colour);
    painter.drawPath(shadow);
    painter.restore();
}

QPainterPath headShape(const FaceStyle& face)
{
    const QPointF c = face.centre;
    const double w = face.width / 2, h = face.height / 2;
    QPainterPath head;
    head.moveTo(c + QPointF(-w, -h * 0.9));
    // The chin follows only 0.4 of the turn, while paintFeatures moves the features by all of it,
    // which makes the head seem to rotate rather than slide.
    head.cubicTo(c + QPointF(-w * 1.05, h * 0.1), c + QPointF(-w * 0.75, h * 0.6), c + QPointF(face.turn * 0.4, h * 1.02));
    head.cubicTo(c + QPointF(w * 0.75, h * 0.6), c + QPointF(w * 1.05, h * 0.1), c + QPointF(w, -h * 0.9));
    // The skull's top lies 1.35 half-heights above the centre, not at the control points' 1.5. The
    // outline is therefore taller than face.height: at 80 it reaches 54 up and about 41 down.
    head.cubicTo(c + QPointF(w * 0.9, -h * 1.5), c + QPointF(-w * 0.9, -h * 1.5), c + QPointF(-w, -h * 0.9));
    QPainterPath ears;
    ears.addEllipse(c + QPointF(-w - 2, -h * 0.05), 5, 8);
    ears.addEllipse(c + QPointF(w + 2, -h * 0.05), 5, 8);
    return head.united(ears);
}

void paintHead(QPainter& painter, const FaceStyle& face)
{
    const QPainterPath head = headShape(face);
    QRadialGradient g(face.centre + QPointF(-face.width * 0.15, -face.height * 0.2), face.width * 0.9);
    g.setColorAt(0.0, face.skin.lighter(104));
    g.setColorAt(0.7, face.skin);
    g.setColorAt(1.0, face.skinShade);
    painter.fillPath(head, g);
}

void paintFeatures(QPainter& painter, const FaceStyle& face, Mood mood)
{
    const Expression e = expressionFor(mood);
    // Feature offsets are written for a face 64 pixels wide and scaled by this. Painting goes from
    // blush to eyes, brows, nose and mouth, with age lines and the tear on top.
    const double s = face.width / 64;
    const QPointF c = face.centre + QPointF(face.turn, 0);
    const QPointF left = c + QPointF(-14 * s, -2 * s), right = c + QPointF(14 * s, -2 * s);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (e.blush > 0) {
        for (const QPointF& eye : {left, right})
            painter.fillPath([&] {
                QPainterPath blush;
                blush.addEllipse(eye + QPointF(0, 11 * s), 8 * s, 3.5 * s);
                return blush;
            }(), QColor(240, 120, 130, static_cast<int>(90 * e.blush)));
    }
    paintEye(painter, face, e, left, -1);
    paintEye(painter, face, e, right, 1);
    paintBrow(painter, face, e, left, -1);
    paintBrow(painter, face, e, right, 1);
    // The nose: a small shade on its lit side.
    painter.setPen(QPen(withAlpha(face.skinShade.darker(120), 160), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(c + QPointF(1.5 * s, 9 * s), c + QPointF(0.5 * s, 12 * s));
    if (face.mouth)
        paintMouth(painter, face, e, c + QPointF(0, 21 * s));
    if (face.aged) {
        painter.setPen(QPen(withAlpha(face.skinShade.darker(140), 120), 1.0));
        for (int side : {-1, 1}) {
            const QPointF eye = side < 0 ? left : right;
            painter.drawLine(eye + QPointF(side * 11 * s, 0), eye + QPointF(side * 14 * s, 3 * s));
            painter.drawLine(c + QPointF(side * 9 * s, 14 * s), c + QPointF(side * 11 * s, 22 * s));
        }
    }
    // One tear, under the eye on the right of the picture, and only on faces with lashes; a sad
    // face without them shows none.
    if (e.tear && face.lashes) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(220, 240, 255, 220));
        painter.drawEllipse(right + QPointF(4 * s, 8 * s), 1.6 * s, 2.6 * s);
    }
    painter.restore();
}

// A strand that is full width at the root and tapers to a point at the tip. The normal is the
// direction turned a quarter, so for a lock hanging straight down it points left, and a positive
// bend bows the lock to the left.
QPainterPath lock(QPointF root, QPointF tip, double width, double bend)
{
    const QPointF along = tip - root;
    const double length = std::hypot(along.x(), along.y());
    // A root equal to the tip would divide by zero, so any unit vector stands in.
    const QPointF normal = length > 0 ? QPointF(-along.y() / length, along.x() / length) : QPointF(1, 0);
    QPainterPath path;
    path.moveTo(root - normal * (width / 2));
    path.quadTo(root + along * 0.5 + normal * (bend - width * 0.3), tip);
    path.quadTo(root + along * 0.5 + normal * (bend + width * 0.3), root + normal * (width / 2));
    path.closeSubpath();
    return path;
}

// Merging the parts into one outline keeps a translucent fill from doubling where they overlap and
// a stroke from showing inner edges. An empty list gives an empty path.
QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath& part : parts)
        all = all.united(part);
    return all;
}

// The outline goes from the left temple over the crown to the right temple, then back along the
// tips. The tips must therefore be ordered from right to left, or the edge crosses itself.
QPainterPath fringe(QPointF leftTemple, QPointF rightTemple, double crownY, const std::vector<QPointF>& tips,
                    double notchRise, double bend)
{
    const double mid = (leftTemple.x() + rightTemple.x()) / 2;
    const double half = (rightTemple.x() - leftTemple.x()) / 2;
    QPainterPath path;
    path.moveTo(leftTemple);
    path.cubicTo(QPointF(leftTemple.x() - half * 0.1, crownY + 10), QPointF(mid - half * 0.7, crownY), QPointF(mid, crownY));
    path.cubicTo(QPointF(mid + half * 0.7, crownY), QPointF(rightTemple.x() + half * 0.1, crownY + 10), rightTemple);
    QPointF from = rightTemple;
    for (const QPointF& tip : tips) {
        // The notch sits between two neighbouring points, notchRise above the higher one. From
        // (80, 70) to a tip at (60, 66), with a rise of 12 and no bend, it lands at (70, 54).
        const QPointF notch((from.x() + tip.x()) / 2 + bend * 0.3, std::min(from.y(), tip.y()) - notchRise);
        // The first tip hangs directly from the right temple, with no notch before it. Comparing
        // addresses works because the loop variable refers to the vector's own elements.
        if (&tip != &tips.front())
            path.quadTo(QPointF(from.x() + bend * 0.2, (from.y() + notch.y()) / 2), notch);
        path.quadTo(QPointF(tip.x() - bend, (notch.y() + tip.y()) / 2), tip);
        from = tip;
    }
    // With no tips at all, from is still the right temple, and this one curve closes the fringe.
    path.quadTo(QPointF(from.x() - 2, (from.y() + leftTemple.y()) / 2), leftTemple);
    path.closeSubpath();
    return path;
}

void hairShine(QPainter& painter, const QPainterPath& hair, QPointF centre, double radius, QColor shine)
{
    painter.save();
    painter.setClipPath(hair);
    QPainterPath band;
    band.addEllipse(centre, radius, radius * 0.55);
    QPainterPath inner;
    // The inner ellipse is smaller and set lower, so what is left is a crescent. With a radius of
    // 40 it is about 10 pixels thick at the top and under half a pixel at the bottom.
    inner.addEllipse(centre + QPointF(0, radius * 0.12), radius * 0.86, radius * 0.42);
    painter.setPen(Qt::NoPen);
    painter.fillPath(band.subtracted(inner), shine);
    painter.restore();
}

} // namespace story::figure
