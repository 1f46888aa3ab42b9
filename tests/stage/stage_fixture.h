#pragma once
// A game-window-sized form with the real scene layers and message window on
// it, a program folder of its own in a temporary directory, and picture
// files written there at test time, with colours that say which picture and
// which pixel of it a scene pixel came from.

#include "effects/DrawEffect.h"
#include "platform/raster/Gdi.h"
#include "platform/toolkit/PictureSurface.h"
#include "stage/MessageWindow.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"
#include "support/SharedState.h"
#include "support/StoryFolder.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace stage_test {

using gdi::COLORREF;
using gdi::RGB;

constexpr COLORREF kKey = DrawEffect::kKeyColour;
using gdi::kBlack;
using gdi::kWhite;

// What a pixel (x, y) of a surface should hold.
using PixelRule = std::function<COLORREF(int x, int y)>;

// Background n: red x, green y (both mod 256), blue 10 + n mod 200.
COLORREF backgroundPixel(int n, int x, int y);
// Event picture n: red 200, green y, blue x; key inside its spot.
COLORREF eventPixel(int n, int x, int y);
// The event pictures' key-coloured spot, in the picture's own pixels.
constexpr QRect kEventSpot(50, 50, 50, 50);
// Figure of character 3 (file ed03, 200 x 400): key outside the body, the
// body's colour says its column and row; a key spot enclosed by the body.
constexpr QRect kFigureBody(40, 100, 120, 300);
constexpr QRect kFigureSpot(90, 200, 20, 20);
COLORREF figurePixel(int x, int y);
// Character 45 (file oa05): 100 x 400, key in columns 0..9, body elsewhere.
COLORREF narrowFigurePixel(int x, int y);
// Character 120 (file fo20): 200 x 400, the top half blue, the rest key.
COLORREF secondFigurePixel(int x, int y);
// Character 7 (file ed07): an icon 32 x 32, an opaque 16 x 16 square of
// this colour left of its middle (so that a mirror image would show),
// transparent around it.
constexpr COLORREF kIconColor = RGB(220, 30, 40);
constexpr QRect kIconSquare(4, 8, 16, 16);

QImage imageOf(int width, int height, const PixelRule& rule);

// The kept image's pixel; the surface's own drawing area.
COLORREF pixelOf(const platform::PictureSurface* surface, int x, int y);
// Every pixel of `area` against the rule; reports the first few mismatches.
::testing::AssertionResult regionIs(const platform::PictureSurface* surface, const QRect& area,
                                    const PixelRule& rule);
::testing::AssertionResult sameImage(const platform::PictureSurface* surface, const QImage& expected,
                                     const QRect& area);
QImage snapshot(const platform::PictureSurface* surface);
std::string colorText(COLORREF c);

class StageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes img/<name> (no extension) in the test's program folder.
    void writePicture(const QString& name, const QImage& image, const char* format = "BMP");
    void writeFile(const QString& name, const QByteArray& bytes);
    // Writes every fixture picture named above, backgrounds 12, -2, 123 and
    // a 300 x 200 background 5, event pictures 7 (300 x 200) and 8.
    void writeAllPictures();

    // Runs one script line as the interpreter hands it on, with the
    // counting pump. Returns what the command returned (true for the
    // commands that do not pump).
    bool run(const QString& line);
    // A new game window: the form and its stage built afresh.
    void rebuildWindow();

    platform::PictureSurface* main() const { return m_scene->main; }
    stage::SceneLayers& scene() { return *m_scene; }
    stage::MessageWindow& message() { return *m_message; }
    diag::Where where() const { return {QStringLiteral("dat/f03"), 7}; }

    std::unique_ptr<support::ProgramFolder> m_program;
    std::unique_ptr<QWidget> m_form;
    std::unique_ptr<stage::SceneLayers> m_scene;
    std::unique_ptr<stage::MessageWindow> m_message;
    int m_pumps = 0;
    // Return value of the pump; a test may make it report a closed window.
    std::function<bool()> m_pumpResult = [] { return true; };
    stage::Pump m_pump;

private:
    support::SharedState m_shared{support::SharedState::Start::TitleMenuLoaded};
};

} // namespace stage_test
