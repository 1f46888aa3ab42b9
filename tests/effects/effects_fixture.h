#pragma once
// Tiny surfaces described as character maps, for pixel-exact checks of the
// DrawEffect routines.

#include "effects/DrawEffect.h"
#include "platform/files/Picture.h"
#include "platform/raster/Gdi.h"

#include "support/SharedState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace effects_test {

using gdi::COLORREF;
using gdi::RGB;

constexpr COLORREF kKey = DrawEffect::kKeyColour;
constexpr COLORREF kNearKey = RGB(255, 0, 127);
using gdi::kWhite;
using gdi::kBlack;
constexpr COLORREF kFigure = RGB(10, 20, 30);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kFrame = RGB(1, 2, 3);

// A map row is one character per pixel; the legend names their colours.
using Rows = std::vector<std::string>;
using Legend = std::map<char, COLORREF>;

// k key, K near key, w white, b black, r figure, g green, o frame.
Legend baseLegend();
Legend withLegend(Legend extra);

// A memory context with a colour bitmap of its own, filled with `fill`.
gdi::HDC makeSurface(int width, int height, COLORREF fill = kFrame);
// A memory context whose bitmap shows the map, framed by `border` pixels of
// kFrame on every side.
gdi::HDC makeSurface(const Rows& rows, const Legend& legend, int border = 1);
// A bitmap picture of the map (no frame).
platform::Picture makePicture(const Rows& rows, const Legend& legend);
platform::Picture makePicture(const QImage& image);

void paintRows(const gdi::HDC& dc, int x, int y, const Rows& rows, const Legend& legend);
QImage snapshot(const gdi::HDC& dc);

// Checks the region at (x, y) against the map and everything outside it
// against kFrame; reports at most a few mismatches, with coordinates.
::testing::AssertionResult regionIs(const gdi::HDC& dc, int x, int y, const Rows& rows, const Legend& legend,
                                    bool checkFrame = true);
::testing::AssertionResult sameImage(const QImage& actual, const QImage& expected);
std::string colorText(COLORREF c);

// Test names of parameterised cases with a `name` member.
template <typename Case>
std::string paramName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Resets the module state to what the title menu sets, with a black effect
// colour, and restores it afterwards.
// Starts with the mask state the title menu sets and a black effect colour.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override;

private:
    support::SharedState m_shared{support::SharedState::Start::TitleMenuLoaded};
};

} // namespace effects_test
