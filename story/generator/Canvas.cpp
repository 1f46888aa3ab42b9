/*
 * Supplies the painting steps from which the story's pictures are built, and the last step from a
 * QImage to a file. Helpers that take a QImage by reference change it in place, some through a
 * painter of their own, so a caller must end its painter first; those that take a QPainter put
 * back the state they change. Random helpers advance the caller's Rng, so the order of calls
 * shapes the picture. The writers convert to the pixel format they need, encode in memory and hand
 * the bytes to writeWholeFile().
 */
#include "Canvas.h"

#include "WholeFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace story {
namespace {

// One box blur along a line of `count` pixels `stride` apart, edges held.
void boxLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    // The line is overwritten while the window still needs its old values, hence the copy. The
    // caller's one buffer serves line after line without a new allocation for each.
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = line[i * stride];
    // Beyond either end the edge pixel repeats, so borders do not fade. This needs a count of at
    // least 1.
    const auto at = [&](int i) { return scratch[static_cast<size_t>(std::clamp(i, 0, count - 1))]; };
    std::array<int, 4> sum{};
    for (int i = -radius; i <= radius; ++i) {
        const QRgb c = at(i);
        sum[0] += qAlpha(c), sum[1] += qRed(c), sum[2] += qGreen(c), sum[3] += qBlue(c);
    }
    const int span = 2 * radius + 1;
    // The window's sum slides along: one pixel enters and one leaves, so the cost per pixel does
    // not grow with the radius. With radius 1, the values 0, 0, 90, 90 become 0, 30, 60, 90.
    for (int i = 0; i < count; ++i) {
        // Plain averages are right because the channels are premultiplied: clear pixels add no
        // colour, and no channel can end above alpha.
        line[i * stride] = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
        const QRgb out = at(i - radius), in = at(i + radius + 1);
        sum[0] += qAlpha(in) - qAlpha(out);
        sum[1] += qRed(in) - qRed(out);
        sum[2] += qGreen(in) - qGreen(out);
        sum[3] += qBlue(in) - qBlue(out);
    }
}

QRgb scaled(QRgb c, double factor)
{
    const auto channel = [factor](int v) { return std::clamp(static_cast<int>(std::lround(v * factor)), 0, 255); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

// Encoded in memory first: a writer that writes to the file itself reports
// success before its last bytes have left Qt's buffer.
bool writeWith(const QImage& image, const QString& path, const char* format, int quality, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality keeps the format's default; the BMP and ICO writers pass -1.
    if (quality >= 0)
        writer.setQuality(quality);
    if (writer.write(image))
        return writeWholeFile(path, bytes, error);
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
    return false;
}

} // namespace

QImage newLayer(int width, int height, QColor fill)
{
    // A new QImage holds undefined pixels, so even a transparent layer has to be filled.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void blur(QImage& image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    // boxLine() works on raw 32-bit premultiplied values. An image in another format is converted,
    // and the caller's image stays so afterwards.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), height = image.height();
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    // bits() detaches shared pixel data, so other copies of the image keep their look; blurred()
    // relies on this.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::vector<QRgb> scratch;
    // Rows, then columns, make one square box blur. Three passes spread a pixel up to three times
    // the radius: 6 pixels each way for a radius of 2.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxLine(pixels + y * stride, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            boxLine(pixels + x, height, stride, radius, scratch);
    }
}

QImage blurred(QImage image, int radius)
{
    blur(image, radius);
    return image;
}

void compose(QImage& target, const QImage& layer, double opacity, QPainter::CompositionMode mode)
{
    QPainter painter(&target);
    painter.setOpacity(opacity);
    painter.setCompositionMode(mode);
    painter.drawImage(0, 0, layer);
}

void glow(QPainter& painter, QPointF centre, double radius, QColor colour)
{
    QRadialGradient gradient(centre, radius);
    QColor clear = colour;
    // The rim keeps the colour's own hue at alpha 0; fading to transparent black would grey it.
    clear.setAlpha(0);
    gradient.setColorAt(0.0, colour);
    QColor half = colour;
    half.setAlphaF(colour.alphaF() * 0.35f);
    // A straight fade would still have 55% of the alpha here. Dropping to 35% gathers the light at
    // the centre: an alpha of 200 is down to 70.
    gradient.setColorAt(0.45, half);
    gradient.setColorAt(1.0, clear);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void addGrain(QImage& image, Rng& rng, int amount)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            // Clear pixels stay clear and use no random number, so the image's content also
            // affects what later draws give.
            if (qAlpha(c) == 0)
                continue;
            const int d = rng.range(-amount, amount);
            // One change for all three channels shifts the brightness and hardly the hue. The cap
            // is alpha, not 255, to keep the premultiplied pixel valid: at alpha 100, 98 + 5 stops
            // at 100.
            const auto channel = [&](int v) { return std::clamp(v + d, 0, qAlpha(c)); };
            row[x] = qRgba(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)), qAlpha(c));
        }
    }
}

void brushStrokes(QImage& image, Rng& rng, int count, double length, double width, double angle, double opacity)
{
    // Colours are picked from a copy, so no stroke takes up the colour of an earlier one.
    const QImage source = image.copy();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const int x = rng.range(0, image.width() - 1), y = rng.range(0, image.height() - 1);
        QColor colour = QColor::fromRgba(source.pixel(x, y));
        if (colour.alpha() == 0)
            continue;
        // This replaces the pixel's own alpha: an opacity of 0.4 gives strokes between 0.2 and
        // 0.4.
        colour.setAlphaF(static_cast<float>(opacity * rng.uniform(0.5, 1.0)));
        painter.save();
        // With the origin on the picked pixel, the stroke turns about its own centre. save() and
        // restore() keep the moves from adding up.
        painter.translate(x, y);
        painter.rotate(angle + rng.normal(0.0, 12.0));
        painter.setBrush(colour);
        const double l = length * rng.uniform(0.6, 1.4);
        painter.drawEllipse(QRectF(-l / 2, -width / 2, l, width));
        painter.restore();
    }
}

