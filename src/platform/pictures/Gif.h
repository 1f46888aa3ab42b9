#pragma once
// GIF files, decoded by Qt's plugin; the first picture of an animation.

#include "diagnostics/Diagnostic.h"

#include <QByteArray>
#include <QImage>

namespace pictures {

bool looksLikeGif(const QByteArray& data);

// ARGB32 where the file has a transparent index, RGB32 otherwise.
diag::Checked<QImage> decodeGif(const QByteArray& data);

// Whether the first picture ends before the file does: the plugin shows
// what it read and fills the rest without a word.
bool gifIsCutShort(const QByteArray& data);

} // namespace pictures
