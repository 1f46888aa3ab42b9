// This module's build note (see BuildNote.h): the build CMake configured.

#include "platform/sound/module/BuildNote.h"
#include "platform/sound/module/SoundModuleBuild.h"

ARNELIA_SOUND_BUILD_NOTE(ARNELIA_SOUND_MODULE_BUILD);
