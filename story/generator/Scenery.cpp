/*
 * Paints the pieces the scenes are built from: skies, peaks, houses, trees, weather and light.
 * Functions given a painter draw on the caller's surface in its current coordinates. Functions
 * given an image work on it as a whole through a painter or layer of their own, and the scenes end
 * their own painter before calling them. Random shapes draw on the caller's generator, so one draw
 * more or less shifts everything painted after it.
 */
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace story {
namespace {

// Blends all four channels, alpha included: t = 0 gives a, t = 1 gives b, and halfway between reds
// 60 and 34 is 47. t is not clamped, so callers keep it within 0 to 1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    const auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

} // namespace

void fillGradient(QPainter& painter, const QRectF& area, ColourStops stops)
{
    // Stops are fractions of the area's own height, not of the scene's. Beyond the last stop its
    // colour simply continues: with a last stop at 0.7, a 400 high area is plain from 280 down.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    for (const auto& [at, colour] : stops)
        gradient.setColorAt(at, colour);
    painter.fillRect(area, gradient);
}

// Ridges are painted from the farthest to the nearest, since each one covers the foot of those
// behind it. Height, colour and roughness all follow t, which runs from 0 at the back to 1 in
// front.
void mountainRange(QImage& image, Rng& rng, int ridges, double topY, double bottomY, QColor far, QColor near,
                   double amplitude)
{
    for (int i = 0; i < ridges; ++i) {
        // A single ridge counts as the nearest, which also avoids dividing by zero. With two
        // ridges between 210 and 236, the base lines are exactly those two values.
        const double t = ridges > 1 ? double(i) / (ridges - 1) : 1.0;
        const double baseY = topY + (bottomY - topY) * t;
        QImage layer = newLayer(image.width(), image.height());
        {
            // The inner block ends this painter before the layer is blurred and laid over the
            // image.
            QPainter painter(&layer);
            painter.setRenderHint(QPainter::Antialiasing);
            const QPainterPath ridge = ridgePath(rng, image.width(), baseY, amplitude * (1.0 - 0.4 * t),
                                                 1.2 + 1.5 * t, image.height() + 2);
            // Each ridge is lighter at its top, where the haze of the sky
            // catches it, and darker in its valleys.
            const QColor colour = mix(far, near, t);
            QLinearGradient shade(0, baseY - amplitude, 0, baseY + 80);
            shade.setColorAt(0.0, colour.lighter(112));
            shade.setColorAt(1.0, colour.darker(115));
            painter.fillPath(ridge, shade);
        }
        // Far ridges are softer than near ones.
        blur(layer, t < 0.5 ? 1 : 0);
        compose(image, layer);
    }
}

// Builds the outline first, then uses it as a clip, so that snow, shade and gullies may be drawn
// roughly past the flanks and still end at the rock. The order matters: shade falls over snow, and
// gullies over both.
void snowPeak(QPainter& painter, Rng& rng, QPointF top, double halfWidth, double height, QColor rock, QColor snow,
              QColor shade)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // The outline: two flanks that steepen towards the top, each with a
    // shoulder and small steps of rock.
    QPolygonF outline;
    const int steps = 36;
    const double shoulderLeft = rng.uniform(0.45, 0.6), shoulderRight = rng.uniform(0.3, 0.5);
    // The left flank runs from the foot up to the top and the right one from the top down, which
    // makes one continuous outline. The second loop starts at 1 so the top is not entered twice.
    for (int i = steps; i >= 0; --i) {
        const double t = double(i) / steps; // 1 at the foot, 0 at the top
        // The sine pushes the flank outwards above the shoulder and, at reduced weight, inwards
        // just below it. With a shoulder at 0.5 and a half width of 190, the flank moves out about
        // 15 at t = 0.25 and in about 5 at t = 0.75.
        const double bulge = 0.08 * std::sin(t * M_PI / shoulderLeft) * (t < shoulderLeft ? 1 : 0.3);
        // The exponent above 1 keeps the flank close to the axis near the top: at t = 0.5 it gives
        // about 0.41 instead of 0.5. The top point gets no vertical jitter, so the peak keeps its
        // given height.
        outline << QPointF(top.x() - halfWidth * (std::pow(t, 1.3) + bulge) + rng.normal(0, 1.2),
                           top.y() + height * t + (i ? rng.normal(0, 1.5) : 0));
    }
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double bulge = 0.1 * std::sin(t * M_PI / shoulderRight) * (t < shoulderRight ? 1 : 0.2);
        outline << QPointF(top.x() + halfWidth * (std::pow(t, 1.15) + bulge) + rng.normal(0, 1.2),
                           top.y() + height * t + rng.normal(0, 1.5));
    }
    QPainterPath mountain;
    mountain.addPolygon(outline);
    mountain.closeSubpath();
    QLinearGradient body(top, top + QPointF(0, height));
    body.setColorAt(0.0, rock.lighter(115));
    body.setColorAt(1.0, rock.darker(110));
    painter.fillPath(mountain, body);
    // This replaces a clip set by the caller until the restore at the end brings it back.
    painter.setClipPath(mountain);

    // Snow down to a ragged line, with tongues reaching down the gullies.
    QPainterPath cap;
    const double capY = top.y() + height * 0.42;
    cap.moveTo(top.x() - halfWidth, top.y() - 2);
    cap.lineTo(top.x() + halfWidth, top.y() - 2);
    // The lower edge is traced from right to left because the cap's upper edge ended on the right.
    for (double x = top.x() + halfWidth; x >= top.x() - halfWidth; x -= 6) {
        // The sixth power flattens the sine to almost nothing except around its crests, which
        // leaves narrow tongues about 35 apart. On a peak 190 high the longest reaches some 42
        // below the snow line.
        const double tongue = std::pow(std::abs(std::sin((x - top.x()) * 0.09 + 1.0)), 6) * height * 0.22;
        const double fall = std::abs(x - top.x()) / halfWidth * height * 0.1;
        cap.lineTo(x, capY + fall + tongue + rng.normal(0, 2.5));
    }
    cap.closeSubpath();
    QLinearGradient snowLight(top.x() - halfWidth * 0.5, top.y(), top.x() + halfWidth * 0.5, top.y());
    snowLight.setColorAt(0.0, snow);
    snowLight.setColorAt(1.0, snow.darker(112));
    painter.fillPath(cap, snowLight);

    // The side away from the light lies in shade, cut by a few gullies.
    QPainterPath shadow;
    shadow.moveTo(top);
    QPointF at = top;
    // The edge of the shade wanders down in twelve steps to the level of the foot, drifting right
    // by about a quarter of the half width. The far side overshoots to 1.3 half widths and is cut
    // off by the clip.
    for (int i = 0; i < 12; ++i) {
        at += QPointF(halfWidth * 0.02 + rng.normal(0, 2), height / 12.0);
        shadow.lineTo(at);
    }
    shadow.lineTo(top.x() + halfWidth * 1.3, top.y() + height);
    shadow.lineTo(top.x() + halfWidth * 1.3, top.y());
    shadow.closeSubpath();
    painter.fillPath(shadow, shade);
    QColor gully = shade;
    gully.setAlpha(std::min(255, shade.alpha() + 30));
    painter.setPen(QPen(gully, 1.6));
    for (int i = 0; i < 6; ++i) {
        const double x = top.x() + rng.uniform(-halfWidth * 0.5, halfWidth * 0.5);
        const double y = top.y() + height * rng.uniform(0.15, 0.4);
        painter.drawLine(QPointF(x, y), QPointF(x + rng.normal(0, 6), y + height * rng.uniform(0.15, 0.35)));
    }
    painter.restore();
}

