// The people around the heroes: Doctor Elmer of the town clinic (white
// coat, round glasses, white moustache), Gad the pedlar (wide hat, brown
// beard, a pack on his back), old Marta of the village (a kerchief, a
// brown shawl) and the siblings' mother as Rikka remembers her, a soft
// translucent figure.
#include "Canvas.h"
#include "FigurePainter.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace story::figure {
namespace {

// A body in a coat: shoulders, lapels over a waistcoat or shirt. `width`
// is half the shoulders' span.
void coatBody(QPainter& p, double neckY, double width, QColor coat, QColor inner, QColor skin)
{
    // Draws back to front: neck, body, front panel, lapels, sleeve lines. Only the body and the
    // sleeve lines follow `width`; the rest sits at fixed distances from the middle line x = 100.
    // Head and beard must come after this, as they overlap the neck.
    QPainterPath neck;
    neck.addRect(QRectF(88, neckY - 36, 24, 44));
    fillLit(p, neck, skin, skin.darker(125));
    QPainterPath body;
    body.moveTo(82, neckY);
    // With `width` 72 and `neckY` 180 the shoulders reach 75 pixels to either side at y 224, and
    // the hem 79 at y 402.
    body.cubicTo(100 - width * 0.8, neckY + 4, 100 - width, neckY + 16, 100 - width * 1.04, neckY + 44);
    body.lineTo(100 - width * 1.1, 402);
    body.lineTo(100 + width * 1.1, 402);
    body.lineTo(100 + width * 1.04, neckY + 44);
    body.cubicTo(100 + width, neckY + 16, 100 + width * 0.8, neckY + 4, 118, neckY);
    body.closeSubpath();
    fillLit(p, body, coat.lighter(110), coat.darker(135));
    QPainterPath front;
    front.moveTo(84, neckY + 2);
    front.lineTo(116, neckY + 2);
    front.lineTo(112, 402);
    front.lineTo(88, 402);
    front.closeSubpath();
    fillLit(p, front, inner.lighter(110), inner.darker(130));
    // `side` mirrors each point about x = 100, so one outline serves for both lapels; they overlap
    // the front panel's edges.
    for (int side : {-1, 1}) {
        QPainterPath lapel;
        lapel.moveTo(100 + side * 18, neckY);
        lapel.lineTo(100 + side * 36, neckY + 22);
        lapel.lineTo(100 + side * 22, neckY + 50);
        lapel.lineTo(100 + side * 14, 402);
        lapel.lineTo(100 + side * 10, neckY + 10);
        lapel.closeSubpath();
        fillLit(p, lapel, coat.lighter(118), coat.darker(118));
    }
    p.setPen(QPen(coat.darker(150), 1.4));
    p.drawLine(QPointF(100 - width * 0.74, neckY + 24), QPointF(100 - width * 0.84, 402));
    p.drawLine(QPointF(100 + width * 0.74, neckY + 24), QPointF(100 + width * 0.84, 402));
    // The pen goes back to none, since callers then draw ellipses and rectangles that would
    // otherwise get an outline.
    p.setPen(Qt::NoPen);
}

FaceStyle doctorFace()
{
    FaceStyle face;
    face.centre = QPointF(100, 118);
    face.width = 60;
    face.height = 80;
    face.skin = QColor(238, 204, 180);
    face.skinShade = QColor(200, 158, 136);
    face.iris = QColor(110, 80, 50);
    face.irisLight = QColor(170, 130, 90);
    face.line = QColor(150, 150, 150);
    face.gaze = -0.2;
    face.browWeight = 3.4;
    face.aged = true;
    face.eyeSize = 0.9;
    return face;
}

// Shared by the hair behind the head and the tufts at its sides, so the two match.
const QColor kWhiteHair(226, 226, 230), kWhiteHairShade(170, 170, 180);

// The white coat over a waistcoat, a bow tie, and a stethoscope.
void paintDoctorBody(QPainter& p)
{
    QPainterPath back;
    back.addEllipse(QPointF(100, 108), 38, 40);
    fillLit(p, back, kWhiteHair, kWhiteHairShade);
    coatBody(p, 180, 72, QColor(240, 240, 236), QColor(110, 76, 60), QColor(226, 190, 168));
    // Shirt collar and a bow tie over the waistcoat.
    for (int side : {-1, 1}) {
        QPainterPath collar;
        collar.moveTo(100, 186);
        collar.lineTo(100 + side * 16, 176);
        collar.lineTo(100 + side * 12, 194);
        collar.closeSubpath();
        fillLit(p, collar, QColor(255, 255, 255), QColor(200, 200, 200));
        QPainterPath bow;
        bow.moveTo(100, 194);
        bow.lineTo(100 + side * 14, 186);
        bow.lineTo(100 + side * 14, 202);
        bow.closeSubpath();
        fillLit(p, bow, QColor(60, 110, 80), QColor(30, 60, 40));
    }
    p.setBrush(QColor(200, 170, 90));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(100, 230 + i * 28), 2.6, 2.6);
    // A stethoscope round his neck.
    p.setBrush(Qt::NoBrush);
    // No brush, or the open curves would be filled. The second moveTo puts both tubes in one path;
    // the left one ends at (80, 300), under the disc drawn last.
    p.setPen(QPen(QColor(60, 60, 70), 3));
    QPainterPath tube;
    tube.moveTo(74, 182);
    tube.cubicTo(66, 240, 70, 280, 80, 300);
    tube.moveTo(126, 182);
    tube.cubicTo(134, 230, 128, 260, 120, 276);
    p.drawPath(tube);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 190, 200));
    p.drawEllipse(QPointF(80, 304), 6, 6);
}

