#pragma once
// A scenario script opened for reading line by line. Lines end at CR LF or a
// lone CR; a lone LF belongs to the line; a last line without terminator is
// still a line. Text is decoded from CP932; an undecodable byte becomes
// U+FFFD and reading goes on.

#include <QByteArray>
#include <QString>

namespace platform {

class ScriptFile {
public:
    // Opens and reads the whole file; false (with errorString()) when it is
    // missing or cannot be read.
    bool open(const QString& path);
    // Opens bytes already in memory as the script named `path`.
    void openBytes(QByteArray data, const QString& path);
    bool isOpen() const { return m_open; }
    bool atEnd() const;
    // The next line; empty text once at the end.
    QString readLine();
    // The 1-based number of the line readLine() returned last.
    int lineNumber() const { return m_line; }
    void close();
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

private:
    QByteArray m_data;
    qsizetype m_pos = 0;
    int m_line = 0;
    bool m_open = false;
    QString m_error;
    QString m_path;
};

} // namespace platform
