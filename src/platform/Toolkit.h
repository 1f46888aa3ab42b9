#pragma once
// Small window toolkit operations: pumping, the message box, twips, the
// program version.

#include <QString>

class QWidget;

namespace platform {

// Handles all queued paints, input and timer ticks, then returns.
void pumpEvents();

// A modal message box with one OK button and no icon; waits until closed.
void MsgBox(const QString& text, const QString& title, QWidget* parent = nullptr);

// 15 twips make a pixel at the designed 96 dpi.
constexpr int twips(int tw) { return tw / 15; }
constexpr int toTwips(int px) { return px * 15; }

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};
ProgramVersion programVersion();

} // namespace platform
