// A module of this very build that lacks the entry point: it loads, and the
// loader must say what is missing.

#include "platform/sound/module/BuildNote.h"
#include "platform/sound/module/SoundModuleBuild.h"

ARNELIA_SOUND_BUILD_NOTE(ARNELIA_SOUND_MODULE_BUILD);

extern "C" __attribute__((visibility("default"))) int arneliaSomethingElse()
{
    return 1;
}
