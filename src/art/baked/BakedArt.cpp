#include "art/baked/BakedArt.h"

#include "art/baked/BakedArtTable.h"

namespace art {

QImage bakedPicture(QStringView name)
{
    for (size_t i = 0; i < baked::kEntryCount; ++i) {
        const baked::Entry& entry = baked::kEntries[i];
        if (name != QLatin1StringView(entry.name))
            continue;
        if (entry.png)
            return QImage::fromData(entry.data, int(entry.bytes), "PNG");
        // Read-only pixels in the program's data: drawing on the image
        // detaches it first.
        return QImage(entry.data, entry.width, entry.height, qsizetype(entry.width) * 4,
                      QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

} // namespace art
