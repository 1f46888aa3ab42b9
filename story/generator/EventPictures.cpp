// Event pictures. Whole scenes (JPEG): the siblings' memory of their mother
// under the hill's tree, the field of Arnelia flowers opening at dawn, and
// the two of them watching the sunrise. Pictures laid over the background
// (on the key colour): falling snow (GIF), the dark closing in on the
// sister's sight, and the handkerchief she embroidered (BMP).
#include "Canvas.h"
#include "Pictures.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace story {
namespace {

QImage scene() { return newLayer(kSceneWidth, kSceneHeight, Qt::black); }

// Sepia, as an old photograph or a memory.
void sepia(QImage& image, double strength)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(row[x]);
            const auto tone = [&](int own, double factor) {
                return std::clamp(static_cast<int>(own + (grey * factor - own) * strength), 0, 255);
            };
            row[x] = qRgb(tone(qRed(row[x]), 1.08), tone(qGreen(row[x]), 0.9), tone(qBlue(row[x]), 0.7));
        }
    }
}

// A person seen from behind or in silhouette. `height` is from the feet
// (or the foot of the picture) to the top of the head.
struct Figure {
    QPointF feet;
    double height;
    double shoulders;   // half the span of the shoulders
    double hairLength;  // long hair falling down the back, 0 for short
    enum class Dress { Coat, Skirt, Trousers } dress;
};

QPainterPath person(const Figure& f)
{
    const double head = f.height * 0.075;
    const QPointF h(f.feet.x(), f.feet.y() - f.height + head);
    const double neckY = h.y() + head * 1.1, shoulderY = h.y() + head * 1.7;
    const double waistY = f.feet.y() - f.height * 0.5;
    QPainterPath all;
    all.addEllipse(h, head * 0.82, head);
    QPainterPath body;
    body.moveTo(f.feet.x() - head * 0.45, neckY - 2);
    body.lineTo(f.feet.x() - head * 0.45, neckY + 2);
    body.cubicTo(f.feet.x() - f.shoulders * 0.7, shoulderY - 2, f.feet.x() - f.shoulders, shoulderY,
                 f.feet.x() - f.shoulders, shoulderY + head);
    const double hem = f.dress == Figure::Dress::Skirt ? f.shoulders * 1.25 : f.shoulders * 0.9;
    const double hemY = f.dress == Figure::Dress::Trousers ? waistY + f.height * 0.08 : f.feet.y() - f.height * 0.04;
    const double waist = f.dress == Figure::Dress::Skirt ? 0.62 : 0.88;
    body.quadTo(f.feet.x() - f.shoulders * 0.95, waistY - f.height * 0.12, f.feet.x() - f.shoulders * waist, waistY);
    body.quadTo(f.feet.x() - hem * 0.8, hemY - f.height * 0.15, f.feet.x() - hem, hemY);
    if (f.dress != Figure::Dress::Skirt) {
        // Legs below the coat, a gap between them.
        body.lineTo(f.feet.x() - f.shoulders * 0.55, f.feet.y());
        body.lineTo(f.feet.x() - f.shoulders * 0.12, f.feet.y());
        body.lineTo(f.feet.x(), hemY + 4);
        body.lineTo(f.feet.x() + f.shoulders * 0.12, f.feet.y());
        body.lineTo(f.feet.x() + f.shoulders * 0.55, f.feet.y());
    } else {
        body.lineTo(f.feet.x() - f.shoulders * 0.3, f.feet.y());
        body.lineTo(f.feet.x() + f.shoulders * 0.3, f.feet.y());
    }
    body.lineTo(f.feet.x() + hem, hemY);
    body.quadTo(f.feet.x() + hem * 0.8, hemY - f.height * 0.15, f.feet.x() + f.shoulders * waist, waistY);
    body.quadTo(f.feet.x() + f.shoulders * 0.95, waistY - f.height * 0.12, f.feet.x() + f.shoulders, shoulderY + head);
    body.cubicTo(f.feet.x() + f.shoulders, shoulderY, f.feet.x() + f.shoulders * 0.7, shoulderY - 2,
                 f.feet.x() + head * 0.45, neckY + 2);
    body.lineTo(f.feet.x() + head * 0.45, neckY - 2);
    body.closeSubpath();
    all = all.united(body);
    if (f.hairLength > 0) {
        QPainterPath hair;
        hair.moveTo(h.x() - head * 0.85, h.y() - head * 0.2);
        hair.cubicTo(h.x() - head * 1.15, h.y() + f.hairLength * 0.5, h.x() - head * 1.1, h.y() + f.hairLength,
                     h.x(), h.y() + f.hairLength);
        hair.cubicTo(h.x() + head * 1.1, h.y() + f.hairLength, h.x() + head * 1.15, h.y() + f.hairLength * 0.5,
                     h.x() + head * 0.85, h.y() - head * 0.2);
        hair.closeSubpath();
        all = all.united(hair);
    }
    return all;
}

