#pragma once
// The message window as a screen reader reads it. The text surface (msg1),
// drawn as pixels, is given an accessible face: a focusable text whose name
// and text are the message shown, "speaker: text" with the heroes' names in
// place, once it has typed whole (not character by character), and empty
// once the window is emptied. Each new text is told to the screen reader as
// Orca of Debian 12 listens: the name changes, and the text surface takes
// the keyboard focus if its window is in front (keys still reach the game
// window, which it passes them to); where Qt has announcements (6.8), the
// text is announced as well. Owned by the game window, beside its message
// window.

#include <QPointer>
#include <QString>

class QWidget;

namespace stage {

class MessageWindow;

class MessageReading {
public:
    explicit MessageReading(MessageWindow& window);

    // What a screen reader reads now.
    QString text() const;
    // Reads out `text` in the message window's place (the chapter title,
    // which stands over an empty message window).
    void announce(const QString& text);

    // The accessible face of a widget that reads a text this way, for the
    // accessibility factory; the text lives in the widget.
    static QString textOf(const QWidget* widget);

private:
    void show(const QString& text);

    QPointer<QWidget> m_surface;
};

} // namespace stage
