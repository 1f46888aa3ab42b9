#pragma once
// The game's program folder for one test: dat, img and snd in a fresh
// temporary folder, written by the test. While the object lives the game
// reads its data there; on destruction sound is shut down and the real
// program folder comes back.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace support {

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool isValid() const;
    QString path() const { return m_dir.path(); }

    // Writes <relative> (e.g. "img/back01") and returns its path; a failed
    // write is a test failure.
    QString writeFile(const QString& relative, const QByteArray& bytes) const;
    // dat/fNN with these lines, CP932, each ended by CR LF, as a story
    // written on Windows has them.
    void writeChapter(int chapter, const QStringList& lines) const;
    // img/<name> (no extension) holding the image in `format`.
    void writePicture(const QString& name, const QImage& image, const char* format = "BMP") const;

private:
    QTemporaryDir m_dir;
};

} // namespace support
