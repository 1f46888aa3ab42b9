#pragma once
// The set-up the Qt Test classes of the screens share: before each test
// function a settings file of its own and a fresh GameState, and, as the
// class asks, a manual clock and a program folder; after it, all of them
// put back, the newest first.

#include "support/ManualClock.h"
#include "support/StoryFolder.h"
#include "support/TempSettings.h"

#include <QObject>

#include <memory>

namespace support {

class ScreenTestCase : public QObject {
    Q_OBJECT
public:
    enum class Extras {
        None,
        Clock,
        // A clock, and a program folder whose six chapters are empty
        // scripts (each ends its chapter at once) until a test writes one.
        ClockAndStory,
    };

protected:
    explicit ScreenTestCase(Extras extras = Extras::None) : m_extras(extras) {}

    std::unique_ptr<TempSettings> m_settings;
    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<ManualClock> m_clock;

protected slots:
    // Qt Test finds these by name in the base class as well; a class that
    // needs more declares its own and calls these first.
    void init();
    void cleanup();

private:
    Extras m_extras;
};

} // namespace support
