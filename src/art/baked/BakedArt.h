#pragma once
// The pictures the build painted (art/ArtPictures), compiled into the
// program, so that start-up only reads them: nothing is painted, blurred or
// looked up in the fonts at run time.

#include <QImage>
#include <QStringView>

namespace art {

// The baked picture of that name ("title", itemPictureName(...),
// iconPictureName(16)); a null image if the build baked none of that name.
// Raw pictures are used in place, without a copy; PNG ones are decoded at
// each call.
QImage bakedPicture(QStringView name);

} // namespace art