// His head: white tufts at the sides, beard and moustache round the mouth,
// round glasses.
void paintDoctorHead(QPainter& p, FaceStyle face, Mood mood)
{
    // The order matters: head, hair, features, beard, mouth, moustache, glasses, each lying over
    // the ones before. `face` is a copy, so the change to it below stays here.
    paintHead(p, face);
    // White hair at the sides in soft tufts; the top thin and combed back.
    for (int side : {-1, 1}) {
        QPainterPath tufts;
        for (int i = 0; i < 5; ++i)
            tufts.addEllipse(QPointF(100 + side * (33 - i * 0.5), 92 + i * 9), 8 - i * 0.6, 7);
        // Winding fill keeps the overlapping ellipses solid, where the default rule would leave
        // holes, and simplified() turns the five into one outline for the shading.
        tufts.setFillRule(Qt::WindingFill);
        fillLit(p, tufts.simplified(), kWhiteHair, kWhiteHairShade);
    }
    p.setPen(QPen(QColor(220, 220, 226, 200), 1.4));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(82 + i * 9, 82 - std::abs(i - 2) * 2), QPointF(86 + i * 8, 70 - std::abs(i - 2) * 2));
    p.setPen(Qt::NoPen);
    // The beard would cover the usual mouth, so it is switched off and one is drawn by hand after
    // the beard.
    face.mouth = false;
    paintFeatures(p, face, mood);
    // A full white beard round the mouth, and the moustache over it.
    QPainterPath beard;
    beard.moveTo(72, 124);
    beard.cubicTo(70, 150, 84, 172, 100, 174);
    beard.cubicTo(116, 172, 130, 150, 128, 124);
    beard.cubicTo(122, 134, 112, 136, 100, 136);
    beard.cubicTo(88, 136, 78, 134, 72, 124);
    fillLit(p, beard, QColor(244, 244, 246), QColor(176, 176, 186));
    // Half the mouth's height: a smile opens it from y 142.5 to 151.5, a serious mood only from
    // 145.8 to 148.2.
    const double open = mood == Mood::Smile ? 4.5 : mood == Mood::Serious ? 1.2 : 2.2;
    p.setBrush(QColor(120, 60, 60));
    p.drawEllipse(QPointF(100, 147), 7, open);
    QPainterPath moustache;
    moustache.moveTo(100, 136);
    moustache.cubicTo(92, 132, 80, 136, 78, 148);
    moustache.cubicTo(86, 142, 96, 145, 100, 142);
    moustache.cubicTo(104, 145, 114, 142, 122, 148);
    moustache.cubicTo(120, 136, 108, 132, 100, 136);
    fillLit(p, moustache, QColor(252, 252, 252), QColor(196, 196, 204));
    // Round glasses.
    p.setBrush(QColor(255, 255, 255, 30));
    p.setPen(QPen(QColor(170, 130, 60), 1.6));
    // Lenses centred 13.5 to each side with radius 10 leave a gap from -3.5 to 3.5, which the
    // bridge below spans.
    for (int side : {-1, 1})
        p.drawEllipse(face.centre + QPointF(side * 13.5, -2), 10, 9);
    p.drawLine(face.centre + QPointF(-3.5, -3), face.centre + QPointF(3.5, -3));
    p.setPen(Qt::NoPen);
}

