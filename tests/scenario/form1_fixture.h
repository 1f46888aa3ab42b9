#pragma once
// A game window on the offscreen platform with a program folder of its own
// (tiny chapter scripts written as CP932 with CR LF), a settings file of its
// own, a manual clock, and dialogs that answer themselves.

#include "scenario/Form1.h"
#include "support/DialogAnswerer.h"
#include "support/ManualClock.h"
#include "support/ProgramFolder.h"
#include "support/TempSettings.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

class Form1Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes dat/fNN with the lines, CP932, each ended by CR LF.
    void writeChapter(int chapter, const QStringList& lines);
    void writeFile(const QString& relative, const QByteArray& bytes);

    // A shown game window; Load has run and tm_Start is counting.
    Form1& openWindow();
    // The window, with 100 ms passed: the chapter's script has opened.
    Form1& startChapter();
    void advance(int ms) { m_clock->advance(ms); }

    // What the settings file on disk holds under "setting/key", read by a
    // fresh QSettings; "<absent>" when the key is not there.
    QString stored(const QString& key) const;
    void storeProgress(int progress);

    bool markShown() const;
    bool armed(const platform::Timer* timer) const { return m_clock->isArmed(timer); }
    int64_t dueIn(const platform::Timer* timer) const;

    std::unique_ptr<support::ProgramFolder> m_program;
    std::unique_ptr<support::TempSettings> m_settings;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<support::DialogAnswerer> m_dialogs;
    std::unique_ptr<Form1> m_form;
    QStringList m_boxes; // texts of the message boxes shown
};
