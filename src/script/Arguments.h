#pragma once
// The argument of a script line: everything from its third character on.

#include <QStringView>

namespace script {

// The argument; empty for a line of two characters or fewer.
QStringView argumentOf(QStringView line);

} // namespace script
