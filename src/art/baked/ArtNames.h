#pragma once
// What the game asks the baked art for, and what it may know of a picture
// without linking the code that paints it: the menu items, their sizes, the
// icon's sizes and the names of the pictures. Sizes in pixels.

#include <QSize>
#include <QString>

namespace art {

enum class MenuItem { NewGame, Continue, End, Version, Profile };
enum class ItemLook { Normal, Highlighted };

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

// The words a menu item's picture shows: its name to a screen reader too.
inline QString itemCaption(MenuItem item)
{
    switch (item) {
    case MenuItem::NewGame:
        return QStringLiteral("はじめから");
    case MenuItem::Continue:
        return QStringLiteral("つづきから");
    case MenuItem::End:
        return QStringLiteral("おわる");
    case MenuItem::Version:
        return QStringLiteral("Version");
    case MenuItem::Profile:
        return QStringLiteral("Profile");
    }
    return {};
}

// The sizes the windows' icon carries.
inline constexpr int kWindowIconSizes[] = {16, 32};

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
