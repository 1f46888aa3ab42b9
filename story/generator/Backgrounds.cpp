// The story's backgrounds: the village of Kirimi and its house, the town
// of the doctor, the road to the mountain and its summit, in the light of
// their season and hour.
#include "Pictures.h"
#include "Scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace story {
namespace {

QImage scene(QColor fill = Qt::black) { return newLayer(kSceneWidth, kSceneHeight, fill); }

// A chapel with a bell tower, the village's highest roof.
void chapel(QPainter& p, double x, double baseY, QColor colour, QColor window)
{
    // x is the left wall and baseY the ground line. As y grows downward, the spire's tip at baseY
    // - 100 is the highest point.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(x, baseY - 34, 46, 34));
    // The eaves overhang the 46-pixel body by 5 on each side, and the roof starts one pixel below
    // the wall's top so that no seam shows between them.
    QPainterPath roof;
    roof.moveTo(x - 5, baseY - 33);
    roof.lineTo(x + 23, baseY - 52);
    roof.lineTo(x + 51, baseY - 33);
    p.drawPath(roof);
    // The tower's foot ends at baseY - 28, below the roof's slope and inside the body, so the
    // shapes join as one silhouette.
    p.drawRect(QRectF(x + 30, baseY - 78, 14, 50));
    QPainterPath spire;
    spire.moveTo(x + 28, baseY - 78);
    spire.lineTo(x + 37, baseY - 100);
    spire.lineTo(x + 46, baseY - 78);
    p.drawPath(spire);
    // A window colour with alpha 0 leaves the chapel dark. Otherwise the halo goes down first, in
    // the window's own hue, and the pane over it keeps a crisp edge.
    if (window.alpha() > 0) {
        glow(p, QPointF(x + 37, baseY - 66), 14, QColor(window.red(), window.green(), window.blue(), 90));
        p.setBrush(window);
        p.drawEllipse(QPointF(x + 37, baseY - 66), 3, 4);
    }
    p.restore();
}

// The village at autumn dusk, under the white peak.
QImage villageDusk()
{
    // One random stream feeds the whole picture: adding, dropping or moving a draw changes
    // everything painted after it.
    Rng rng(101);
    QImage image = scene();
    {
        // The block ends this painter before the helpers that take the image itself, since a
        // QImage can have only one active painter.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(38, 48, 104)}, {0.3, QColor(104, 82, 146)},
                                       {0.55, QColor(226, 138, 118)}, {0.7, QColor(255, 196, 128)},
                                       {1.0, QColor(255, 214, 150)}});
        // The sun is two lights on one centre, a wide translucent halo and a small near-white
        // disc. It comes before the clouds and the peak so that they can lie over it.
        glow(p, QPointF(450, 238), 260, QColor(255, 200, 120, 150));
        glow(p, QPointF(450, 238), 40, QColor(255, 245, 200, 255));
        for (int i = 0; i < 5; ++i)
            cloud(p, rng, QRectF(rng.uniform(-60, 520), rng.uniform(30, 150), rng.uniform(120, 220), 34),
                  QColor(150, 100, 150, 150), QColor(255, 170, 120, 210));
        snowPeak(p, rng, QPointF(300, 66), 190, 210, QColor(120, 96, 140), QColor(255, 222, 214), QColor(70, 50, 110, 90));
    }
    mountainRange(image, rng, 3, 214, 262, QColor(170, 120, 150), QColor(86, 60, 96), 26);
    mist(image, rng, 230, QColor(255, 190, 160), 60);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The hill is closed at 402, a little below the 400 where the ground's gradient and the
        // road end, so its smoothed lower edge leaves no pale line there.
        const QPainterPath hill = ridgePath(rng, kSceneWidth, 318, 14, 0.8, 402);
        QLinearGradient ground(0, 300, 0, 400);
        ground.setColorAt(0.0, QColor(60, 40, 58));
        ground.setColorAt(1.0, QColor(26, 18, 30));
        p.fillPath(hill, ground);
        const QColor silhouette(44, 30, 46);
        for (double x : {30.0, 110.0, 180.0, 330.0, 420.0, 505.0}) {
            // One drawn width sets both dimensions, so each house keeps its proportions: a width
            // of 50 gives a height of 42.5.
            const double w = rng.uniform(40, 60);
            house(p, rng, x, 330 + rng.uniform(-4, 6), w, w * 0.85, silhouette, Lit::Warm);
        }
        chapel(p, 250, 326, silhouette, QColor(255, 220, 150));
        for (double x : {10.0, 92.0, 300.0, 480.0, 585.0})
            broadTree(p, rng, x, 338, rng.uniform(60, 80), QColor(34, 22, 34), QColor(48, 30, 44), QColor(110, 60, 60));
        QPainterPath road;
        road.moveTo(250, 400);
        // The road narrows from 110 pixels at the foot (250 to 360) to 18 at the far end (300 to
        // 318), which gives it depth. fillPath() closes the outline by itself.
        road.cubicTo(280, 370, 330, 356, 300, 340);
        road.lineTo(318, 340);
        road.cubicTo(360, 356, 340, 380, 360, 400);
        p.fillPath(road, QColor(120, 80, 80, 120));
    }
    finishPainting(image, rng);
    return image;
}

