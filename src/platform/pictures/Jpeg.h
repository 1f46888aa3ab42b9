#pragma once
// JPEG files, decoded by Qt's plugin (libjpeg).

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QImage>

namespace pictures {

bool looksLikeJpeg(const QByteArray& data);

diag::Checked<QImage> decodeJpeg(const QByteArray& data);

// Whether the picture ends before its end-of-image mark: libjpeg shows what
// it read and fills the rest without a word.
bool jpegIsCutShort(const QByteArray& data);

} // namespace pictures