// A silhouette in one colour, with walls up to 0.6 of the height and the roof above. The generator
// is used only for lit windows, so changing lit also changes whatever is painted later from the
// same generator.
void house(QPainter& painter, Rng& rng, double x, double baseY, double width, double height, QColor colour, Lit lit)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double wallTop = baseY - height * 0.6;
    painter.drawRect(QRectF(x, wallTop, width, baseY - wallTop));
    QPainterPath roof;
    roof.moveTo(x - width * 0.12, wallTop + 2);
    roof.lineTo(x + width / 2, baseY - height);
    roof.lineTo(x + width * 1.12, wallTop + 2);
    roof.closeSubpath();
    painter.drawPath(roof);
    painter.drawRect(QRectF(x + width * 0.7, baseY - height * 0.95, width * 0.1, height * 0.3));
    if (lit == Lit::Warm) {
        const int windows = width > 40 ? 2 : 1;
        for (int i = 0; i < windows; ++i) {
            if (rng.chance(0.2))
                continue;
            // Two windows start at 0.2 and 0.65 of the width, a single one at 0.4. For a house 50
            // wide that is 10 and 32.5, each pane 8 wide.
            const double wx = x + width * (windows == 1 ? 0.4 : 0.2 + 0.45 * i);
            const QRectF pane(wx, wallTop + height * 0.15, width * 0.16, height * 0.17);
            // The glow comes before the pane so that the pane stays crisp on top of it.
            glow(painter, pane.center(), width * 0.35, QColor(255, 190, 100, 90));
            painter.setBrush(QColor(255, 214, 140));
            painter.drawRect(pane);
            painter.setBrush(colour);
            painter.drawRect(QRectF(pane.center().x() - 0.6, pane.top(), 1.2, pane.height()));
        }
    }
    painter.restore();
}

