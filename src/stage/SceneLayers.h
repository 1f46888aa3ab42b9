#pragma once
// The scene: the visible surface `main` and the off-screen surfaces that
// hold the background, the event picture, a work area and the character
// pictures, with the script commands that paint them.

#include "script/Names.h"
#include "stage/StageTypes.h"

#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
namespace platform {
class PictureSurface;
}

namespace stage {

class MessageWindow;

using script::CharacterImageName;
// Index into the game's Roster (and into the chara surfaces) of character n:
// the first entry up to Roster_top that holds n, else Roster_top + 1.
int16_t RosterIndexOf(int16_t n);

class SceneLayers {
public:
    // Creates `main` (604 x 400 with a sunken 2-pixel border, drawing area
    // 600 x 396) at the top-left of `form`, and the off-screen surfaces.
    explicit SceneLayers(QWidget* form);
    ~SceneLayers();

    platform::PictureSurface* main = nullptr; // owned by the form
    platform::PictureSurface* back = nullptr;
    platform::PictureSurface* view = nullptr;
    platform::PictureSurface* work = nullptr;
    std::array<platform::PictureSurface*, 23> chara{};

    int16_t Overlay_mode = 0;

    // Each takes the whole script line ("3,12", "6,-45", "B,3,45,120").
    void command3(QStringView line, const LineContext& where);   // background
    void command4(QStringView line, const LineContext& where);   // event picture
    // Commands 5, 6 and 7: a figure in the left, centre or right slot. They
    // end by pumping; false when the window was closed meanwhile.
    bool commandFigure(QStringView line, const Pump& pump, const LineContext& where);
    // Black-out: the scene black, the message window's name and text emptied.
    bool commandA(MessageWindow& message, const Pump& pump);
    void commandB(QStringView line, const LineContext& where);   // roster

private:
    // back, view, work and the chara surfaces: never shown, owned here.
    std::vector<std::unique_ptr<platform::PictureSurface>> m_offscreen;
};

} // namespace stage
