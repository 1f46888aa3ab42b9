#include "platform/builtin/CarriedModule.h"

#include "platform/builtin/ModuleImage.h"
#include "platform/language/Language.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Newer kernels may make a memory file that does not say MFD_EXEC
// unexecutable; older ones refuse the flag, and their memory files are
// executable anyway.
#ifndef MFD_EXEC
constexpr unsigned kMfdExec = 0x0010U;
#else
constexpr unsigned kMfdExec = MFD_EXEC;
#endif

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Kept open for the rest of the run.
    void keep() { m_fd = -1; }

private:
    int m_fd;
};

// `what` is a source text of the "builtin" context.
QString systemError(const char* what)
{
    const int error = errno;
    return QStringLiteral("%1: %2").arg(translate("builtin", what), QString::fromLocal8Bit(std::strerror(error)));
}

// Named after the module's file, as /proc/self/maps then shows it.
int makeMemoryFile(const char* name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING | kMfdExec);
    if (fd >= 0 || errno != EINVAL)
        return fd;
    return ::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING);
}

bool writeAll(int fd, std::span<const std::byte> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(size_t(written));
    }
    return true;
}

// A carried image's pages, read once to copy them, are given back: they are
// the program file's, clean, and read again from it should they ever be
// needed. The image begins a page and is padded to the end of its last one
// (CarriedImage.cpp.in). Never for other memory, which this would wipe.
void releaseProgramPages(std::span<const std::byte> image)
{
    const auto pageSize = uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image.data()) & ~(pageSize - 1);
    const auto last = (reinterpret_cast<uintptr_t>(image.data() + image.size()) + pageSize - 1) & ~(pageSize - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

// Why the image is not to be loaded as a module of `build`; empty when it is.
QString refusalOf(std::span<const std::byte> image, const ModuleKind& kind, std::string_view build)
{
    const std::string_view found = moduleBuildOf(image);
    if (found.empty())
        return translate("builtin", "it is not a %1: it names no build").arg(translate("builtin", kind.name));
    if (found != build)
        return translate("builtin", "it is the %1 of another build (%2), not of this one (%3)")
            .arg(translate("builtin", kind.name), QString::fromUtf8(found.data(), qsizetype(found.size())),
                 QString::fromUtf8(build.data(), qsizetype(build.size())));
    if (!segmentsInside(image))
        return translate("builtin", "it is cut short (%1 bytes)").arg(image.size());
    return {};
}

// A sealed memory file holding the image: nothing can change the bytes
// between their check and their loading, and no file is left anywhere.
LoadedModule loadFromMemory(std::span<const std::byte> image, const ModuleKind& kind)
{
    LoadedModule module;
    FileDescriptor file(makeMemoryFile(kind.fileName));
    if (file.get() < 0) {
        module.error = systemError(QT_TRANSLATE_NOOP("builtin", "no memory file for it"));
        return module;
    }
    if (!writeAll(file.get(), image)) {
        module.error = systemError(QT_TRANSLATE_NOOP("builtin", "it could not be copied into memory"));
        return module;
    }
    ::fcntl(file.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    // Every symbol is bound now, so that one missing from a library on this
    // system is said here rather than ending the game at its first use.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(file.get());
    void* handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        module.error = QString::fromLocal8Bit(::dlerror());
        return module;
    }
    module.entry = ::dlsym(handle, kind.entryName);
    if (!module.entry) {
        module.error = translate("builtin", "it has no entry point %1").arg(QLatin1String(kind.entryName));
        ::dlclose(handle);
        return module;
    }
    // The loader knows a module by its path: were the descriptor closed and
    // its number given to another memory file, loading that one would hand
    // back this module.
    file.keep();
    return module;
}

} // namespace

std::string_view thisBuild()
{
    return ARNELIA_MODULE_BUILD;
}

LoadedModule loadModule(std::span<const std::byte> image, const ModuleKind& kind, std::string_view build)
{
    if (QString refusal = refusalOf(image, kind, build); !refusal.isEmpty())
        return {nullptr, refusal};
    return loadFromMemory(image, kind);
}

// Never unloaded: SDL leaves threads and handlers behind in the process,
// and a second load would cost the first one's time again.
const LoadedModule& CarriedModule::load()
{
    std::call_once(m_once, [this] {
        m_loaded = loadModule(m_image, m_kind, thisBuild());
        releaseProgramPages(m_image);
        m_entryFound = m_loaded->entry != nullptr;
    });
    return *m_loaded;
}

bool CarriedModule::isLoaded() const
{
    return m_entryFound;
}

QString CarriedModule::status()
{
    const LoadedModule& module = load();
    if (module.entry)
        return QStringLiteral("built in, loaded");
    return QStringLiteral("built in, not loaded: %1").arg(module.error);
}

} // namespace platform
