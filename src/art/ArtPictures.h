#pragma once
// Every picture of the title menu and its screens, and the program's icon,
// painted whole. The build's art baker paints them once into the resources
// the game reads (dialogs/Artwork, platform/toolkit/AppIcon); the tests paint them
// again to check that what was baked is what these paint. Sizes in pixels.

#include "art/baked/ArtNames.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace art {

// 300 x 300: the title, glowing over an evening landscape.
QImage paintTitleArt();
// 300 x 300: the landscape veiled, behind the settings dialog.
QImage paintDialogBackground();
// 281 x 25: the face of the settings dialog's OK button.
QImage paintOkButtonFace();
// A title menu item's caption, clear around it, of menuItemSize(item).
QImage paintMenuItem(MenuItem item, ItemLook look);
// The program's icon, pixels x pixels: a flower on a round crest, drawn for
// each size rather than scaled (the small ones lose the petals' outline).
QImage paintAppIcon(int pixels);

// How a baked picture is kept in the program: as its pixels, ready to use,
// or as PNG, smaller but decoded when first shown.
enum class Storage { Raw, Png };

struct ArtPicture {
    QString name; // the key the game asks for ("title", "item-0-1", "icon-16")
    Storage storage;
    std::function<QImage()> paint;
};

// Every baked picture, in a fixed order.
std::vector<ArtPicture> artPictures();

} // namespace art
