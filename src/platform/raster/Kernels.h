#pragma once
// How the pixel loops meet the processor: the one check of what it offers,
// made once, and a kernel as the build has it for each level of processor,
// of which the best one this processor runs is taken once, when the kernel
// is first needed. Every kernel's baseline variant runs everywhere.
//
// A variant for a level is a function compiled for it: written by hand with
// that level's intrinsics, or a loop written once and compiled again for the
// level (CompiledTwice), where the wider vector unit nearly halves the time
// of loops that run once per pixel of the scene.

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ARNELIA_X86 1
#define ARNELIA_TARGET_SSSE3 __attribute__((target("ssse3")))
#define ARNELIA_TARGET_AVX2 __attribute__((target("avx2")))
#endif

// A loop body written once, inlined into each variant it is compiled for.
#define ARNELIA_LOOP inline __attribute__((always_inline))

namespace gdi::detail {

// What the processor offers the pixel loops, looked at on first use.
struct CpuFeatures {
    bool ssse3 = false;
    bool avx2 = false;
};
const CpuFeatures& cpuFeatures();

// A kernel for each level of processor; a level the build has no variant
// for is null.
template <typename Fn>
struct Variants {
    Fn baseline = nullptr; // every processor the program runs on
    Fn ssse3 = nullptr;
    Fn avx2 = nullptr;
};

// The best variant that `cpu` runs.
template <typename Fn>
constexpr Fn best(const Variants<Fn>& kernel, const CpuFeatures& cpu)
{
    if (cpu.avx2 && kernel.avx2)
        return kernel.avx2;
    if (cpu.ssse3 && kernel.ssse3)
        return kernel.ssse3;
    return kernel.baseline;
}

template <typename Fn>
Fn best(const Variants<Fn>& kernel)
{
    return best(kernel, cpuFeatures());
}

// The loop `Body` (an ARNELIA_LOOP function) compiled for every processor
// and, on x86, again for AVX2.
template <auto Body>
struct CompiledTwice;

template <typename R, typename... Args, R (*Body)(Args...)>
struct CompiledTwice<Body> {
    using Fn = R (*)(Args...);
    static R baseline(Args... args) { return Body(args...); }
#ifdef ARNELIA_X86
    ARNELIA_TARGET_AVX2 static R avx2(Args... args) { return Body(args...); }
    static constexpr Variants<Fn> variants() { return {&baseline, nullptr, &avx2}; }
#else
    static constexpr Variants<Fn> variants() { return {&baseline, nullptr, nullptr}; }
#endif
};

} // namespace gdi::detail
