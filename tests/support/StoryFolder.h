#pragma once
// A story folder of one test: dat, img and snd in a fresh temporary folder,
// written by the test as a story made on Windows has them. A ProgramFolder
// is also the folder the game reads its data from while it lives; on
// destruction sound is shut down and the real program folder comes back.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace support {

class StoryFolder {
public:
    StoryFolder();
    StoryFolder(const StoryFolder&) = delete;
    StoryFolder& operator=(const StoryFolder&) = delete;

    bool isValid() const;
    QString path() const { return m_dir.path(); }

    // Writes <relative> (e.g. "img/back01") and returns its path; a failed
    // write is a test failure.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    // dat/fNN with these lines, CP932, each ended by CR LF.
    void writeChapter(int chapter, const QStringList& lines) const;
    // img/<name> (no extension) holding the image in `format`.
    void writePicture(const QString& name, const QImage& image, const char* format = "BMP") const;
    void removeFile(const QString& relative) const;
    // Renames the last part of `relative` to `newName`, in its folder.
    void renameEntry(const QString& relative, const QString& newName) const;

private:
    QTemporaryDir m_dir;
};

class ProgramFolder : public StoryFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
};

} // namespace support
