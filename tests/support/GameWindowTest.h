#pragma once
// The GoogleTest fixture of tests that play the game window: a program
// folder and a settings file of the test's own, a new game's GameState
// that types whole lines at once, a manual clock, the settings and name
// dialogs answered with OK as they show, and the texts of the message boxes
// the window would show noted instead of shown.

#include "scenario/Form1.h"
#include "support/DialogAnswerer.h"
#include "support/ManualClock.h"
#include "support/StoryFolder.h"
#include "support/TempSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace support {

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes <relative> in the program folder (e.g. "img/back01") and
    // returns its path.
    QString writeFile(const QString& relative, const QByteArray& bytes);
    // dat/fNN with the lines, CP932, each ended by CR LF.
    void writeChapter(int chapter, const QStringList& lines);

    // A shown game window; Load has run and tm_Start is counting.
    Form1& openWindow();
    // The window, with 100 ms passed: the chapter's script has opened.
    Form1& startChapter();
    void advance(int ms) { m_clock->advance(ms); }

    std::unique_ptr<ProgramFolder> m_program;
    std::unique_ptr<TempSettings> m_settings;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<DialogAnswerer> m_dialogs;
    std::unique_ptr<Form1> m_form;
    QStringList m_boxes; // texts of the message boxes shown
};

} // namespace support
