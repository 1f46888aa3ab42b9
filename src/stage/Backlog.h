#pragma once
// The messages shown since the game window opened, oldest first, each with
// its speaker and lines as shown (the heroes' names in place): what the
// backlog lets the player read again. Text only, and at most kMostKept of
// them, so it stays small however long the game window is open.

#include "script/MessageText.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <deque>

namespace stage {

struct BacklogEntry {
    QString speaker;
    QStringList lines;

    // "speaker: line one line two", as a screen reader reads it.
    QString spoken() const;
};

class Backlog {
public:
    static constexpr size_t kMostKept = 2000;

    void add(const script::MessageText& message);
    const std::deque<BacklogEntry>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

private:
    std::deque<BacklogEntry> m_entries;
};

} // namespace stage
