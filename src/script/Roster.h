#pragma once
// The character roster: the list a "B" line loads, which the figure commands
// search for a character's picture. The game keeps its roster in GameState;
// the story checker keeps one of its own of the same shape.

#include "diagnostics/Diagnostic.h"
#include "state/GameState.h"

#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace script {

using RosterEntries = decltype(GameState::Roster);
inline constexpr int kRosterSize = int(std::tuple_size_v<RosterEntries>);
// The game window's character surfaces chara(0) .. chara(22): two more than
// the roster has entries, so the last two never receive a picture, and a
// search that finds nothing (Roster_top + 1) always names one of them.
inline constexpr int kCharacterSurfaces = 23;

// Index into the roster (and into the character surfaces) of character n:
// the first entry up to `top` that holds n, else top + 1 (the surface after
// the last entry, which a shorter roster leaves without a picture or with an
// older, longer roster's one).
int16_t RosterIndexOf(const RosterEntries& roster, int16_t top, int16_t n);

struct RosterItem {
    QStringView text;
    // The character the item loads; no value for an item that is no
    // character number, which keeps its place and shows nothing.
    std::optional<int16_t> character;
    std::optional<diag::Diagnostic> problem; // what the game reports about it
};

struct RosterLine {
    qsizetype listed = 0;           // items on the line, kept or not
    std::vector<RosterItem> items;  // the first kRosterSize of them
    std::optional<diag::Diagnostic> cut; // reported when items were dropped
};

// `line` is the whole "B,3,45,120" line and must outlive the result.
RosterLine parseRoster(QStringView line, const diag::Where& where);

} // namespace script
