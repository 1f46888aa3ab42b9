#include "platform/speech/SpeechModule.h"

#include "platform/speech/module/SpeechOutput.h"

namespace platform {

CarriedModule& speechModule()
{
    static CarriedModule module(builtInSpeechModuleImage(),
                                {"speech module", "arnelia-speech.so", speechdevice::kCreateSpeechOutputName});
    return module;
}

} // namespace platform
