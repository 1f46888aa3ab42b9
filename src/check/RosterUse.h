#pragma once
// Which characters of a roster line are drawn while that roster is in force
// (from its line to the next roster line, in play order across chapters): a
// character no figure line draws is a picture loaded for nothing.

#include "check/ScriptCheck.h"
#include "script/Roster.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace check {

class RosterUse {
public:
    // The roster of the line `number` of `file` is loaded: the one before it
    // goes out of force. `line` is the whole script line its items point into.
    void load(const QString& file, int number, const script::RosterLine& roster, QStringView line);
    // A figure line draws the entry `index` of the roster in force, as
    // RosterIndexOf found it.
    void draw(int16_t index);
    // The story has ended: the roster in force goes out of force.
    void finish();

    // The notes so far, one for each item that was never drawn.
    std::vector<Finding> takeNotes() { return std::move(m_notes); }

private:
    struct Item {
        int16_t character = 0;
        int column = 0; // of the item in its line, 1-based
        int first = 0;  // index of the first item of the same character
        bool drawn = false;
    };

    QString m_file;
    int m_line = 0;
    // Index by index as loaded; no value for items that are no character.
    std::vector<std::optional<Item>> m_items;
    std::vector<Finding> m_notes;
};

} // namespace check
