#pragma once
// The settings dialog: display speed, manual or automatic advance, the
// automatic interval and sound, shown from GameState; OK assigns and stores
// them. Opened modally with exec(); OK is its only way out.

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QRadioButton;
class QScrollBar;
class QFrame;
class QPushButton;

class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    QLabel* Label1 = nullptr;
    std::array<QRadioButton*, 4> Option1{}; // index 3 "最速" stands leftmost
    QLabel* Label2 = nullptr;
    QFrame* Frame2 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    QLabel* lbl_Interval = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option3{};
    QLabel* Label4 = nullptr;   // help and preview text
    QPushButton* Command1 = nullptr; // "OK"

    int16_t Preview_busy = 0;
};
