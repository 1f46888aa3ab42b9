#pragma once
// The message window as a screen reader reads it. Its text surface (msg1),
// drawn as pixels, and its speaker name (msg0) are given one accessible
// face each: a focusable text whose name and text are the whole message
// shown, "speaker: text" with the heroes' names in place, once it has typed
// whole (not character by character), and empty once the window is emptied.
// Each new text is told to the screen reader as Orca of Debian 12 hears it:
// Orca speaks the object the focus comes to, but not a name that changes
// under the focus (Qt 6.4 sends the object in place of the new name), so the
// focus goes from one face to the other with each text, while the game
// window is in front; keys still reach the game window, to which both pass
// them. The name change is sent as well, and where Qt has announcements
// (6.8) the text is announced. Owned by the game window, beside its message
// window.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace stage {

class MessageWindow;

class MessageReading : public QObject {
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

protected:
    // While a text shows, focus that comes to the game window itself (a
    // click on the scene gives it) goes on to the message window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& text);
    void setText(const QString& text);

    // The text surface first: it takes the focus at the first text.
    QPointer<QWidget> m_faces[2];
    QPointer<QWidget> m_lastFace; // the face that took the focus last
};

} // namespace stage
