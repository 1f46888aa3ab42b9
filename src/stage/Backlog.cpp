#include "stage/Backlog.h"

#include <algorithm>

namespace stage {

QString BacklogEntry::spoken() const
{
    return script::readableMessage(speaker, lines);
}

void Backlog::add(const script::MessageText& message)
{
    // A message of no name and no text (a "9" used to clear, say) shows
    // nothing and is nothing to read again.
    const bool blank = std::all_of(message.lines.begin(), message.lines.end(),
                                   [](const QString& line) { return line.trimmed().isEmpty(); });
    if (message.name.trimmed().isEmpty() && blank)
        return;
    m_entries.push_back({message.name, message.lines});
    if (m_entries.size() > kMostKept)
        m_entries.pop_front();
}

} // namespace stage
