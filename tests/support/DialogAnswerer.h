#pragma once
// Answering the game's dialogs in tests as a player would: the button that
// leaves each window, and a watcher that notes every settings or name
// dialog as it shows and presses its OK from the event loop, and answers
// the question whether to go on from where a chapter was left.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Form2;
class Form3;
class QAbstractButton;
class QWidget;

namespace support {

// The button that leaves the window: OK of the settings and name dialogs,
// "BACK" of the chapter select, "CLOSE" of the profile page, the message
// box's button. Null for any other window (the title menu is left only
// through its end item, the game window through its close box).
QAbstractButton* leavingButton(QWidget* window);

// Leaves the window as its player would: the leaving button, or the game
// window's close. False when the window has no such way.
bool leaveWindow(QWidget* window);

// Watches the whole application while it lives.
class DialogAnswerer : public QObject {
public:
    struct NameDialogSeen {
        QString prompt;
        QString text;
        QString tag;
        QPoint topLeft;
    };

    DialogAnswerer();
    ~DialogAnswerer() override;
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // Runs as a settings dialog shows, before its OK is pressed.
    std::function<void(Form2&)> onSettings;
    // Runs as a name dialog shows; the default leaves the proposed name.
    std::function<void(Form3&)> onName;

    int settingsShown = 0;
    std::vector<NameDialogSeen> names;
    // The progress in the settings file at the moment each settings dialog
    // showed ("<absent>" when none was stored).
    QStringList progressWhenSettingsShown;
    // The answer to "go on from where it was left?", and how often it was asked.
    bool resumeAnswer = false;
    int resumesAsked = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace support
