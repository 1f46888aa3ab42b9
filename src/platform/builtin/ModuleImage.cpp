#include "platform/builtin/ModuleImage.h"

#include <link.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The owner and type of the build note, as BuildNote.cpp.in writes it.
constexpr char kBuildNoteName[] = ARNELIA_BUILD_NOTE_NAME;
constexpr unsigned kBuildNoteType = ARNELIA_BUILD_NOTE_TYPE;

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
        if (header.n_type == kBuildNoteType && header.n_namesz == sizeof(kBuildNoteName)
            && std::memcmp(nameBytes, kBuildNoteName, header.n_namesz) == 0) {
            const auto* textBytes = reinterpret_cast<const char*>(notes.data() + text);
            return {textBytes, ::strnlen(textBytes, header.n_descsz)};
        }
        at = next;
    }
    return {};
}

// The program headers of `image`; none when it is no ELF image of this
// machine's kind or one of them cannot be read.
std::vector<ElfW(Phdr)> segmentsOf(std::span<const std::byte> image)
{
    ElfW(Ehdr) elf{};
    if (!readAt(image, 0, &elf) || std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0
        || elf.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) || elf.e_phentsize != sizeof(ElfW(Phdr)))
        return {};
    std::vector<ElfW(Phdr)> segments(elf.e_phnum);
    for (size_t i = 0; i < segments.size(); ++i) {
        if (!readAt(image, size_t(elf.e_phoff) + i * sizeof(ElfW(Phdr)), &segments[i]))
            return {};
    }
    return segments;
}

bool inside(std::span<const std::byte> image, const ElfW(Phdr)& segment)
{
    return segment.p_offset <= image.size() && segment.p_filesz <= image.size() - segment.p_offset;
}

} // namespace

std::string_view moduleBuildOf(std::span<const std::byte> image)
{
    for (const ElfW(Phdr)& segment : segmentsOf(image)) {
        if (segment.p_type != PT_NOTE || !inside(image, segment))
            continue;
        const std::string_view build = buildNoteIn(image.subspan(size_t(segment.p_offset), size_t(segment.p_filesz)));
        if (!build.empty())
            return build;
    }
    return {};
}

// The dynamic loader maps each segment from the file without looking at the
// file's size: a segment past the end of an image cut short would fault the
// first time it is touched, ending the game.
bool segmentsInside(std::span<const std::byte> image)
{
    const std::vector<ElfW(Phdr)> segments = segmentsOf(image);
    return !segments.empty() && std::all_of(segments.begin(), segments.end(), [&](const ElfW(Phdr)& segment) {
        return inside(image, segment);
    });
}

} // namespace platform