void vignette(QImage& image, double strength)
{
    QPainter painter(&image);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    // The radius is half the diagonal, so the last stop falls on the corners. For 600 by 400 it is
    // about 361, and the inner 198 pixels stay untouched.
    QRadialGradient gradient(centre, std::hypot(centre.x(), centre.y()));
    gradient.setColorAt(0.55, QColor(0, 0, 0, 0));
    gradient.setColorAt(1.0, QColor(0, 0, 0, std::clamp(static_cast<int>(255 * strength), 0, 255)));
    painter.fillRect(image.rect(), gradient);
}

QPainterPath ridgePath(Rng& rng, double width, double baseY, double amplitude, double roughness, double bottom)
{
    // A few broad swells with random phases, then rough detail on top.
    std::array<double, 3> phase{rng.uniform(0, 6.3), rng.uniform(0, 6.3), rng.uniform(0, 6.3)};
    std::array<double, 3> frequency{rng.uniform(1.0, 1.8), rng.uniform(2.5, 4.0), rng.uniform(6.0, 9.0)};
    QPainterPath path;
    path.moveTo(-2, bottom);
    double jitter = 0;
    for (double x = -2; x <= width + 2; x += 3) {
        // t makes one full turn across the width, so each frequency is the number of waves in the
        // picture. Their weights of 0.6, 0.3 and 0.1 add up to 1, which keeps the swells within
        // the amplitude.
        const double t = x / width * 2 * M_PI;
        double y = baseY;
        y -= amplitude * 0.6 * std::sin(t * frequency[0] + phase[0]);
        y -= amplitude * 0.3 * std::sin(t * frequency[1] + phase[1]);
        y -= amplitude * 0.1 * std::sin(t * frequency[2] + phase[2]);
        // Each step keeps 70% of the last offset, so neighbours stay related but the line cannot
        // drift away. The spread settles at about 1.4 times the roughness.
        jitter = jitter * 0.7 + rng.normal(0.0, roughness);
        path.lineTo(x, y + jitter);
    }
    path.lineTo(width + 2, bottom);
    path.closeSubpath();
    return path;
}

void cloud(QPainter& painter, Rng& rng, QRectF area, QColor body, QColor light)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const int puffs = 7 + rng.range(0, 5);
    for (int i = 0; i < puffs; ++i) {
        const double rx = area.width() * rng.uniform(0.15, 0.3);
        const double ry = area.height() * rng.uniform(0.3, 0.55);
        const QPointF c(area.left() + area.width() * rng.uniform(0.15, 0.85),
                        area.top() + area.height() * rng.uniform(0.35, 0.7));
        // The gradient's centre sits below the puff's own, which puts the light on the underside.
        QRadialGradient g(c + QPointF(0, ry * 0.6), std::max(rx, ry) * 1.3);
        g.setColorAt(0.0, light);
        g.setColorAt(0.6, body);
        QColor edge = body;
        edge.setAlpha(0);
        g.setColorAt(1.0, edge);
        painter.setBrush(g);
        painter.drawEllipse(c, rx, ry);
    }
    painter.restore();
}

QImage cutOnKey(const QImage& drawn, double outlineStrength)
{
    // Without premultiplication a half-covered pixel gives back its full colour: a stored 100 at
    // alpha 128 reads as about 199.
    const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
    const int width = source.width(), height = source.height();
    const auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && qAlpha(source.pixel(x, y)) >= 128;
    };
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y)) {
                row[x] = kKeyColour;
                continue;
            }
            QRgb c = qRgb(qRed(source.pixel(x, y)), qGreen(source.pixel(x, y)), qBlue(source.pixel(x, y)));
            // The picture's own edges (the foot of the frame) need no line.
            const bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1)
                || (y + 1 < height && !inside(x, y + 1));
            // The line is the pixel's own colour darkened: at 0.45 a channel of 200 becomes 90.
            if (border)
                c = scaled(c, outlineStrength);
            // Tested after the darkening, since that changes the colour too. One step less red
            // cannot be seen but keeps the pixel from being cut out.
            if ((c | 0xFF000000) == kKeyColour)
                c = qRgb(254, 0, 128);
            row[x] = c | 0xFF000000;
        }
    }
    return out;
}

bool writeJpeg(const QImage& image, const QString& path, int quality, QString* error)
{
    return writeWith(image.convertToFormat(QImage::Format_RGB32), path, "jpeg", quality, error);
}

bool writeBmp24(const QImage& image, const QString& path, QString* error)
{
    // Qt writes an opaque 32-bit image as a 24-bit BMP, which keeps every
    // colour exact.
    return writeWith(image.convertToFormat(QImage::Format_RGB32), path, "bmp", -1, error);
}

bool writeIco(const QImage& image, const QString& path, QString* error)
{
    // An icon keeps its alpha, so it is not flattened to RGB32 as in the other two writers.
    return writeWith(image.convertToFormat(QImage::Format_ARGB32), path, "ico", -1, error);
}

} // namespace story
