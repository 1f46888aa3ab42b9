#pragma once
// A game controller for tests: SDL's virtual joystick of the game-controller
// type, plugged into the same SDL the game's controller module runs on, and
// the game's pads (platform::Pads) started on it. SDL sees a virtual pad's
// buttons only at its next event pump, and a press and release between two
// pumps is lost, so each step here is followed by a look of the game's
// (Pads::pollNow), as its timer would make.

#include "platform/pad/Pads.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace support {

class VirtualPads {
public:
    // Starts the game's pads with `mappingFile` (empty: none); plugs nothing in.
    explicit VirtualPads(const QString& mappingFile = {});
    ~VirtualPads();
    VirtualPads(const VirtualPads&) = delete;
    VirtualPads& operator=(const VirtualPads&) = delete;

    platform::Pads& pads() { return *m_pads; }
    bool started() const { return m_pads->isStarted(); }

    // Plugs in a pad (the game sees it at its next look, made here); returns
    // its number for the calls below.
    int plugIn();
    // A joystick without a mapping (a wheel of six buttons and two axes).
    int plugInUnmapped();
    // Attaches such a wheel to SDL without the game looking; its device index.
    static int attachWheel();
    void pullOut(int pad);

    // Holds a button of SDL's layout down, or lets go, then lets the game look.
    void hold(int pad, SDL_GameControllerButton button);
    void release(int pad, SDL_GameControllerButton button);
    // Pressed and let go as a player taps it: let go as soon as the event
    // loop turns once, so that a press whose handler runs a while (a preview
    // that types, a modal window) is let go during it and does not repeat.
    void tap(int pad, SDL_GameControllerButton button);
    // An axis of SDL's layout (-32768..32767, triggers 0..32767).
    void tilt(int pad, SDL_GameControllerAxis axis, Sint16 value);

    // The first pad plugged in, for tests of one pad.
    void tap(SDL_GameControllerButton button) { tap(0, button); }

    void look();

private:
    struct Attached {
        int index;
        SDL_Joystick* joystick;
        bool present;
    };
    Attached& attached(int pad);

    std::unique_ptr<platform::Pads> m_pads;
    std::vector<Attached> m_attached;
    bool m_sdl = false;
};

} // namespace support
