// The character roster of the game: the "B" line read by the script rules
// into GameState, and each listed character's picture loaded onto its
// character surface.
#include "platform/DataPath.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "script/Names.h"
#include "script/Roster.h"
#include "stage/SceneLayers.h"
#include "state/GameState.h"

namespace stage {

int16_t RosterIndexOf(int16_t n)
{
    return script::RosterIndexOf(Module1::state.Roster, Module1::state.Roster_top, n);
}

void SceneLayers::commandB(QStringView line, const LineContext& where)
{
    const script::RosterLine roster = script::parseRoster(line, where);
    if (roster.cut)
        diag::report(*roster.cut);

    GameState& state = Module1::state;
    state.Roster_top = int16_t(roster.items.size() - 1);
    for (size_t i = 0; i < roster.items.size(); ++i) {
        const script::RosterItem& item = roster.items[i];
        if (!item.character) {
            diag::report(*item.problem);
            state.Roster[i] = 0;
            chara[i]->setPicture({});
            continue;
        }
        state.Roster[i] = *item.character;
        // A picture that cannot be read leaves the entry without a figure
        // rather than with the one an older roster put there.
        chara[i]->setPicture(
            platform::LoadPicture(platform::dataPath(script::figureName(*item.character).path()), where.describe()));
    }
}

} // namespace stage
