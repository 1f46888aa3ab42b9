#pragma once
// Warnings of the scene and the message window on standard error, one line
// each: "arnelia: warning: dat/f02 line 14: <what>".

#include "stage/StageTypes.h"

#include <QString>

namespace stage {

void warn(const LineContext& where, const QString& what);

} // namespace stage
