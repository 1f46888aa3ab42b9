// Backgrounds of the journey: the doctor's clinic in the town below, the
// night camp by the frozen lake, the blizzard on the pass, the hut that
// shelters them, the summit before dawn, and the village again in spring.
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace story {
namespace {

QImage scene() { return newLayer(kSceneWidth, kSceneHeight, Qt::black); }

void bottle(QPainter& p, double x, double baseY, double w, double h, QColor glass)
{
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(x, baseY - h, w, h), 2, 2);
    p.drawRect(QRectF(x + w * 0.3, baseY - h - 5, w * 0.4, 5));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(x + 1.5, baseY - h + 3, 1.5, h - 6));
}

// What the hut holds: a kettle, a bench heaped with blankets, a coat and a
// coil of rope on pegs, a lantern from the beam.
void paintHutFurnishings(QPainter& p)
{
    // A kettle on the stove.
    p.setBrush(QColor(60, 56, 54));
    p.drawEllipse(QRectF(470, 176, 34, 26));
    p.drawRect(QRectF(500, 182, 12, 4));
    // Blankets heaped on a bench.
    p.setBrush(QColor(60, 40, 28));
    p.drawRect(QRectF(50, 300, 240, 14));
    p.drawRect(QRectF(60, 312, 10, 40));
    p.drawRect(QRectF(270, 312, 10, 40));
    QLinearGradient wool(0, 262, 0, 304);
    wool.setColorAt(0.0, QColor(150, 66, 56));
    wool.setColorAt(1.0, QColor(96, 40, 36));
    p.setBrush(wool);
    p.drawRoundedRect(QRectF(56, 268, 228, 36), 14, 14);
    p.setBrush(QColor(170, 140, 96));
    p.drawRoundedRect(QRectF(76, 254, 124, 26), 12, 12);
    p.setPen(QPen(QColor(220, 200, 150, 90), 2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QLineF(80 + i * 44, 276, 96 + i * 44, 302));
    p.setPen(Qt::NoPen);
    // A coat and a coil of rope on pegs, a lantern from the beam.
    p.setBrush(QColor(40, 28, 20));
    p.drawRect(QRectF(250, 96, 80, 6));
    p.setBrush(QColor(64, 70, 56));
    QPainterPath coat;
    coat.moveTo(262, 100);
    coat.cubicTo(250, 140, 250, 190, 258, 214);
    coat.lineTo(296, 214);
    coat.cubicTo(300, 180, 292, 130, 282, 100);
    coat.closeSubpath();
    p.drawPath(coat);
    p.setPen(QPen(QColor(150, 120, 70), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(300, 104, 24, 40));
    p.drawEllipse(QRectF(302, 108, 20, 34));
    p.setPen(QPen(QColor(30, 20, 14), 2));
    p.drawLine(QLineF(340, 0, 340, 40));
    p.setPen(Qt::NoPen);
    glow(p, QPointF(340, 52), 120, QColor(255, 190, 100, 80));
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(332, 40, 16, 4));
    p.setBrush(QColor(255, 214, 140));
    p.drawRoundedRect(QRectF(334, 44, 12, 16), 3, 3);
}

} // namespace

