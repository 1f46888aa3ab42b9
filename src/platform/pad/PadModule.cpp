/*
 * Builds the one module object on the first call and hands that same object to every later caller.
 */
#include "platform/pad/PadModule.h"

#include "platform/pad/module/PadSource.h"

#include <QtGlobal>

namespace platform {

CarriedModule& padModule()
{
    static CarriedModule module(builtInPadModuleImage(),
                                {QT_TRANSLATE_NOOP("builtin", "controller module"), "arnelia-pad.so", paddevice::kCreatePadSourceName});
    return module;
}

} // namespace platform