void cottage(QPainter& painter, double x, double baseY, double width, double height, QColor wall, QColor roof)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const double wallTop = baseY - height * 0.6;
    QLinearGradient walls(x, 0, x + width, 0);
    walls.setColorAt(0.0, wall.lighter(108));
    walls.setColorAt(0.7, wall);
    walls.setColorAt(1.0, wall.darker(125));
    painter.setBrush(walls);
    painter.drawRect(QRectF(x, wallTop, width, baseY - wallTop));
    painter.setBrush(roof.darker(120));
    // The chimney goes in before the tiles, which hide its foot: it spans 0.68 to 0.98 of the
    // height, while the roof there reaches about 0.81 to 0.87.
    painter.drawRect(QRectF(x + width * 0.7, baseY - height * 0.98, width * 0.1, height * 0.3));
    QPainterPath tiles;
    tiles.moveTo(x - width * 0.12, wallTop + 3);
    tiles.lineTo(x + width / 2, baseY - height);
    tiles.lineTo(x + width * 1.12, wallTop + 3);
    tiles.closeSubpath();
    QLinearGradient roofLight(x, baseY - height, x, wallTop);
    roofLight.setColorAt(0.0, roof.lighter(115));
    roofLight.setColorAt(1.0, roof.darker(115));
    painter.setBrush(roofLight);
    painter.drawPath(tiles);
    // A faint dark strip just under the eaves serves as the roof's shadow on the wall, so it must
    // follow both.
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRect(QRectF(x, wallTop + 3, width, height * 0.06));
    painter.setBrush(QColor(70, 60, 70));
    painter.drawRect(QRectF(x + width * 0.2, wallTop + height * 0.14, width * 0.18, height * 0.16));
    painter.setBrush(QColor(110, 80, 60));
    painter.drawRect(QRectF(x + width * 0.58, baseY - height * 0.34, width * 0.2, height * 0.34));
    painter.restore();
}

// Stacks five tiers from the tip down, each wider and overlapping the one above by about half.
// Nothing is random here, so variety has to come from the caller's sizes and positions.
void fir(QPainter& painter, double x, double baseY, double height, QColor colour, QColor snow)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.darker(130));
    painter.drawRect(QRectF(x - height * 0.03, baseY - height * 0.15, height * 0.06, height * 0.15));
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
        // t stops at 0.8, not 1. For a fir 100 high the last tier reaches from 37.6 down to 5.6
        // above the ground, which leaves a short piece of trunk showing.
        const double t = double(i) / tiers;
        const double top = baseY - height + height * 0.78 * t;
        const double bottom = top + height * 0.32;
        const double half = height * (0.1 + 0.26 * t);
        QPainterPath tier;
        tier.moveTo(x, top);
        tier.quadTo(x + half * 0.5, bottom - height * 0.08, x + half, bottom);
        tier.quadTo(x, bottom - height * 0.05, x - half, bottom);
        tier.quadTo(x - half * 0.5, bottom - height * 0.08, x, top);
        painter.setBrush(colour);
        painter.drawPath(tier);
        // A snow colour with zero alpha gives a bare tree. The cap is narrower than its tier and
        // uneven, 0.9 of the half width on the right and 0.8 on the left, so green shows at the
        // edges.
        if (snow.alpha() > 0) {
            QPainterPath cap;
            cap.moveTo(x, top);
            cap.quadTo(x + half * 0.45, bottom - height * 0.12, x + half * 0.9, bottom - height * 0.03);
            cap.quadTo(x, bottom - height * 0.14, x - half * 0.8, bottom - height * 0.04);
            cap.quadTo(x - half * 0.4, bottom - height * 0.13, x, top);
            painter.setBrush(snow);
            painter.drawPath(cap);
        }
    }
    painter.restore();
}

