// A module of this very build: it loads, and its one function answers. Asked
// for another entry point, the loader must say which is missing.

extern "C" __attribute__((visibility("default"))) int arneliaTestEntry()
{
    return 42;
}
