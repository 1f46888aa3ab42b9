#pragma once
// Reading the text surface back: which pixels hold ink (anything not
// white), and the same text drawn alone on a scratch surface in the same
// font, for comparing cells without a stored picture.

#include "stage_fixture.h"

#include <QRect>
#include <QString>

namespace stage_test {

constexpr QSize kTextSize(569, 81);

// Non-white pixels within `area` of the surface.
int inkIn(const platform::PictureSurface* surface, const QRect& area);
// The smallest rectangle holding all ink of `area`; null when there is none.
QRect inkBounds(const platform::PictureSurface* surface, const QRect& area = QRect(QPoint(0, 0), kTextSize));
// The cell of character `column` (0 = first) of line `line` (1 = first).
QRect cellOf(int line, int column);
// The rows of line `line`, full width.
QRect rowsOf(int line);

// A text surface like msg1 with `text` drawn at (x, top) in one call.
std::unique_ptr<platform::PictureSurface> drawnAlone(const QString& text, int x, int top);
// The area of `surface` equals the same area of `reference`.
::testing::AssertionResult sameArea(const platform::PictureSurface* surface,
                                    const platform::PictureSurface* reference, const QRect& area);

} // namespace stage_test
