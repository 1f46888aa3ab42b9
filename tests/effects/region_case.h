#pragma once
// One row of an effect routine's table: the region before and after, the
// mask mode and the effect colour ('e' in the maps).

#include "effects_fixture.h"

#include <functional>
#include <ostream>

namespace effects_test {

using Routine = std::function<void(const gdi::HDC&, int, int, int, int)>;

struct RegionCase {
    const char* name;
    int16_t plainMask;
    COLORREF effect;
    Rows before;
    Rows after;
    Legend extra = {};
};

inline std::ostream& operator<<(std::ostream& out, const RegionCase& c) { return out << c.name; }

// Runs the routine on the map drawn at (1, 1) inside a one-pixel frame, and
// checks the region and that the frame is untouched.
inline void runRegionCase(const RegionCase& c, const Routine& routine)
{
    DrawEffect::Plain_mask = c.plainMask;
    DrawEffect::Effect_color = c.effect;
    Legend extra = c.extra;
    extra['e'] = c.effect;
    const Legend legend = withLegend(extra);
    gdi::HDC dc = makeSurface(c.before, legend);
    routine(dc, 1, 1, int(c.before[0].size()), int(c.before.size()));
    EXPECT_TRUE(regionIs(dc, 1, 1, c.after, legend));
}

// A width x height map of `base` with `mark` where marked(i, j) holds.
inline Rows rowsWhere(int width, int height, char base, char mark, const std::function<bool(int, int)>& marked)
{
    Rows rows(size_t(height), std::string(size_t(width), base));
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            if (marked(i, j))
                rows[size_t(j)][size_t(i)] = mark;
    return rows;
}

inline std::string caseName(const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; }

} // namespace effects_test
