// An icon file whose directory lists one large entry over and over: the
// sizes kept stay within one picture's limit, and the rest are left out
// with a warning instead of exhausting memory.
#include "platform/pictures/DecodedPicture.h"
#include "support/LittleEndian.h"

#include <gtest/gtest.h>

namespace {

using support::putLe;

QByteArray iconListingOneEntry(int times, int side)
{
    QByteArray entry;
    putLe(entry, 40, 4);
    putLe(entry, side, 4);
    putLe(entry, side * 2, 4); // colours and AND mask
    putLe(entry, 1, 2);
    putLe(entry, 32, 2);
    entry += QByteArray(24, '\0');
    entry += QByteArray(qsizetype(side) * side * 4, '\x7f'); // alpha 127 everywhere
    entry += QByteArray(qsizetype((side + 31) / 32 * 4) * side, '\0');
    QByteArray file;
    putLe(file, 0, 2);
    putLe(file, 1, 2);
    putLe(file, times, 2);
    const int at = 6 + 16 * times;
    for (int i = 0; i < times; ++i) {
        file += QByteArray(2, '\0'); // 256 x 256
        file += QByteArray(2, '\0');
        putLe(file, 1, 2);
        putLe(file, 32, 2);
        putLe(file, entry.size(), 4);
        putLe(file, at, 4);
    }
    return file + entry;
}

TEST(IconSizes, ARepeatedLargeEntryIsKeptOnlyUpToThePictureLimit)
{
    const int side = 256;
    const int fit = int(pictures::kLargestPicturePixels / (side * side));
    const diag::Checked<pictures::DecodedPicture> decoded = pictures::decodePictureData(iconListingOneEntry(fit + 40, side));
    ASSERT_FALSE(decoded.value.isNull());
    EXPECT_EQ(decoded.value.iconSizes.size(), size_t(fit));
    ASSERT_EQ(decoded.problems.size(), 1u);
    EXPECT_EQ(decoded.problems.front().kind, diag::Kind::PictureTooLarge);
    EXPECT_TRUE(decoded.problems.front().what.contains(QStringLiteral("the last 40 are left out")))
        << decoded.problems.front().what.toStdString();
}

} // namespace
