#pragma once
// The pictures of the title menu and its screens, painted by the program the
// first time each is asked for and kept for the rest of the run. Sizes are
// pixels.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace screens::Artwork {

enum class MenuItem { NewGame, Continue, End, Version, Profile };
enum class ItemLook { Normal, Highlighted };

// 300 x 300: the title screen, with the title over an evening landscape;
// the chapter select shows it too.
QPixmap titleArt();
// The picture of one title menu item, of the item's own size (menuItemSize).
QPixmap menuItem(MenuItem item, ItemLook look);
QSize menuItemSize(MenuItem item);
// 300 x 300: the landscape of the title art, veiled, for the settings dialog.
QPixmap dialogBackground();
// 281 x 25: the face of the settings dialog's OK button.
QPixmap okButtonFace();
// 400 x 500: the profile page.
QPixmap profileBackground();

// The painted images themselves, for tests and the benchmark.
const QImage& titleArtImage();
const QImage& dialogBackgroundImage();
const QImage& profileBackgroundImage();

} // namespace screens::Artwork
