#pragma once
// Data at the edges: a program folder of its own (dat, img and snd, written
// by each test), a settings file of its own, a manual clock, dialogs that
// answer OK as soon as they show, and standard error captured so that a
// test can read the warnings a case gave.

#include "scenario/Form1.h"
#include "support/GameWindowTest.h"
#include "support/PictureFiles.h"
#include "support/SharedState.h"
#include "support/WaveFiles.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace edges_test {

using support::bmp24;
using support::bmpRle8Plain;
using support::pngMono;

class EdgesTest : public support::GameWindowTest {
protected:
    QString programFolder() const { return m_program->path(); }
    QString settingsFile() const { return m_settings->file(); }

    // A shown game window playing `chapter`, with its script opened.
    Form1& startChapter(int16_t chapter);

private:
    // As the title menu sets it when the game starts.
    support::SharedState m_shared{support::SharedState::Start::TitleMenuLoaded};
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
