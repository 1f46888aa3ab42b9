#pragma once
// Window set-up shared by the title menu and the dialogs it opens: the window
// kinds of the design (a fixed dialog border without caption, a borderless
// box kept out of the task bar), centring, and colours given as red, green,
// blue.

#include <QColor>
#include <Qt>

class QWidget;

namespace dialogs {

enum class WindowKind {
    // Fixed dialog border, empty caption, no control box: no title bar.
    CaptionlessDialog,
    // Like CaptionlessDialog, and not shown in the task bar.
    CaptionlessTool,
};

Qt::WindowFlags windowFlags(WindowKind kind);

// Gives the window its fixed client size in designed pixels (scaled like the
// window that opens it) and the program's icon.
void setUpWindow(QWidget* window, int width, int height);

// Moves the window to the centre of the screen it is on (the primary screen
// when it has none yet).
void centreOnScreen(QWidget* window);

// Sets the widget's background (filled) and text colour through its palette.
void setColours(QWidget* widget, const QColor& background, const QColor& text);
// Text colour only; the background stays transparent.
void setTextColour(QWidget* widget, const QColor& text);

} // namespace dialogs
