// The two heroes. The brother: a young mountain courier, dark hair, an olive
// travelling coat, a red scarf and the strap of his post bag; he looks to
// the right of the picture. The sister: smaller and pale, long flaxen hair,
// a lavender shawl over a white dress, a blue flower pin; her eyes are
// hazed by her illness and she looks to the left.
#include "FigurePainter.h"

#include "Canvas.h"

#include <QLinearGradient>

#include <algorithm>

namespace story::figure {
namespace {

// Hair is painted in two calls: Back goes down before the body and Front after the face, so one
// head of hair lies both behind and before the figure.
enum class Layer { Back, Front };
enum class Pin { None, Flower };

// Gaze and turn are both positive, so eyes and features shift the same way. Fields not set here
// keep the FaceStyle defaults, among them no long lashes and a visible mouth.
FaceStyle rowenFace()
{
    FaceStyle face;
    face.centre = QPointF(100, 112);
    face.width = 62;
    face.height = 78;
    face.skin = QColor(246, 214, 190);
    face.skinShade = QColor(214, 168, 144);
    face.iris = QColor(70, 96, 70);
    face.irisLight = QColor(150, 180, 120);
    face.line = QColor(40, 30, 34);
    face.gaze = 0.55;
    face.eyeSize = 1.1;
    face.turn = 2.5;
    face.browWeight = 2.6;
    return face;
}

// Also the starting point for paintMother(), which overrides some fields; a change to the skin,
// lashes or brows here changes the mother too. The centre lies 24 pixels below the brother's on a
// layer of the same size, which makes her the shorter figure.
FaceStyle rikkaFace()
{
    FaceStyle face;
    face.centre = QPointF(100, 136);
    face.width = 58;
    face.height = 74;
    face.skin = QColor(252, 230, 220);
    face.skinShade = QColor(226, 186, 176);
    face.iris = QColor(110, 140, 176);
    face.irisLight = QColor(200, 216, 236);
    face.line = QColor(96, 70, 60);
    face.eyeSize = 1.2;
    face.gaze = -0.5;
    face.turn = -2.5;
    face.lashes = true;
    face.browWeight = 1.6;
    face.milky = true;
    return face;
}

// Fine lines from the crown towards each tip of the fringe.
void strands(QPainter& p, const std::vector<QPointF>& tips, double fromY, double lean, QColor colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& tip : tips) {
        QPainterPath strand;
        // For the tip (130, 104) with fromY 70 and lean 4, the line starts at (126, 70), is drawn
        // towards (129.2, 87) and ends at (130, 98), 6 pixels short of the lock's point. A
        // negative lean starts it to the right of the tip.
        strand.moveTo(tip.x() - lean, fromY);
        strand.quadTo(QPointF(tip.x() - lean * 0.2, (fromY + tip.y()) / 2), tip + QPointF(0, -6));
        p.drawPath(strand);
    }
    p.restore();
}

void paintRowenBody(QPainter& p)
{
    const QColor coat(82, 90, 64), coatShade(46, 52, 38);
    QPainterPath neck;
    neck.addRect(QRectF(87, 138, 26, 44));
    fillLit(p, neck, QColor(232, 196, 172), QColor(196, 150, 128));

    QPainterPath body;
    body.moveTo(80, 176);
    body.cubicTo(50, 182, 28, 192, 20, 214);
    body.cubicTo(12, 260, 8, 330, 6, 402);
    // The outline ends at y 402, just outside the 400-pixel layer, so its soft lower edge is cut
    // off and the coat runs straight out of the picture.
    body.lineTo(194, 402);
    body.cubicTo(192, 330, 188, 260, 180, 214);
    body.cubicTo(172, 192, 150, 182, 120, 176);
    body.closeSubpath();
    fillLit(p, body, coat.lighter(118), coatShade);
    // Shirt in the opening of the coat, and the lapels over it.
    QPainterPath shirt;
    shirt.moveTo(84, 180);
    shirt.lineTo(116, 180);
    shirt.lineTo(104, 300);
    shirt.lineTo(96, 300);
    shirt.closeSubpath();
    fillLit(p, shirt, QColor(236, 228, 206), QColor(180, 170, 150));
    // One lapel is described by offsets from x 100 and mirrored by `side`: the outer corners fall
    // at 60 and 140, the lower ends at 96 and 104, in line with the shirt's lower corners.
    for (int side : {-1, 1}) {
        QPainterPath lapel;
        lapel.moveTo(100 + side * 22, 178);
        lapel.lineTo(100 + side * 40, 196);
        lapel.lineTo(100 + side * 26, 226);
        lapel.lineTo(100 + side * 4, 304);
        lapel.lineTo(100 + side * 14, 190);
        lapel.closeSubpath();
        fillLit(p, lapel, coat.lighter(135), coat.darker(110));
    }
    // Sleeves: a seam and a fold down each arm.
    p.setPen(QPen(coatShade.darker(120), 1.6));
    p.drawLine(QPointF(44, 196), QPointF(36, 402));
    p.drawLine(QPointF(156, 196), QPointF(164, 402));
    p.setPen(QPen(QColor(255, 255, 255, 30), 3));
    // Only the arm on the left of the picture gets this highlight, as the light comes from the
    // upper left.
    p.drawLine(QPointF(30, 230), QPointF(24, 380));
    p.setPen(Qt::NoPen);
    // Buttons.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(170, 140, 80));
        p.drawEllipse(QPointF(122, 250 + i * 40), 3.2, 3.2);
    }
    // The post bag's strap, from his right shoulder across the chest.
    QPainterPath strap;
    strap.moveTo(58, 186);
    strap.lineTo(76, 182);
    strap.lineTo(196, 372);
    strap.lineTo(196, 402);
    strap.lineTo(186, 402);
    strap.closeSubpath();
    // Painted after the buttons, so it covers most of the middle one: at x 122 the strap spans
    // about y 255 to 294, and that button sits at 290.
    fillLit(p, strap, QColor(150, 100, 60), QColor(90, 56, 32));
    p.setBrush(QColor(200, 180, 110));
    p.drawRect(QRectF(118, 262, 14, 12));
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(121, 265, 8, 6));
}