// The siblings' house at night: plank walls, a lamp, the hearth.
QImage homeNight()
{
    Rng rng(102);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(46, 30, 24)}, {0.7, QColor(82, 52, 34)}, {1.0, QColor(40, 26, 20)}});
        // A dark seam every 38 pixels with a faint light line at its right makes the edge of a
        // plank. Both stop at 290, where the floor begins.
        for (int x = 0; x < kSceneWidth; x += 38) {
            p.fillRect(QRectF(x, 0, 2, 290), QColor(20, 12, 8, 140));
            p.fillRect(QRectF(x + 2, 0, 1, 290), QColor(140, 100, 70, 40));
        }
        // Floor boards and a beam.
        fillGradient(p, QRectF(0, 290, kSceneWidth, 110), {{0.0, QColor(70, 44, 28)}, {1.0, QColor(36, 22, 14)}});
        // The gaps grow with the square of i, so the boards widen towards the viewer: the lines
        // fall at 296, 299.4, 309.6, 326.6, 350.4 and 381.
        for (int i = 0; i < 6; ++i)
            p.fillRect(QRectF(0, 296 + i * i * 3.4, kSceneWidth, 1), QColor(20, 12, 8, 120));
        p.fillRect(QRectF(0, 26, kSceneWidth, 18), QColor(38, 24, 16));
        // The window with the night outside.
        const QRectF window(60, 70, 130, 150);
        fillGradient(p, window, {{0.0, QColor(20, 30, 70)}, {1.0, QColor(50, 70, 120)}});
        stars(p, rng, window, 40);
        moon(p, QPointF(150, 104), 13, QColor(240, 236, 210));
        // The 8-pixel pen is centred on the window's edge, so the frame covers 4 pixels of the
        // view all round. Sky, stars and moon must therefore be drawn before it.
        p.setPen(QPen(QColor(50, 32, 22), 8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(window);
        p.drawLine(QLineF(window.center().x(), window.top(), window.center().x(), window.bottom()));
        p.drawLine(QLineF(window.left(), window.center().y(), window.right(), window.center().y()));
        p.setPen(Qt::NoPen);
        // Moonlight on the floor.
        QPainterPath patch;
        // As wide as the window at the top (130 pixels), the patch widens to 170 and slides right
        // as it nears the viewer. The low alpha lets the boards show through.
        patch.moveTo(70, 300);
        patch.lineTo(200, 300);
        patch.lineTo(260, 380);
        patch.lineTo(90, 380);
        p.fillPath(patch, QColor(120, 140, 200, 36));
        // Hearth on the right with its fire.
        p.fillRect(QRectF(440, 160, 150, 140), QColor(60, 52, 50));
        p.fillRect(QRectF(462, 196, 106, 104), QColor(18, 10, 8));
        // The fire's light must follow the dark opening, which would cover it. The mantel is drawn
        // after both, so the fire does not tint it.
        glow(p, QPointF(515, 280), 170, QColor(255, 130, 50, 120));
        glow(p, QPointF(515, 282), 40, QColor(255, 200, 90, 230));
        p.fillRect(QRectF(430, 150, 170, 12), QColor(46, 30, 20));
        // Table with a lamp, and a shelf of jars.
        p.fillRect(QRectF(240, 250, 150, 10), QColor(92, 58, 36));
        p.fillRect(QRectF(250, 260, 8, 60), QColor(60, 38, 24));
        p.fillRect(QRectF(372, 260, 8, 60), QColor(60, 38, 24));
        // The lamp's light falls on the table already drawn, while the lamp's foot, the shelf and
        // the jars come later and keep their own colours.
        glow(p, QPointF(300, 224), 190, QColor(255, 200, 110, 110));
        glow(p, QPointF(300, 224), 22, QColor(255, 240, 190, 255));
        p.fillRect(QRectF(294, 236, 12, 14), QColor(120, 90, 40));
        p.fillRect(QRectF(250, 120, 120, 6), QColor(60, 38, 24));
        // Odd jars start 4 pixels lower and are 4 shorter, so all of them stand on the shelf's top
        // at 120: 100 + 20 and 104 + 16.
        for (int i = 0; i < 5; ++i)
            p.fillRect(QRectF(258 + i * 22, 100 + (i % 2) * 4, 14, 20 - (i % 2) * 4),
                       QColor(120 + i * 20, 90 + i * 8, 60, 220));
    }
    vignette(image, 0.55);
    finishPainting(image, rng, 80);
    return image;
}

