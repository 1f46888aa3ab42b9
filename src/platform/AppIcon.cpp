/*
 * Paints the crest from back to front with shapes sized as fractions of the image's side, and
 * wraps two sizes of it in one icon that later calls share.
 */
#include "platform/AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

namespace platform {

// A five-petalled flower on a deep blue round crest with a thin gold rim:
// drawn at each size rather than scaled, so the 16-pixel one stays crisp.
QImage paintCrest(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; clearing them keeps the corners outside the disc
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    const QPointF centre(s / 2.0, s / 2.0);
    const qreal radius = s / 2.0 - 0.5;

    QRadialGradient sky(centre, radius, QPointF(s * 0.4, s * 0.35));
    sky.setColorAt(0.0, QColor(70, 96, 170));
    sky.setColorAt(1.0, QColor(22, 30, 78));
    p.setPen(QPen(QColor(222, 186, 96), size >= 32 ? 1.5 : 1.0));
    p.setBrush(sky);
    // At 32 pixels the radius is 15 and the 1.5-wide rim reaches 15.75, just inside the edge at
    // 16.
    p.drawEllipse(centre, radius - 0.5, radius - 0.5);

    // Petals: ellipses turned about the centre.
    const qreal petalLength = s * 0.24;
    const qreal petalWidth = s * (size >= 32 ? 0.15 : 0.17);
    // Set in the petal's own coordinates, so the shading turns with each petal.
    QRadialGradient petal(QPointF(0, -petalLength), petalLength * 1.3);
    petal.setColorAt(0.0, QColor(255, 244, 248));
    petal.setColorAt(1.0, QColor(240, 168, 196));
    p.setPen(size >= 32 ? QPen(QColor(176, 92, 130), 0.6) : Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(i * 72.0);
        // Reaches from 0.024 to 0.384 of the side; the yellow disc painted last covers the inner
        // ends.
        p.drawEllipse(QPointF(0, -petalLength * 0.85), petalWidth, petalLength * 0.75);
        p.restore();
    }

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 90));
    p.drawEllipse(centre, s * 0.09, s * 0.09);
    p.end();
    return image;
}

QIcon appIcon()
{
    // Built on the first call, which must follow QApplication's construction because QPixmap needs
    // it.
    static const QIcon icon = [] {
        QIcon made;
        made.addPixmap(QPixmap::fromImage(paintCrest(16)));
        made.addPixmap(QPixmap::fromImage(paintCrest(32)));
        return made;
    }();
    return icon;
}

} // namespace platform
