#pragma once
// A loaded picture: its type and its handle, as the drawing routines take it.

#include "platform/raster/Gdi.h"

#include <QString>

#include <vector>

namespace platform {

enum class PictureType : int16_t { None = 0, Bitmap = 1, Icon = 3 };

struct Picture {
    PictureType type = PictureType::None;
    gdi::HBITMAP bitmap; // set for PictureType::Bitmap
    gdi::HICON icon;     // set for PictureType::Icon
    // For a bitmap whose file makes some pixels transparent: a colour bitmap
    // of the same size whose grey level is each pixel's opacity (0 clear,
    // 255 opaque), so that a picture drawn over another lets it through;
    // `bitmap` holds the colours laid over black. Null for an opaque bitmap.
    gdi::HBITMAP opacity;

    // A bitmap picture; `opacity` (Grayscale8, the image's size) when some
    // of its pixels are not opaque.
    static Picture fromImage(const QImage& image, const QImage& opacity = {});
    // An icon picture; `sizes` the same icon at every size its file held.
    static Picture fromIcon(const QImage& argb, std::vector<QImage> sizes = {});
    int width() const;
    int height() const;
};

// Reads a picture file whose format is decided by its content (one of
// pictures/PictureFormats.h); names have no extension. ICO files give icons
// that keep their transparency, everything else a bitmap. A file that is
// missing or cannot be decoded gives a picture of type None and one warning
// line on standard error naming the file (and `context`, e.g. "dat/f02 line
// 14", when given).
Picture LoadPicture(const QString& path, const QString& context = {});

} // namespace platform
