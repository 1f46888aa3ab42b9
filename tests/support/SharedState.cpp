/*
 * Copies the shared values in the initialiser list, before the constructor body resets any of
 * them, and writes all four back on destruction, whichever Start was chosen.
 */
#include "support/SharedState.h"

namespace support {

SharedState::SharedState(Start start)
    : m_state(Module1::state),
      m_mask(DrawEffect::Mask_color),
      m_plain(DrawEffect::Plain_mask),
      m_effect(DrawEffect::Effect_color)
{
    if (start == Start::AsFound)
        return;
    Module1::state = GameState{};
    if (start == Start::TitleMenuLoaded) {
        DrawEffect::Mask_color = DrawEffect::kKeyColour;
        DrawEffect::Plain_mask = -1;
    }
}

SharedState::~SharedState()
{
    Module1::state = m_state;
    DrawEffect::Mask_color = m_mask;
    DrawEffect::Plain_mask = m_plain;
    DrawEffect::Effect_color = m_effect;
}

} // namespace support
