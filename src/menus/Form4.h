#pragma once
// The chapter select: a button for each chapter the stored progress has
// reached, which replays it in the game window with the stored names and
// options, and "BACK". Opened modally by the title menu; "BACK" is its only
// way out.

#include "dialogs/DesignedWindow.h"

#include <array>

class QPushButton;

class Form4 : public dialogs::DesignedWindow {
    Q_OBJECT
public:
    explicit Form4(QWidget* parent = nullptr);
    ~Form4() override;

    // 0..3 "Chapter 1".."Chapter 4", 4 "Epilogue", 5 "BACK".
    std::array<QPushButton*, 6> Command1{};

    // Shows the buttons of the chapters the stored progress has reached;
    // never hides one and leaves GameState as it is.
    void ShowUnlockedChapters();

protected:
    // "BACK".
    QAbstractButton* backButton() const override;

private:
    void Command1_Click(int index);
};
