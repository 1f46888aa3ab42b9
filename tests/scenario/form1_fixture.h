#pragma once
// The game window's tests: the shared game window fixture, and what they
// read of the window's state, its timers and the settings file.

#include "scenario/Form1.h"
#include "support/GameWindowTest.h"

class Form1Fixture : public support::GameWindowTest {
protected:
    // What the settings file on disk holds under "setting/key", read by a
    // fresh QSettings; "<absent>" when the key is not there.
    QString stored(const QString& key) const { return m_settings->stored(key); }
    void storeProgress(int progress);

    bool markShown() const;
    bool armed(const platform::Timer* timer) const { return m_clock->isArmed(timer); }
    int64_t dueIn(const platform::Timer* timer) const;
};
