#pragma once
// The title menu as a screen reader sees it: each item picture is a button
// named by the words it shows, which its press action clicks; the menu is
// named by the title its art shows. The chapter select, the profile page
// and the version box are Qt's own buttons and labels, named by their texts.

#include <QString>

namespace menus {

// Installs, once, the accessible face of the item pictures.
void installMenuAccessibility();

// The names of the menus' windows, which have no caption.
QString titleMenuName();
QString chapterSelectName();
QString profilePageName();

} // namespace menus
