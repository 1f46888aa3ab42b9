#pragma once
// The settings dialog: display speed, manual or automatic advance, the
// automatic interval and sound, shown from GameState; OK assigns and stores
// them. Opened modally with exec(); OK is its only way out.

#include "dialogs/DesignedWindow.h"

#include <array>
#include <cstdint>
#include <cstddef>

class QLabel;
class QRadioButton;
class QScrollBar;
class QFrame;
class QPushButton;
class QEvent;

class Form2 : public dialogs::DesignedWindow {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    QLabel* Label1 = nullptr;                  // caption "表示スピード"
    std::array<QRadioButton*, 4> Option1{};    // display speed 0-3; index 3 "最速" stands leftmost
    QLabel* Label2 = nullptr;                  // caption "表示モード"
    QFrame* Frame2 = nullptr;                  // groups the advance buttons, the interval and its arrows
    std::array<QRadioButton*, 2> Option2{};    // "マニュアル" and "オート" advance
    QLabel* lbl_Interval = nullptr;            // the automatic interval in seconds
    QScrollBar* VScroll1 = nullptr;            // the arrows that change the interval
    QLabel* Label3 = nullptr;                  // caption "サウンド"
    QFrame* Frame1 = nullptr;                  // groups the sound buttons
    std::array<QRadioButton*, 2> Option3{};    // sound "ON" and "OFF"
    QLabel* Label4 = nullptr;                  // help and preview text
    QPushButton* Command1 = nullptr;           // "OK", the only way out

    int16_t Preview_busy = 0; // 1 while the speed preview types

    // The texts the dialog shows in Label4.
    static QString sampleText();      // typed by the speed preview
    static QString fastestHelp();     // "最速"
    static QString manualHelp();      // "マニュアル", two lines
    static QString autoHelp();        // "オート"
    static QString soundOnHelp();     // "ON"
    static QString soundOffHelp();    // "OFF"

public slots:
    void done(int result) override;

protected:
    // OK: the dialog has no cancel.
    QAbstractButton* backButton() const override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildSpeedGroup();
    void buildModeGroup();
    void buildSoundGroup();
    void Load();
    void placeTabStops();
    bool arrowInGroup(QRadioButton* button, int key);
    void Option1_Click(int index);
    void Option2_MouseMove(int index);
    void Option3_Click(int index);
    void VScroll1_Change();
    void Command1_Click();
    template <size_t N>
    void connectClick(const std::array<QRadioButton*, N>& group, void (Form2::*handler)(int));
    template <size_t N>
    void selectOption(const std::array<QRadioButton*, N>& group, int index, void (Form2::*handler)(int));

    bool m_closed = false;
};
