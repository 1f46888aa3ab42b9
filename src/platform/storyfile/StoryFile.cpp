#include "platform/storyfile/StoryFile.h"

#include "platform/language/Language.h"

#include <QFile>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace storyfile {
namespace {

using diag::Diagnostic;
using diag::Kind;
using Opened = diag::Checked<StoryFile>;

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

Opened refused(Kind kind, const QString& why)
{
    return {{}, {Diagnostic{kind, why}}};
}

QString systemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file's path relative to the folder, or empty when it is not below it.
QByteArray relativePath(const StoryPath& file)
{
    QString folder = file.folder;
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    const QString prefix = folder == u'/' ? folder : folder + u'/';
    if (!file.path.startsWith(prefix) || file.path.size() == prefix.size())
        return {};
    return QFile::encodeName(file.path.mid(prefix.size()));
}

// openat2 with every step of the path kept below `root`: a symlink that
// leads out, or "..", fails with EXDEV before anything outside is opened.
// A path with ".." fails with EAGAIN instead when a rename anywhere on the
// system ran while it was resolved (the kernel cannot then vouch for the
// ".."); asked again it resolves, so a busy machine does not turn it into
// a different refusal.
int openBeneath(int root, const QByteArray& relative, int flags)
{
    open_how how{};
    how.flags = uint64_t(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    constexpr int kTries = 64;
    int fd = -1;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        fd = int(::syscall(SYS_openat2, root, relative.constData(), &how, sizeof how));
        if (fd >= 0 || errno != EAGAIN)
            break;
    }
    return fd;
}

// Where a path leads with every symlink followed, as far as it exists:
// the real path of its deepest existing folder, with the rest appended.
QByteArray whereItLeads(const QByteArray& path)
{
    QByteArray existing = path;
    QByteArray rest;
    while (!existing.isEmpty()) {
        if (const std::unique_ptr<char, decltype(&std::free)> real(::realpath(existing.constData(), nullptr), &std::free);
            real)
            return QByteArray(real.get()) + rest;
        const qsizetype slash = existing.lastIndexOf('/');
        if (slash <= 0)
            break;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    return path;
}

bool isBelow(const QByteArray& real, const QByteArray& folder)
{
    return real.startsWith(folder == "/" ? folder : folder + '/') || real == folder;
}

// Where the kernel lacks openat2 (or a sandbox forbids it), or a symlink is
// absolute and may still lead back inside: the path is followed here, and
// opened only when it lands inside the folder. A swap between the check and
// the open can only reach what the check saw.
int openChecked(const StoryPath& file, int flags, QByteArray* outside)
{
    const QByteArray folder = whereItLeads(QFile::encodeName(file.folder));
    const QByteArray real = whereItLeads(QFile::encodeName(file.path));
    if (!isBelow(real, folder) || real == folder) {
        *outside = real;
        errno = EXDEV;
        return -1;
    }
    return ::open(real.constData(), flags | O_CLOEXEC);
}

QString typeName(mode_t mode)
{
    if (S_ISDIR(mode))
        return platform::translate("storyfile", "folder");
    if (S_ISFIFO(mode))
        return platform::translate("storyfile", "FIFO");
    if (S_ISCHR(mode))
        return platform::translate("storyfile", "character device");
    if (S_ISBLK(mode))
        return platform::translate("storyfile", "block device");
    if (S_ISSOCK(mode))
        return platform::translate("storyfile", "socket");
    return platform::translate("storyfile", "special file");
}

Opened refusedFor(int error, const QByteArray& outside)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return refused(Kind::FileMissing, platform::translate("storyfile", "the file does not exist"));
    case EXDEV:
        return refused(Kind::FileLeadsOut, outside.isEmpty()
                                               ? platform::translate("storyfile", "it leads out of the story folder")
                                               : platform::translate("storyfile", "it leads out of the story folder, to %1")
                                                     .arg(QFile::decodeName(outside)));
    default:
        return refused(Kind::FileUnreadable, platform::translate("storyfile", "the file cannot be read (%1)").arg(systemWords(error)));
    }
}

// Opens the file with `flags`, kept inside the folder.
int openInside(int root, const StoryPath& file, const QByteArray& relative, int flags, QByteArray* outside)
{
    const int fd = openBeneath(root, relative, flags);
    // EXDEV may be an absolute symlink that comes back inside; ENOSYS and
    // EPERM a kernel or a sandbox without openat2.
    if (fd >= 0 || (errno != EXDEV && errno != ENOSYS && errno != EPERM))
        return fd;
    return openChecked(file, flags, outside);
}

} // namespace

