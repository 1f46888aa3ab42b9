/*
 * Gives the dialogs their frameless window flags, designed size, icon, position and colours. The
 * functions keep no state of their own and work on the widget they are handed. centreOnScreen uses
 * the window's current size, so the size has to be set before it is called.
 */
#include "dialogs/ScreenSupport.h"

#include "platform/toolkit/AppIcon.h"
#include "platform/toolkit/WindowScale.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace dialogs {

Qt::WindowFlags windowFlags(WindowKind kind)
{
    // Without a caption there is nothing to drag and nothing to close: the
    // windows leave only through their own buttons.
    switch (kind) {
    case WindowKind::CaptionlessDialog:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case WindowKind::CaptionlessTool:
        return Qt::Tool | Qt::FramelessWindowHint;
    }
    // Reached only by a value outside the enumeration, which is treated as a plain dialog.
    return Qt::Dialog | Qt::FramelessWindowHint;
}

void setUpWindow(QWidget* window, int width, int height)
{
    platform::setDesignedSize(window, QSize(width, height));
    window->setWindowIcon(platform::appIcon());
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The screen's own origin counts: on a second screen starting at x = 1920 and 1280 wide, a
    // window 640 wide goes to 1920 + 320 = 2240.
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, background);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, text);
    widget->setPalette(palette);
    // Undoes the filling that setColours turns on; the background colours stay in the palette.
    widget->setAutoFillBackground(false);
}

} // namespace dialogs
