#pragma once
// The pictures of the title menu and its screens, painted once by the build
// (art/ArtPictures) and read from the program. Sizes are pixels.

#include "art/baked/ArtNames.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace dialogs::Artwork {

using art::ItemLook;
using art::MenuItem;
using art::menuItemSize;

// 300 x 300: the title screen, with the title over an evening landscape;
// the chapter select shows it too.
QPixmap titleArt();
// The picture of one title menu item, of the item's own size (menuItemSize).
QPixmap menuItem(MenuItem item, ItemLook look);
// 300 x 300: the landscape of the title art, veiled, for the settings dialog.
QPixmap dialogBackground();
// 281 x 25: the face of the settings dialog's OK button.
QPixmap okButtonFace();
// 400 x 500: the profile page.
QPixmap profileBackground();

// The images themselves, for tests and the benchmark.
QImage titleArtImage();
QImage dialogBackgroundImage();
QImage profileBackgroundImage();

} // namespace dialogs::Artwork