// The village road in the cold rain of early winter.
QImage villageRain()
{
    Rng rng(103);
    QImage image = scene();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, image.rect(), {{0.0, QColor(70, 78, 92)}, {0.5, QColor(120, 128, 140)}, {1.0, QColor(150, 156, 164)}});
        for (int i = 0; i < 7; ++i)
            cloud(p, rng, QRectF(rng.uniform(-80, 540), rng.uniform(-10, 90), rng.uniform(160, 260), 50),
                  QColor(80, 86, 98, 170), QColor(120, 126, 138, 170));
    }
    mountainRange(image, rng, 2, 190, 220, QColor(128, 134, 146), QColor(100, 106, 120), 20);
    mist(image, rng, 180, QColor(170, 176, 186), 80);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        fillGradient(p, QRectF(0, 260, kSceneWidth, 140), {{0.0, QColor(70, 72, 78)}, {1.0, QColor(40, 42, 48)}});
        // Houses on both sides of the road, fading into the rain.
        for (int i = 0; i < 4; ++i) {
            // Depth runs from 0 for the nearest pair to 1 for the farthest. Over the four steps
            // the colour lightens by up to 50 a channel, the width shrinks through 110, 92, 74 and
            // 56, and the foot rises from 330 to 270. The divisor is 3.0 because an integer
            // division would give 0 for the first three.
            const double depth = i / 3.0;
            const QColor c(58 + int(50 * depth), 60 + int(50 * depth), 68 + int(50 * depth));
            const double w = 110 - 18 * i;
            house(p, rng, 10 + i * 62, 330 - i * 20, w, w * 0.9, c, Lit::Warm);
            house(p, rng, 480 - i * 58, 330 - i * 20, w, w * 0.9, c, Lit::Warm);
        }
        QPainterPath road;
        // The road is 310 pixels wide at the foot and 40 at the far end, narrowing between the two
        // rows of houses.
        road.moveTo(150, 400);
        road.lineTo(280, 262);
        road.lineTo(320, 262);
        road.lineTo(460, 400);
        p.fillPath(road, QColor(96, 98, 106));
        // Puddles that hold the light of the windows.
        for (int i = 0; i < 7; ++i) {
            const QPointF c(rng.uniform(220, 380), rng.uniform(290, 390));
            // Puddles grow with nearness: the factor is about 0.29 at y 290 and exactly 1 at y
            // 390. Their height is 18% of their width, as for a flat surface seen at a low angle.
            const double w = rng.uniform(14, 40) * (c.y() - 250) / 140;
            p.setBrush(QColor(150, 160, 176, 160));
            p.drawEllipse(c, w, w * 0.18);
            p.setBrush(QColor(255, 210, 140, 60));
            // The warm spot lies between 0.1 and 0.5 of w to the right of the centre, so it never
            // leaves its puddle.
            p.drawEllipse(c + QPointF(w * 0.3, 0), w * 0.2, w * 0.06);
        }
    }
    rain(image, rng, 900, 10, 110);
    finishPainting(image, rng, 80);
    // This second, thinner layer of rain goes on after finishPainting(), which therefore works on
    // the first layer alone.
    rain(image, rng, 250, 10, 150);
    return image;
}

} // namespace

// Declared outside the unnamed namespace so that they can link to definitions in other source
// files. A wrong name here shows up only when linking.
QImage paintClinic();
QImage paintFrozenLake();
QImage paintBlizzard();
QImage paintHut();
QImage paintSummitBeforeDawn();
QImage paintSpringVillage();
QImage paintSummitMorning();

// The painters are listed as functions and not called, so building the list paints nothing.
std::vector<PictureRecipe> backgrounds()
{
    return {
        {QStringLiteral("back01"), PictureFormat::Jpeg, villageDusk},
        {QStringLiteral("back02"), PictureFormat::Jpeg, homeNight},
        {QStringLiteral("back03"), PictureFormat::Jpeg, villageRain},
        {QStringLiteral("back04"), PictureFormat::Jpeg, paintClinic},
        {QStringLiteral("back05"), PictureFormat::Jpeg, paintFrozenLake},
        {QStringLiteral("back06"), PictureFormat::Jpeg, paintBlizzard},
        {QStringLiteral("back07"), PictureFormat::Jpeg, paintHut},
        {QStringLiteral("back08"), PictureFormat::Jpeg, paintSummitBeforeDawn},
        {QStringLiteral("back09"), PictureFormat::Jpeg, paintSpringVillage},
        {QStringLiteral("back10"), PictureFormat::Jpeg, paintSummitMorning},
    };
}

} // namespace story
