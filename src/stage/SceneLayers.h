#pragma once
// The scene: the visible surface `main` and the off-screen surfaces that
// hold the background, the event picture, a work area and the character
// pictures, with what the script's scene commands do to them. Each command
// comes decoded (script/CommandValues.h); nothing here reads a line's text.

#include "diagnostics/Diagnostic.h"
#include "script/CommandValues.h"
#include "script/Names.h"
#include "script/Roster.h"
#include "stage/RosterPictures.h"
#include "stage/StageTypes.h"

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

inline constexpr int kSceneWidth = 600;
inline constexpr int kSceneHeight = 400;
inline constexpr int kSlotWidth = 200;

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
    // Off screen: the figures' pictures, chara(i) for roster entry i.
    std::array<platform::PictureSurface*, script::kCharacterSurfaces> chara{};

    // 1 when the last event picture was drawn over the background with its
    // transparent colour (a negative number), 0 when it covers the scene.
    int16_t Overlay_mode = 0;

    // "3": black, white or background picture n. `where` is the line, for
    // the warning of a picture that cannot be read.
    void background(const script::Background& command, const diag::Where& where);
    // "4": the background again, or an event picture whole or laid over it.
    void eventPicture(const script::EventPicture& command, const diag::Where& where);
    // "5", "6", "7": a figure in its slot. Ends by pumping; false when the
    // window was closed meanwhile.
    bool figure(const script::Figure& command, const Pump& pump);
    // "A": the scene black, the message window's name and text emptied.
    bool blackOut(MessageWindow& message, const Pump& pump);
    // "B": the roster's numbers into GameState, their pictures onto chara.
    void loadRoster(const script::RosterLine& roster, const diag::Where& where);

    // The picture of roster entry i, decoded again from its file if it was
    // let go while the game waited.
    const platform::Picture& figurePicture(size_t i) { return m_figures.picture(i); }
    // Roster entry i's picture from `path` (none when empty); `context` names
    // the roster line in a warning.
    void setRosterPicture(size_t i, const QString& path, const QString& context) { m_figures.set(i, path, context); }

private:
    // back, view, work and the chara surfaces: never shown, owned here.
    std::vector<std::unique_ptr<platform::PictureSurface>> m_offscreen;
    RosterPictures m_figures;
};

} // namespace stage
