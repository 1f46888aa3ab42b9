#pragma once
// The profile page: the two heroes introduced in 22 fixed labels over a
// painted page, and "CLOSE". Opened modally by the title menu.

#include "dialogs/DesignedWindow.h"

#include <array>

class QLabel;
class QPushButton;

class Form5 : public dialogs::DesignedWindow {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
    ~Form5() override;

    QPushButton* Command1 = nullptr; // "CLOSE"
    // One line each; (11), (13) and (21) are empty. The indices do not follow
    // the reading order.
    std::array<QLabel*, 22> Label1{};

protected:
    // "CLOSE".
    QAbstractButton* backButton() const override;
};
