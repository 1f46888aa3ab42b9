#pragma once
// Asks, when a chapter left in its middle is opened again, whether to go on
// from where it was left: "前回の続きから始めますか？" with はい (the default
// button: Enter) and いいえ (also Escape). In the look of the name entry
// dialog, centred over the window that opens it.

#include "dialogs/DesignedWindow.h"

class QLabel;
class QPushButton;

namespace dialogs {

class ResumeDialog : public DesignedWindow {
    Q_OBJECT
public:
    explicit ResumeDialog(QWidget* parent);

    QLabel* prompt = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;

public slots:
    // Escape answers no.
    void reject() override;

protected:
    // いいえ, as Escape.
    QAbstractButton* backButton() const override;
};

} // namespace dialogs
