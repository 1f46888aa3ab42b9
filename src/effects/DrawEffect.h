#pragma once
// DrawEffect: pictures drawn onto device contexts with one colour treated as
// transparent, and the effect routines that recolour, tint, invert, screen or
// cross-fade the figure a rectangle of a context holds.
//
// All positions and sizes are pixels; a region is (x, y) top-left with a
// positive width and height. Every routine makes and frees its own memory
// contexts, bitmaps and brushes, and leaves the background and text colours
// of the contexts it is given as it found them.

#include "platform/files/Picture.h"
#include "platform/raster/Gdi.h"

#include <cstdint>
#include <vector>

namespace DrawEffect {

// The colour the game's pictures paint where they are transparent: red 255,
// green 0, blue 128. The title menu makes it Mask_color at load.
inline constexpr gdi::COLORREF kKeyColour = gdi::RGB(255, 0, 128);

// The transparent colour; a plain colour or a system-colour reference,
// translated at every use. The title menu sets it at load.
inline gdi::OLE_COLOR Mask_color = 0;
// -1: every pixel of Mask_color is transparent. Anything else: only the
// region of the top-left pixel's colour joined to the border is
// (BuildBorderMask).
inline int16_t Plain_mask = 0;
// The colour the effect routines mix in. Nothing in the game assigns it.
inline gdi::OLE_COLOR Effect_color = 0;
// Scratch 24-bit pixel rows of HalfTintFigure, MonotoneFigure and
// BlendPictureMasked; resized at every call, meaningless between calls.
inline std::vector<uint8_t> Pixel_bytes;

// Draws a bitmap picture at (left, top) with Mask_color transparent:
// stretched to width x height when both are positive; with a negative width
// mirrored left to right at the picture's own size, the mirror image scaled
// to |width| columns ending at the last column. A bitmap with an opacity of
// its own (Picture::opacity) is laid over the target by it besides: clear
// pixels leave the target, partly clear ones are blended over it. An icon is drawn with its own
// transparency (copied at width x height when both are positive), never
// mirrored. A picture of type None draws nothing.
void DrawPictureMasked(const gdi::HDC& hdc, int32_t left, int32_t top, int32_t width, int32_t height,
                       const platform::Picture& picture);

// Writes into the monochrome bitmap selected in maskDc (width x height) a 1
// for every pixel of the source region that has the colour of its top-left
// pixel and is joined to the region's border through horizontal and vertical
// neighbours of that colour, 0 elsewhere. Returns that key colour.
gdi::COLORREF BuildBorderMask(const gdi::HDC& maskDc, const gdi::HDC& sourceDc, int32_t x, int32_t y,
                              int32_t width, int32_t height);

// Runs the effect of the number: 0 FillTransparentArea, 1 CheckerFill,
// 2 HalfTintFigure, 3 MonotoneFigure, 4..6 PatternTintFigure 0..2; any other
// number does nothing.
void ApplyEffect(const gdi::HDC& hdc, int16_t effect, int32_t x, int32_t y, int32_t width, int32_t height);

// Every transparent pixel of the region takes Effect_color.
void FillTransparentArea(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// The pixels (x + i, y + j) with i + j odd take Effect_color, figure or not.
void CheckerFill(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// Every figure pixel becomes the mean of itself and Effect_color.
void HalfTintFigure(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// Every figure pixel becomes Effect_color scaled by the pixel's brightness.
void MonotoneFigure(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// Figure pixels in a dot pattern take Effect_color: 6 of 8 (pattern 0),
// 1 of 2 (pattern 1), 2 of 8 (pattern 2). Any other pattern does nothing.
void PatternTintFigure(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height,
                       int16_t pattern);
// Every figure pixel takes its inverse colour.
void InvertFigure(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// The figure is drawn over itself in the disabled (embossed) look.
void DrawFigureDisabled(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// The region becomes a checkered silhouette in Effect_color and white on the
// key colour, ready to be drawn masked.
void GhostFigure(const gdi::HDC& hdc, int32_t x, int32_t y, int32_t width, int32_t height);
// Mixes the source region's figure into the target region byte by byte,
// weight level / 256 on the target (0: the source, 256: the target kept).
// A level outside 0..256 is taken as the nearer end.
void BlendPictureMasked(const gdi::HDC& target, int32_t x, int32_t y, int32_t width, int32_t height,
                        const gdi::HDC& source, int32_t sx, int32_t sy, int16_t level);

} // namespace DrawEffect