// The clinic in the town of Rieber: white plaster, a bright morning window.
QImage paintClinic()
{
    Rng rng(104);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        fillGradient(p, image.rect(), {{0.0, QColor(214, 206, 190)}, {0.7, QColor(236, 228, 212)}, {1.0, QColor(190, 176, 156)}});
        fillGradient(p, QRectF(0, 300, kSceneWidth, 100), {{0.0, QColor(150, 118, 86)}, {1.0, QColor(104, 78, 56)}});
        p.fillRect(QRectF(0, 296, kSceneWidth, 6), QColor(120, 92, 66));
        // The tall window, the town's roofs beyond it.
        const QRectF window(380, 50, 160, 200);
        fillGradient(p, window, {{0.0, QColor(150, 196, 240)}, {1.0, QColor(220, 236, 250)}});
        p.save();
        p.setClipRect(window);
        cloud(p, rng, QRectF(400, 70, 110, 40), QColor(240, 244, 252, 200), QColor(255, 255, 255, 230));
        for (int i = 0; i < 5; ++i)
            cottage(p, window.left() - 14 + i * 36, window.bottom() + 4 - (i % 2) * 6, 30, 52 + (i % 3) * 8,
                    QColor(230, 220, 200), QColor(170, 80, 60));
        p.restore();
        p.setBrush(QColor(236, 232, 224));
        for (const QRectF& bar : {QRectF(374, 44, 172, 8), QRectF(374, 248, 172, 10), QRectF(456, 50, 8, 200),
                                  QRectF(380, 146, 160, 6), QRectF(374, 50, 8, 200), QRectF(538, 50, 8, 200)})
            p.drawRect(bar);
        // Shelves of medicine bottles on the left.
        p.setBrush(QColor(120, 84, 56));
        p.drawRect(QRectF(30, 60, 180, 236));
        p.setBrush(QColor(70, 48, 32));
        p.drawRect(QRectF(38, 68, 164, 220));
        const QColor glass[] = {QColor(90, 150, 110, 220), QColor(170, 110, 60, 220), QColor(90, 110, 170, 220),
                                QColor(200, 200, 190, 200), QColor(150, 70, 80, 220)};
        for (int shelf = 0; shelf < 4; ++shelf) {
            const double y = 120 + shelf * 56;
            p.setBrush(QColor(130, 92, 60));
            p.drawRect(QRectF(38, y, 164, 5));
            for (double x = 44; x < 190; x += rng.uniform(16, 24))
                bottle(p, x, y, rng.uniform(9, 14), rng.uniform(18, 34), glass[rng.range(0, 4)]);
        }
        // The examination bed with white sheets.
        p.setBrush(QColor(90, 70, 52));
        p.drawRect(QRectF(240, 262, 260, 16));
        p.drawRect(QRectF(248, 276, 10, 50));
        p.drawRect(QRectF(482, 276, 10, 50));
        QLinearGradient sheet(0, 236, 0, 270);
        sheet.setColorAt(0.0, QColor(255, 255, 252));
        sheet.setColorAt(1.0, QColor(210, 214, 220));
        p.setBrush(sheet);
        p.drawRoundedRect(QRectF(236, 240, 268, 28), 8, 8);
        p.setBrush(QColor(250, 250, 246));
        p.drawRoundedRect(QRectF(246, 226, 60, 22), 8, 8);
        lightShafts(p, QPointF(460, 150), 150, 420, 6, QColor(255, 246, 214, 60), rng);
        glow(p, QPointF(460, 150), 220, QColor(255, 250, 230, 70));
    }
    finishPainting(image, rng, 90);
    return image;
}

// A winter night by the frozen lake below the mountain: stars, the Milky
// Way, firs with snow, and the camp fire's glow.
QImage paintFrozenLake()
{
    Rng rng(105);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(6, 10, 34)}, {0.5, QColor(20, 34, 80)}, {0.62, QColor(46, 64, 116)}, {1.0, QColor(20, 30, 60)}});
        // The Milky Way: a band of faint haze and crowded small stars.
        QImage band = newLayer(kSceneWidth, kSceneHeight);
        {
            QPainter b(&band);
            b.setRenderHint(QPainter::Antialiasing);
            b.translate(300, 120);
            b.rotate(-28);
            for (int i = 0; i < 60; ++i)
                glow(b, QPointF(rng.normal(0, 200), rng.normal(0, 18)), rng.uniform(20, 50), QColor(150, 160, 220, 26));
            stars(b, rng, QRectF(-360, -26, 720, 52), 700);
        }
        p.drawImage(0, 0, band);
        stars(p, rng, QRectF(0, 0, kSceneWidth, 240), 420);
    }
    mountainRange(image, rng, 2, 210, 236, QColor(60, 70, 110), QColor(34, 40, 70), 34);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The ice: a pale mirror of the sky, with cracks.
        fillGradient(p, QRectF(0, 250, kSceneWidth, 60), {{0.0, QColor(70, 90, 140)}, {1.0, QColor(120, 140, 180)}});
        p.setPen(QPen(QColor(200, 214, 240, 70), 0.8));
        for (int i = 0; i < 14; ++i) {
            const double x = rng.uniform(0, 600), y = rng.uniform(254, 306);
            p.drawLine(QPointF(x, y), QPointF(x + rng.uniform(-60, 60), y + rng.uniform(-3, 3)));
        }
        p.setPen(Qt::NoPen);
        // The snowy shore in front, blue in the night.
        const QPainterPath shore = ridgePath(rng, kSceneWidth, 318, 10, 0.5, 402);
        QLinearGradient snow(0, 300, 0, 400);
        snow.setColorAt(0.0, QColor(150, 166, 206));
        snow.setColorAt(1.0, QColor(70, 80, 120));
        p.fillPath(shore, snow);
        for (double x : {24.0, 70.0, 520.0, 566.0, 600.0})
            fir(p, x, 330 + rng.uniform(-6, 6), rng.uniform(110, 160), QColor(14, 22, 36), QColor(160, 176, 214));
        for (double x : {130.0, 160.0, 460.0})
            fir(p, x, 256, rng.uniform(40, 60), QColor(20, 28, 48), QColor(90, 104, 150));
        // The fire, out of sight at the foot of the scene, lights the snow.
        glow(p, QPointF(300, 410), 230, QColor(255, 140, 60, 120));
        glow(p, QPointF(300, 410), 80, QColor(255, 190, 100, 150));
    }
    finishPainting(image, rng, -10);
    return image;
}

