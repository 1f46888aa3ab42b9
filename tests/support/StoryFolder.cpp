/*
 * Builds a throwaway story on disk and, for a ProgramFolder, points the game at it. The
 * constructor makes the folders without checking the result, so a failure there shows in isValid.
 * Chapters and pictures are encoded first and then go through writeFile, which records a test
 * failure but lets the test go on.
 */
#include "support/StoryFolder.h"

#include "support/PictureFiles.h"

#include "platform/files/DataPath.h"
#include "platform/sound/Sound.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace support {

StoryFolder::StoryFolder()
{
    for (const char* folder : {"dat", "img", "snd"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
}

bool StoryFolder::isValid() const
{
    const QDir dir(m_dir.path());
    return m_dir.isValid() && dir.exists(QStringLiteral("dat")) && dir.exists(QStringLiteral("img")) &&
           dir.exists(QStringLiteral("snd"));
}

QString StoryFolder::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = m_dir.filePath(relative);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
    // A small write can sit in QFile's buffer, and the close in its destructor would report
    // nothing, so disk errors are brought out here.
    EXPECT_TRUE(file.flush()) << path.toStdString() << ": " << file.errorString().toStdString();
    return path;
}

void StoryFolder::writeChapter(int chapter, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += platform::encodeCp932(line) + "\r\n";
    // Padded to at least two digits: chapter 3 goes to dat/f03, chapter 12 to dat/f12.
    writeFile(QStringLiteral("dat/f%1").arg(chapter, 2, 10, QLatin1Char('0')), bytes);
}

void StoryFolder::writePicture(const QString& name, const QImage& image, const char* format) const
{
    writeFile(QStringLiteral("img/") + name, encodePicture(image, format));
}

void StoryFolder::removeFile(const QString& relative) const
{
    QFile::remove(m_dir.filePath(relative));
}

void StoryFolder::renameEntry(const QString& relative, const QString& newName) const
{
    const QFileInfo info(m_dir.filePath(relative));
    // The result is dropped: a missing entry or a name already taken changes nothing and fails no
    // test.
    QDir(info.path()).rename(info.fileName(), newName);
}

ProgramFolder::ProgramFolder()
{
    platform::setProgramFolder(path());
}

ProgramFolder::~ProgramFolder()
{
    // Sound is shut down while the folder still exists; the base class removes it after this body.
    platform::shutdownSound();
    platform::setProgramFolder({});
}

} // namespace support
