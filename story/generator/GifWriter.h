#pragma once
// A GIF89a writer for opaque pictures (Qt reads GIF but cannot write it).
// One image, one global palette of at most 256 colours, LZW-compressed, no
// transparency block: the game treats the key colour as transparent itself,
// so the key must stay an exact palette entry.

#include <QImage>
#include <QList>
#include <QString>

namespace story::gif {

// Writes `image` (alpha ignored). A picture of at most 256 colours keeps
// them all; otherwise the colours are reduced by median cut. The colours in
// `exact` get palette entries of their own, and only pixels of exactly
// those colours use them.
bool write(const QImage& image, const QString& path, const QList<QRgb>& exact, QString* error);

} // namespace story::gif
