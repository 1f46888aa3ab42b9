#pragma once
// Memory for bitmap pixels, kept for reuse once freed.
//
// The drawing routines make and free bitmaps of the same few sizes (the
// scene's 600 x 400, a 200 x 400 figure) at every call. Memory fresh from
// the system costs a page fault for every 4 KB on first touch, which for a
// 1 MB bitmap takes longer than drawing it, and the C library hands such
// blocks back to the system as soon as they are freed. So freed blocks of
// 64 KB and more are kept, a few at a time up to a byte budget, and given to
// the next bitmap of the same size. Only memory is reused: every bitmap is
// still made, cleared and freed as before.
//
// Thread-safe; blocks are aligned to 64 bytes.

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace gdi::detail {

// At least `bytes` bytes (nullptr when they cannot be had), contents
// unspecified. Give them back with givePixelMemory and the same size.
void* takePixelMemory(size_t bytes);
void givePixelMemory(void* block, size_t bytes) noexcept;

// How many bytes the kept blocks hold now (for the tests).
size_t keptPixelBytes();
// Gives every kept block back to the system. Done by itself whenever the
// main thread's event loop is about to wait for events: the blocks serve
// the bursts of drawing of one run of script lines, not the game at rest.
void releaseKeptPixelMemory() noexcept;

// A standard allocator over the kept blocks, for byte rows held in vectors.
template <typename T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n)
    {
        void* block = takePixelMemory(n * sizeof(T));
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* p, size_t n) noexcept { givePixelMemory(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PixelAllocator<U>&) const noexcept
    {
        return true;
    }
};

using PixelBytes = std::vector<uint8_t, PixelAllocator<uint8_t>>;

// A width x height image of `format` whose pixel memory comes from the kept
// blocks and goes back to them when the last copy of the image is gone.
// Contents unspecified; a null image when the memory cannot be had.
QImage pixelImage(int width, int height, QImage::Format format);

} // namespace gdi::detail
