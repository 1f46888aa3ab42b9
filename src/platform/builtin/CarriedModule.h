#pragma once
// A module this program carries: its image, built into the program file by
// arnelia_carry_module (CMakeLists.txt), is loaded from memory when the
// program first needs it, so that the program has the module wherever its
// one file is copied and starts without the module's libraries. Only an
// image whose build note names this build is loaded; one that loaded stays
// loaded for the whole run.

#include <QString>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// This build: the text of its own modules' build notes.
std::string_view thisBuild();

// What tells a module apart.
struct ModuleKind {
    const char* name;      // "sound module", in the reasons it is refused (a "builtin" text)
    const char* fileName;  // "arnelia-sound.so", the memory file's name
    const char* entryName; // its one exported function
};

// The outcome of loading a module: its entry point, or why there is none.
struct LoadedModule {
    void* entry = nullptr;
    QString error; // a sentence, when `entry` is null
};

// Loads a module image from memory, if its build note is `build`, and
// resolves its entry point.
LoadedModule loadModule(std::span<const std::byte> image, const ModuleKind& kind, std::string_view build);

class CarriedModule {
public:
    // `image` is one this program carries (arnelia_carry_module), and no
    // other memory: once loaded, its pages are given back to the program
    // file.
    CarriedModule(std::span<const std::byte> image, ModuleKind kind) : m_image(image), m_kind(kind) {}

    std::span<const std::byte> image() const { return m_image; }
    // Loads the module at the first call, as this build's, and gives its
    // image's pages back; later calls give the same outcome.
    const LoadedModule& load();
    // The entry point as the module's interface types it; null when it did
    // not load (load().error says why).
    template <typename Entry>
    Entry entry()
    {
        return reinterpret_cast<Entry>(load().entry);
    }
    // True once it has loaded; never loads.
    bool isLoaded() const;
    // "built in, loaded", or "built in, not loaded: " and why; loads it.
    QString status();

private:
    std::span<const std::byte> m_image;
    ModuleKind m_kind;
    std::once_flag m_once;
    std::optional<LoadedModule> m_loaded;
    std::atomic<bool> m_entryFound{false};
};

} // namespace platform
