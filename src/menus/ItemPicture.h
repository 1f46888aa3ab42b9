#pragma once
// One picture of a title menu item: a borderless picture at a fixed place
// that reports pointer moves over it and clicks (press and release over it)
// to the title menu. Moves over it do not reach the window behind. The
// normal picture of each item takes the keyboard focus by Tab (not by a
// click, which the design gives no focus): it reports the focus coming and
// going, Enter and space click it, and the arrow keys move the focus on.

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
    // The focus came (true) or went, or the window began or ceased to show
    // its focus (platform::focusShown).
    void focusChanged(bool focused);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace menus
