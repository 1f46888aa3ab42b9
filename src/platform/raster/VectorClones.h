#pragma once
// Loops that run once per pixel of the scene and vectorise: the wider
// vector unit nearly halves their time, and the loader picks the variant
// the processor has. Sanitizer builds keep the default variant alone.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define ARNELIA_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define ARNELIA_VECTOR_CLONES
#endif
