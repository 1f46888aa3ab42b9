// The sound module's image (module/, stripped), included byte for byte. It
// lies in read-only data on pages of its own, so that until the first sound
// it costs the program file's size and no memory, and the loader can give
// its pages back once it has copied them.

#include "platform/sound/SoundModule.h"

asm(".pushsection .rodata.arnelia_sound_module,\"a\",@progbits\n"
    ".balign 4096\n"
    ".hidden arneliaSoundModuleImageStart\n"
    ".hidden arneliaSoundModuleImageEnd\n"
    "arneliaSoundModuleImageStart:\n"
    ".incbin \"" ARNELIA_SOUND_MODULE_IMAGE "\"\n"
    "arneliaSoundModuleImageEnd:\n"
    ".balign 4096\n"
    ".popsection\n");

extern "C" const std::byte arneliaSoundModuleImageStart[];
extern "C" const std::byte arneliaSoundModuleImageEnd[];

namespace platform {

std::span<const std::byte> builtInSoundModuleImage()
{
    return {arneliaSoundModuleImageStart, arneliaSoundModuleImageEnd};
}

} // namespace platform
