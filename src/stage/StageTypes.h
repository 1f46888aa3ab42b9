#pragma once
// What the stage needs from the game window while it draws: a way to pump
// events that tells whether the window is still open, and where the script
// line came from, for warnings.

#include <QString>
#include <functional>

namespace stage {

// Pumps pending events. Returns false when the game window was closed during
// the pump: the caller must then return at once and touch none of its
// controls again.
using Pump = std::function<bool()>;

// The script file and line being run, e.g. "dat/f02" and 14.
struct LineContext {
    QString file;
    int line = 0;
    // "dat/f02 line 14", or an empty text when nothing is known.
    QString describe() const
    {
        if (file.isEmpty())
            return {};
        return line > 0 ? QStringLiteral("%1 line %2").arg(file).arg(line) : file;
    }
};

} // namespace stage
