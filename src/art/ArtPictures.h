#pragma once
// Every picture of the title menu and its screens, and the program's icon,
// painted whole. The build's art baker paints them once into the resources
// the game reads (screens/Artwork, platform/AppIcon); the tests paint them
// again to check that what was baked is what these paint. Sizes in pixels.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace art {

enum class MenuItem { NewGame, Continue, End, Version, Profile };
enum class ItemLook { Normal, Highlighted };

// 300 x 300: the title, glowing over an evening landscape.
QImage paintTitleArt();
// 300 x 300: the landscape veiled, behind the settings dialog.
QImage paintDialogBackground();
// 281 x 25: the face of the settings dialog's OK button.
QImage paintOkButtonFace();
// A title menu item's caption, clear around it, of menuItemSize(item).
QImage paintMenuItem(MenuItem item, ItemLook look);
inline QSize menuItemSize(MenuItem item)
{
    switch (item) {
    case MenuItem::NewGame:
        return {63, 22};
    case MenuItem::Continue:
    case MenuItem::End:
        return {63, 24};
    case MenuItem::Version:
        return {67, 16};
    case MenuItem::Profile:
        return {115, 16};
    }
    return {};
}

// The program's icon, pixels x pixels: a flower on a round crest, drawn for
// each size rather than scaled (the small ones lose the petals' outline).
QImage paintAppIcon(int pixels);
// The sizes the windows' icon carries.
inline constexpr int kWindowIconSizes[] = {16, 32};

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

// The names of the menu items' and the icon's pictures (the game asks for
// them without linking any painting code).
inline QString itemPictureName(MenuItem item, ItemLook look)
{
    return QStringLiteral("item-%1-%2").arg(int(item)).arg(int(look));
}
inline QString iconPictureName(int pixels)
{
    return QStringLiteral("icon-%1").arg(pixels);
}

} // namespace art