// Kept apart from the body because it has to go on after the head, over the neck. The hanging end
// is filled after the wrap, so it lies on top of it.
void paintRowenScarf(QPainter& p)
{
    const QColor red(160, 56, 46), redShade(100, 30, 28);
    QPainterPath wrap;
    wrap.addRoundedRect(QRectF(64, 160, 72, 30), 14, 14);
    fillLit(p, wrap, red.lighter(120), redShade);
    QPainterPath end;
    end.moveTo(110, 182);
    end.cubicTo(126, 210, 124, 250, 134, 292);
    end.lineTo(112, 296);
    end.cubicTo(106, 256, 100, 220, 96, 186);
    end.closeSubpath();
    fillLit(p, end, red.lighter(110), redShade);
    p.setPen(QPen(redShade, 1.4));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(114 + i * 3.6, 294 - i * 0.6), QPointF(114 + i * 3.6, 302 - i * 0.6));
    p.setPen(QPen(QColor(255, 200, 180, 60), 2));
    p.drawLine(QPointF(70, 170), QPointF(128, 168));
    p.setPen(Qt::NoPen);
}

void paintRowenHair(QPainter& p, Layer layer)
{
    const QColor hair(44, 40, 54), hairLight(84, 86, 116);
    if (layer == Layer::Back) {
        QPainterPath crown;
        crown.addEllipse(QPointF(100, 94), 43, 44);
        // United into one shape so that a single gradient runs over the whole mass and the
        // overlaps leave no seams.
        const QPainterPath back = unite({crown, lock(QPointF(66, 110), QPointF(62, 152), 26, -2),
                                         lock(QPointF(134, 110), QPointF(140, 150), 26, 2)});
        fillLit(p, back, hairLight, hair.darker(130));
        return;
    }
    // Pointed locks over the brow, leaning to the side he looks to.
    const std::vector<QPointF> tips{{130, 104}, {121, 96}, {110, 101}, {98, 94}, {86, 99}, {75, 96}, {68, 106}};
    // fringe() takes its tips from right to left, hence x falling from 130 to 68. The last lock
    // points upwards, its tip at y 44 above the crown at 52, as a loose tuft.
    const QPainterPath top = unite({fringe(QPointF(64, 112), QPointF(136, 110), 52, tips, 12, 4),
                                    lock(QPointF(68, 96), QPointF(64, 142), 14, -3),
                                    lock(QPointF(132, 96), QPointF(137, 138), 14, 3),
                                    lock(QPointF(112, 56), QPointF(132, 44), 10, -3)});
    fillLit(p, top, hairLight, hair.darker(110));
    hairShine(p, top, QPointF(98, 74), 32, QColor(150, 160, 200, 90));
    strands(p, tips, 70, 4, QColor(20, 18, 30, 120));
    p.setPen(Qt::NoPen);
}

