#pragma once
// A file that a story names, opened safely. A story folder is something a
// player downloads and unpacks, so whatever it holds is untrusted: a file is
// read only when it is a regular file lying inside the story folder once
// every symlink on its way is followed; it is opened without blocking (a
// FIFO cannot hang the game) and read only up to what the caller will take.
// The pictures, the scripts, the sounds and the checker all open files so.
// Owns the open file (and its mapping, once mapped); sizes are in bytes.

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QString>

namespace storyfile {

// A file the story names: the story folder it must stay inside, and its
// path below that folder (as the data names resolve it).
struct StoryPath {
    QString folder;
    QString path;
};

class StoryFile {
public:
    StoryFile() = default;
    ~StoryFile();
    StoryFile(StoryFile&& other) noexcept;
    StoryFile& operator=(StoryFile&& other) noexcept;
    StoryFile(const StoryFile&) = delete;
    StoryFile& operator=(const StoryFile&) = delete;

    // The file, open for reading, or one problem that says why not, in a
    // sentence that follows the file's name:
    //  - FileMissing: "the file does not exist";
    //  - FileLeadsOut: "it leads out of the story folder, to /etc/passwd"
    //    (a symlink, of the file or of a folder on its way, or a path that
    //    is not below the folder at all);
    //  - FileNotRegular: "it is a folder, not a file", "it is a FIFO, not a
    //    regular file", ...;
    //  - FileUnreadable: "the file cannot be read (Permission denied)".
    static diag::Checked<StoryFile> open(const StoryPath& file);

    bool isOpen() const { return m_fd >= 0; }
    // The size the file had when it was opened.
    qint64 size() const { return m_size; }
    // Its first `count` bytes at most (fewer when it is shorter).
    QByteArray head(qint64 count) const;
    // Its bytes from the start, at most `limit` + 1 of them, so that a caller
    // sees that a file is larger than it takes even when it grew after it
    // was opened; a read error gives what was read before it.
    QByteArray readUpTo(qint64 limit) const;
    // The whole file (at its size when opened) mapped into memory rather
    // than copied, valid while this object lives; read where it cannot be
    // mapped. Empty for an empty file.
    QByteArray mapped();
    // Whether mapped() gave the file's pages rather than a copy of them.
    bool isMapped() const { return m_map != nullptr; }
    // Lets go of the mapping, which no QByteArray from mapped() may still
    // use; the file stays open.
    void unmap();
    // The open file's descriptor, owned by this object; for a reader such as
    // libsndfile that reads the file itself as it goes.
    int descriptor() const { return m_fd; }

private:
    explicit StoryFile(int fd, qint64 size) : m_fd(fd), m_size(size) {}
    void release();

    int m_fd = -1;
    qint64 m_size = 0;
    void* m_map = nullptr;
    qint64 m_mapBytes = 0;
};

} // namespace storyfile
