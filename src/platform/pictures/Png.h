#pragma once
// PNG through libpng's own reader, which gets every colour type and depth
// right (Qt's squeezes a 16-bit RGB picture with a transparent colour).

#include "platform/pictures/DecodedPicture.h"

namespace pictures {

bool looksLikePng(const QByteArray& data);

// An ARGB32 image (transparency as the file gives it), or the reason.
diag::Checked<QImage> decodePng(const QByteArray& data);

} // namespace pictures