void paintWideHat(QPainter& p);

void paintPedlar(QPainter& p, Mood mood)
{
    // Everything is painted from back to front: pack, coat, collar, straps, head, features, beard,
    // mouth, hat. Moving one step changes what hides what.
    FaceStyle face;
    face.centre = QPointF(100, 124);
    face.width = 68;
    face.height = 82;
    face.skin = QColor(234, 184, 150);
    face.skinShade = QColor(196, 140, 110);
    face.iris = QColor(70, 50, 36);
    face.irisLight = QColor(130, 96, 64);
    face.line = QColor(60, 40, 30);
    face.gaze = 0.3;
    face.browWeight = 3.6;
    face.eyeSize = 0.85;
    const QColor beardColour(120, 74, 44), beardShade(70, 40, 24);

    // The pack on his back shows over both shoulders.
    QPainterPath pack;
    // The pack spans x 14 to 186, about as wide as the coat at y 236, so it shows mainly beside
    // the neck and above the shoulders.
    pack.addRoundedRect(QRectF(14, 150, 172, 120), 20, 20);
    fillLit(p, pack, QColor(160, 130, 90), QColor(100, 76, 50));
    p.setBrush(QColor(90, 66, 40));
    p.drawRect(QRectF(14, 170, 172, 8));
    coatBody(p, 192, 82, QColor(130, 84, 50), QColor(210, 196, 160), QColor(220, 170, 140));
    // A fur collar and the pack's straps.
    QPainterPath fur;
    fur.addRoundedRect(QRectF(56, 180, 88, 30), 14, 14);
    fillLit(p, fur, QColor(240, 230, 206), QColor(190, 170, 140));
    for (int side : {-1, 1}) {
        QPainterPath strap;
        // The straps are centred on x 52 and 148, 16 wide, with a 12-wide buckle in the middle;
        // they cross the collar's outer ends.
        strap.addRect(QRectF(100 + side * 48 - 8, 196, 16, 206));
        fillLit(p, strap, QColor(90, 60, 36), QColor(50, 32, 18));
        p.setBrush(QColor(210, 180, 100));
        p.drawRect(QRectF(100 + side * 48 - 6, 290, 12, 10));
    }
    paintHead(p, face);
    paintFeatures(p, face, mood);
    // His beard, from ear to ear, the mouth showing in it.
    QPainterPath beard;
    beard.moveTo(66, 118);
    beard.cubicTo(64, 160, 82, 190, 100, 192);
    beard.cubicTo(118, 190, 136, 160, 134, 118);
    beard.cubicTo(126, 142, 114, 138, 100, 138);
    beard.cubicTo(86, 138, 74, 142, 66, 118);
    fillLit(p, beard, beardColour.lighter(120), beardShade);
    QPainterPath mouth;
    mouth.addEllipse(QPointF(100, 150), 8, mood == Mood::Smile ? 5 : 3);
    p.fillPath(mouth, QColor(120, 50, 50));
    // The hat comes last so that its brim lies over the head and anything drawn on it.
    paintWideHat(p);
}

// A wide-brimmed felt hat with a red band.
void paintWideHat(QPainter& p)
{
    QPainterPath brim;
    brim.addEllipse(QPointF(100, 84), 84, 16);
    QPainterPath crown;
    crown.moveTo(58, 86);
    crown.cubicTo(56, 50, 70, 34, 100, 34);
    crown.cubicTo(130, 34, 144, 50, 142, 86);
    crown.closeSubpath();
    // United, so that brim and crown are filled as one shape with no edge between them.
    fillLit(p, unite({brim, crown}), QColor(120, 90, 60), QColor(60, 42, 26));
    p.setBrush(QColor(170, 60, 40));
    p.drawRect(QRectF(58, 72, 84, 8));
}

void paintKerchief(QPainter& p);