// The sister's colours; her mother, as she remembers her, wears others.
struct Palette {
    // kRikka and kMother fill this by position, so a colour added or moved here has to be added or
    // moved in both lists.
    QColor dress, dressShade, wool, woolShade, hair, hairLight, hairShade;
};

const Palette kRikka{QColor(240, 244, 252), QColor(170, 180, 206), QColor(176, 152, 200), QColor(110, 90, 140),
                     QColor(232, 208, 160), QColor(252, 240, 208), QColor(186, 154, 110)};
const Palette kMother{QColor(250, 246, 236), QColor(200, 190, 170), QColor(244, 236, 214), QColor(190, 176, 150),
                      QColor(214, 176, 120), QColor(244, 220, 170), QColor(160, 120, 76)};

void paintRikkaBody(QPainter& p, const Palette& palette)
{
    QPainterPath neck;
    neck.addRect(QRectF(91, 156, 18, 50));
    fillLit(p, neck, QColor(244, 218, 208), QColor(214, 176, 166));

    QPainterPath dress;
    dress.moveTo(86, 200);
    dress.cubicTo(64, 206, 46, 214, 40, 236);
    dress.cubicTo(34, 290, 30, 350, 28, 402);
    dress.lineTo(172, 402);
    dress.cubicTo(170, 350, 166, 290, 160, 236);
    dress.cubicTo(154, 214, 136, 206, 114, 200);
    dress.closeSubpath();
    fillLit(p, dress, palette.dress, palette.dressShade);
    // A round collar.
    QPainterPath collar;
    collar.addEllipse(QPointF(100, 206), 20, 9);
    fillLit(p, collar, QColor(255, 255, 255), QColor(200, 206, 222));
    QPainterPath throat;
    throat.addEllipse(QPointF(100, 203), 10, 5);
    fillLit(p, throat, QColor(236, 206, 196), QColor(214, 176, 166));

    // The shawl: over both shoulders, its ends crossed at the chest.
    const QColor wool = palette.wool, woolShade = palette.woolShade;
    QPainterPath shawl;
    shawl.moveTo(80, 206);
    shawl.cubicTo(50, 208, 26, 222, 22, 250);
    shawl.cubicTo(22, 290, 30, 330, 40, 352);
    shawl.lineTo(110, 300);
    shawl.lineTo(90, 222);
    shawl.closeSubpath();
    QPainterPath other;
    other.moveTo(120, 206);
    other.cubicTo(150, 208, 174, 222, 178, 250);
    other.cubicTo(178, 290, 170, 330, 160, 352);
    other.lineTo(92, 300);
    other.lineTo(110, 222);
    other.closeSubpath();
    // The order makes the crossing: the two ends overlap between x 92 and 110, and the one filled
    // second lies on top. Its lighter wool keeps the edge visible.
    fillLit(p, other, wool, woolShade);
    fillLit(p, shawl, wool.lighter(112), woolShade);
    // Knitted rows and a fringe at the ends.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.2));
    for (int i = 0; i < 9; ++i) {
        p.drawLine(QPointF(28 + i * 2, 240 + i * 12), QPointF(92 + i * 1.5, 232 + i * 8));
        p.drawLine(QPointF(172 - i * 2, 240 + i * 12), QPointF(108 - i * 1.5, 232 + i * 8));
    }
    p.setPen(QPen(woolShade, 1.4));
    // The left edge climbs from (40, 352) to (110, 300), 5.2 pixels for each 7 across, so the
    // threads start on it and hang down 10 pixels.
    for (int i = 0; i < 10; ++i) {
        p.drawLine(QPointF(40 + i * 7, 352 - i * 5.2), QPointF(40 + i * 7, 362 - i * 5.2));
        p.drawLine(QPointF(160 - i * 7, 352 - i * 5.2), QPointF(160 - i * 7, 362 - i * 5.2));
    }
    p.setPen(Qt::NoPen);
    // The brooch where the ends cross.
    p.setBrush(QColor(220, 196, 120));
    p.drawEllipse(QPointF(101, 294), 6, 6);
    p.setBrush(QColor(120, 150, 210));
    p.drawEllipse(QPointF(101, 294), 3, 3);
}

