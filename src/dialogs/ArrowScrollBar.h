#pragma once
// A vertical scroll bar too small for a thumb: the upper half is the up
// arrow (value - 1), the lower half the down arrow (value + 1), each
// repeating while held, as a 17 x 17 scroll bar of the design behaves. It
// takes the focus by Tab; then the arrow keys step it (Up and Left down,
// Down and Right up), and it shows a focus ring while the window shows its
// focus.

#include <QScrollBar>
#include <QTimer>

namespace dialogs {

class ArrowScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ArrowScrollBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Arrow { None, Up, Down };
    Arrow arrowAt(const QPoint& position) const;
    void step();

    Arrow m_held = Arrow::None;
    QTimer m_repeat;
};

} // namespace dialogs
