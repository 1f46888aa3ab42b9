#pragma once
// Icon and cursor files: a directory of entries, each a bitmap with an AND
// mask or a PNG, possibly the same icon at several sizes.

#include "platform/pictures/DecodedPicture.h"

namespace pictures {

// An icon or cursor directory at the start, and no TGA that merely looks
// like one.
bool looksLikeIcon(const QByteArray& data);

// Every entry that can be shown, in `iconSizes`; `image` is the one nearest
// the 32 × 32 at which Windows shows an icon when no size is asked for.
diag::Checked<DecodedPicture> decodeIcon(const QByteArray& data);

// The entry to draw at `wanted`: the nearest in width plus height, the larger
// on a tie, so that a 200 × 400 figure is made from the largest entry rather
// than blown up from the smallest.
const QImage& nearestIconSize(const std::vector<QImage>& sizes, QSize wanted);

} // namespace pictures
