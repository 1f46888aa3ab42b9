/*
 * Measures what was drawn on a message surface, pixel by pixel. Ink is whatever differs from the
 * white ground, and it can be counted or enclosed in a rectangle. Areas to look at come from the
 * script's cell and line sizes, and a reference surface with one text drawn alone can be compared
 * with the real one over such an area.
 */
#include "message_fixture.h"

#include "platform/toolkit/Fonts.h"
#include "script/MessageText.h"

namespace stage_test {

int inkIn(const platform::PictureSurface* surface, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += pixelOf(surface, x, y) != kWhite ? 1 : 0;
    return ink;
}

QRect inkBounds(const platform::PictureSurface* surface, const QRect& area)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel; an area without ink
    // returns it still null.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixelOf(surface, x, y) != kWhite)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Lines count from 1 and columns from 0, so the first cell is cellOf(1, 0).
QRect cellOf(int line, int column)
{
    return QRect(column * script::kCellWidth, (line - 1) * script::kLineHeight, script::kCellWidth,
                 script::kLineHeight);
}

QRect rowsOf(int line)
{
    // Cut to the surface, so a last row that is only partly on it isn't read beyond the edge.
    return QRect(0, (line - 1) * script::kLineHeight, kTextSize.width(), script::kLineHeight)
        .intersected(QRect(QPoint(0, 0), kTextSize));
}

std::unique_ptr<platform::PictureSurface> drawnAlone(const QString& text, int x, int top)
{
    auto surface = std::make_unique<platform::PictureSurface>(nullptr, kTextSize, kWhite);
    surface->setSurfaceFont(platform::designFont(platform::kGothic, 12));
    surface->setForeColor(RGB(64, 64, 64));
    gdi::RECT rect{x, top, script::kTextRight, script::kTextBottom};
    gdi::DrawTextW(surface->hDC(), text, &rect, 0);
    return surface;
}

::testing::AssertionResult sameArea(const platform::PictureSurface* surface,
                                    const platform::PictureSurface* reference, const QRect& area)
{
    return regionIs(surface, area, [reference](int x, int y) { return pixelOf(reference, x, y); });
}

} // namespace stage_test