// The blizzard on the pass: a white-out with firs half gone in the snow.
QImage paintBlizzard()
{
    Rng rng(106);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(150, 160, 176)}, {0.5, QColor(200, 206, 214)}, {1.0, QColor(224, 228, 234)}});
    }
    mountainRange(image, rng, 2, 180, 230, QColor(176, 184, 198), QColor(150, 160, 176), 40);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 16; ++i) {
            const double depth = rng.uniform(0, 1);
            const int shade = static_cast<int>(70 + 110 * (1 - depth));
            fir(p, rng.uniform(-20, 620), 240 + 120 * depth, 60 + 140 * depth, QColor(shade - 30, shade - 20, shade),
                QColor(236, 240, 246, 200));
        }
        const QPainterPath drift = ridgePath(rng, kSceneWidth, 350, 16, 0.6, 402);
        p.fillPath(drift, QColor(236, 240, 246));
    }
    mist(image, rng, 0, QColor(230, 234, 240), 110);
    snowfall(image, rng, 1400, 0.6, 2.2, 3.0);
    finishPainting(image, rng, -8);
    snowfall(image, rng, 300, 1.5, 3.0, 4.0);
    return image;
}

// The mountain hut: log walls, a small iron stove, the storm at the window.
QImage paintHut()
{
    Rng rng(107);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        fillGradient(p, image.rect(), {{0.0, QColor(30, 20, 16)}, {1.0, QColor(56, 36, 24)}});
        // Logs laid one on another.
        for (int y = 0; y < 300; y += 26) {
            QLinearGradient log(0, y, 0, y + 26);
            log.setColorAt(0.0, QColor(70, 46, 30));
            log.setColorAt(0.5, QColor(100, 68, 44));
            log.setColorAt(1.0, QColor(40, 26, 18));
            p.fillRect(QRectF(0, y, kSceneWidth, 26), log);
        }
        fillGradient(p, QRectF(0, 300, kSceneWidth, 100), {{0.0, QColor(58, 40, 28)}, {1.0, QColor(28, 18, 12)}});
        // The small window, white with the storm.
        const QRectF window(90, 90, 90, 80);
        fillGradient(p, window, {{0.0, QColor(200, 206, 216)}, {1.0, QColor(236, 238, 242)}});
        p.setPen(QPen(QColor(34, 22, 14), 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(window);
        p.drawLine(QLineF(window.center().x(), window.top(), window.center().x(), window.bottom()));
        p.setPen(Qt::NoPen);
        // The stove and its pipe, red light from its door.
        p.setBrush(QColor(30, 28, 30));
        p.drawRoundedRect(QRectF(400, 200, 110, 110), 8, 8);
        p.drawRect(QRectF(440, 0, 26, 204));
        p.setBrush(QColor(255, 120, 40));
        p.drawRect(QRectF(426, 240, 58, 34));
        glow(p, QPointF(455, 262), 240, QColor(255, 110, 40, 120));
        glow(p, QPointF(455, 262), 50, QColor(255, 200, 100, 220));
        paintHutFurnishings(p);
    }
    vignette(image, 0.7);
    finishPainting(image, rng, 5);
    return image;
}

// The summit of the white peak, above a sea of clouds: before dawn, with
// the last stars and the flowers still closed, or in the morning sun with
// the flowers open and shining.
enum class Hour { BeforeDawn, Morning };

void summitSky(QPainter& p, Rng& rng, Hour hour)
{
    if (hour == Hour::BeforeDawn) {
        fillGradient(p, QRectF(0, 0, kSceneWidth, kSceneHeight),
                     {{0.0, QColor(14, 18, 52)}, {0.35, QColor(40, 46, 104)}, {0.55, QColor(120, 110, 170)},
                      {0.64, QColor(230, 170, 160)}, {0.7, QColor(250, 214, 180)}});
        stars(p, rng, QRectF(0, 0, kSceneWidth, 160), 220);
        glow(p, QPointF(400, 262), 300, QColor(255, 200, 170, 110));
        return;
    }
    fillGradient(p, QRectF(0, 0, kSceneWidth, kSceneHeight),
                 {{0.0, QColor(70, 120, 200)}, {0.4, QColor(150, 184, 230)}, {0.6, QColor(255, 226, 180)},
                  {0.7, QColor(255, 240, 210)}});
    glow(p, QPointF(420, 196), 320, QColor(255, 230, 170, 170));
    glow(p, QPointF(420, 196), 30, QColor(255, 255, 240, 255));
}

QImage paintSummit(Hour hour)
{
    Rng rng(108);
    const bool morning = hour == Hour::Morning;
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        summitSky(p, rng, hour);
        // The sea of clouds, its upper side lit by the coming or risen sun.
        const QColor body = morning ? QColor(220, 214, 226, 230) : QColor(110, 110, 160, 220);
        const QColor lit = morning ? QColor(255, 246, 226, 240) : QColor(240, 200, 200, 230);
        for (int i = 0; i < 26; ++i)
            cloud(p, rng, QRectF(rng.uniform(-100, 600), rng.uniform(250, 290), rng.uniform(120, 240), 40), body, lit);
        fillGradient(p, QRectF(0, 285, kSceneWidth, 115), {{0.0, body}, {1.0, body.darker(125)}});
        // Far peaks rising out of the clouds.
        const QColor rock = morning ? QColor(120, 120, 160) : QColor(80, 76, 120);
        const QColor snow = morning ? QColor(255, 250, 244) : QColor(230, 200, 210);
        snowPeak(p, rng, QPointF(110, 200), 80, 80, rock, snow, QColor(40, 40, 90, 80));
        snowPeak(p, rng, QPointF(520, 214), 60, 66, rock, snow, QColor(40, 40, 90, 80));
        // The summit's rock and grass in front.
        const QPainterPath ridge = ridgePath(rng, kSceneWidth, 330, 22, 1.2, 402);
        QLinearGradient ground(0, 300, 0, 400);
        ground.setColorAt(0.0, morning ? QColor(110, 100, 90) : QColor(50, 50, 80));
        ground.setColorAt(1.0, morning ? QColor(60, 56, 60) : QColor(20, 20, 40));
        p.fillPath(ridge, ground);
        for (int i = 0; i < 90; ++i) {
            const QPointF c(rng.uniform(0, 600), rng.uniform(345, 400));
            p.setPen(QPen(QColor(40, 70, 60), 1));
            p.drawLine(c, c + QPointF(0, 8));
            p.setPen(Qt::NoPen);
            if (morning) {
                arneliaFlower(p, c, rng.uniform(4, 7), rng.uniform(0, 72), 230);
            } else {
                p.setBrush(QColor(150, 180, 230, 200));
                p.drawEllipse(c, 2.0, 3.2);
            }
        }
    }
    finishPainting(image, rng, -5);
    return image;
}

