// A sound module of another build, for the loader to turn away. Loading it
// would leave a mark in the environment, which the tests look for.

#include "platform/sound/module/BuildNote.h"

#include <cstdlib>

ARNELIA_SOUND_BUILD_NOTE("another build");

__attribute__((constructor)) static void markLoaded()
{
    ::setenv("ARNELIA_OTHER_BUILD_MODULE_RAN", "1", 1);
}

extern "C" __attribute__((visibility("default"))) void* arneliaCreateSoundOutput()
{
    std::abort();
}
