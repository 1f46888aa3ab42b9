/*
 * Builds the story folders the checker tests run on and turns reports into lines of text to
 * compare. Constructing a CheckedStory writes the complete clean story; a test then replaces
 * chapters or adds the broken or long files it needs. The pictures and valid waves are encoded in
 * memory by the helpers below, so the tests need no sample files of their own.
 */
#include "check_fixture.h"

#include "platform/text/Cp932.h"
#include "support/PictureFiles.h"
#include "support/WaveFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

CheckedStory::CheckedStory()
{
    for (int chapter = 0; chapter <= 5; ++chapter)
        writeChapter(chapter, cleanChapter(chapter));
    const QByteArray picture = bmpPicture(QSize(4, 8));
    // Background 1, event picture 1, characters 1, 2 and 45.
    for (const char* name : {"img/back01", "img/fibent01", "img/ed01", "img/ed02", "img/oa05"})
        writeFile(QString::fromLatin1(name), picture);
    // 800 bytes are 400 frames, a twentieth of a second.
    writeFile(QStringLiteral("snd/bell.wav"), pcmWave(800));
}

void CheckedStory::writeFilesOfTheBadCases() const
{
    QDir(path()).mkpath(QStringLiteral("snd/Voice"));
    writeFile(QStringLiteral("snd/Voice/Hello.WAV"), pcmWave(80));
    writeFile(QStringLiteral("img/back09"), QByteArray("this is no picture at all"));
    // The header still promises 16 by 16 pixels, but the last 100 bytes of them are gone.
    writeFile(QStringLiteral("img/back08"), bmpPicture(QSize(16, 16)).chopped(100));
    writeFile(QStringLiteral("snd/noise.wav"), QByteArray("this is no sound at all"));
    // One byte is half of a 16-bit frame.
    writeFile(QStringLiteral("snd/short.wav"), pcmWave(1));
}

void CheckedStory::writeLongSounds() const
{
    // 8000 frames a second: five seconds, and eight.
    writeFile(QStringLiteral("snd/five.wav"), pcmWave(5 * 8000 * 2));
    writeFile(QStringLiteral("snd/long.wav"), pcmWave(8 * 8000 * 2));
}

QStringList CheckedStory::cleanChapter(int chapter)
{
    // The opening chapter has a roster of its own, without character 45, and is the only one to
    // play bell.wav. A test that replaces it leaves that sound unused.
    if (chapter == 0)
        return {QStringLiteral("B,1,2"), QStringLiteral("3,1"), QStringLiteral("D"), QStringLiteral("E"),
                QStringLiteral("5,1"), QStringLiteral("7,2"), QStringLiteral("1,bell.wav"),
                QStringLiteral("8,1,＠,「こんにちは」")};
    return {QStringLiteral("B,1,2,45"), QStringLiteral("3,1"), QStringLiteral("6,-45"), QStringLiteral("5,1"),
            QStringLiteral("7,2"), QStringLiteral("4,-1"), QStringLiteral("0,2"),
            QStringLiteral("8,2,＊,「はい」,二行目")};
}

QByteArray bmpPicture(QSize size)
{
    return support::encodePicture(support::solidImage(size, qRgb(10, 200, 30)), "BMP");
}

QByteArray waveFile(int formatTag, int channels, int bits, int dataBytes)
{
    // Unsigned 8-bit PCM is silent at 0x80; the other formats get zero bytes.
    const QByteArray samples(dataBytes, formatTag == 1 && bits == 8 ? '\x80' : '\0');
    return support::waveFile({formatTag, channels, 8000, bits}, samples);
}

namespace {

QStringList linesOf(const std::vector<check::Finding>& findings)
{
    QStringList lines;
    for (const check::Finding& finding : findings)
        lines << finding.toString();
    return lines;
}

} // namespace

QStringList reportLines(const check::CheckReport& report)
{
    return linesOf(report.findings);
}

QStringList unusedLines(const check::CheckReport& report)
{
    return linesOf(report.unused);
}

QString buildFolder()
{
    return QCoreApplication::applicationDirPath();
}
