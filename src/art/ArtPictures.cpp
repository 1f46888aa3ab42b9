/*
 * Paints the title picture, the dialog background, the OK button face and the menu captions in
 * memory, and lists them with the profile page and the window icons in one table. Each entry of
 * that table pairs a picture's name and storage form with a function that paints it, so building
 * the table paints nothing; the work happens when a caller runs an entry's function. The painters
 * here share no state: each makes its own image, draws back to front and returns it.
 */
#include "art/ArtPictures.h"

#include "art/ArtworkPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {
namespace {

struct ItemCaption {
    QString text;
    bool latin;
    int pixels;
};

// Version and Profile get the latin style at 11 pixels, and the other items the serif one at 12.
// paintMenuItem picks font and letter spacing by the same flag.
ItemCaption captionOf(MenuItem item)
{
    const bool latin = item == MenuItem::Version || item == MenuItem::Profile;
    return {itemCaption(item), latin, latin ? 11 : 12};
}

} // namespace

QImage paintTitleArt()
{
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLandscape(painter, image.size());

    // The title, in a light serif, over a soft glow that lifts it off the sky.
    QFont title = serifFont(38);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QRectF titleBox(0, 34, 300, 52);
    paintGlowingText(painter, titleBox, QStringLiteral("アルネリア"), title, QColor(255, 246, 236),
                     QColor(255, 190, 220, 200), 6);

    QFont subtitle = latinSerifFont(10, FontSlant::Italic);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    paintGlowingText(painter, QRectF(0, 84, 300, 16), QStringLiteral("Arnelia"), subtitle,
                     QColor(255, 236, 244), QColor(120, 60, 120, 160), 3);

    // A thin flourish under the subtitle.
    QLinearGradient line(100, 0, 200, 0);
    // The gradient runs from x = 100 to 200 and the line from 96 to 204. Beyond its ends a
    // gradient keeps its end colour, here fully transparent, so the line fades out with no visible
    // tips.
    line.setColorAt(0.0, QColor(255, 236, 244, 0));
    line.setColorAt(0.5, QColor(255, 236, 244, 200));
    line.setColorAt(1.0, QColor(255, 236, 244, 0));
    painter.setPen(QPen(QBrush(line), 1));
    painter.drawLine(QPointF(96, 104.5), QPointF(204, 104.5));
    painter.setBrush(QColor(255, 236, 244, 220));
    // Without this the gradient pen would still be set while the diamond is drawn. The diamond
    // sits at x = 150, the middle of the line.
    painter.setPen(Qt::NoPen);
    paintDiamond(painter, QPointF(150, 104.5), 2.5);
    painter.end();
    return image;
}

QImage paintDialogBackground()
{
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLandscape(painter, image.size());
    // A dusk veil, so that white captions read well over the whole picture.
    QLinearGradient veil(0, 0, 0, 300);
    veil.setColorAt(0.0, QColor(40, 18, 60, 150));
    // The veil is thinnest at y = 180 (0.6 of 300), with alpha 120 against 150 at the top and
    // bottom edges.
    veil.setColorAt(0.6, QColor(60, 24, 70, 120));
    veil.setColorAt(1.0, QColor(20, 10, 30, 150));
    painter.fillRect(image.rect(), veil);
    paintFrame(painter, QRectF(2.5, 2.5, 295, 295), QColor(255, 220, 240, 110));
    painter.end();
    return image;
}

QImage paintOkButtonFace()
{
    QImage image(281, 25, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, 25);
    face.setColorAt(0.0, QColor(255, 236, 250));
    face.setColorAt(0.45, QColor(246, 196, 236));
    face.setColorAt(1.0, QColor(214, 150, 210));
    painter.fillRect(image.rect(), face);
    // The centre lies 8 pixels above the button, so the light falls from the top edge: at x = 140
    // its alpha drops from about 142 at y = 0 to 117 at y = 25.
    QRadialGradient shine(140, -8, 150, 140, -8);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), shine);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 80, 150, 120));
    // The two centres lie evenly about the middle of the 281-pixel face: (110 + 171) / 2 = 140.5.
    for (double x : {110.0, 171.0})
        paintDiamond(painter, QPointF(x, 12.5), 3);
    painter.end();
    return image;
}

QImage paintMenuItem(MenuItem item, ItemLook look)
{
    const QSize size = menuItemSize(item);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the caption does not cover them all, so they
    // must be cleared before painting starts.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const ItemCaption caption = captionOf(item);
    QFont font = caption.latin ? latinSerifFont(caption.pixels, FontSlant::Italic) : serifFont(caption.pixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, caption.latin ? 1.5 : 1);
    const QRectF box(0, 0, size.width(), size.height());
    if (look == ItemLook::Highlighted) {
        paintRibbon(painter, box);
        paintGlowingText(painter, box, caption.text, font, QColor(255, 250, 226), QColor(255, 170, 90, 230), 3);
    } else {
        paintGlowingText(painter, box, caption.text, font, QColor(255, 244, 248), QColor(70, 30, 80, 200), 2);
    }
    // The painter has to let go of the image before it is handed to the caller.
    painter.end();
    return image;
}

std::vector<ArtPicture> artPictures()
{
    // What the title menu shows at start is kept raw, so that nothing is
    // decoded before it appears; the pictures of the dialogs and the profile
    // page, shown later, are kept as PNG.
    std::vector<ArtPicture> pictures{
        {QStringLiteral("title"), Storage::Raw, paintTitleArt},
        {QStringLiteral("dialog"), Storage::Png, paintDialogBackground},
        {QStringLiteral("ok"), Storage::Png, paintOkButtonFace},
        {QStringLiteral("profile"), Storage::Png, [] { return paintProfilePage(QSize(400, 500)); }},
    };
    // Five items in two looks give ten entries. The lambdas capture by value because they run
    // after the loop variables are gone.
    for (MenuItem item : {MenuItem::NewGame, MenuItem::Continue, MenuItem::End, MenuItem::Version, MenuItem::Profile})
        for (ItemLook look : {ItemLook::Normal, ItemLook::Highlighted})
            pictures.push_back({itemPictureName(item, look), Storage::Raw, [=] { return paintMenuItem(item, look); }});
    for (int pixels : kWindowIconSizes)
        pictures.push_back({iconPictureName(pixels), Storage::Raw, [=] { return paintAppIcon(pixels); }});
    return pictures;
}

} // namespace art
