#pragma once
// Data at the edges: a program folder of its own in a temporary directory
// (dat, img and snd, written by each test), a settings file there, a manual
// clock, dialogs that answer OK as soon as they show, and standard error
// captured so that a test can read the warnings a case gave.

#include "support/ManualClock.h"
#include "scenario/Form1.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace edges_test {

class DialogAnswerer;

class EdgesTest : public ::testing::Test {
protected:
    EdgesTest();
    ~EdgesTest() override;
    void SetUp() override;
    void TearDown() override;

    // Writes app/<relative> (e.g. "img/back01") and returns its path.
    QString writeFile(const QString& relative, const QByteArray& bytes);
    QString programFolder() const;

    // A shown game window playing `chapter`, with its script opened.
    Form1& startChapter(int16_t chapter);
    void advance(int ms) { m_clock->advance(ms); }

    QTemporaryDir m_dir;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<DialogAnswerer> m_dialogs;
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

// Picture files written byte by byte, colours as 0xRRGGBB.
QByteArray bmp24(int width, int height, uint32_t rgb);
// An 8-bit RLE BMP of one colour, small on disk whatever its size.
QByteArray bmpRle8Plain(int width, int height, uint32_t rgb);
// A 1-bit PNG of one colour: 10 000 x 10 000 pixels take a few kilobytes.
QByteArray pngMono(int width, int height);

// A 16-bit mono PCM wave of `seconds` of a tone whose headers claim what the
// arguments say: a data chunk of `claimedDataBytes` (-1: the true size) and
// a RIFF size of `claimedRiffBytes` (-1: the true size).
QByteArray waveWithHeader(double seconds, int64_t claimedDataBytes, int64_t claimedRiffBytes, int rate = 22050,
                          int channels = 1, int bits = 16);

} // namespace edges_test
