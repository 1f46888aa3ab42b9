#pragma once
// The C library's allocator, tuned once at start for a program that makes and
// frees pictures of a few hundred kilobytes all the time.

namespace platform {

// Keeps every block of 128 KiB and more in its own mapping, returned to the
// system when freed. Call before anything is allocated in bulk.
void fixAllocatorThresholds();

} // namespace platform
