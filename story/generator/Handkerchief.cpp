// fibent06: the handkerchief the sister embroidered with an Arnelia
// flower, shown over the scene. The stitches are a little uneven: she
// sews by touch.
#include "Canvas.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace story {
namespace {

const QPointF kCentre(300, 196);

void linen(QPainter& p, Rng& rng, const QRectF& cloth)
{
    QLinearGradient g(cloth.topLeft(), cloth.bottomRight());
    g.setColorAt(0.0, QColor(255, 253, 246));
    g.setColorAt(1.0, QColor(226, 220, 206));
    p.fillRect(cloth, g);
    // The weave, and a scalloped lace border.
    p.setPen(QPen(QColor(200, 190, 170, 60), 0.6));
    for (double x = cloth.left() + 3; x < cloth.right(); x += 3)
        p.drawLine(QPointF(x, cloth.top()), QPointF(x, cloth.bottom()));
    for (double y = cloth.top() + 3; y < cloth.bottom(); y += 3)
        p.drawLine(QPointF(cloth.left(), y), QPointF(cloth.right(), y));
    p.setPen(QPen(QColor(210, 200, 184), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cloth.adjusted(10, 10, -10, -10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 240));
    const QRectF lace = cloth.adjusted(-6, -6, 6, 6);
    for (double x = lace.left(); x <= lace.right(); x += 12) {
        p.drawEllipse(QPointF(x, lace.top() + 4), 6, 5);
        p.drawEllipse(QPointF(x, lace.bottom() - 4), 6, 5);
    }
    for (double y = lace.top(); y <= lace.bottom(); y += 12) {
        p.drawEllipse(QPointF(lace.left() + 4, y), 5, 6);
        p.drawEllipse(QPointF(lace.right() - 4, y), 5, 6);
    }
    (void)rng;
}

// A petal in satin stitch: the petal's shape in the thread's colour, short
// parallel threads across it, each a little off, and an outline stitch.
void stitchedPetal(QPainter& p, Rng& rng, QPointF centre, double angle, double length, QColor thread)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath petal;
    petal.moveTo(0, 0);
    petal.cubicTo(-length * 0.55, -length * 0.3, -length * 0.45, -length * 0.95, 0, -length);
    petal.cubicTo(length * 0.45, -length * 0.95, length * 0.55, -length * 0.3, 0, 0);
    p.setPen(Qt::NoPen);
    p.fillPath(petal, thread.lighter(115));
    p.setClipPath(petal);
    for (double t = 0.04; t < 1.0; t += 0.055) {
        const double y = -length * t;
        p.setPen(QPen(t < 0.45 ? thread.lighter(135) : thread, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-length * 0.5 + rng.normal(0, 0.8), y + 3 + rng.normal(0, 0.6)),
                   QPointF(length * 0.5 + rng.normal(0, 0.8), y - 3 + rng.normal(0, 0.6)));
    }
    p.setClipping(false);
    p.setPen(QPen(thread.darker(140), 1.2, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(petal);
    p.restore();
}

} // namespace

QImage paintHandkerchief()
{
    Rng rng(206);
    QImage drawn = newLayer(kSceneWidth, kSceneHeight);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kCentre);
        p.rotate(-6);
        p.translate(-kCentre);
        const QRectF cloth(kCentre.x() - 120, kCentre.y() - 110, 240, 220);
        linen(p, rng, cloth);
        // Leaves and stem in green, the flower in blue, its heart in gold.
        const QPointF flower(kCentre.x() + 6, kCentre.y() - 14);
        p.setPen(QPen(QColor(70, 130, 80), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stem;
        stem.moveTo(flower);
        stem.cubicTo(flower + QPointF(-8, 30), flower + QPointF(10, 50), flower + QPointF(-4, 84));
        p.drawPath(stem);
        for (int side : {-1, 1})
            stitchedPetal(p, rng, flower + QPointF(side * 2, 48), side * 58.0, 36, QColor(80, 150, 90));
        for (int i = 0; i < 5; ++i)
            stitchedPetal(p, rng, flower, i * 72.0 + 10, 46, QColor(90, 130, 220));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            p.setBrush(QColor(240, 200, 90));
            p.drawEllipse(flower + QPointF(rng.normal(0, 3), rng.normal(0, 3)), 2.2, 2.2);
        }
        // A small sprig in one corner, in the same threads.
        const QPointF corner(cloth.right() - 40, cloth.bottom() - 36);
        for (int i = 0; i < 3; ++i)
            stitchedPetal(p, rng, corner, -50.0 + i * 50, 14, QColor(80, 150, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 130, 220));
        p.drawEllipse(corner + QPointF(0, -2), 3, 3);
    }
    QImage image = cutOnKey(drawn, 0.75);
    // A shadow under the cloth, dithered so the scene shows through it.
    QImage shadowMask = drawn.copy();
    for (int y = kSceneHeight - 1; y >= 8; --y) {
        for (int x = kSceneWidth - 1; x >= 8; --x) {
            if (image.pixel(x, y) != kKeyColour || (x + y) % 2)
                continue;
            if (qAlpha(shadowMask.pixel(x - 8, y - 8)) >= 128)
                image.setPixel(x, y, qRgb(24, 20, 26));
        }
    }
    return image;
}

} // namespace story
