#pragma once
// Building blocks the DrawEffect routines share: memory contexts that free
// themselves, saved context colours, the translated module colours, the mask
// step, the paint step and pattern tiles widened by block copies.

#include "platform/raster/Gdi.h"

#include <cstdint>
#include <array>
#include <span>

namespace DrawEffect::detail {

// A memory context (compatible with `like`) with its own bitmap selected.
// On destruction the context's initial bitmap goes back in, then the bitmap
// and the context are deleted. release() takes the bitmap out early, for the
// routines that hand it to a call that needs it unselected.
class MemoryContext {
public:
    enum class Kind { Color, Mono };

    MemoryContext(const gdi::HDC& like, Kind kind, int32_t width, int32_t height);
    // A context holding a 24-bit DIB section; *bits points at its rows.
    MemoryContext(const gdi::HDC& like, const gdi::BITMAPINFO& info, void** bits);
    ~MemoryContext();
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    const gdi::HDC& dc() const { return m_dc; }
    const gdi::HBITMAP& bitmap() const { return m_bitmap; }
    // Puts the initial bitmap back, so the own bitmap is selected nowhere.
    void unselect();
    // Selects the own bitmap again after unselect().
    void reselect();

private:
    gdi::HDC m_dc;
    gdi::HBITMAP m_bitmap;
    gdi::HBITMAP m_initial;
    bool m_selected = false;
};

// Keeps a context's background and text colours and puts them back on
// destruction.
class SavedColors {
public:
    explicit SavedColors(const gdi::HDC& dc);
    ~SavedColors();
    SavedColors(const SavedColors&) = delete;
    SavedColors& operator=(const SavedColors&) = delete;

private:
    gdi::HDC m_dc;
    gdi::COLORREF m_bk;
    gdi::COLORREF m_text;
};

// Mask_color and Effect_color as plain colours.
gdi::COLORREF keyColor();
gdi::COLORREF effectColor();
gdi::COLORREF plainColor(gdi::OLE_COLOR color);

// Whether a region of width x height pixels is too large for a scratch
// buffer (beyond what the raster layer makes bitmaps for); says so on
// standard error.
bool regionTooLarge(int64_t width, int64_t height);

// Sets both colours of a context.
void setColours(const gdi::HDC& dc, gdi::COLORREF bk, gdi::COLORREF text);

// The mask step: the region's mask into `mask` (1 transparent) after setting
// the context's background colour to `key`. Returns the key colour the mask
// was made from (the border colour with the border mask).
gdi::COLORREF makeMask(const gdi::HDC& mask, const gdi::HDC& dc, int32_t x, int32_t y, int32_t width,
                       int32_t height, gdi::COLORREF key);

// The paint step: the figure pixels of the region (mask bit 0) show `look`,
// the transparent ones stay. `look` is blackened at the transparent pixels.
void paintThroughMask(const gdi::HDC& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                      const gdi::HDC& look, const gdi::HDC& mask);

// The paint step for a picture with an opacity of its own: `cover`'s grey
// level is each pixel's opacity and `look` its colour laid over black. The
// pixels the mask keeps (bit 0) are laid over the target by their opacity
// (an opaque one replaces it, a clear one leaves it), the transparent ones
// (bit 1) stay. `look` and `cover` are cleared at the transparent pixels.
void blendThroughMask(const gdi::HDC& dc, int32_t x, int32_t y, int32_t width, int32_t height,
                      const gdi::HDC& look, const gdi::HDC& cover, const gdi::HDC& mask);

// Writes a tile of 1 and 0 bits, `tileWidth` x 2, row 0 then row 1, into the
// top-left corner of the monochrome bitmap of `pattern`, then repeats it over
// width x height by doubling block copies.
void fillPattern(const gdi::HDC& pattern, int32_t width, int32_t height, int tileWidth,
                 std::span<const uint8_t> bits);

// The 2 x 2 checker tile: row 0 = 1, 0 and row 1 = 0, 1.
inline constexpr std::array<uint8_t, 4> kCheckerTile = {1, 0, 0, 1};

} // namespace DrawEffect::detail
