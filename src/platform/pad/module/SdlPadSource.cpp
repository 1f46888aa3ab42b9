// The controller module: SDL2's GameController API, loaded by the game once
// its title menu has painted (see platform/pad/Pads.cpp). It turns SDL's
// controller events into presses and releases of the standard layout's
// controls, the sticks' and triggers' axes included, and keeps what each pad
// holds, so that a pad pulled out mid-press releases what it held.

#include "platform/pad/module/PadSource.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <map>

namespace {

using paddevice::Control;
using paddevice::PadReport;

// An axis counts as pressed past half its travel and as let go below a
// quarter: a stick resting near a threshold does not chatter.
constexpr Sint16 kPressAt = 16384;
constexpr Sint16 kReleaseBelow = 8192;

constexpr std::array<Control, SDL_CONTROLLER_BUTTON_MAX> kButtonControls = [] {
    std::array<Control, SDL_CONTROLLER_BUTTON_MAX> controls{};
    controls.fill(Control::Count); // paddles, touchpad, misc: not used
    controls[SDL_CONTROLLER_BUTTON_A] = Control::A;
    controls[SDL_CONTROLLER_BUTTON_B] = Control::B;
    controls[SDL_CONTROLLER_BUTTON_X] = Control::X;
    controls[SDL_CONTROLLER_BUTTON_Y] = Control::Y;
    controls[SDL_CONTROLLER_BUTTON_BACK] = Control::Back;
    controls[SDL_CONTROLLER_BUTTON_GUIDE] = Control::Guide;
    controls[SDL_CONTROLLER_BUTTON_START] = Control::Start;
    controls[SDL_CONTROLLER_BUTTON_LEFTSTICK] = Control::LeftStick;
    controls[SDL_CONTROLLER_BUTTON_RIGHTSTICK] = Control::RightStick;
    controls[SDL_CONTROLLER_BUTTON_LEFTSHOULDER] = Control::LeftShoulder;
    controls[SDL_CONTROLLER_BUTTON_RIGHTSHOULDER] = Control::RightShoulder;
    controls[SDL_CONTROLLER_BUTTON_DPAD_UP] = Control::DPadUp;
    controls[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = Control::DPadDown;
    controls[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = Control::DPadLeft;
    controls[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = Control::DPadRight;
    return controls;
}();

QString guidText(SDL_JoystickGUID guid)
{
    char text[33] = {};
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    return QString::fromLatin1(text);
}

QString nameText(const char* name)
{
    // Marked for lupdate: the game gives it in the player's language.
    return name ? QString::fromUtf8(name) : QStringLiteral(QT_TRANSLATE_NOOP("pad", "(no name)"));
}

class SdlPadSource final : public paddevice::PadSource {
public:
    ~SdlPadSource() override { closeAll(); }

    bool open(QString* why) override;
    bool addMapping(const QByteArray& line, QString* why) override;
    std::vector<PadReport> poll() override;
    int padCount() const override { return int(m_pads.size()); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::bitset<size_t(Control::Count)> held;
    };

    void opened(int deviceIndex, std::vector<PadReport>& out);
    void removed(int pad, std::vector<PadReport>& out);
    void joystickAdded(int deviceIndex, std::vector<PadReport>& out);
    void setHeld(int pad, Control control, bool down, std::vector<PadReport>& out);
    void axisMoved(int pad, Uint8 axis, Sint16 value, std::vector<PadReport>& out);
    void closeAll();

    bool m_open = false;
    std::map<int, Pad> m_pads; // by instance id
};

bool SdlPadSource::open(QString* why)
{
    if (m_open)
        return true;
    // SDL would otherwise take over Ctrl+C and the terminate signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL owns no window here: without this it would still deliver, but
    // the game decides itself when pad input counts.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        *why = QString::fromUtf8(SDL_GetError());
        return false;
    }
    m_open = true;
    return true;
}

bool SdlPadSource::addMapping(const QByteArray& line, QString* why)
{
    if (SDL_GameControllerAddMapping(line.constData()) >= 0)
        return true;
    *why = QString::fromUtf8(SDL_GetError());
    return false;
}

std::vector<PadReport> SdlPadSource::poll()
{
    std::vector<PadReport> out;
    if (!m_open)
        return out;
    SDL_PumpEvents();
    SDL_Event events[64];
    for (;;) {
        // Only the joystick and controller events: whatever else SDL queues
        // (the sound module's devices) is not this module's to take.
        const int count = SDL_PeepEvents(events, int(std::size(events)), SDL_GETEVENT, SDL_JOYAXISMOTION,
                                         SDL_CONTROLLERSENSORUPDATE);
        if (count <= 0)
            break;
        for (int i = 0; i < count; ++i) {
            const SDL_Event& event = events[i];
            switch (event.type) {
            case SDL_JOYDEVICEADDED:
                joystickAdded(event.jdevice.which, out);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                opened(event.cdevice.which, out);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                removed(event.cdevice.which, out);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (event.cbutton.button < kButtonControls.size()
                    && kButtonControls[event.cbutton.button] != Control::Count)
                    setHeld(event.cbutton.which, kButtonControls[event.cbutton.button],
                            event.type == SDL_CONTROLLERBUTTONDOWN, out);
                break;
            case SDL_CONTROLLERAXISMOTION:
                axisMoved(event.caxis.which, event.caxis.axis, event.caxis.value, out);
                break;
            default:
                break;
            }
        }
    }
    return out;
}

void SdlPadSource::opened(int deviceIndex, std::vector<PadReport>& out)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || m_pads.count(id))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    m_pads[id].controller = controller;
    out.push_back({PadReport::Kind::Added, id, Control::A, nameText(SDL_GameControllerName(controller)),
                   guidText(SDL_JoystickGetDeviceGUID(deviceIndex))});
}

// SDL has a mapping for every joystick it reports as a game controller, its
// own guess included; the others are said once so that a mapping can be
// added for them.
void SdlPadSource::joystickAdded(int deviceIndex, std::vector<PadReport>& out)
{
    if (SDL_IsGameController(deviceIndex))
        return;
    out.push_back({PadReport::Kind::Unmapped, SDL_JoystickGetDeviceInstanceID(deviceIndex), Control::A,
                   nameText(SDL_JoystickNameForIndex(deviceIndex)), guidText(SDL_JoystickGetDeviceGUID(deviceIndex))});
}

void SdlPadSource::removed(int pad, std::vector<PadReport>& out)
{
    const auto found = m_pads.find(pad);
    if (found == m_pads.end())
        return;
    // SDL lets go of a pad's buttons and axes before it says the pad is
    // gone; should a driver not, what it held is let go of here.
    for (size_t i = 0; i < size_t(Control::Count); ++i)
        if (found->second.held.test(i))
            out.push_back({PadReport::Kind::Released, pad, Control(i), {}, {}});
    SDL_GameControllerClose(found->second.controller);
    m_pads.erase(found);
    out.push_back({PadReport::Kind::Removed, pad, Control::A, {}, {}});
}

void SdlPadSource::setHeld(int pad, Control control, bool down, std::vector<PadReport>& out)
{
    const auto found = m_pads.find(pad);
    if (found == m_pads.end() || found->second.held.test(size_t(control)) == down)
        return;
    found->second.held.set(size_t(control), down);
    out.push_back({down ? PadReport::Kind::Pressed : PadReport::Kind::Released, pad, control, {}, {}});
}

void SdlPadSource::axisMoved(int pad, Uint8 axis, Sint16 value, std::vector<PadReport>& out)
{
    const auto found = m_pads.find(pad);
    if (found == m_pads.end())
        return;
    // One direction of an axis: pressed past kPressAt, held until it falls
    // below kReleaseBelow.
    const auto direction = [&](Control control, int travel) {
        const bool held = found->second.held.test(size_t(control));
        setHeld(pad, control, held ? travel >= kReleaseBelow : travel >= kPressAt, out);
    };
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        direction(Control::StickLeft, -int(value));
        direction(Control::StickRight, value);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        direction(Control::StickUp, -int(value));
        direction(Control::StickDown, value);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        direction(Control::LeftTrigger, value);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        direction(Control::RightTrigger, value);
        break;
    default:
        break; // the right stick is not used
    }
}

void SdlPadSource::closeAll()
{
    for (auto& [id, pad] : m_pads)
        SDL_GameControllerClose(pad.controller);
    m_pads.clear();
    if (m_open)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_open = false;
}

} // namespace

extern "C" __attribute__((visibility("default"))) paddevice::PadSource* arneliaCreatePadSource()
{
    return new SdlPadSource();
}
