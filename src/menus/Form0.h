#pragma once
// The title menu: the program's first window, up for the whole run. Five
// items, each a pair of pictures at one place (index 0 normal, index 1 the
// highlight above it), open the game window, the chapter select, the
// version box and the profile page, or end the program. Every window it
// opens is modal; when one closes it reads the stored progress again.

#include <QDialog>
#include <QPixmap>
#include <array>

class QMouseEvent;
class QPaintEvent;

namespace menus {
class ItemPicture;
}

class Form0 : public QDialog {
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

public slots:
    // The title menu has no close box; only its end item ends the program.
    void reject() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Item makeItem(int item, const QRect& geometry, void (Form0::*click)());
    void Load();
    void showItemsForProgress();
    void pic_new_Click();
    void pic_load_Click();
    void pic_end_Click();
    void pic_info_Click();
    void pic_aboutnn_Click();

    QPixmap m_background;
};
