#include "platform/sound/SoundModule.h"

#include "platform/sound/module/SoundOutput.h"

namespace platform {

CarriedModule& soundModule()
{
    static CarriedModule module(builtInSoundModuleImage(),
                                {"sound module", "arnelia-sound.so", sounddevice::kCreateSoundOutputName});
    return module;
}

} // namespace platform
