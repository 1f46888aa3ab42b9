#include "check/NameRoom.h"

#include "check/TextCells.h"
#include "platform/language/Language.h"
#include "state/GameState.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace check {
namespace {

const QChar kHeroMark(u'＠');
const QChar kHeroineMark(u'＊');

// The room `line` leaves for the name that `mark` stands for, the other
// mark filled with `otherName`.
std::optional<NameRoom> roomFor(const QString& line, QChar mark, QChar otherMark, const QString& ownName,
                                const QString& otherName)
{
    QString filled = line;
    filled.replace(otherMark, otherName);
    const int marks = int(filled.count(mark));
    if (marks == 0)
        return std::nullopt;
    // The marks are not blank, so each stands for a name of whole cells
    // wherever it is in the line.
    const int others = visibleCells(filled) - marks;
    const int room = (script::kCellsShown - others) / marks;
    if (room < ownName.size())
        return std::nullopt;
    return NameRoom{0, mark, marks, room, int(line.indexOf(mark))};
}

} // namespace

std::vector<NameRoom> nameRooms(const script::MessageParts& parts)
{
    std::vector<NameRoom> rooms;
    if (!parts.hasText)
        return rooms;
    const QString hero = QString::fromUtf16(Module1::kDefaultHero);
    const QString heroine = QString::fromUtf16(Module1::kDefaultHeroine);
    // The position, its separator, the speaker and the comma after it.
    int start = 2 + int(parts.name.size()) + 1;
    const int shown = std::min<int>(int(parts.lines.size()), script::kLinesShown);
    for (int i = 0; i < shown; ++i) {
        const QString& line = parts.lines[i];
        // Each hero's room, with the other hero's default name in place.
        for (const auto& [mark, other, own, otherName] :
             {std::tuple{kHeroMark, kHeroineMark, hero, heroine}, std::tuple{kHeroineMark, kHeroMark, heroine, hero}}) {
            if (std::optional<NameRoom> room = roomFor(line, mark, other, own, otherName)) {
                room->line = i + 1;
                room->offset += start;
                rooms.push_back(*room);
            }
        }
        start += int(line.size()) + 1;
    }
    return rooms;
}

QString NameRoom::text() const
{
    if (marks == 1)
        return platform::translate("check", "message line %1 holds \"%2\": a name of more than %3 cells there runs the line past the "
                              "%4 cells that show (the name box shows names of up to %5)")
            .arg(line)
            .arg(mark)
            .arg(room)
            .arg(script::kCellsShown)
            .arg(script::kLongestNameShown);
    return platform::translate("check", "message line %1 holds \"%2\" %3 times: a name of more than %4 cells there runs the line "
                          "past the %5 cells that show (the name box shows names of up to %6)")
        .arg(line)
        .arg(mark)
        .arg(marks)
        .arg(room)
        .arg(script::kCellsShown)
        .arg(script::kLongestNameShown);
}

} // namespace check
