#include "platform/sound/SoundModule.h"

#include "platform/language/Language.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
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

// `what` is a source text of the "sound" context.
QString systemError(const char* what)
{
    const int error = errno;
    return QStringLiteral("%1: %2").arg(platform::translate("sound", what), QString::fromLocal8Bit(std::strerror(error)));
}

int makeMemoryFile()
{
    const int fd = ::memfd_create("arnelia-sound.so", MFD_CLOEXEC | MFD_ALLOW_SEALING | kMfdExec);
    if (fd >= 0 || errno != EINVAL)
        return fd;
    return ::memfd_create("arnelia-sound.so", MFD_CLOEXEC | MFD_ALLOW_SEALING);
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

// The built-in image's pages, read once to copy them, are given back: they
// are the program file's, clean, and read again from it should they ever be
// needed. The image begins a page and is padded to the end of its last one
// (BuiltInSoundModuleImage.cpp). Never for other memory, which this would
// wipe.
void releaseProgramPages(std::span<const std::byte> image)
{
    const auto pageSize = uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image.data()) & ~(pageSize - 1);
    const auto last = (reinterpret_cast<uintptr_t>(image.data() + image.size()) + pageSize - 1) & ~(pageSize - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

template <typename T>
bool readAt(std::span<const std::byte> image, size_t at, T* into)
{
    if (at > image.size() || image.size() - at < sizeof(T))
        return false;
    std::memcpy(into, image.data() + at, sizeof(T));
    return true;
}

size_t alignedTo4(size_t size)
{
    return (size + 3) & ~size_t(3);
}

// The build note among the notes of one PT_NOTE segment.
std::string_view buildNoteIn(std::span<const std::byte> notes)
{
    size_t at = 0;
    ElfW(Nhdr) header{};
    while (readAt(notes, at, &header)) {
        const size_t name = at + sizeof(header);
        const size_t text = name + alignedTo4(header.n_namesz);
        const size_t next = text + alignedTo4(header.n_descsz);
        if (header.n_namesz > notes.size() || header.n_descsz > notes.size() || next > notes.size())
            return {};
        const auto* nameBytes = reinterpret_cast<const char*>(notes.data() + name);
        if (header.n_type == sounddevice::kBuildNoteType && header.n_namesz == sizeof(sounddevice::kBuildNoteName)
            && std::memcmp(nameBytes, sounddevice::kBuildNoteName, header.n_namesz) == 0) {
            const auto* textBytes = reinterpret_cast<const char*>(notes.data() + text);
            return {textBytes, ::strnlen(textBytes, header.n_descsz)};
        }
        at = next;
    }
    return {};
}

ElfW(Ehdr) elfHeaderOf(std::span<const std::byte> image)
{
    ElfW(Ehdr) elf{};
    if (!readAt(image, 0, &elf) || std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0
        || elf.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) || elf.e_phentsize != sizeof(ElfW(Phdr)))
        return {};
    return elf;
}

// The dynamic loader maps each segment from the file without looking at the
// file's size: a segment past the end of an image cut short would fault the
// first time it is touched, ending the game.
bool segmentsInside(std::span<const std::byte> image)
{
    const ElfW(Ehdr) elf = elfHeaderOf(image);
    for (size_t i = 0; i < elf.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(image, size_t(elf.e_phoff) + i * sizeof(segment), &segment))
            return false;
        if (segment.p_offset > image.size() || segment.p_filesz > image.size() - segment.p_offset)
            return false;
    }
    return elf.e_phnum > 0;
}

} // namespace

std::string_view soundModuleBuildOf(std::span<const std::byte> image)
{
    const ElfW(Ehdr) elf = elfHeaderOf(image);
    for (size_t i = 0; i < elf.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(image, size_t(elf.e_phoff) + i * sizeof(segment), &segment))
            return {};
        if (segment.p_type != PT_NOTE || segment.p_offset > image.size()
            || segment.p_filesz > image.size() - segment.p_offset)
            continue;
        const std::string_view build = buildNoteIn(image.subspan(size_t(segment.p_offset), size_t(segment.p_filesz)));
        if (!build.empty())
            return build;
    }
    return {};
}

namespace {

// Why the image is not to be loaded as a module of `build`; empty when it is.
QString refusalOf(std::span<const std::byte> image, std::string_view build)
{
    const std::string_view found = soundModuleBuildOf(image);
    if (found.empty())
        return platform::translate("sound", "it is not a sound module: it names no build");
    if (found != build)
        return platform::translate("sound", "it is the sound module of another build (%1), not of this one (%2)")
            .arg(QString::fromUtf8(found.data(), qsizetype(found.size())),
                 QString::fromUtf8(build.data(), qsizetype(build.size())));
    if (!segmentsInside(image))
        return platform::translate("sound", "it is cut short (%1 bytes)").arg(image.size());
    return {};
}

// A sealed memory file holding the image: nothing can change the bytes
// between their check and their loading, and no file is left anywhere.
SoundModule loadFromMemory(std::span<const std::byte> image)
{
    SoundModule module;
    FileDescriptor file(makeMemoryFile());
    if (file.get() < 0) {
        module.error = systemError(QT_TRANSLATE_NOOP("sound", "no memory file for it"));
        return module;
    }
    if (!writeAll(file.get(), image)) {
        module.error = systemError(QT_TRANSLATE_NOOP("sound", "it could not be copied into memory"));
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
    module.create =
        reinterpret_cast<sounddevice::CreateSoundOutput>(::dlsym(handle, sounddevice::kCreateSoundOutputName));
    if (!module.create) {
        module.error = platform::translate("sound", "it has no entry point %1").arg(QLatin1String(sounddevice::kCreateSoundOutputName));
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

SoundModule loadSoundModule(std::span<const std::byte> image, std::string_view build)
{
    if (QString refusal = refusalOf(image, build); !refusal.isEmpty())
        return {nullptr, refusal};
    return loadFromMemory(image);
}

const SoundModule& builtInSoundModule()
{
    static const SoundModule module = [] {
        SoundModule loaded = loadSoundModule(builtInSoundModuleImage(), sounddevice::kSoundModuleBuild);
        releaseProgramPages(builtInSoundModuleImage());
        return loaded;
    }();
    return module;
}

} // namespace platform
