#include "check/RosterUse.h"

#include "platform/language/Language.h"

namespace check {
namespace {

// The item's place in its line: its text is a view into the line.
int columnOf(QStringView item, QStringView line)
{
    const qsizetype offset = item.data() - line.data();
    return offset >= 0 && offset <= line.size() ? int(offset) + 1 : 0;
}

} // namespace

void RosterUse::load(const QString& file, int number, const script::RosterLine& roster, QStringView line)
{
    finish();
    m_file = file;
    m_line = number;
    for (int i = 0; i < int(roster.items.size()); ++i) {
        const script::RosterItem& entry = roster.items[size_t(i)];
        // An item that is no character number is a problem of its own.
        if (!entry.character) {
            m_items.emplace_back();
            continue;
        }
        Item item{*entry.character, columnOf(entry.text, line), i, false};
        // A search finds the first entry of a character, so a second one is
        // never drawn: say so for what it is.
        for (int j = 0; j < i; ++j) {
            if (m_items[size_t(j)] && m_items[size_t(j)]->character == item.character) {
                item.first = j;
                break;
            }
        }
        m_items.push_back(item);
    }
}

void RosterUse::draw(int16_t index)
{
    if (index >= 0 && size_t(index) < m_items.size() && m_items[size_t(index)])
        m_items[size_t(index)]->drawn = true;
}

void RosterUse::finish()
{
    for (int i = 0; i < int(m_items.size()); ++i) {
        const std::optional<Item>& item = m_items[size_t(i)];
        if (!item || item->drawn)
            continue;
        const QString text = item->first != i
            ? platform::translate("check", "roster item %1 repeats character %2 of item %3; figures are drawn from item %3, so this "
                             "item is never drawn")
                  .arg(i + 1)
                  .arg(item->character)
                  .arg(item->first + 1)
            : platform::translate("check", "roster item %1, character %2, is never drawn: no figure line names it while this roster "
                             "is in force")
                  .arg(i + 1)
                  .arg(item->character);
        m_notes.push_back({m_file, m_line, Severity::Note, text, item->column});
    }
    m_items.clear();
}

} // namespace check
