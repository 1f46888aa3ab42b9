#pragma once
// A small story folder for the checker tests: dat, img and snd in a temporary
// folder, holding six clean chapters and the pictures and sounds they name
// (each used, each roster character drawn), and on request the few files,
// broken ones among them, that only the bad cases refer to.

#include "check/ScriptCheck.h"
#include "support/StoryFolder.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

class CheckedStory : public support::StoryFolder {
public:
    CheckedStory();

    // The clean chapter every test starts from (for chapter 0 and for 1..5).
    static QStringList cleanChapter(int chapter);
    // img/back08 (cut short), img/back09 and snd/noise.wav (no picture, no
    // sound), snd/short.wav (no whole frame), snd/Voice/Hello.WAV.
    void writeFilesOfTheBadCases() const;
    // snd/five.wav and snd/long.wav: five and eight seconds of sound.
    void writeLongSounds() const;
};

// A BMP picture of the given size in one colour.
QByteArray bmpPicture(QSize size);
// A wave at 8000 Hz with the given format tag (1 PCM), channels and bits per
// sample, whose data chunk holds `dataBytes` bytes of silence.
QByteArray waveFile(int formatTag, int channels, int bits, int dataBytes);
// A 16-bit mono PCM wave (two bytes to a frame).
inline QByteArray pcmWave(int dataBytes) { return waveFile(1, 1, 16, dataBytes); }

// The report's findings line by line, as arnelia-check prints them first.
QStringList reportLines(const check::CheckReport& report);
// Its notes of what the whole story leaves unused, as printed after them.
QStringList unusedLines(const check::CheckReport& report);

// Where the build put arnelia-check and the bundled story: beside the tests.
QString buildFolder();

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