QImage paintSummitBeforeDawn() { return paintSummit(Hour::BeforeDawn); }
QImage paintSummitMorning() { return paintSummit(Hour::Morning); }

// The village in spring: green fields, blossoms, the white peak far off.
QImage paintSpringVillage()
{
    Rng rng(109);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(90, 150, 220)}, {0.5, QColor(170, 206, 240)}, {0.65, QColor(226, 236, 244)}});
        for (int i = 0; i < 5; ++i)
            cloud(p, rng, QRectF(rng.uniform(-40, 520), rng.uniform(20, 120), rng.uniform(120, 200), 60),
                  QColor(236, 240, 250, 220), QColor(255, 255, 255, 240));
        snowPeak(p, rng, QPointF(300, 70), 190, 190, QColor(130, 150, 190), QColor(250, 252, 255), QColor(90, 110, 160, 70));
    }
    mountainRange(image, rng, 2, 220, 250, QColor(130, 170, 170), QColor(90, 140, 90), 22);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath field = ridgePath(rng, kSceneWidth, 300, 12, 0.5, 402);
        QLinearGradient grass(0, 280, 0, 400);
        grass.setColorAt(0.0, QColor(140, 190, 90));
        grass.setColorAt(1.0, QColor(70, 130, 50));
        p.fillPath(field, grass);
        for (double x : {40.0, 130.0, 400.0, 490.0}) {
            const double w = rng.uniform(44, 60);
            cottage(p, x, 312 + rng.uniform(-4, 4), w, w * 0.85, QColor(240, 232, 214), QColor(160, 84, 64));
        }
        for (double x : {10.0, 240.0, 330.0, 580.0})
            broadTree(p, rng, x, 322, rng.uniform(70, 96), QColor(90, 60, 50), QColor(240, 190, 210), QColor(255, 236, 244));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 300; ++i) {
            const QPointF c(rng.uniform(0, 600), rng.uniform(320, 400));
            const QColor colours[] = {QColor(255, 255, 255), QColor(255, 230, 120), QColor(170, 190, 255)};
            p.setBrush(colours[rng.range(0, 2)]);
            p.drawEllipse(c, 1.4, 1.2);
        }
    }
    finishPainting(image, rng, -30);
    return image;
}

} // namespace story
