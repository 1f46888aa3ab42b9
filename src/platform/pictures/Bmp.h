#pragma once
// BMP files: a 14-byte file header, then a device-independent bitmap (see
// BmpPixels.h for what it may hold).

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QImage>

namespace pictures {

bool looksLikeBmp(const QByteArray& data);

// An opaque RGB32 image, or the reason it cannot be shown.
diag::Checked<QImage> decodeBmp(const QByteArray& data);

} // namespace pictures