void broadTree(QPainter& painter, Rng& rng, double x, double baseY, double height, QColor trunk, QColor leaves,
               QColor light)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(trunk);
    QPainterPath stem;
    stem.moveTo(x - height * 0.05, baseY);
    stem.quadTo(x - height * 0.02, baseY - height * 0.3, x - height * 0.03, baseY - height * 0.55);
    stem.lineTo(x + height * 0.03, baseY - height * 0.55);
    stem.quadTo(x + height * 0.02, baseY - height * 0.3, x + height * 0.06, baseY);
    stem.closeSubpath();
    painter.drawPath(stem);
    for (int i = 0; i < 14; ++i) {
        const double r = height * rng.uniform(0.13, 0.22);
        // The crown may rise slightly above the given height: a centre at 0.85 with the largest
        // radius, 0.22 flattened by 0.85, ends near 1.04.
        const QPointF c(x + height * rng.normal(0.0, 0.17), baseY - height * rng.uniform(0.5, 0.85));
        // The gradient's centre sits up and to the left of each clump, so the whole crown looks
        // lit from one side.
        QRadialGradient g(c + QPointF(-r * 0.4, -r * 0.5), r * 1.6);
        g.setColorAt(0.0, light);
        g.setColorAt(1.0, leaves);
        painter.setBrush(g);
        painter.drawEllipse(c, r, r * 0.85);
    }
    painter.restore();
}

void stars(QPainter& painter, Rng& rng, const QRectF& area, int count)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF p(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom()));
        // Stars dim towards the lower edge of the area, from full strength to 0.3, so a star drawn
        // at alpha 200 ends up at 60 there. The area must have a height above zero because it is
        // the divisor.
        const double fade = 1.0 - (p.y() - area.top()) / area.height() * 0.7;
        const int alpha = static_cast<int>(rng.uniform(60, 255) * fade);
        const double size = rng.chance(0.04) ? 1.6 : rng.uniform(0.4, 1.0);
        // Ordinary stars are at most 1.0 in size, so this test picks out just the large ones of
        // 1.6.
        if (size > 1.2)
            glow(painter, p, 6, QColor(200, 220, 255, alpha / 3));
        painter.setBrush(QColor(235, 240, 255, alpha));
        painter.drawEllipse(p, size, size);
    }
    painter.restore();
}

void moon(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    // Both halos go down before the disc, the wide faint one first. They take only the hue of the
    // colour and set their own alpha.
    glow(painter, centre, radius * 6, QColor(colour.red(), colour.green(), colour.blue(), 70));
    glow(painter, centre, radius * 2.2, QColor(colour.red(), colour.green(), colour.blue(), 110));
    painter.save();
    painter.setPen(Qt::NoPen);
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    face.setColorAt(0.0, colour.lighter(110));
    face.setColorAt(1.0, colour.darker(108));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0, 0, 40, 22));
    painter.drawEllipse(centre + QPointF(radius * 0.25, -radius * 0.1), radius * 0.28, radius * 0.22);
    painter.drawEllipse(centre + QPointF(-radius * 0.3, radius * 0.3), radius * 0.2, radius * 0.16);
    painter.restore();
}

void rain(QImage& image, Rng& rng, int count, double angle, int alpha)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The angle is measured from the vertical, and a positive one carries the lower end to the
    // right. Length is the vertical drop: at 10 degrees a streak of 20 moves about 3.5 sideways.
    // Near 90 degrees the slope grows without bound.
    const double dx = std::tan(angle * M_PI / 180.0);
    for (int i = 0; i < count; ++i) {
        // Starting up to 40 outside either side keeps the edges from thinning out when the rain
        // slants.
        const double x = rng.uniform(-40, image.width() + 40), y = rng.uniform(-20, image.height());
        const double length = rng.uniform(10, 26);
        painter.setPen(QPen(QColor(210, 220, 235, static_cast<int>(alpha * rng.uniform(0.4, 1.0))),
                            rng.uniform(0.6, 1.2)));
        painter.drawLine(QPointF(x, y), QPointF(x + dx * length, y + length));
    }
}

void snowfall(QImage& image, Rng& rng, int count, double sizeLow, double sizeHigh, double wind)
{
    QImage layer = newLayer(image.width(), image.height());
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            const QPointF p(rng.uniform(0, image.width()), rng.uniform(0, image.height()));
            const double r = rng.uniform(sizeLow, sizeHigh);
            painter.setBrush(QColor(255, 255, 255, rng.range(140, 240)));
            if (wind > 0) {
                painter.save();
                painter.translate(p);
                painter.rotate(-8);
                // Wind stretches flakes into flat streaks: radius 2 with wind 3 gives 16 by 2.4.
                // Its value sets only the length, not the direction, and zero or less leaves round
                // flakes.
                painter.drawEllipse(QRectF(-r * (1 + wind), -r * 0.6, 2 * r * (1 + wind), r * 1.2));
                painter.restore();
            } else {
                painter.drawEllipse(p, r, r);
            }
        }
    }
    blur(layer, 1);
    compose(image, layer);
}

