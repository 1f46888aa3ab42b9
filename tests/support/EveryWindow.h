#pragma once
// Every window of the program but the version box (a message box, shown by
// a function), once, for the tests that go over all of them: what the
// tests call it, the window that opens it in the game, and how to make one.

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <span>

namespace support {

struct ProgramWindow {
    QString name;   // "title menu", "game window", "settings dialog", ...
    QString opener; // the window that opens it in the game; empty for the title menu
    std::function<std::unique_ptr<QDialog>(QWidget* parent)> make;
};

// The title menu first, then each window after the one that opens it.
std::span<const ProgramWindow> everyWindow();

} // namespace support
