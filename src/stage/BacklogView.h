#pragma once
// The backlog over the scene and the message window: the messages of a
// Backlog in a list on white, in the message window's fonts and colours,
// the newest at the bottom, scrolled with the wheel, the arrow and page keys,
// Home and End, and a scroll bar. Wheel down past the newest message,
// Escape, a right click or a left click outside the list ask to close it
// (closeRequested); the game window decides. Laid out in designed pixels of
// the 605 x 521 client area, like every control of the window, and drawn at
// the window's scale.

#include <QWidget>

class QListWidget;

namespace stage {

class Backlog;

class BacklogView : public QWidget {
    Q_OBJECT
public:
    // A child of `form`, hidden until open() is called.
    explicit BacklogView(QWidget* form);

    // Fills the list from `backlog` (its newest entry current and in view)
    // and shows it in front of everything else, with the keyboard focus.
    void open(const Backlog& backlog);
    // Hides it and lets go of its items.
    void close();
    bool isOpen() const { return isVisible(); }

    QListWidget* list() const { return m_list; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list = nullptr;
};

} // namespace stage
