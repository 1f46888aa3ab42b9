#pragma once
// The title menu: the program's first window, up for the whole run. Five
// items, each a pair of pictures at one place (index 0 normal, index 1 the
// highlight above it), open the game window, the chapter select, the
// version box and the profile page, or end the program. Every window it
// opens is modal; when one closes it reads the stored progress again.
// Tab, the arrow keys and a controller's D-pad move the focus through the
// items shown; the focused item shows its highlight, as the pointer shows
// it, and Enter, space or the controller's A click it.

#include "art/baked/ArtNames.h"
#include "dialogs/DesignedWindow.h"

#include <QSet>

#include <array>

class QMouseEvent;

namespace menus {
class ItemPicture;
}

class Form0 : public dialogs::DesignedWindow {
    Q_OBJECT
public:
    explicit Form0(QWidget* parent = nullptr);
    ~Form0() override;

    using Item = std::array<menus::ItemPicture*, 2>;
    Item pic_new{};     // new game
    Item pic_load{};    // continue: the chapter select
    Item pic_end{};     // ends the program
    Item pic_info{};    // the version box
    Item pic_aboutnn{}; // the profile page

    // Hides the index-1 picture of every item.
    void HideHighlights();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Item makeItem(art::MenuItem item, QPoint topLeft, void (Form0::*click)());
    void focusHighlight(menus::ItemPicture* highlight, bool focused);
    void Load();
    void showItemsForProgress();
    void pic_new_Click();
    void pic_load_Click();
    void pic_end_Click();
    void pic_info_Click();
    void pic_aboutnn_Click();

    // The highlights the pointer showed; they stay when the focus leaves.
    QSet<menus::ItemPicture*> m_pointerLit;
};
