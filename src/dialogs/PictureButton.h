#pragma once
// A push button in picture style: its face is the back colour with a picture
// (if any) drawn behind the caption, a raised bevel that sinks while pressed,
// the caption centred on top, and a focus ring while the window shows its
// focus.

#include <QColor>
#include <QPixmap>
#include <QPushButton>

namespace dialogs {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, QWidget* parent);

    // The face behind the caption; an empty pixmap leaves the back colour.
    void setFacePicture(const QPixmap& picture);
    void setBackColor(const QColor& colour);
    void setCaptionColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_face;
    QColor m_back{212, 208, 200};
    QColor m_caption{Qt::black};
};

} // namespace dialogs
