#include "script/Roster.h"

#include "platform/language/Language.h"
#include "script/Arguments.h"
#include "state/Int16.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace script {

int16_t RosterIndexOf(const RosterEntries& roster, int16_t top, int16_t n)
{
    // The highest entry a search may look at: top, kept inside the array
    // whatever the state holds.
    const int last = std::min<int>(top, kRosterSize - 1);
    for (int i = 0; i <= last; ++i) {
        if (roster[size_t(i)] == n)
            return int16_t(i);
    }
    return int16_t(std::max(last, -1) + 1);
}

RosterLine parseRoster(QStringView line, const diag::Where& where)
{
    const QStringView argument = argumentOf(line);
    QList<QStringView> items;
    if (!argument.isEmpty())
        items = argument.split(u',');
    RosterLine roster;
    roster.listed = items.size();
    if (items.size() > kRosterSize) {
        // The roster has 21 places: the figures listed first are the ones a
        // scene draws first, so they are the ones kept.
        roster.cut = diag::Diagnostic{diag::Kind::ScriptRoster,
                                      platform::translate("script", "\"%1\": %2 characters listed, only the first %3 are loaded")
                                          .arg(line.toString(), QString::number(items.size()),
                                               QString::number(kRosterSize)),
                                      where};
        items.resize(kRosterSize);
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        RosterItem item{items[i], std::nullopt, std::nullopt};
        const std::optional<int16_t> number = parseInt16(items[i]);
        if (number && *number != INT16_MIN) {
            item.character = int16_t(std::abs(*number));
        } else {
            item.problem = diag::Diagnostic{
                diag::Kind::ScriptNumber,
                platform::translate("script", "\"%1\": item %2 \"%3\" is not a character number; it shows nothing")
                    .arg(line.toString(), QString::number(i + 1), items[i].toString()),
                where};
        }
        roster.items.push_back(item);
    }
    return roster;
}

} // namespace script
