#pragma once
// Typing a name on the on-screen keyboard with a (virtual) controller alone,
// as a player would: the shoulders to the character's page, the D-pad to
// its key, A to press it; then the D-pad down to the bottom row and along it
// to OK. Each step is checked against the key under the panel's cursor.

#include <QString>

namespace dialogs {
class KeyboardPanel;
}

namespace support {

class VirtualPads;

// False (with the reason in `why`) when a character is on no page or the
// cursor did not reach its key.
bool typeWithPad(VirtualPads& pads, dialogs::KeyboardPanel& panel, const QString& text, QString* why);
// Moves to OK and presses it; false when the cursor never reached it.
bool pressOkWithPad(VirtualPads& pads, dialogs::KeyboardPanel& panel);

} // namespace support
