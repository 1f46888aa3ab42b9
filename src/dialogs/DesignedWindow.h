#pragma once
// The base of the title menu, the chapter select, the profile page and the
// dialogs: a window of one of the design's kinds (no caption, so nothing to
// drag and no close box), of a fixed client size in designed pixels (scaled
// like the window that opens it), with the program's icon, centred on its
// screen, its background picture drawn at the designed scale, and no way
// out but its own buttons: Escape and the window system's close do nothing.
// Tab, Shift+Tab, the arrow keys and a game controller's D-pad move its
// focus, which shows once the player uses them; the controller's B presses
// the button that leaves the window as its cancel would, where it has one.

#include "dialogs/ScreenSupport.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QSize>

class QAbstractButton;
class QKeyEvent;
class QPaintEvent;

namespace dialogs {

class DesignedWindow : public QDialog {
    Q_OBJECT
public:
    DesignedWindow(QWidget* parent, WindowKind kind, QSize designedSize);

public slots:
    // The window's own buttons close it; nothing else does.
    void reject() override;

protected:
    // The button a controller's B presses: the way out that stands for
    // cancel (OK where there is no cancel). None by default: B does nothing.
    virtual QAbstractButton* backButton() const { return nullptr; }

    bool event(QEvent* event) override;
    // Arrow keys that no control took move the focus as Tab does.
    void keyPressEvent(QKeyEvent* event) override;

    // Drawn at the top-left corner at its designed size over `edge` (the
    // window's own colour shows where the picture is smaller).
    void setBackground(const QPixmap& picture, const QColor& edge = {});
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_background;
    QColor m_edge;
};

} // namespace dialogs
