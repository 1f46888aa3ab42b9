#pragma once
// Script lines run on a scene and a message window as the game window's
// interpreter hands them on, without a game window: for the tests (and the
// benchmarks) of the stage. Lines of other commands fail the test.

#include "diagnostics/Diagnostic.h"
#include "stage/StageTypes.h"

#include <QStringView>

namespace stage {
class MessageWindow;
class SceneLayers;
}

namespace support {

// What the command returned: false when `pump` reported the window closed
// (true for the commands that do not pump). `message` is needed for
// messages and black-outs only.
bool runOnStage(stage::SceneLayers& scene, QStringView line, const diag::Where& where = {},
                const stage::Pump& pump = [] { return true; }, stage::MessageWindow* message = nullptr);

} // namespace support