// A great tree: a trunk dividing into boughs under a wide crown of
// leaves, darker below, caught by the light on top.
void greatTree(QPainter& p, Rng& rng, QPointF foot, double height, QColor dark, QColor light)
{
    const QPointF crown = foot + QPointF(0, -height * 0.68);
    const double rx = height * 0.52, ry = height * 0.27;
    p.save();
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-height * 0.05, 0));
    trunk.cubicTo(foot + QPointF(-height * 0.02, -height * 0.2), foot + QPointF(-height * 0.03, -height * 0.35),
                  foot + QPointF(-height * 0.015, -height * 0.5));
    trunk.lineTo(foot + QPointF(height * 0.025, -height * 0.5));
    trunk.cubicTo(foot + QPointF(height * 0.02, -height * 0.35), foot + QPointF(height * 0.025, -height * 0.2),
                  foot + QPointF(height * 0.06, 0));
    trunk.closeSubpath();
    p.fillPath(trunk, dark);
    p.setPen(QPen(dark, height * 0.018, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        const QPointF end = crown + QPointF(rng.uniform(-rx * 0.8, rx * 0.8), rng.uniform(-ry * 0.2, ry * 0.5));
        QPainterPath bough;
        bough.moveTo(foot + QPointF(0, -height * 0.45));
        bough.quadTo(QPointF(end.x() * 0.5 + foot.x() * 0.5, end.y() + ry * 0.4), end);
        p.drawPath(bough);
    }
    // The crown: many small clumps, one silhouette lit from above.
    QPainterPath leaves;
    leaves.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 160; ++i) {
        const double a = rng.uniform(0, 2 * M_PI), r = std::sqrt(rng.uniform(0, 1));
        const QPointF c = crown + QPointF(std::cos(a) * r * rx, std::sin(a) * r * ry * (std::sin(a) > 0 ? 0.7 : 1.0));
        const double size = height * rng.uniform(0.03, 0.06);
        leaves.addEllipse(c, size * 1.2, size);
    }
    QLinearGradient shade(crown + QPointF(0, -ry * 1.2), crown + QPointF(0, ry));
    shade.setColorAt(0.0, light);
    shade.setColorAt(0.5, dark.lighter(120));
    shade.setColorAt(1.0, dark);
    p.setPen(Qt::NoPen);
    p.fillPath(leaves, shade);
    p.restore();
}

// fibent01: a summer evening long ago, their mother and the two children
// under the great tree on the hill.
QImage memoryOfMother()
{
    Rng rng(201);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(120, 140, 190)}, {0.5, QColor(250, 200, 140)}, {0.75, QColor(255, 230, 180)}});
        glow(p, QPointF(420, 260), 220, QColor(255, 230, 170, 200));
        glow(p, QPointF(420, 260), 36, QColor(255, 250, 230, 255));
        for (int i = 0; i < 4; ++i)
            cloud(p, rng, QRectF(rng.uniform(-40, 480), rng.uniform(40, 140), rng.uniform(140, 220), 40),
                  QColor(220, 160, 140, 150), QColor(255, 220, 180, 200));
        const QPainterPath hill = ridgePath(rng, kSceneWidth, 300, 30, 0.5, 402);
        p.fillPath(hill, QColor(90, 70, 50));
        greatTree(p, rng, QPointF(170, 302), 280, QColor(60, 44, 32), QColor(130, 100, 64));
        const QColor shadow(56, 40, 30);
        p.fillPath(person({QPointF(300, 312), 150, 19, 18, Figure::Dress::Skirt}), shadow);
        p.fillPath(person({QPointF(350, 314), 96, 14, 0, Figure::Dress::Trousers}), shadow);
        p.fillPath(person({QPointF(262, 314), 76, 11, 24, Figure::Dress::Skirt}), shadow);
        // Hand in hand, all three.
        p.setPen(QPen(shadow, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(271, 262), QPointF(282, 246));
        p.drawLine(QPointF(282, 246), QPointF(286, 218));
        p.drawLine(QPointF(314, 218), QPointF(322, 250));
        p.drawLine(QPointF(322, 250), QPointF(337, 262));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 120; ++i) {
            const QPointF c(rng.uniform(0, 600), rng.uniform(310, 400));
            p.setBrush(QColor(255, 230, 170, rng.range(40, 140)));
            p.drawEllipse(c, 1.4, 1.4);
        }
    }
    finishPainting(image, rng, -30);
    sepia(image, 0.65);
    QImage soft = blurred(image, 2);
    compose(image, soft, 0.45);
    vignette(image, 0.85);
    return image;
}

