#pragma once
// The module state every window reads and writes, GameState and DrawEffect's
// mask and effect state, saved when a guard is made and put back when it
// goes, so that no test leaves its values to the next. A fixture holds one
// for its whole life; `Start` says what the test begins with.

#include "effects/DrawEffect.h"
#include "state/GameState.h"

namespace support {

class SharedState {
public:
    enum class Start {
        AsFound,         // nothing changed
        Fresh,           // GameState as at program start; the mask state as found
        TitleMenuLoaded, // Fresh, with the mask state the title menu sets at load
    };
    explicit SharedState(Start start = Start::AsFound);
    ~SharedState();
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

private:
    GameState m_state;
    gdi::OLE_COLOR m_mask;
    int16_t m_plain;
    gdi::OLE_COLOR m_effect;
};

} // namespace support
