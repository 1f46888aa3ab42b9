#pragma once
// A scenario script opened for reading line by line. Lines end at CR LF or a
// lone CR; a lone LF belongs to the line; a last line without terminator is
// still a line. Text is decoded from CP932; an undecodable byte becomes
// U+FFFD and reading goes on. The file is opened as a story file (a regular
// file inside the story folder, storyfile/StoryFile.h) and held in memory
// up to kLargestScript bytes; a line is read up to kLongestLine bytes. What
// lies beyond either is not read, with a warning naming the file and line.

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {

class ScriptFile {
public:
    // Far beyond any story (a chapter of a few thousand lines is a few
    // hundred kilobytes), and small enough that memory stays bounded.
    static constexpr qsizetype kLargestScript = 16 * 1024 * 1024;
    static constexpr qsizetype kLongestLine = 64 * 1024;

    // Opens and reads the file, which must stay inside `storyFolder` (by
    // default the program folder, when the path is below it: see
    // storyPathOf); false (with errorString()) when it is missing or cannot
    // be read.
    bool open(const QString& path, const QString& storyFolder = {});
    bool isOpen() const { return m_open; }
    bool atEnd() const;
    // The next line; empty text once at the end.
    QString readLine();
    // Every line of the file, from its first, wherever reading stands.
    QStringList lines() const;
    // The next line's bytes as the file holds them (CP932), without its end;
    // valid until the file is closed. For a reader that decodes only the
    // lines it needs.
    QByteArrayView readRawLine();
    // The 1-based number of the line readLine() returned last.
    int lineNumber() const { return m_line; }
    void close();
    QString errorString() const { return m_error; }
    // What kind of failure errorString() says (missing, leads out, not a
    // regular file, unreadable).
    diag::Kind errorKind() const { return m_errorKind; }
    QString path() const { return m_path; }
    // The bytes read (all of the file, or its first kLargestScript), as
    // they stand, for a look at their encoding.
    const QByteArray& bytes() const { return m_data; }

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_line = 0;
    bool m_open = false;
    bool m_cut = false; // the file holds more than m_data
    QString m_error;
    diag::Kind m_errorKind = diag::Kind::FileMissing;
    QString m_path;
    QString m_shown; // the path below the story folder
};

} // namespace platform
