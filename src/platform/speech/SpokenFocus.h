#pragma once
// What self-voicing says of the windows themselves: the window that comes to
// the front and the control the keyboard focus moves to, by their accessible
// names (a screen reader reads the same names), and the V key that switches
// self-voicing on and off in every window but a text box, where V is a
// letter. Installed once on the application; it costs an event filter and
// loads nothing while self-voicing is off.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

// `toggled` is told the new state after V switched it (to keep it).
void installSelfVoicingControls(std::function<void(bool on)> toggled);

// A widget whose own texts are spoken elsewhere (the message window, the
// backlog, the game window): neither its focus nor its window's activation
// says its name.
void markSpokenElsewhere(QWidget* widget);

// What is said when the focus reaches `widget`, one text after another: its
// accessible name, then whether a checkable control is chosen. Two texts,
// since the name is often the design's Japanese and the rest in the
// player's language, each said in its own voice. Empty for a widget without
// a name.
QStringList spokenFocus(QWidget* widget);

// The sentences V speaks.
QString selfVoicingOnText();
QString selfVoicingOffText();

} // namespace platform
