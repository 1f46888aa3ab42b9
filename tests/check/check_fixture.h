#pragma once
// A small story folder for the checker tests: dat, img and snd in a temporary
// folder, holding six clean chapters and the pictures and sounds they name,
// plus a few broken files that only the bad cases refer to.

#include "check/ScriptCheck.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

class StoryFolder {
public:
    StoryFolder();

    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

    // Chapter `chapter`'s script: the lines encoded as CP932, each ended by
    // CR LF, as a story written on Windows has them.
    void writeChapter(int chapter, const QStringList& lines);
    void writeFile(const QString& relative, const QByteArray& bytes);
    void removeFile(const QString& relative);
    void renameEntry(const QString& relative, const QString& newName);

    // The clean chapter every test starts from (for chapter 0 and for 1..5).
    static QStringList cleanChapter(int chapter);

private:
    QTemporaryDir m_dir;
};

// A BMP picture of the given size in one colour.
QByteArray bmpPicture(QSize size);
// A wave at 8000 Hz with the given format tag (1 PCM), channels and bits per
// sample, whose data chunk holds `dataBytes` bytes of silence.
QByteArray waveFile(int formatTag, int channels, int bits, int dataBytes);
// A 16-bit mono PCM wave (two bytes to a frame).
inline QByteArray pcmWave(int dataBytes) { return waveFile(1, 1, 16, dataBytes); }

// The report's lines, as arnelia-check prints them before its summary.
QStringList reportLines(const check::CheckReport& report);

// Where the build put arnelia-check and the bundled story: beside the tests.
QString buildFolder();

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
