#pragma once
// The name entry dialog: a prompt, a text box with the proposed name and OK,
// which puts the name into GameState and the settings store at once. The
// caller sets the prompt, the text, the tag (which hero) and the position,
// then opens it modally with exec(). OK is its only way out.
// An on-screen keyboard (dialogs::KeyboardPanel) types into the text box for
// a player with a game controller, a mouse or a finger: it opens with the
// dialog when the last input came from a controller, and by the dialog's
// keyboard button or the controller's A on the text box.

#include "dialogs/DesignedWindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QShowEvent;
namespace dialogs {
class KeyboardPanel;
}

class Form3 : public dialogs::DesignedWindow {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    QLabel* Label4 = nullptr;     // the prompt
    QLineEdit* Text1 = nullptr;   // the name
    QPushButton* Command2 = nullptr; // "OK"
    QWidget* Picture1 = nullptr;  // an empty white surface
    QPushButton* keyboardButton = nullptr; // opens the on-screen keyboard

    // The on-screen keyboard, made the first time it opens; null before.
    dialogs::KeyboardPanel* keyboard() const { return m_keyboard; }
    void openKeyboard();
    void closeKeyboard();

    // The Tag of Text1: "1" names the first hero, anything else the second.
    QString Text1Tag;

    // Screen position of the dialog's top-left corner, in twips.
    void setTopLeftTwips(int topTwips, int leftTwips);

    // Whether a name counts as blank, so that the hero's default name stands
    // in for it.
    static bool isBlankName(const QString& name);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Command2_Click();

    dialogs::KeyboardPanel* m_keyboard = nullptr;
};