// fibent02: the field of Arnelia opening in the first light.
QImage flowerField()
{
    Rng rng(202);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(60, 80, 150)}, {0.35, QColor(230, 170, 170)}, {0.5, QColor(255, 220, 170)}, {1.0, QColor(70, 80, 110)}});
        glow(p, QPointF(300, 190), 320, QColor(255, 230, 180, 200));
        glow(p, QPointF(300, 196), 46, QColor(255, 252, 236, 255));
        for (int i = 0; i < 10; ++i) {
            const double a = -170 + i * 18 + rng.uniform(-4, 4);
            lightShafts(p, QPointF(300, 196), a, 500, 1, QColor(255, 240, 200, 50), rng);
        }
        fillGradient(p, QRectF(0, 210, kSceneWidth, 190), {{0.0, QColor(90, 100, 130)}, {1.0, QColor(30, 40, 50)}});
        // Far flowers are small dots of light, near ones open wide.
        for (int row = 0; row < 9; ++row) {
            const double t = row / 8.0;
            const double y = 216 + 180 * t * t;
            const double size = 2 + 16 * t * t;
            const int count = static_cast<int>(80 - 60 * t);
            for (int i = 0; i < count; ++i) {
                const QPointF c(rng.uniform(-20, 620), y + rng.uniform(-6, 6) * (0.3 + t));
                p.setPen(QPen(QColor(60, 90, 70, 200), std::max(0.6, size * 0.12)));
                p.drawLine(c, c + QPointF(rng.uniform(-2, 2), size * 1.6));
                p.setPen(Qt::NoPen);
                arneliaFlower(p, c, size, rng.uniform(0, 72), static_cast<int>(150 + 100 * t));
            }
        }
        // Dew catching the sun.
        for (int i = 0; i < 60; ++i)
            glow(p, QPointF(rng.uniform(0, 600), rng.uniform(220, 400)), rng.uniform(2, 5), QColor(255, 255, 240, 200));
    }
    finishPainting(image, rng, -70);
    return image;
}

