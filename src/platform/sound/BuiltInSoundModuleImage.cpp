// The sound module's image (module/, stripped), included byte for byte. It
// lies in read-only data on pages of its own, so that until the first sound
// it costs the program file's size and no memory, and the loader can give
// its pages back once it has copied them. Its own pages are 64 KiB-aligned
// blocks: when the program touches a page of the data beside it, the kernel
// maps the pages around it already read, in blocks of that size, and the
// image would otherwise come along (measured: 100 KiB more at the title).

#include "platform/sound/SoundModule.h"

asm(".pushsection .rodata.arnelia_sound_module,\"a\",@progbits\n"
    ".balign 65536\n"
    ".hidden arneliaSoundModuleImageStart\n"
    ".hidden arneliaSoundModuleImageEnd\n"
    "arneliaSoundModuleImageStart:\n"
    ".incbin \"" ARNELIA_SOUND_MODULE_IMAGE "\"\n"
    "arneliaSoundModuleImageEnd:\n"
    ".balign 65536\n"
    ".popsection\n");

extern "C" const std::byte arneliaSoundModuleImageStart[];
extern "C" const std::byte arneliaSoundModuleImageEnd[];

namespace platform {

std::span<const std::byte> builtInSoundModuleImage()
{
    return {arneliaSoundModuleImageStart, arneliaSoundModuleImageEnd};
}

} // namespace platform
