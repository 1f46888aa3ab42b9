#include "platform/pad/PadModule.h"

#include "platform/pad/module/PadSource.h"

namespace platform {

CarriedModule& padModule()
{
    static CarriedModule module(builtInPadModuleImage(),
                                {"controller module", "arnelia-pad.so", paddevice::kCreatePadSourceName});
    return module;
}

} // namespace platform
