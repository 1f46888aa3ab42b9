// The speech balloon picture made by the program: a crisp white triangle
// with a black outline, point up, transparent around it.
#include "stage/BalloonPicture.h"

#include <gtest/gtest.h>

namespace {

// One row of the picture: '.' transparent, 'w' white, 'b' black, '?' other.
std::string rowOf(const QImage& image, int y)
{
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb c = image.pixel(x, y);
        if (qAlpha(c) == 0)
            row += '.';
        else if (c == qRgb(255, 255, 255))
            row += 'w';
        else if (c == qRgb(0, 0, 0))
            row += 'b';
        else
            row += '?';
    }
    return row;
}

TEST(BalloonPicture, IsAnIconSizedPictureWithWholePixelTransparency)
{
    const QImage image = stage::balloonImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    EXPECT_TRUE(image.hasAlphaChannel());
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(rowOf(image, y).find('?'), std::string::npos) << "row " << y << ": " << rowOf(image, y);
    }
}

TEST(BalloonPicture, WhiteTriangleWithABlackOutlinePointUp)
{
    const QImage image = stage::balloonImage();
    int previousWidth = 0;
    int firstRow = -1;
    for (int y = 0; y < 32; ++y) {
        const std::string row = rowOf(image, y);
        const size_t left = row.find_first_not_of('.');
        if (left == std::string::npos) {
            EXPECT_EQ(firstRow, -1) << "a gap at row " << y;
            continue;
        }
        if (firstRow < 0)
            firstRow = y;
        const size_t right = row.find_last_not_of('.');
        const int width = int(right - left + 1);
        SCOPED_TRACE("row " + std::to_string(y) + ": " + row);
        // Symmetric about the middle, widening downwards by at most one
        // pixel a side per row, so the edge is an even staircase.
        EXPECT_EQ(int(left), 31 - int(right));
        EXPECT_GE(width, previousWidth);
        EXPECT_LE(width, previousWidth + 2);
        previousWidth = width;
        // Outlined: black at both ends; white inside except on the point
        // and the broad side, which are black all along.
        EXPECT_EQ(row[left], 'b');
        EXPECT_EQ(row[right], 'b');
        const bool edgeRow = y == firstRow || y == 31;
        if (width > 2) {
            EXPECT_EQ(row.substr(left + 1, size_t(width - 2)), std::string(size_t(width - 2), edgeRow ? 'b' : 'w'));
        }
    }
    EXPECT_LE(firstRow, 4);
    EXPECT_GE(firstRow, 1);
    // The point is narrow, the broad side nearly the full width.
    EXPECT_EQ(rowOf(image, firstRow), std::string(15, '.') + "bb" + std::string(15, '.'));
    EXPECT_GE(previousWidth, 28);
}

} // namespace
