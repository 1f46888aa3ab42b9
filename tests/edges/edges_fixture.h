#pragma once
// Data at the edges: a program folder of its own (dat, img and snd, written
// by each test), a settings file of its own, a manual clock, dialogs that
// answer OK as soon as they show, and standard error captured so that a
// test can read the warnings a case gave.

#include "scenario/Form1.h"
#include "support/DialogAnswerer.h"
#include "support/ManualClock.h"
#include "support/PictureFiles.h"
#include "support/ProgramFolder.h"
#include "support/TempSettings.h"
#include "support/WaveFiles.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace edges_test {

using support::bmp24;
using support::bmpRle8Plain;
using support::pngMono;

class EdgesTest : public ::testing::Test {
protected:
    EdgesTest();
    ~EdgesTest() override;
    void SetUp() override;
    void TearDown() override;

    // Writes app/<relative> (e.g. "img/back01") and returns its path.
    QString writeFile(const QString& relative, const QByteArray& bytes);
    QString programFolder() const { return m_program->path(); }
    QString settingsFile() const { return m_settings->file(); }

    // A shown game window playing `chapter`, with its script opened.
    Form1& startChapter(int16_t chapter);
    void advance(int ms) { m_clock->advance(ms); }

    std::unique_ptr<support::ProgramFolder> m_program;
    std::unique_ptr<support::TempSettings> m_settings;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<support::DialogAnswerer> m_dialogs;
    std::unique_ptr<Form1> m_form;
    int m_boxes = 0; // message boxes shown
};

// Test names of parameterised cases with a `name` member.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Runs `work` with standard error captured and returns what it printed.
std::string warningsOf(const std::function<void()>& work);

// A 16-bit mono PCM wave of `seconds` of a tone whose headers claim what the
// arguments say: a data chunk of `claimedDataBytes` (-1: the true size) and
// a RIFF size of `claimedRiffBytes` (-1: the true size).
QByteArray waveWithHeader(double seconds, int64_t claimedDataBytes, int64_t claimedRiffBytes, int rate = 22050,
                          int channels = 1, int bits = 16);

} // namespace edges_test
