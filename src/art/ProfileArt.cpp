/*
 * Paints the page of the character profiles into a new image, layer on layer: paper, frame,
 * heading, oval picture and ornament lines. The paper must come first, because it covers the whole
 * page. The helpers share one painter and leave their pen and brush set, so each step sets its own
 * before drawing. Paper, frame and heading follow the given size, but the ornaments and the oval
 * picture stand at fixed pixels, balanced about x = 200, which suits a page 400 wide.
 */
#include "art/ArtworkPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <random>

namespace art {
namespace {

void paintParchment(QPainter& painter, QSize size)
{
    QLinearGradient paper(0, 0, 0, size.height());
    paper.setColorAt(0.0, QColor(252, 245, 236));
    paper.setColorAt(0.6, QColor(248, 236, 234));
    paper.setColorAt(1.0, QColor(242, 226, 228));
    painter.fillRect(QRect(QPoint(), size), paper);

    // Darker towards the edges, as old paper is.
    QRadialGradient vignette(QPointF(size.width() / 2.0, size.height() / 2.0), size.height() * 0.72);
    // Clear out to 0.6 of the radius: on a page 500 high the radius is 360, so the tint starts 216
    // pixels from the centre.
    vignette.setColorAt(0.6, QColor(200, 160, 150, 0));
    vignette.setColorAt(1.0, QColor(200, 160, 150, 70));
    painter.fillRect(QRect(QPoint(), size), vignette);

    std::mt19937 random(23);
    std::uniform_real_distribution<double> x(0, size.width()), y(0, size.height());
    std::uniform_int_distribution<int> alpha(6, 22);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 1400; ++i) {
        painter.setBrush(QColor(150, 110, 100, alpha(random)));
        painter.drawEllipse(QPointF(x(random), y(random)), 0.6, 0.6);
    }
}

// The oval picture beside the first hero's profile: the village at dusk.
void paintCameo(QPainter& painter, const QRectF& oval)
{
    QImage scene(300, 300, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends this painter before the scene is drawn from.
        QPainter scenePainter(&scene);
        scenePainter.setRenderHint(QPainter::Antialiasing);
        paintLandscape(scenePainter, scene.size());
    }
    QPainterPath clip;
    clip.addEllipse(oval);
    painter.save();
    painter.setClipPath(clip);
    // The village and the sun, cut from the middle of the landscape.
    const double sourceWidth = 170;
    // The height keeps the oval's proportions: for 160 x 212 it is 170 * 212 / 160 = 225.25, so
    // the cut ends at y = 295.25, still inside the 300-pixel scene.
    const QRectF source(40, 70, sourceWidth, sourceWidth * oval.height() / oval.width());
    painter.drawImage(oval, scene, source);
    // Lifts the clip, which would cut off the thin ring drawn 4 pixels outside the oval.
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(176, 130, 140), 2));
    painter.drawEllipse(oval);
    painter.setPen(QPen(QColor(176, 130, 140, 120), 1));
    painter.drawEllipse(oval.adjusted(-4, -4, 4, 4));
}

void paintOrnamentLine(QPainter& painter, double y, double left, double right, const QColor& colour)
{
    QLinearGradient line(left, 0, right, 0);
    // The ends keep the colour's own red, green and blue at alpha 0, so the line fades without
    // changing hue.
    line.setColorAt(0.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    line.setColorAt(0.5, colour);
    line.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(QPen(QBrush(line), 1));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    paintDiamond(painter, QPointF((left + right) / 2, y), 3);
}

} // namespace

QImage paintProfilePage(QSize size)
{
    // QImage leaves new pixels uninitialised; the opaque paper gradient gives them their first
    // values.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintParchment(painter, size);

    const QColor rose(176, 124, 138);
    paintFrame(painter, QRectF(5.5, 5.5, size.width() - 11, size.height() - 11), rose);

    QFont heading = latinSerifFont(20, FontSlant::Italic);
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(heading);
    painter.setPen(QColor(120, 70, 96));
    painter.drawText(QRectF(0, 12, size.width(), 30), Qt::AlignCenter, QStringLiteral("Profile"));
    paintOrnamentLine(painter, 27.5, 40, 150, rose);
    paintOrnamentLine(painter, 27.5, 250, 360, rose);

    paintCameo(painter, QRectF(30, 56, 160, 212));
    paintOrnamentLine(painter, 292.5, 24, 376, QColor(176, 124, 138, 200));
    paintOrnamentLine(painter, 462.5, 60, 340, QColor(176, 124, 138, 140));
    painter.end();
    return image;
}

} // namespace art
