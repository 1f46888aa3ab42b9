#pragma once
// The scene: the visible surface `main` and the off-screen surfaces that
// hold the background, the event picture, a work area and the character
// pictures, with the script commands that paint them.

#include "script/Names.h"
#include "stage/StageTypes.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
namespace platform {
class PictureSurface;
struct Picture;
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

    platform::PictureSurface* main = nullptr; // the visible scene, owned by the form
    platform::PictureSurface* back = nullptr; // off screen: the background
    platform::PictureSurface* view = nullptr; // off screen: the last event picture
    platform::PictureSurface* work = nullptr; // off screen: where a scene is composed
    std::array<platform::PictureSurface*, 23> chara{}; // off screen: the figures' pictures

    // 1 when the last event picture was drawn over the background with its
    // transparent colour (a negative number), 0 when it covers the scene.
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

    // The picture of roster entry i, decoded again from its file if it was
    // let go while the game waited.
    const platform::Picture& figurePicture(size_t i);

private:
    // A roster entry's picture comes from this file; empty when it has none.
    struct FigureFile {
        QString path;
        QString context; // the roster line, for the warning if it fails later
    };
    void setFigure(size_t i, FigureFile file);
    // The roster's pictures are let go the next time the event loop waits
    // (the player reads, a pause runs): figures are drawn in bursts, and a
    // chapter's roster kept decoded all along held about 4 MB.
    void dropFiguresWhenIdle();

    // back, view, work and the chara surfaces: never shown, owned here.
    std::vector<std::unique_ptr<platform::PictureSurface>> m_offscreen;
    std::array<FigureFile, 23> m_figureFiles;
    bool m_dropPending = false;
};

} // namespace stage