// fibent03: the two of them on the summit, from behind, hand in hand, as
// the sun comes up out of the sea of clouds.
QImage sunrise()
{
    Rng rng(203);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(70, 90, 170)}, {0.3, QColor(200, 150, 170)}, {0.5, QColor(255, 190, 120)}, {0.6, QColor(255, 230, 170)}});
        glow(p, QPointF(300, 236), 360, QColor(255, 200, 120, 200));
        glow(p, QPointF(300, 236), 60, QColor(255, 255, 230, 255));
        for (int i = 0; i < 12; ++i) {
            const double a = -180 + i * 15 + rng.uniform(-3, 3);
            lightShafts(p, QPointF(300, 236), a, 520, 1, QColor(255, 236, 190, 45), rng);
        }
        for (int i = 0; i < 30; ++i)
            cloud(p, rng, QRectF(rng.uniform(-100, 600), rng.uniform(236, 286), rng.uniform(120, 240), 44),
                  QColor(200, 150, 150, 220), QColor(255, 220, 180, 240));
        fillGradient(p, QRectF(0, 282, kSceneWidth, 118), {{0.0, QColor(200, 150, 150)}, {1.0, QColor(150, 110, 130)}});
        const QPainterPath rock = ridgePath(rng, kSceneWidth, 350, 14, 1.0, 402);
        p.fillPath(rock, QColor(40, 30, 40));
        const QColor dark(34, 24, 34);
        // Seen from the waist up, the foot of the picture cutting them off.
        const QPainterPath brother = person({QPointF(250, 540), 380, 62, 0, Figure::Dress::Coat});
        const QPainterPath sister = person({QPointF(350, 540), 330, 46, 80, Figure::Dress::Skirt});
        p.fillPath(brother, dark);
        p.fillPath(sister, dark);
        p.setPen(QPen(dark, 9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(300, 352), QPointF(306, 386));
        p.drawLine(QPointF(306, 386), QPointF(312, 360));
        // The sun rims their edges with light.
        p.setPen(QPen(QColor(255, 210, 140, 160), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(brother);
        p.drawPath(sister);
    }
    finishPainting(image, rng, -60);
    return image;
}

// fibent04: snow falling past, laid over any outdoor background. Opaque
// flakes of a few whites on the key colour, so it keeps to GIF's palette.
QImage snowOverlay()
{
    Rng rng(204);
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    image.fill(kKeyColour);
    const QRgb whites[] = {qRgb(255, 255, 255), qRgb(236, 242, 252), qRgb(214, 224, 240)};
    for (int i = 0; i < 700; ++i) {
        const int cx = rng.range(0, kSceneWidth - 1), cy = rng.range(0, kSceneHeight - 1);
        const int r = rng.chance(0.15) ? 2 : rng.chance(0.5) ? 1 : 0;
        const QRgb c = whites[rng.range(0, 2)];
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r + r / 2 && image.rect().contains(cx + dx, cy + dy))
                    image.setPixel(cx + dx, cy + dy, c);
    }
    return image;
}

// fibent05: the dark closing in from the edges, as the sister sees. The
// edge is dithered: pixels of dark and of key mixed ever more thinly, so
// the scene shows through a soft-looking rim.
QImage failingSight()
{
    Rng rng(205);
    QImage image(kSceneWidth, kSceneHeight, QImage::Format_RGB32);
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // A wobbling oval of sight, with a few blots drifting inside it.
    std::vector<std::pair<QPointF, double>> blots;
    for (int i = 0; i < 7; ++i)
        blots.push_back({QPointF(rng.uniform(120, 480), rng.uniform(80, 320)), rng.uniform(14, 34)});
    for (int y = 0; y < kSceneHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSceneWidth; ++x) {
            const double dx = (x - 300.0) / 270.0, dy = (y - 200.0) / 170.0;
            const double angle = std::atan2(dy, dx);
            double dark = (std::hypot(dx, dy) - 0.62 - 0.06 * std::sin(angle * 5 + 1.3)) / 0.38;
            for (const auto& [centre, radius] : blots)
                dark = std::max(dark, 0.55 * (1.0 - std::hypot(x - centre.x(), y - centre.y()) / radius));
            const double threshold = 0.5 * (bayer[y % 4][x % 4] + 0.5) / 16.0 + 0.5 * rng.uniform(0, 1);
            if (dark > threshold) {
                const int shade = static_cast<int>(std::clamp(30 - 20 * dark, 6.0, 30.0));
                row[x] = qRgb(shade, shade, shade + 6);
            } else {
                row[x] = kKeyColour;
            }
        }
    }
    return image;
}

} // namespace

QImage paintHandkerchief();

std::vector<PictureRecipe> eventPictures()
{
    return {
        {QStringLiteral("fibent01"), PictureFormat::Jpeg, memoryOfMother},
        {QStringLiteral("fibent02"), PictureFormat::Jpeg, flowerField},
        {QStringLiteral("fibent03"), PictureFormat::Jpeg, sunrise},
        {QStringLiteral("fibent04"), PictureFormat::Gif, snowOverlay},
        {QStringLiteral("fibent05"), PictureFormat::Bmp24, failingSight},
        {QStringLiteral("fibent06"), PictureFormat::Bmp24, paintHandkerchief},
    };
}

} // namespace story
