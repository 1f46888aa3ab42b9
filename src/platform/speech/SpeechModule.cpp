/*
 * Binds the embedded speech image to its entry point in one shared object.
 */
#include "platform/speech/SpeechModule.h"

#include "platform/speech/module/SpeechOutput.h"

#include <QtGlobal>

namespace platform {

CarriedModule& speechModule()
{
    // Constructed on the first call, exactly once even if threads race.
    static CarriedModule module(builtInSpeechModuleImage(),
                                {QT_TRANSLATE_NOOP("builtin", "speech module"), "arnelia-speech.so", speechdevice::kCreateSpeechOutputName});
    return module;
}

} // namespace platform
