#pragma once
// What the lines of the whole story use, gathered in play order: the
// pictures and sounds they name and the roster characters they draw.

#include "check/RosterUse.h"
#include "script/Names.h"

#include <QHash>
#include <QString>

namespace check {

struct StoryUse {
    // Every picture and sound a line names, found or not, by its path().
    QHash<QString, script::DataName> names;
    RosterUse roster;

    void name(const script::DataName& file) { names.insert(file.path(), file); }
};

} // namespace check
