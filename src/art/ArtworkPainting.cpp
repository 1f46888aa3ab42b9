/*
 * Draws the evening landscape and the small ornaments and glowing text that the art pictures are
 * made of. The landscape is laid out in a 300 x 300 space and painted from back to front, each
 * layer hiding the lower edge of the one behind it. Its scattered details come from generators
 * with fixed seeds, so painting it again in the same build gives the same picture. Most helpers
 * leave their own pen and brush on the painter, so code that draws after them has to set what it
 * needs.
 */
#include "art/ArtworkPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace art {
namespace {

// Sky, hills, village, sun and field are all placed relative to this; the stars and clouds have
// fixed positions.
constexpr double kHorizon = 206.0; // where the far hills meet the sky, at 300 x 300

// Replaces the alpha rather than scaling it. The colour is taken by value, so the caller's stays
// as it was.
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A soft round light: full colour at the centre fading to nothing.
void paintLight(QPainter& painter, const QPointF& centre, double radius, const QColor& colour)
{
    QRadialGradient light(centre, radius);
    light.setColorAt(0.0, colour);
    // Falls to a third by 40% of the radius and then fades slowly, which gives a bright core with
    // a wide, faint rim: an alpha of 200 is 66 here.
    light.setColorAt(0.4, withAlpha(colour, colour.alpha() / 3));
    light.setColorAt(1.0, withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    // The gradient stays set as the brush after the call, so callers pick a new brush before
    // drawing anything solid.
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

void paintSky(QPainter& painter)
{
    // The sky goes 6 pixels below the horizon because the far hill's ridge can dip 5 below it; no
    // gap opens between them.
    QLinearGradient sky(0, 0, 0, kHorizon + 6);
    sky.setColorAt(0.00, QColor(28, 22, 60));
    sky.setColorAt(0.28, QColor(72, 42, 108));
    sky.setColorAt(0.52, QColor(160, 78, 128));
    sky.setColorAt(0.74, QColor(232, 138, 122));
    sky.setColorAt(0.90, QColor(255, 196, 142));
    sky.setColorAt(1.00, QColor(255, 226, 172));
    painter.fillRect(QRectF(0, 0, 300, kHorizon + 6), sky);

    // The fixed seed keeps the stars in place from run to run. Adding, removing or reordering a
    // draw shifts every star after it.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(0, 300), y(0, 96), size(0.3, 1.1);
    std::uniform_int_distribution<int> alpha(60, 220);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Multiplying two draws from 0 to 96 and dividing by 96 stays in that range but crowds the
        // stars towards the top: the average height is 24, not 48.
        const QPointF at(x(random), y(random) * y(random) / 96.0);
        const double r = size(random);
        // Set anew for every star, also because paintLight below replaces the brush.
        painter.setBrush(QColor(255, 244, 250, alpha(random)));
        painter.drawEllipse(at, r, r);
        if (r > 0.95)
            paintLight(painter, at, 3.5, QColor(255, 230, 250, 90));
    }
    // The evening star.
    paintLight(painter, QPointF(62, 58), 7, QColor(255, 250, 230, 200));
    painter.setBrush(QColor(255, 252, 240));
    painter.drawEllipse(QPointF(62, 58), 1.3, 1.3);
}

// Long, lit-from-below clouds drawn as stacks of soft ellipses.
void paintClouds(QPainter& painter)
{
    // x and y are the centre and w the full width, but h is only half the height: the first cloud
    // is 120 wide and 14 high.
    struct Cloud { double x, y, w, h; };
    const Cloud clouds[] = {{40, 132, 120, 7}, {200, 118, 150, 8}, {120, 160, 170, 6},
                            {250, 170, 90, 5}, {10, 176, 80, 4}};
    for (const Cloud& c : clouds) {
        // Each layer sits 1.6 lower than the one before. The last, lowest one is the warm colour,
        // which makes the light seem to come from below.
        for (int layer = 0; layer < 3; ++layer) {
            const double shift = layer * 1.6;
            QRadialGradient body(QPointF(c.x, c.y + shift), c.w / 2);
            const QColor colour = layer == 2 ? QColor(255, 200, 170, 110) : QColor(150, 80, 130, 70);
            body.setColorAt(0.0, colour);
            body.setColorAt(1.0, withAlpha(colour, 0));
            painter.save();
            // Squashes the circle and its gradient about the cloud's own centre. A bare scale
            // would work from the origin and pull the cloud up the picture. For the first cloud
            // the factor is 7 / 60.
            painter.translate(c.x, c.y + shift);
            painter.scale(1.0, c.h / (c.w / 2));
            painter.translate(-c.x, -(c.y + shift));
            painter.setPen(Qt::NoPen);
            painter.setBrush(body);
            painter.drawEllipse(QPointF(c.x, c.y + shift), c.w / 2, c.w / 2);
            // Undoes the squashing before the next layer, which would otherwise be scaled on top
            // of it.
            painter.restore();
        }
    }
}

// The three weights add up to 1, so the result stays within plus or minus amplitude. It depends on
// nothing but its arguments, which lets paintVillage find the ridge of a hill that was drawn
// earlier.
double hillHeight(double x, double phase, double amplitude)
{
    return amplitude * (0.55 * std::sin(x / 37.0 + phase) + 0.3 * std::sin(x / 17.0 + phase * 2.1) +
                        0.15 * std::sin(x / 7.0 + phase * 0.7));
}

void paintHill(QPainter& painter, double base, double amplitude, double phase, const QColor& top,
               const QColor& bottom)
{
    QPainterPath hill;
    // The outline starts at the bottom left, follows the ridge in steps of 2 and closes along the
    // bottom. Heights are subtracted because y grows downwards.
    hill.moveTo(0, 300);
    for (double x = 0; x <= 300; x += 2)
        hill.lineTo(x, base - hillHeight(x, phase, amplitude));
    hill.lineTo(300, 300);
    hill.closeSubpath();
    // Runs from the highest the ridge can reach to 40 below the base; further down, the bottom
    // colour simply continues. For the far hill that is y = 201 to 246.
    QLinearGradient shade(0, base - amplitude, 0, base + 40);
    shade.setColorAt(0.0, top);
    shade.setColorAt(1.0, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(hill);
}

void paintHouse(QPainter& painter, double x, double ground, double w, double h, const QColor& body)
{
    QPainterPath house;
    house.moveTo(x, ground);
    house.lineTo(x, ground - h);
    house.lineTo(x + w / 2, ground - h - w * 0.45);
    house.lineTo(x + w, ground - h);
    house.lineTo(x + w, ground);
    house.closeSubpath();
    painter.setBrush(body);
    painter.drawPath(house);
}

void paintWindow(QPainter& painter, const QPointF& at)
{
    // Painted first so that the pane lies on its glow. It also turns the pen off, which keeps the
    // pane without an outline.
    paintLight(painter, at, 4.5, QColor(255, 200, 110, 120));
    painter.setBrush(QColor(255, 222, 140));
    painter.drawRect(QRectF(at.x() - 0.8, at.y() - 1.0, 1.6, 2.0));
}

void paintVillage(QPainter& painter)
{
    const QColor body(58, 32, 70);
    painter.setPen(Qt::NoPen);
    struct House { double x, w, h; };
    const House houses[] = {{18, 11, 8}, {31, 9, 6}, {44, 13, 9}, {72, 10, 7}, {85, 12, 8}, {101, 9, 6}};
    for (const House& house : houses) {
        // With the 2 added below, this is the near hill's ridge under the middle of the house:
        // kHorizon + 6 less hillHeight. The phase 1.2 and amplitude 6 repeat those of the second
        // paintHill call in paintLandscape, and both places must change together or the houses
        // float or sink.
        const double ground = kHorizon + 4 - hillHeight(house.x + house.w / 2, 1.2, 6);
        paintHouse(painter, house.x, ground + 2, house.w, house.h, body);
    }
    // The bell tower.
    const double towerGround = kHorizon + 4 - hillHeight(63, 1.2, 6) + 2;
    painter.setBrush(body);
    painter.drawRect(QRectF(59, towerGround - 22, 7, 22));
    QPainterPath spire;
    // The spire overhangs the 7-pixel tower by one pixel on each side and rises 12 above it.
    spire.moveTo(58, towerGround - 22);
    spire.lineTo(62.5, towerGround - 34);
    spire.lineTo(67, towerGround - 22);
    spire.closeSubpath();
    painter.drawPath(spire);
    // Round trees between the houses.
    for (double x : {8.0, 57.0, 96.0, 116.0, 126.0}) {
        const double ground = kHorizon + 4 - hillHeight(x, 1.2, 6) + 2;
        painter.setBrush(QColor(50, 28, 62));
        // The centre is 5 above ground and the half-height 6, so the crown reaches one pixel into
        // the hill and needs no trunk.
        painter.drawEllipse(QPointF(x, ground - 5), 5, 6);
    }
    // x is a place in the picture, y an offset from the ground there, negative for up. The x
    // values match the walls above, such as 47 and 51 in the house from 44 to 57, so moving a
    // house means moving its windows.
    const QPointF windows[] = {{22, -3}, {47, -4}, {51, -4}, {76, -3}, {89, -4}, {62.5, -14}};
    for (const QPointF& w : windows) {
        const double ground = kHorizon + 4 - hillHeight(w.x(), 1.2, 6) + 2;
        paintWindow(painter, QPointF(w.x(), ground + w.y()));
    }
}

void paintFlowerField(QPainter& painter)
{
    const double top = kHorizon + 10;
    QPainterPath field;
    field.moveTo(0, 300);
    for (double x = 0; x <= 300; x += 3)
        field.lineTo(x, top + 4 * std::sin(x / 50.0 + 0.4));
    field.lineTo(300, 300);
    field.closeSubpath();
    QLinearGradient ground(0, top, 0, 300);
    ground.setColorAt(0.0, QColor(84, 44, 78));
    ground.setColorAt(0.35, QColor(52, 28, 56));
    ground.setColorAt(1.0, QColor(24, 14, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawPath(field);

    // The low sun lights the field from behind.
    paintLight(painter, QPointF(206, top + 6), 120, QColor(255, 170, 120, 70));

    const QColor petals[] = {QColor(255, 160, 204), QColor(255, 230, 240), QColor(206, 164, 255),
                             QColor(255, 200, 160), QColor(255, 128, 176)};
    // The flowers and the fireflies draw from this one generator in turn, so changing the number
    // of flowers also moves the fireflies.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    // The bounds are the first and last index of petals and have to follow its length.
    std::uniform_int_distribution<int> pick(0, 4);
    for (int i = 0; i < 900; ++i) {
        const double depth = unit(random);              // 0 far, 1 near
        // Squaring the depth crowds the flowers towards the far edge and makes near ones grow
        // quickly. Depth 0 gives y = 222 and r = 0.5, depth 0.5 gives 242.5 and 1.15, depth 1
        // gives 304 and 3.1, partly below the picture.
        const double y = top + 6 + depth * depth * (300 - top - 2);
        const double x = unit(random) * 300;
        const double r = 0.5 + depth * depth * 2.6;
        const double light = 1.0 - 0.55 * depth;        // far flowers catch more of the sun
        QColor colour = petals[pick(random)];
        colour = QColor::fromRgbF(float(colour.redF() * light + 0.0), float(colour.greenF() * light),
                                  float(colour.blueF() * light), float(0.55 + 0.4 * unit(random)));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, y), r * 1.3, r);
        // Only flowers with a depth above about 0.81 are this large, roughly one in five; on
        // smaller ones a centre would hardly show.
        if (r > 2.2) {
            painter.setBrush(QColor(255, 230, 180, 90));
            painter.drawEllipse(QPointF(x, y - r * 0.15), r * 0.3, r * 0.25);
        }
    }
    // Evening haze over the far end of the field.
    QLinearGradient haze(0, top - 4, 0, top + 30);
    haze.setColorAt(0.0, QColor(255, 190, 170, 90));
    haze.setColorAt(1.0, QColor(255, 190, 170, 0));
    // The 34 pixels match the gradient's span from top - 4 to top + 30, so the haze has faded out
    // where the rectangle ends.
    painter.fillRect(QRectF(0, top - 4, 300, 34), haze);
    // Fireflies.
    for (int i = 0; i < 14; ++i) {
        const QPointF at(unit(random) * 300, top - 8 + unit(random) * 70);
        paintLight(painter, at, 4 + unit(random) * 3, QColor(255, 240, 170, 150));
    }
}

} // namespace

// The families are in order of preference, and the result depends on which are installed. The size
// is in pixels, not points, so it does not vary with the device's resolution.
QFont serifFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                      QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The Japanese family comes last, as a fallback for when none of the Latin ones is found.
QFont latinSerifFont(int pixels, FontSlant slant)
{
    QFont font;
    font.setFamilies({QStringLiteral("C059"), QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("IPAPMincho")});
    font.setPixelSize(pixels);
    font.setItalic(slant == FontSlant::Italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void paintLandscape(QPainter& painter, QSize size)
{
    painter.save();
    // Everything below uses 300 x 300 coordinates. A size that is not square stretches the scene.
    painter.scale(size.width() / 300.0, size.height() / 300.0);
    paintSky(painter);
    paintClouds(painter);
    // The sun, half set behind the far hills.
    paintLight(painter, QPointF(206, kHorizon - 4), 90, QColor(255, 214, 150, 170));
    painter.setBrush(QColor(255, 238, 200));
    // The disc spans y = 193 to 215. The far hill, painted next with its ridge between 201 and
    // 211, hides the lower part.
    painter.drawEllipse(QPointF(206, kHorizon - 2), 11, 11);
    paintHill(painter, kHorizon, 5, 0.3, QColor(176, 102, 140), QColor(140, 80, 128));
    // paintVillage repeats this hill's base, amplitude and phase to stand its houses on the ridge.
    paintHill(painter, kHorizon + 6, 6, 1.2, QColor(100, 56, 102), QColor(70, 38, 80));
    paintVillage(painter);
    paintFlowerField(painter);
    painter.restore();
}

// Blurs in place with three rounds of a box average, which together come close to a Gaussian. Each
// round spreads a pixel by radius, so the blur reaches 3 * radius in all. A null image or a radius
// of 0 or less changes nothing.
void blurImage(QImage& image, int radius)
{
    if (radius <= 0 || image.isNull())
        return;
    // Averaging is right only for premultiplied colours; otherwise the hidden colour of clear
    // pixels would tint the edges. The caller's image keeps the new format.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    // Shared by the row and column passes, hence sized for the longer side.
    std::vector<uint32_t> line(size_t(std::max(w, h)));
    // Blurs count lines of length pixels each; at(k, i) gives the address of pixel i in line k.
    // The line is copied first, because the averages must come from the old values while new ones
    // are written over them.
    auto pass = [&](int length, int count, auto at) {
        for (int k = 0; k < count; ++k) {
            for (int i = 0; i < length; ++i)
                line[size_t(i)] = *at(k, i);
            for (int i = 0; i < length; ++i) {
                uint32_t sum[4] = {0, 0, 0, 0};
                const int from = std::max(0, i - radius);
                const int to = std::min(length - 1, i + radius);
                for (int j = from; j <= to; ++j)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (line[size_t(j)] >> (c * 8)) & 0xFF;
                // With radius 2 the divisor is 5 even at the first pixel, where only three are
                // summed, so a line of 255s starts at 765 / 5 = 153.
                const uint32_t span = uint32_t(2 * radius + 1); // edges fade out, as off-image is clear
                uint32_t pixel = 0;
                // Each average is at most 255 and stays within its own byte. As all four channels
                // share a divisor and round down, no colour can exceed its alpha, which the
                // premultiplied format requires.
                for (int c = 0; c < 4; ++c)
                    pixel |= (sum[c] / span) << (c * 8);
                *at(k, i) = pixel;
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(w, h, [&](int y, int x) { return reinterpret_cast<uint32_t*>(image.scanLine(y)) + x; });
        // The same pass over columns: here the line number is x and the position along it y.
        pass(h, w, [&](int x, int y) { return reinterpret_cast<uint32_t*>(image.scanLine(y)) + x; });
    }
}

void paintGlowingText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& glow, int radius)
{
    // Room for the whole reach of blurImage, so the glow is not cut off inside the halo. The
    // title's radius of 6 gives 18, and its 300 x 52 box a halo of 336 x 88.
    const int margin = radius * 3;
    QImage halo(box.size().toSize() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    {
        // The block ends this painter before blurImage starts to write to the same pixels.
        QPainter haloPainter(&halo);
        haloPainter.setRenderHint(QPainter::TextAntialiasing);
        haloPainter.setFont(font);
        haloPainter.setPen(glow);
        haloPainter.drawText(QRectF(margin, margin, box.width(), box.height()), Qt::AlignCenter, text);
    }
    blurImage(halo, radius);
    painter.drawImage(box.topLeft() - QPointF(margin, margin), halo);
    // The second drawing strengthens a glow that blurring has thinned: a pixel of half opacity
    // comes out at three quarters.
    painter.drawImage(box.topLeft() - QPointF(margin, margin), halo);

    // The sharp text goes on top. Its box and alignment match those used inside the halo, shifted
    // by margin, so the two coincide. The font and pen stay set on the painter afterwards.
    painter.setFont(font);
    painter.setPen(fill);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Uses whatever pen and brush the painter has, so callers choose the fill and turn the outline off
// first.
void paintDiamond(QPainter& painter, const QPointF& centre, double radius)
{
    const QPointF points[] = {centre + QPointF(0, -radius), centre + QPointF(radius, 0),
                              centre + QPointF(0, radius), centre + QPointF(-radius, 0)};
    painter.drawPolygon(points, 4);
}

void paintFrame(QPainter& painter, const QRectF& outer, const QColor& colour)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 1));
    painter.drawRect(outer);
    painter.setPen(QPen(withAlpha(colour, colour.alpha() / 2), 1));
    painter.drawRect(outer.adjusted(3, 3, -3, -3));
    painter.restore();
}

void paintRibbon(QPainter& painter, const QRectF& box)
{
    // Both ends have y = 0, so the colour varies only from left to right and fades out at the
    // sides.
    QLinearGradient band(box.left(), 0, box.right(), 0);
    band.setColorAt(0.0, QColor(255, 150, 190, 0));
    band.setColorAt(0.2, QColor(255, 150, 190, 120));
    band.setColorAt(0.5, QColor(255, 190, 150, 170));
    band.setColorAt(0.8, QColor(255, 150, 190, 120));
    band.setColorAt(1.0, QColor(255, 150, 190, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    // Leaves 2 pixels free above and below, where the edge lines go: in a box 24 high the band
    // covers 2 to 22 and the lines lie at 1.5 and 22.5, each on the centre of a pixel row.
    painter.drawRoundedRect(box.adjusted(0, 2, 0, -2), 4, 4);
    QLinearGradient edge(box.left(), 0, box.right(), 0);
    edge.setColorAt(0.0, QColor(255, 236, 200, 0));
    edge.setColorAt(0.5, QColor(255, 236, 200, 230));
    edge.setColorAt(1.0, QColor(255, 236, 200, 0));
    painter.setPen(QPen(QBrush(edge), 1));
    painter.drawLine(QPointF(box.left(), box.top() + 1.5), QPointF(box.right(), box.top() + 1.5));
    painter.drawLine(QPointF(box.left(), box.bottom() - 1.5), QPointF(box.right(), box.bottom() - 1.5));
}

} // namespace art