// `pin` has an effect only for Front, since Back returns before reaching it.
void paintRikkaHair(QPainter& p, Layer layer, const Palette& palette, Pin pin)
{
    const QColor hair = palette.hair, hairLight = palette.hairLight, hairShade = palette.hairShade;
    if (layer == Layer::Back) {
        QPainterPath back;
        back.moveTo(100, 76);
        back.cubicTo(46, 78, 44, 136, 48, 196);
        back.cubicTo(50, 250, 40, 300, 46, 330);
        back.quadTo(62, 318, 70, 334);
        back.quadTo(84, 320, 100, 336);
        back.quadTo(116, 320, 130, 334);
        back.quadTo(140, 318, 154, 330);
        back.cubicTo(160, 300, 150, 250, 152, 196);
        back.cubicTo(156, 136, 154, 78, 100, 76);
        fillLit(p, back, hair, hairShade.darker(115));
        return;
    }
    // Soft locks over the brow, parted to the right of the picture, and
    // long side locks down to the chest in front of the shawl.
    const std::vector<QPointF> tips{{126, 124}, {118, 117}, {108, 121}, {98, 115}, {88, 119}, {78, 124}, {71, 132}};
    // The outer side locks reach y 262 and 266 while the shawl begins at 206, so this layer must
    // follow the body or they would vanish under the wool. The thin inner locks bend the opposite
    // way to the outer ones.
    const QPainterPath top = unite({fringe(QPointF(68, 138), QPointF(132, 134), 80, tips, 9, -3),
                                    lock(QPointF(70, 118), QPointF(60, 262), 18, -6),
                                    lock(QPointF(76, 136), QPointF(72, 240), 10, 4),
                                    lock(QPointF(130, 118), QPointF(141, 266), 18, 6),
                                    lock(QPointF(124, 136), QPointF(128, 236), 10, -4)});
    fillLit(p, top, hairLight, hairShade);
    hairShine(p, top, QPointF(98, 100), 30, QColor(255, 255, 240, 150));
    strands(p, tips, 98, -3, QColor(150, 110, 70, 110));
    p.setPen(QPen(hairShade.darker(115), 1.0));
    p.drawLine(QPointF(66, 156), QPointF(63, 240));
    p.drawLine(QPointF(135, 156), QPointF(139, 244));
    p.setPen(Qt::NoPen);
    if (pin == Pin::None)
        return;
    // The flower pin over her left ear: five pale blue petals.
    const QPointF at(130, 100);
    for (int i = 0; i < 5; ++i) {
        QPainterPath petal;
        petal.addEllipse(at + QPointF(0, -5.5), 3.4, 5.5);
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(i * 72);
        // QTransform applies the last call first: a point moves to the origin, turns, then moves
        // back, so the petal swings round `at`. Mapping the path and leaving the painter unturned
        // keeps the light on each petal coming from the upper left.
        t.translate(-at.x(), -at.y());
        fillLit(p, t.map(petal), QColor(200, 220, 255), QColor(110, 140, 210));
    }
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(at, 2.4, 2.4);
}

} // namespace

