#pragma once
// The two Japanese fonts of the design, and design points turned into pixels.

#include <QFont>
#include <QString>

namespace platform {

inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック"); // proportional
inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");    // fixed pitch

// Maps the design's font names to the installed IPA Gothic fonts. Call once
// after the QApplication exists.
void installFontSubstitutes();

// A font of the design: points are taken at 96 dpi and set as a pixel size
// (12 pt -> 16 px, 14.25 pt -> 19 px, 9.75 pt -> 13 px), so layouts hold
// whatever dpi the screen reports.
QFont designFont(const QString& family, double points, bool bold = false);

} // namespace platform
