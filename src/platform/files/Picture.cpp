// Pictures made from decoded images.
#include "platform/files/Picture.h"

namespace platform {

Picture Picture::fromImage(const QImage& image, const QImage& opacity)
{
    // An image without pixels is no picture, so that nothing draws it.
    if (image.isNull())
        return {};
    Picture picture;
    picture.type = PictureType::Bitmap;
    picture.bitmap = std::make_shared<gdi::Bitmap>(image);
    // Opacity counts pixel for pixel, so one of another size is dropped and the picture is then
    // treated as an opaque bitmap.
    if (!opacity.isNull() && opacity.size() == image.size())
        picture.opacity = std::make_shared<gdi::Bitmap>(opacity);
    return picture;
}

Picture Picture::fromIcon(const QImage& argb, std::vector<QImage> sizes)
{
    // The main image decides: without it the result is None, even if `sizes` holds images.
    if (argb.isNull())
        return {};
    Picture picture;
    picture.type = PictureType::Icon;
    picture.icon = std::make_shared<gdi::Icon>(argb, std::move(sizes));
    return picture;
}

int Picture::width() const
{
    // Both type and handle are checked, so a None picture, or one whose handle was never set,
    // measures 0 instead of dereferencing null.
    if (type == PictureType::Bitmap && bitmap)
        return bitmap->width();
    if (type == PictureType::Icon && icon)
        return icon->width();
    return 0;
}

int Picture::height() const
{
    if (type == PictureType::Bitmap && bitmap)
        return bitmap->height();
    if (type == PictureType::Icon && icon)
        return icon->height();
    return 0;
}

} // namespace platform
