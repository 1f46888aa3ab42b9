#include "stage/BalloonPicture.h"

#include <QPainter>

namespace stage {
namespace {

// The point's two pixels sit on this row; the broad side fills the last row.
constexpr int kPointRow = 3;
constexpr int kBaseRow = kBalloonSize - 1;

// The triangle's columns on row y: [left, right], symmetric about the middle
// of the picture, widening by one column on each side every second row so
// that the outline is an even staircase.
struct Span {
    int left;
    int right;
};

Span spanOf(int y)
{
    const int half = 1 + (y - kPointRow) / 2;
    return {kBalloonSize / 2 - half, kBalloonSize / 2 + half - 1};
}

} // namespace

QImage balloonImage()
{
    QImage image(kBalloonSize, kBalloonSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Whole pixels only: an icon's mask knows no partial transparency, and a
    // smoothed edge would leave a grey fringe on the scene.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = kPointRow; y <= kBaseRow; ++y) {
        const Span span = spanOf(y);
        const int width = span.right - span.left + 1;
        if (y == kPointRow || y == kBaseRow) {
            painter.fillRect(span.left, y, width, 1, Qt::black);
            continue;
        }
        painter.fillRect(span.left, y, width, 1, Qt::white);
        painter.fillRect(span.left, y, 1, 1, Qt::black);
        painter.fillRect(span.right, y, 1, 1, Qt::black);
    }
    return image;
}

} // namespace stage