// Lays forty flat, overlapping puffs on a layer. topY limits their centres, not their edges, so
// mist can reach up to 48 higher before the blur. Overlaps add up, so dense places are stronger
// than strength alone.
void mist(QImage& image, Rng& rng, double topY, QColor colour, int strength)
{
    QImage layer = newLayer(image.width(), image.height());
    {
        QPainter painter(&layer);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            const QPointF c(rng.uniform(-50, image.width() + 50), rng.uniform(topY, image.height()));
            const double rx = rng.uniform(60, 160);
            QColor tint = colour;
            tint.setAlpha(strength);
            QRadialGradient g(c, rx);
            g.setColorAt(0.0, tint);
            // Fading to the same colour at zero alpha keeps the tint unchanged towards the rim.
            tint.setAlpha(0);
            g.setColorAt(1.0, tint);
            painter.setBrush(g);
            painter.drawEllipse(c, rx, rx * 0.3);
        }
    }
    // The gradient is round but the puff is only 0.3 as high as wide, so its upper and lower edges
    // still have about 70 percent of the strength. This blur softens them.
    blur(layer, 4);
    compose(image, layer);
}

// The angle is in degrees, clockwise from the right because y points down. At 150 a shaft of
// length 420 ends about 364 to the left and 210 below its start.
void lightShafts(QPainter& painter, QPointF from, double angle, double length, int count, QColor colour, Rng& rng)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // Screen mode can only brighten what lies beneath, so overlapping shafts add light. The
    // restore at the end returns the caller's mode.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    for (int i = 0; i < count; ++i) {
        const double a = (angle + rng.uniform(-9, 9)) * M_PI / 180.0;
        const double spread = rng.uniform(0.04, 0.09);
        const QPointF start = from + QPointF(rng.uniform(-20, 20), rng.uniform(-10, 10));
        QPainterPath shaft;
        shaft.moveTo(start);
        shaft.lineTo(start + length * QPointF(std::cos(a - spread), std::sin(a - spread)));
        shaft.lineTo(start + length * QPointF(std::cos(a + spread), std::sin(a + spread)));
        shaft.closeSubpath();
        QLinearGradient g(start, start + length * QPointF(std::cos(a), std::sin(a)));
        g.setColorAt(0.0, colour);
        QColor end = colour;
        end.setAlpha(0);
        g.setColorAt(1.0, end);
        painter.setBrush(g);
        painter.drawPath(shaft);
    }
    painter.restore();
}

// Size is a unit rather than the radius: petals reach 1.3 times as far and the glow 2.6 times. As
// five petals repeat every 72 degrees, angles from 0 to 72 cover every position.
void arneliaFlower(QPainter& p, QPointF c, double size, double angle, int alpha)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    glow(p, QPointF(), size * 2.6, QColor(170, 210, 255, alpha / 3));
    for (int i = 0; i < 5; ++i) {
        // Saving for each petal makes every turn start from the flower's own angle instead of
        // adding to the last one.
        p.save();
        p.rotate(i * 72);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(-size * 0.7, -size * 0.4, -size * 0.5, -size * 1.2, 0, -size * 1.3);
        petal.cubicTo(size * 0.5, -size * 1.2, size * 0.7, -size * 0.4, 0, 0);
        QLinearGradient g(0, 0, 0, -size * 1.3);
        g.setColorAt(0.0, QColor(240, 250, 255, alpha));
        g.setColorAt(1.0, QColor(120, 160, 235, alpha));
        p.fillPath(petal, g);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 170, alpha));
    p.drawEllipse(QPointF(), size * 0.25, size * 0.25);
    p.restore();
}

// Gives the finished scene its painted surface, so it belongs after the scenery. Whatever is added
// later, like the blizzard's last flakes, escapes the strokes and the grain.
void finishPainting(QImage& image, Rng& rng, double strokeAngle)
{
    brushStrokes(image, rng, 9000, 9, 3, strokeAngle, 0.35);
    // The softened copy is taken after the strokes and mixed in by half, which eases their edges
    // without losing them. Grain comes last so that this blur does not smooth it away.
    QImage soft = blurred(image, 1);
    compose(image, soft, 0.5);
    addGrain(image, rng, 5);
}

} // namespace story