// Painted from back to front: back hair, coat, head, scarf, features, then the front hair, which
// has to fall over the brow. Only the features depend on `mood`.
QImage paintRowen(Mood mood)
{
    QImage image = newFigureLayer();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const FaceStyle face = rowenFace();
    paintRowenHair(p, Layer::Back);
    paintRowenBody(p);
    paintHead(p, face);
    paintRowenScarf(p);
    paintFeatures(p, face, mood);
    paintRowenHair(p, Layer::Front);
    return image;
}

// The brother's order without a scarf.
QImage paintRikka(Mood mood)
{
    QImage image = newFigureLayer();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const FaceStyle face = rikkaFace();
    paintRikkaHair(p, Layer::Back, kRikka, Pin::Flower);
    paintRikkaBody(p, kRikka);
    paintHead(p, face);
    paintFeatures(p, face, mood);
    paintRikkaHair(p, Layer::Front, kRikka, Pin::Flower);
    return image;
}

// The mother in the sister's memory: her daughter's likeness grown up,
// warm light around her, fading away towards her feet.
QImage paintMother()
{
    // Painted at full strength first, because both the faded figure and the halo are made from it.
    QImage figure = newFigureLayer();
    {
        QPainter p(&figure);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Gaze and turn at 0 make her look straight ahead. What is not overridden, such as skin
        // and lashes, stays the daughter's.
        FaceStyle face = rikkaFace();
        face.centre = QPointF(100, 132);
        face.width = 60;
        face.height = 80;
        face.milky = false;
        face.gaze = 0;
        face.turn = 0;
        face.iris = QColor(120, 110, 80);
        paintRikkaHair(p, Layer::Back, kMother, Pin::None);
        paintRikkaBody(p, kMother);
        paintHead(p, face);
        paintFeatures(p, face, Mood::Peaceful);
        paintRikkaHair(p, Layer::Front, kMother, Pin::None);
    }
    // Translucent, and fading out from the waist down.
    QImage faded = figure.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        // Opacity is 0.78 down to y 200, then falls evenly to 0 at y 380. At y 290 the fade is 90
        // / 180 * 0.78 = 0.39, so an alpha of 255 becomes 99.
        const double fade = std::clamp((380.0 - y) / 180.0, 0.0, 1.0) * 0.78;
        auto* row = reinterpret_cast<QRgb*>(faded.scanLine(y));
        // Format_ARGB32 is not premultiplied, so alpha can be scaled alone; in a premultiplied
        // image the colour channels would have to shrink with it.
        for (int x = 0; x < faded.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), static_cast<int>(qAlpha(row[x]) * fade));
    }
    // A halo: the silhouette blurred wide, in warm light, behind her.
    QImage halo = newLayer(kWidth, kHeight);
    {
        QPainter p(&halo);
        p.drawImage(0, 0, figure);
        // SourceIn keeps the fill only where the figure is already painted, which replaces its
        // colours by one warm tone in the same outline.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(halo.rect(), QColor(255, 236, 190, 200));
    }
    // The spread beyond the outline is what shows around her. The halo comes from the unfaded
    // figure, so it remains where the feet have faded out.
    blur(halo, 8);
    QImage out = newLayer(kWidth, kHeight);
    {
        QPainter p(&out);
        // Halo first: the figure above it is at most 78 percent opaque, so the warm light also
        // shows through her.
        p.drawImage(0, 0, halo);
        p.drawImage(0, 0, faded.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return out;
}

} // namespace story::figure
