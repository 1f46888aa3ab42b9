#pragma once
// One picture of a title menu item: a borderless picture at a fixed place
// that reports pointer moves over it and clicks (press and release over it)
// to the title menu. Moves over it do not reach the window behind.

#include <QLabel>

namespace menus {

class ItemPicture : public QLabel {
    Q_OBJECT
public:
    ItemPicture(const QPixmap& picture, const QRect& geometry, QWidget* parent);

    // Pressed otherwise than with the mouse (a screen reader's press
    // action): clicked() once the event loop is reached again.
    void pressLater();

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace menus
