#pragma once
// The story's pictures, by file name. Each is painted by its own function
// from its own seed; the writer picks the file format.

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace story {

enum class PictureFormat { Jpeg, Bmp24, Gif, Ico };

struct PictureRecipe {
    QString name;         // file name in img, without extension
    PictureFormat format;
    std::function<QImage()> paint;
};

// back01 ... : 600 x 400 scenes, JPEG.
std::vector<PictureRecipe> backgrounds();
// fibent01 ... : whole scenes (JPEG) and pictures laid over the background
// (BMP or GIF on the key colour).
std::vector<PictureRecipe> eventPictures();
// ed.., oa.., fo.., ig.., my..: 200 x 400 figures on the key colour, and
// one translucent figure as an icon.
std::vector<PictureRecipe> figures();

// Paints and writes every picture (or only those named in `only`) into
// `folder`; false when one could not be written, with the reasons in
// `error`.
bool writePictures(const QString& folder, const QStringList& only, QString* error);

} // namespace story
