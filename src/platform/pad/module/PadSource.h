#pragma once
// What the game asks of the loadable controller module: SDL2's game
// controllers (their mapping database, the pads plugged in and pulled out)
// polled on the game's own thread. The module holds SDL, so nothing of it is
// loaded before the title menu has shown. Only this header is shared between
// the two; the module reports nothing itself and returns what happened as
// values.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace paddevice {

// The controls of a pad in SDL's standard layout (A south, B east, X west,
// Y north). The triggers and the left stick's directions come as buttons,
// pressed past a threshold.
enum class Control : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftTrigger,
    RightTrigger,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};

struct PadReport {
    enum class Kind {
        Pressed,  // `control` went down on `pad`
        Released, // `control` came up on `pad`
        Added,    // a pad with a mapping was plugged in and opened
        Removed,  // a pad went away (its controls released first)
        Unmapped, // a joystick without a mapping was plugged in; not used
    };
    Kind kind;
    int pad = -1; // SDL's instance id, unique for the run
    Control control = Control::A;
    QString name; // Added, Unmapped: the pad's name
    QString guid; // Added, Unmapped: what a mapping line starts with
};

class PadSource {
public:
    virtual ~PadSource() = default;

    // Starts SDL's game-controller part, with its built-in mapping database
    // and the mappings of SDL_GAMECONTROLLERCONFIG; false, with `why`, when
    // it cannot.
    virtual bool open(QString* why) = 0;
    // Adds one mapping line ("GUID,name,a:b0,..."); false, with SDL's
    // reason, when SDL refuses it.
    virtual bool addMapping(const QByteArray& line, QString* why) = 0;
    // Pumps SDL's events and returns what happened since the last poll, in
    // order. The pads present when it opened come as Added at the first
    // poll.
    virtual std::vector<PadReport> poll() = 0;
    // The pads open now.
    virtual int padCount() const = 0;
};

// The module's one exported function: a new, closed source owned by the caller.
using CreatePadSource = PadSource* (*)();
inline constexpr char kCreatePadSourceName[] = "arneliaCreatePadSource";

} // namespace paddevice
