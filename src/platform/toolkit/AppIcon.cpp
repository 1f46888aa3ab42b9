/*
 * Gathers the baked pictures, one for each window icon size, into a single icon.
 */
#include "platform/toolkit/AppIcon.h"

#include "art/baked/ArtNames.h"
#include "art/baked/BakedArt.h"

#include <QPixmap>

namespace platform {

QIcon appIcon()
{
    // Built once, at the first call, which must come after the QGuiApplication exists: QPixmap
    // needs it.
    static const QIcon icon = [] {
        QIcon made;
        for (int pixels : art::kWindowIconSizes)
            made.addPixmap(QPixmap::fromImage(art::bakedPicture(art::iconPictureName(pixels))));
        return made;
    }();
    return icon;
}

} // namespace platform
