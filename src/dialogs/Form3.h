#pragma once
// The name entry dialog: a prompt, a text box with the proposed name and OK,
// which puts the name into GameState and the settings store at once. The
// caller sets the prompt, the text, the tag (which hero) and the position,
// then opens it modally with exec(). OK is its only way out.

#include "dialogs/DesignedWindow.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QShowEvent;

class Form3 : public dialogs::DesignedWindow {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    QLabel* Label4 = nullptr;     // the prompt
    QLineEdit* Text1 = nullptr;   // the name
    QPushButton* Command2 = nullptr; // "OK"
    QWidget* Picture1 = nullptr;  // an empty white surface

    // The Tag of Text1: "1" names the first hero, anything else the second.
    QString Text1Tag;

    // Screen position of the dialog's top-left corner, in twips.
    void setTopLeftTwips(int topTwips, int leftTwips);

    // Whether a name counts as blank, so that the hero's default name stands
    // in for it.
    static bool isBlankName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Command2_Click();
};