StoryFile::~StoryFile()
{
    release();
}

StoryFile::StoryFile(StoryFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(std::exchange(other.m_size, 0))
    , m_map(std::exchange(other.m_map, nullptr))
    , m_mapBytes(std::exchange(other.m_mapBytes, 0))
{
}

StoryFile& StoryFile::operator=(StoryFile&& other) noexcept
{
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
        m_size = std::exchange(other.m_size, 0);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapBytes = std::exchange(other.m_mapBytes, 0);
    }
    return *this;
}

void StoryFile::unmap()
{
    if (m_map)
        ::munmap(m_map, size_t(m_mapBytes));
    m_map = nullptr;
    m_mapBytes = 0;
}

void StoryFile::release()
{
    unmap();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

diag::Checked<StoryFile> StoryFile::open(const StoryPath& file)
{
    const QByteArray relative = relativePath(file);
    QByteArray outside;
    if (relative.isEmpty())
        return refusedFor(EXDEV, QFile::encodeName(file.path));
    const Descriptor root(::open(QFile::encodeName(file.folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (root.get() < 0)
        return refusedFor(errno, {});
    // First without opening it for reading: what it is decides whether it
    // is opened at all (a device or a FIFO never is).
    const Descriptor path(openInside(root.get(), file, relative, O_PATH, &outside));
    if (path.get() < 0)
        return refusedFor(errno, outside);
    struct stat seen {};
    if (::fstat(path.get(), &seen) != 0)
        return refusedFor(errno, {});
    if (S_ISDIR(seen.st_mode))
        return refused(Kind::FileNotRegular, platform::translate("storyfile", "it is a folder, not a file"));
    if (!S_ISREG(seen.st_mode))
        return refused(Kind::FileNotRegular,
                       platform::translate("storyfile", "it is a %1, not a regular file").arg(typeName(seen.st_mode)));
    // Then for reading, without blocking in case it was swapped for a FIFO
    // meanwhile, and only if it is still the file that was looked at.
    Descriptor readable(openInside(root.get(), file, relative, O_RDONLY | O_NONBLOCK | O_NOCTTY, &outside));
    if (readable.get() < 0)
        return refusedFor(errno, outside);
    struct stat opened {};
    if (::fstat(readable.get(), &opened) != 0)
        return refusedFor(errno, {});
    if (!S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino)
        return refused(Kind::FileNotRegular, platform::translate("storyfile", "it changed while it was opened"));
    return {StoryFile(readable.release(), qint64(opened.st_size)), {}};
}

QByteArray StoryFile::head(qint64 count) const
{
    return readUpTo(count - 1);
}

QByteArray StoryFile::readUpTo(qint64 limit) const
{
    QByteArray out;
    if (m_fd < 0 || limit < 0)
        return out;
    const qint64 most = std::min<qint64>(limit + 1, INT_MAX);
    // Room for the size it had and one byte more, to see whether it grew;
    // more room only while it keeps giving bytes.
    out.resize(qsizetype(std::min<qint64>(most, std::max<qint64>(m_size, 0) + 1)));
    qint64 got = 0;
    bool atEnd = false;
    while (!atEnd) {
        while (got < out.size()) {
            const ssize_t n = ::pread(m_fd, out.data() + got, size_t(out.size() - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                atEnd = true;
                break;
            }
            got += n;
        }
        if (out.size() >= most)
            break;
        if (!atEnd)
            out.resize(qsizetype(std::min<qint64>(most, qint64(out.size()) * 2)));
    }
    out.truncate(qsizetype(got));
    return out;
}

QByteArray StoryFile::mapped()
{
    if (m_fd < 0 || m_size <= 0)
        return {};
    if (!m_map) {
        void* map = ::mmap(nullptr, size_t(m_size), PROT_READ, MAP_PRIVATE, m_fd, 0);
        if (map == MAP_FAILED)
            return readUpTo(m_size - 1);
        m_map = map;
        m_mapBytes = m_size;
    }
    return QByteArray::fromRawData(static_cast<const char*>(m_map), qsizetype(m_mapBytes));
}

} // namespace storyfile
