#pragma once
// Full screen for a window laid out at a designed client size (the game
// window): the designed area scaled by the largest factor that fits the
// screen, centred on black. The choice is kept in the settings store under
// `Full_screen` ("1" on, "0" off; a missing or unknown value is off), so the
// next run opens the window the same way. While the window is in full
// screen, the windows that opened it (the title menu, the chapter select)
// take the same factor at their designed sizes, centred, and go back to their
// own scale when it leaves full screen or closes.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QWidget;

namespace scenario {

class FullScreen : public QObject {
    Q_OBJECT
public:
    static const QString kSettingsKey;

    // Watches `window` (its designed size set by platform::setDesignedSize),
    // which owns this object.
    explicit FullScreen(QWidget* window);

    bool isOn() const { return m_on; }
    // Switches and remembers the choice.
    void toggle();
    void setOn(bool on);
    // Goes full screen when the stored choice says so; stores nothing.
    void restore();

    // Places the window when it leaves full screen without a place of its
    // own (it opened in full screen); centred on the screen by default.
    void setPlacement(std::function<void()> place) { m_place = std::move(place); }

    // The largest factor at which `designed` fits into `available`.
    static double fitFactor(QSize available, QSize designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void leave();
    void layOut();
    void scaleOpeners(double factor);
    void restoreOpeners();

    QWidget* m_window;
    bool m_on = false;
    double m_normalScale = 1.0;
    QRect m_normalGeometry;
    std::function<void()> m_place;
    // The windows that opened this one, with the scale each had before.
    struct Opener {
        QPointer<QWidget> window;
        double scale;
    };
    std::vector<Opener> m_openers;
};

} // namespace scenario
