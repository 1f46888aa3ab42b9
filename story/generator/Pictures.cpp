/*
 * Joins the recipes for backgrounds, event pictures and figures into one list, then paints and
 * writes the chosen ones in turn, in the format each recipe names. The first failed write ends the
 * run, so files already written stay and later pictures are not painted.
 */
#include "Pictures.h"

#include "Canvas.h"
#include "GifWriter.h"

#include <QDir>

namespace story {

bool writePictures(const QString& folder, const QStringList& only, QString* error)
{
    std::vector<PictureRecipe> all = backgrounds();
    for (auto* more : {&eventPictures, &figures})
        for (PictureRecipe& picture : more())
            all.push_back(std::move(picture));

    const QDir dir(folder);
    for (const PictureRecipe& picture : all) {
        if (!only.isEmpty() && !only.contains(picture.name))
            continue;
        // Painting comes after the name filter, so a picture that is left out costs no painting
        // time.
        const QImage image = picture.paint();
        const QString path = dir.filePath(picture.name);
        bool written = false;
        switch (picture.format) {
        case PictureFormat::Jpeg:
            written = writeJpeg(image, path, 90, error);
            break;
        case PictureFormat::Bmp24:
            written = writeBmp24(image, path, error);
            break;
        case PictureFormat::Gif:
            written = gif::write(image, path, {kKeyColour}, error);
            break;
        case PictureFormat::Ico:
            written = writeIco(image, path, error);
            break;
        }
        if (!written)
            return false;
    }
    return true;
}

} // namespace story
