#pragma once
// Warnings of the game window on standard error, one line each:
// "arnelia: warning: dat/f02 line 14: <what>".

#include <QString>

namespace scenario {

// `where` names the file and line ("dat/f02 line 14"); empty when unknown.
void warn(const QString& where, const QString& what);

} // namespace scenario
