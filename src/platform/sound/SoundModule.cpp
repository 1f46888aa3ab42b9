/*
 * Wraps the built-in image in one module object that its callers share.
 */
#include "platform/sound/SoundModule.h"

#include "platform/sound/module/SoundOutput.h"

#include <QtGlobal>

namespace platform {

CarriedModule& soundModule()
{
    // Constructed at the first call, once even across threads.
    static CarriedModule module(builtInSoundModuleImage(),
                                {QT_TRANSLATE_NOOP("builtin", "sound module"), "arnelia-sound.so", sounddevice::kCreateSoundOutputName});
    return module;
}

} // namespace platform
