#pragma once
// Expected scene pixels, composed from the fixture pictures' rules the way
// the scene commands compose the pictures themselves.

#include "stage_fixture.h"

namespace stage_test {

inline PixelRule background(int n)
{
    return [n](int x, int y) { return backgroundPixel(n, x, y); };
}

inline PixelRule solid(COLORREF color)
{
    return [color](int, int) { return color; };
}

// `over` where it is not the key colour, else `under`.
inline PixelRule masked(PixelRule over, PixelRule under)
{
    return [over, under](int x, int y) {
        const COLORREF c = over(x, y);
        return c == kKey ? under(x, y) : c;
    };
}

// `inside` within the rectangle, `outside` elsewhere.
inline PixelRule within(QRect area, PixelRule inside, PixelRule outside)
{
    return [area, inside, outside](int x, int y) { return area.contains(x, y) ? inside(x, y) : outside(x, y); };
}

inline QRect slot(int index)
{
    return QRect(index * 200, 0, 200, 400);
}

// A figure rule in slot coordinates, moved to the slot.
inline PixelRule inSlot(int index, PixelRule figure)
{
    return [index, figure](int x, int y) { return figure(x - index * 200, y); };
}

inline PixelRule mirrored(PixelRule figure, int width)
{
    return [figure, width](int x, int y) { return figure(width - 1 - x, y); };
}

// The scene's drawing area on main: the lowest four rows of a copy fall
// outside it.
constexpr QRect kMainArea(0, 0, 600, 396);

} // namespace stage_test
