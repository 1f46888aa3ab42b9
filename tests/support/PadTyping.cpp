/*
 * Turns text into controller taps on the on-screen keyboard. Each character is looked up in the
 * page tables, the cursor is moved there by counted D-pad taps, and the panel is asked which key
 * it is on before A is pressed. Moving to OK works without counting, by asking the panel after
 * each tap.
 */
#include "support/PadTyping.h"

#include "dialogs/KanaPages.h"
#include "dialogs/KeyboardPanel.h"
#include "support/VirtualPad.h"

#include <QPointer>

namespace support {
namespace {

using dialogs::keyboard::Page;

struct Place {
    Page page;
    int row;
    int column;
};

// Pages are searched in order and the first match wins, even when the panel is showing a later
// page that also has the character.
bool find(QChar c, Place* place)
{
    for (int page = 0; page < dialogs::keyboard::kPageCount; ++page)
        for (int row = 0; row < dialogs::keyboard::kRows; ++row)
            for (int column = 0; column < dialogs::keyboard::kColumns; ++column)
                if (dialogs::keyboard::keyAt(Page(page), row, column) == QString(c)) {
                    *place = {Page(page), row, column};
                    return true;
                }
    return false;
}

void repeat(VirtualPads& pads, SDL_GameControllerButton button, int times)
{
    for (int i = 0; i < times; ++i)
        pads.tap(button);
}

} // namespace

bool typeWithPad(VirtualPads& pads, dialogs::KeyboardPanel& panel, const QString& text, QString* why)
{
    // The cursor's place is tracked here and not read from the panel, so the cursor must be on the
    // page's first key when the call is made.
    int row = 0;
    int column = 0;
    for (QChar c : text) {
        Place place{};
        if (!find(c, &place)) {
            *why = QStringLiteral("%1 is on no page").arg(c);
            return false;
        }
        // A new page puts the cursor on its first key.
        if (panel.page() != place.page) {
            // At most one full round of the pages, so a shoulder button that does nothing cannot
            // loop forever.
            for (int turns = 0; turns < dialogs::keyboard::kPageCount && panel.page() != place.page; ++turns)
                pads.tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
            row = 0;
            column = 0;
        }
        // From row 1 to row 3 this taps down twice; on the same row it taps nothing.
        repeat(pads, place.row > row ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP,
               std::abs(place.row - row));
        repeat(pads, place.column > column ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT,
               std::abs(place.column - column));
        row = place.row;
        column = place.column;
        if (panel.cursorKey() != QString(c)) {
            *why = QStringLiteral("the cursor is on %1, not on %2").arg(panel.cursorKey(), c);
            return false;
        }
        pads.tap(SDL_CONTROLLER_BUTTON_A);
    }
    return true;
}

bool pressOkWithPad(VirtualPads& pads, dialogs::KeyboardPanel& panel)
{
    // The caps end the search when OK is never reached.
    for (int i = 0; i < 12 && panel.cursorKey() != QStringLiteral("OK"); ++i)
        pads.tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    for (int i = 0; i < 6 && panel.cursorKey() != QStringLiteral("OK"); ++i)
        pads.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    if (panel.cursorKey() != QStringLiteral("OK"))
        return false;
    pads.tap(SDL_CONTROLLER_BUTTON_A); // closes the dialog
    return true;
}

} // namespace support