void paintElder(QPainter& p, Mood mood)
{
    FaceStyle face;
    face.centre = QPointF(100, 134);
    face.width = 62;
    face.height = 70;
    face.skin = QColor(240, 210, 190);
    face.skinShade = QColor(204, 164, 146);
    face.iris = QColor(90, 90, 110);
    face.irisLight = QColor(150, 150, 170);
    face.line = QColor(120, 110, 110);
    face.gaze = 0.3;
    face.eyeSize = 0.82;
    face.aged = true;
    face.browWeight = 1.8;
    coatBody(p, 188, 64, QColor(130, 96, 70), QColor(80, 90, 120), QColor(230, 196, 176));
    // A knitted shawl over the shoulders.
    QPainterPath shawl;
    // The lower edge rises in the middle, with corners at y 310 and the centre at 268, so the coat
    // front shows below.
    shawl.moveTo(46, 200);
    shawl.cubicTo(70, 184, 130, 184, 154, 200);
    shawl.lineTo(170, 310);
    shawl.lineTo(100, 268);
    shawl.lineTo(30, 310);
    shawl.closeSubpath();
    fillLit(p, shawl, QColor(170, 120, 80), QColor(110, 70, 46));
    paintHead(p, face);
    QPainterPath hair;
    // The hair spans y 90 to 130, and the kerchief then covers its top down to the inner edge,
    // leaving a strip at the forehead. Features go on after the hair so that it does not cover
    // them.
    hair.addEllipse(QPointF(100, 110), 34, 20);
    fillLit(p, hair, QColor(246, 246, 250), QColor(190, 190, 200));
    paintFeatures(p, face, mood);
    paintKerchief(p);
}

// The kerchief over her hair, tied under her chin.
void paintKerchief(QPainter& p)
{
    QPainterPath kerchief;
    // A crescent: the outer arch peaks at y 70 and the inner at 100, and both meet in points at
    // (64, 140) and (136, 140).
    kerchief.moveTo(64, 140);
    kerchief.cubicTo(56, 90, 76, 70, 100, 70);
    kerchief.cubicTo(124, 70, 144, 90, 136, 140);
    kerchief.cubicTo(134, 116, 124, 100, 100, 100);
    kerchief.cubicTo(76, 100, 66, 116, 64, 140);
    fillLit(p, kerchief, QColor(90, 110, 170), QColor(40, 56, 100));
    // Its ends knotted under her chin.
    QPainterPath knot;
    // Starts from the crescent's two tips so that cloth and strap join; the strap is 8 pixels deep
    // at the chin.
    knot.moveTo(64, 140);
    knot.cubicTo(70, 160, 84, 172, 100, 176);
    knot.cubicTo(116, 172, 130, 160, 136, 140);
    knot.lineTo(132, 138);
    knot.cubicTo(126, 156, 114, 166, 100, 168);
    knot.cubicTo(86, 166, 74, 156, 68, 138);
    knot.closeSubpath();
    fillLit(p, knot, QColor(80, 100, 160), QColor(40, 56, 100));
    QPainterPath ends;
    ends.moveTo(100, 172);
    ends.lineTo(88, 196);
    ends.lineTo(100, 188);
    ends.lineTo(112, 198);
    ends.closeSubpath();
    ends.addEllipse(QPointF(100, 174), 6, 5);
    ends.setFillRule(Qt::WindingFill);
    fillLit(p, ends, QColor(90, 110, 170), QColor(40, 56, 100));
    p.setBrush(QColor(255, 255, 255, 120));
    // The dots follow the arch: from y 86 up to 82 at the fourth, and back to about 85 at the
    // seventh.
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(QPointF(76 + i * 8, 86 - std::sin(i * 0.5) * 4), 1.6, 1.6);
}

} // namespace

QImage paintDoctorFigure(Mood mood)
{
    QImage image = newFigureLayer();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The helpers set only a brush for plain shapes, so they count on there being no pen to begin
    // with.
    p.setPen(Qt::NoPen);
    // Body before head, so that the chin and beard fall over the neck.
    paintDoctorBody(p);
    paintDoctorHead(p, doctorFace(), mood);
    return image;
}

QImage paintPedlarFigure(Mood mood)
{
    QImage image = newFigureLayer();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    paintPedlar(p, mood);
    return image;
}

QImage paintElderFigure(Mood mood)
{
    QImage image = newFigureLayer();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The kerchief comes last inside this call, over face and hair.
    paintElder(p, mood);
    return image;
}

} // namespace story::figure
