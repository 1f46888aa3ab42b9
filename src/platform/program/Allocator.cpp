#include "platform/program/Allocator.h"

#include <malloc.h>

namespace platform {

void fixAllocatorThresholds()
{
    // glibc raises its mapping threshold to the size of each mapped block
    // that is freed (up to 32 MiB). After the first picture or sound is
    // freed, the next ones would come from the heap, where the holes they
    // leave between longer-lived blocks are never given back: the game
    // grew by several MiB through a chapter that way. Setting the threshold
    // fixes it at its usual value and turns that adjustment off.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace platform
