// The character roster: which character pictures the figure commands draw
// from, and the file names of those pictures.
#include "platform/DataPath.h"
#include "platform/Picture.h"
#include "platform/PictureSurface.h"
#include "stage/SceneLayers.h"
#include "stage/ScriptArgument.h"
#include "stage/StageWarning.h"
#include "state/GameState.h"
#include "state/Int16.h"

#include <algorithm>

namespace stage {
namespace {

constexpr int kRosterSize = int(std::tuple_size_v<decltype(GameState::Roster)>);

// The highest entry a search may look at: Roster_top, kept inside the
// array whatever the state holds.
int lastEntry()
{
    return std::min<int>(Module1::state.Roster_top, kRosterSize - 1);
}

} // namespace

QString CharacterImageName(int16_t n)
{
    if (n < 40)
        return QStringLiteral("ed") + formatTwoDigits(n);
    if (n < 100)
        return QStringLiteral("oa") + formatTwoDigits(int16_t(n - 40));
    if (n < 200)
        return QStringLiteral("fo") + formatTwoDigits(int16_t(n - 100));
    if (n < 300)
        return QStringLiteral("ig") + formatTwoDigits(int16_t(n - 200));
    return QStringLiteral("my") + formatTwoDigits(int16_t(n - 300));
}

int16_t RosterIndexOf(int16_t n)
{
    const GameState& state = Module1::state;
    const int last = lastEntry();
    for (int i = 0; i <= last; ++i) {
        if (state.Roster[size_t(i)] == n)
            return int16_t(i);
    }
    // Not found: the surface after the last entry, which a shorter roster
    // leaves without a picture (or with an older, longer roster's one).
    return int16_t(std::max(last, -1) + 1);
}

void SceneLayers::commandB(QStringView line, const LineContext& where)
{
    const QStringView argument = argumentOf(line);
    QList<QStringView> items;
    if (!argument.isEmpty())
        items = argument.split(u',');
    if (items.size() > kRosterSize) {
        // The roster has 21 places: the figures listed first are the ones a
        // scene draws first, so they are the ones kept.
        warn(where, QStringLiteral("\"%1\": %2 characters listed, only the first %3 are loaded")
                        .arg(line.toString(), QString::number(items.size()), QString::number(kRosterSize)));
        items.resize(kRosterSize);
    }

    GameState& state = Module1::state;
    state.Roster_top = int16_t(items.size() - 1);
    for (int i = 0; i < int(items.size()); ++i) {
        const std::optional<int16_t> number = parseInt16(items[i]);
        if (!number || *number == INT16_MIN) {
            // The entry keeps its place, so the entries after it keep their
            // indexes; it names no character and shows no figure.
            warn(where, QStringLiteral("\"%1\": item %2 \"%3\" is not a character number; it shows nothing")
                            .arg(line.toString(), QString::number(i + 1), items[i].toString()));
            state.Roster[size_t(i)] = 0;
            chara[size_t(i)]->setPicture({});
            continue;
        }
        state.Roster[size_t(i)] = int16_t(std::abs(*number));
        // A picture that cannot be read leaves the entry without a figure
        // rather than with the one an older roster put there.
        chara[size_t(i)]->setPicture(platform::LoadPicture(
            platform::dataPath(QStringLiteral("\\img\\") + CharacterImageName(state.Roster[size_t(i)])),
            where.describe()));
    }
}

} // namespace stage
