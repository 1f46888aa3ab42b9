#pragma once
// The game controllers: loads the controller module (SDL2's GameController
// API, platform/pad/module) once the title menu has painted, adds the
// player's mappings, and turns every pad's buttons into the game's
// PadButtons, delivered to the game's windows (PadDispatch.h). Several pads
// act as one: a button is down while any pad holds it. Pads may come and go
// at any time; one that goes away lets go of what it held.
//
// Cost: with no pad plugged in nothing wakes the game; a change in
// /dev/input (a pad plugged in) makes it look a few times. While a pad is
// present it has to look, since SDL learns of a pad's buttons only when its
// events are pumped: every kPollMs milliseconds while the pads are in use
// (a button went down or up in the last kInUseMs, or one is held), every
// kRestingPollMs while they lie untouched. A real pad's presses wait in the
// kernel's queue meanwhile, so none is lost; the first after a rest comes
// at most kRestingPollMs late.

#include "platform/pad/PadEvent.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <array>
#include <deque>
#include <memory>

class QFileSystemWatcher;
class QWidget;
namespace paddevice {
class PadSource;
struct PadReport;
}

namespace platform {

class Timer;

class Pads : public QObject {
    Q_OBJECT
public:
    // While a pad is in use: 60 looks a second; at rest: 4.
    static constexpr int kPollMs = 16;
    static constexpr int kRestingPollMs = 250;
    static constexpr int kInUseMs = 3000;
    // After a change in /dev/input with no pad open: every 100 ms for 3 s,
    // long enough for the device to be set up for SDL to open.
    static constexpr int kLookAfterChangeMs = 100;
    static constexpr int kLooksAfterChange = 30;
    // A direction held down comes again after 400 ms, then every 120 ms.
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 120;

    explicit Pads(QObject* parent = nullptr);
    ~Pads() override;

    // Starts once `window` has painted for the first time, so that nothing
    // of SDL is loaded before the title menu shows. `mappingFile` is the
    // player's mapping file (it need not exist).
    void startAfterFirstPaint(QWidget* window, const QString& mappingFile);
    // Loads the module and looks for pads now; false (having said why, once)
    // when the module or SDL cannot be had.
    bool start(const QString& mappingFile);
    bool isStarted() const { return m_source != nullptr; }

signals:
    // The module is loaded and the first look made.
    void started();

public:

    // Looks at the pads now, as the timer does: pumps SDL's events and
    // delivers what happened.
    void pollNow();
    bool isPolling() const;
    // The time between looks now, in milliseconds; 0 while not looking.
    int pollInterval() const;
    int padCount() const;
    // True while some pad holds the button.
    bool isHeld(PadButton button) const { return m_holders[size_t(button)] > 0; }

    // Loads the controller module the program carries, as start does, and
    // says how that went: "built in, loaded", or "built in, not loaded: "
    // and why. Starts no SDL.
    static QString moduleStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(const paddevice::PadReport& report);
    void changeHolders(PadButton button, int by);
    void pressed(PadButton button);
    void released(PadButton button);
    void releaseEverything();
    void deliverPending();
    void repeatTicked();
    void devicesChanged();
    void watchDevices();
    void schedule();

    std::unique_ptr<paddevice::PadSource> m_source;
    bool m_failed = false;
    QString m_mappingFile;
    QPointer<QWidget> m_waitingForPaint;
    Timer* m_poll = nullptr;
    Timer* m_repeat = nullptr;
    QFileSystemWatcher* m_devices = nullptr;
    int m_looksLeft = 0;
    int64_t m_inUseUntil = 0; // clock ms; looks come quickly until then
    // How many (pad, control) pairs hold each button.
    std::array<int, kPadButtonCount> m_holders{};
    // The window each press went to, for its release; null when it went
    // nowhere (the game was not in front).
    std::array<QPointer<QWidget>, kPadButtonCount> m_pressedIn{};
    std::array<bool, kPadButtonCount> m_delivered{};
    struct Delivery {
        PadButton button;
        enum class Kind { Press, Repeat, Release } kind;
    };
    std::deque<Delivery> m_pending;
    PadButton m_repeating = PadButton::A; // the direction held last
    bool m_repeatArmed = false;
    QSet<QString> m_unmappedSaid;
};

} // namespace platform
