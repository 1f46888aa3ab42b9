/*
 * Plugs virtual SDL joysticks in and out and works their buttons and axes, letting the game's pads
 * look after each step. Pads are known by their position in m_attached, which keeps an entry after
 * its pad is pulled out, so numbers handed out earlier stay valid. A change written to a virtual
 * joystick reaches the game through look(), which polls the pads and then runs the Qt events
 * waiting.
 */
#include "support/VirtualPad.h"

#include <QCoreApplication>
#include <QTimer>

namespace support {
namespace {

// Device indices move as devices come and go; the instance id stays.
int deviceIndexOf(SDL_JoystickID id)
{
    // A linear search made afresh for each detach, since removing one device can shift the indices
    // of those after it; -1 when the id is gone.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id)
            return i;
    return -1;
}

} // namespace

VirtualPads::VirtualPads(const QString& mappingFile) : m_pads(std::make_unique<platform::Pads>())
{
    m_pads->start(mappingFile);
    // SDL counts the users of a subsystem. This takes a share of the test's own, given back in the
    // destructor if it was obtained, so the joysticks do not depend on the game's share.
    m_sdl = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

VirtualPads::~VirtualPads()
{
    for (Attached& pad : m_attached) {
        if (pad.present) {
            // The id has to be read before the close, which ends the use of the pointer; the
            // device index is then found from the id.
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad.joystick);
            SDL_JoystickClose(pad.joystick);
            SDL_JoystickDetachVirtual(deviceIndexOf(id));
        }
    }
    // One last poll lets the game notice the removals before its pads are destroyed; SDL's share
    // is given back after that.
    if (m_pads->isStarted())
        m_pads->pollNow();
    m_pads.reset();
    if (m_sdl)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int VirtualPads::plugIn()
{
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Virtual test pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    // A failed attach or open is stored too, with present false, so the number returned below is
    // the entry's position either way.
    m_attached.push_back({index, joystick, joystick != nullptr});
    look();
    return int(m_attached.size()) - 1;
}

int VirtualPads::attachWheel()
{
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_WHEEL;
    description.naxes = 2;
    description.nbuttons = 6;
    description.name = "Virtual wheel";
    return SDL_JoystickAttachVirtualEx(&description);
}

int VirtualPads::plugInUnmapped()
{
    const int index = attachWheel();
    SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    m_attached.push_back({index, joystick, joystick != nullptr});
    look();
    return int(m_attached.size()) - 1;
}

VirtualPads::Attached& VirtualPads::attached(int pad)
{
    // at() throws for a number that was never handed out, a negative one included.
    return m_attached.at(size_t(pad));
}

void VirtualPads::pullOut(int pad)
{
    Attached& which = attached(pad);
    // Pulling the same pad out twice does nothing the second time.
    if (!which.present)
        return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(which.joystick);
    SDL_JoystickClose(which.joystick);
    SDL_JoystickDetachVirtual(deviceIndexOf(id));
    which.present = false;
    look();
}

void VirtualPads::hold(int pad, SDL_GameControllerButton button)
{
    // SDL's button value serves directly as the raw button number, since plugIn gives the device
    // SDL_CONTROLLER_BUTTON_MAX buttons.
    SDL_JoystickSetVirtualButton(attached(pad).joystick, button, 1);
    look();
}

void VirtualPads::release(int pad, SDL_GameControllerButton button)
{
    SDL_JoystickSetVirtualButton(attached(pad).joystick, button, 0);
    look();
}

void VirtualPads::tap(int pad, SDL_GameControllerButton button)
{
    SDL_Joystick* joystick = attached(pad).joystick;
    SDL_JoystickSetVirtualButton(joystick, button, 1);
    // Queued before the look, so that an event loop run by the press's own handler already lets
    // go. The pointer is captured by value, as a reference into m_attached could dangle when the
    // vector grows. The second look below shows the game the release.
    QTimer::singleShot(0, [joystick, button] { SDL_JoystickSetVirtualButton(joystick, button, 0); });
    look();
    QCoreApplication::processEvents();
    look();
}

void VirtualPads::tilt(int pad, SDL_GameControllerAxis axis, Sint16 value)
{
    SDL_JoystickSetVirtualAxis(attached(pad).joystick, axis, value);
    look();
}

void VirtualPads::look()
{
    m_pads->pollNow();
    QCoreApplication::processEvents();
}

} // namespace support
