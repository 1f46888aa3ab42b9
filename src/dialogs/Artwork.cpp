/*
 * Looks up baked pictures by name, as a QImage or converted to a QPixmap; nothing is kept here, so
 * each call looks up again.
 */
#include "dialogs/Artwork.h"

#include "art/baked/BakedArt.h"

namespace dialogs::Artwork {

QImage titleArtImage() { return art::bakedPicture(u"title"); }
QImage dialogBackgroundImage() { return art::bakedPicture(u"dialog"); }
QImage profileBackgroundImage() { return art::bakedPicture(u"profile"); }

// Unlike QImage, a QPixmap needs the QGuiApplication to exist first.
QPixmap titleArt() { return QPixmap::fromImage(titleArtImage()); }
QPixmap dialogBackground() { return QPixmap::fromImage(dialogBackgroundImage()); }
QPixmap profileBackground() { return QPixmap::fromImage(profileBackgroundImage()); }
QPixmap okButtonFace() { return QPixmap::fromImage(art::bakedPicture(u"ok")); }

QPixmap menuItem(MenuItem item, ItemLook look)
{
    // Item and look together choose the name; a null image would give a null pixmap.
    return QPixmap::fromImage(art::bakedPicture(art::itemPictureName(item, look)));
}

} // namespace dialogs::Artwork
