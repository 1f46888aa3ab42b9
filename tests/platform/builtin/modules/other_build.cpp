// A module of another build (its build note says so), for the loader to turn
// away. Loading it would leave a mark in the environment, which the tests
// look for.

#include <cstdlib>

__attribute__((constructor)) static void markLoaded()
{
    ::setenv("ARNELIA_OTHER_BUILD_MODULE_RAN", "1", 1);
}

extern "C" __attribute__((visibility("default"))) int arneliaTestEntry()
{
    std::abort();
}
