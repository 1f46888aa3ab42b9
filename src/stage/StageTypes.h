#pragma once
// What the stage needs from the game window while it draws: a way to pump
// events that tells whether the window is still open, and where the script
// line came from, for warnings.

#include "diagnostics/Diagnostic.h"

#include <QString>
#include <functional>

namespace stage {

// Pumps pending events. Returns false when the game window was closed during
// the pump: the caller must then return at once and touch none of its
// controls again.
using Pump = std::function<bool()>;

// The script file and line being run, e.g. "dat/f02" and 14: the place a
// problem of the line is reported at.
using LineContext = diag::Where;

} // namespace stage
