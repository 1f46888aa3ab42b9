#pragma once
// Picture files decoded into images, without any window or drawing code, so
// that the game and the story checker read every file the same way. A
// decoded picture owns its image (and, for an icon of several sizes, the
// image of every size); sizes are in pixels.

#include "diagnostics/Diagnostic.h"
#include "platform/storyfile/StoryFile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace pictures {

enum class PictureKind { Bitmap, Icon };

struct DecodedPicture {
    // Null when the file could not be shown. A bitmap is opaque RGB32, its
    // transparent parts laid over black, as it shows on a surface of its
    // own; an icon is premultiplied ARGB32 and keeps its own transparency.
    QImage image;
    // For a bitmap some of whose pixels the file makes transparent (a PNG's
    // alpha or tRNS, a GIF's transparent index): each pixel's opacity, 0
    // clear to 255 opaque, as Format_Grayscale8 of the image's size, for
    // drawing it over another picture. Null when every pixel is opaque.
    QImage opacity;
    PictureKind kind = PictureKind::Bitmap;
    // An icon file may hold the same icon at several sizes: all of them,
    // `image` among them, for drawing at another size from the nearest one.
    std::vector<QImage> iconSizes;

    bool isNull() const { return image.isNull(); }
};

// Reads the picture file at `file.path`, its format decided by its content
// (the formats of PictureFormats.h; the name needs no extension), opened as
// a story file (storyfile/StoryFile.h: a regular file inside `file.folder`,
// at most 64 MB; a larger one is refused after a look at its first bytes).
// The problems name the file as `file.path`. A picture that shows, but not wholly as stored (cut short,
// say), has an image and a problem; a picture that cannot be shown has a null
// image and one problem saying why.
//
// Each problem's sentence is written to follow the file's name: for a picture
// that shows it says what is wrong with it ("is cut short: ..."), for one that
// does not it gives the reason ("RLE4 data ends before ...").
diag::Checked<DecodedPicture> decodePicture(const storyfile::StoryPath& file);
// A file on its own, inside the folder that holds it.
diag::Checked<DecodedPicture> decodePicture(const QString& path);

// The same for bytes already read; the problems carry no place.
diag::Checked<DecodedPicture> decodePictureData(const QByteArray& data);

// A decoded image made a bitmap picture: opaque, its transparent parts laid
// over black, with its opacity kept beside it when any pixel is not opaque.
diag::Checked<DecodedPicture> bitmapPicture(diag::Checked<QImage> decoded);

// The most pixels a picture may have; a larger one is refused before its
// pixels are allocated. About 5800 x 5800, far beyond the 600 x 400 scene,
// with room for the copies that drawing makes.
constexpr qint64 kLargestPicturePixels = 128LL * 1024 * 1024 / 4;

} // namespace pictures
