#include "platform/PixelLoops.h"

// The tests run the loops as users get them: built without optimisation, they neither vectorise nor take
// the time users see.
#if !defined(__OPTIMIZE__)
#error "platform/PixelLoops.cpp must be compiled with optimisation (-O3) in every build type"
#endif

namespace {

// The loops are written once; each copy below takes them in whole and is compiled for its instruction
// set.
[[gnu::always_inline]] inline void decodeRow24Body(const std::uint8_t* from, QRgb* to, int width) {
    for (int x = 0; x < width; ++x, from += 3) to[x] = 0xFF000000u | from[2] << 16 | from[1] << 8 | from[0];
}

[[gnu::always_inline]] inline void rowToRgb565Body(const QRgb* from, std::uint8_t* to, int width) {
    for (int x = 0; x < width; ++x) {
        const QRgb p = from[x];
        to[2 * x] = static_cast<std::uint8_t>((p >> 16 & 0xF8u) | (p >> 13 & 0x07u));
        to[2 * x + 1] = static_cast<std::uint8_t>((p >> 5 & 0xE0u) | (p >> 3 & 0x1Fu));
    }
}

void decodeRow24Baseline(const std::uint8_t* from, QRgb* to, int width) {
    decodeRow24Body(from, to, width);
}

void rowToRgb565Baseline(const QRgb* from, std::uint8_t* to, int width) {
    rowToRgb565Body(from, to, width);
}

} // namespace

#ifdef PEXTA_PIXEL_LOOPS_CHOSEN_AT_LOAD

namespace {

// Code that runs while the program is loaded, before the sanitizers have set up their memory, must be
// built without their instrumentation and without the fuzzer's coverage. A resolver calls only functions
// marked so: the compiler does not inline an unmarked function into a marked one, it calls the unmarked
// function's instrumented copy.
#if defined(__clang__)
#define PEXTA_LOAD_TIME __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define PEXTA_LOAD_TIME __attribute__((no_sanitize("address", "undefined"), no_sanitize_coverage))
#endif

__attribute__((target("arch=x86-64-v4"))) void decodeRow24X86_64_v4(const std::uint8_t* from, QRgb* to,
                                                                    int width) {
    decodeRow24Body(from, to, width);
}

__attribute__((target("arch=x86-64-v4"))) void rowToRgb565X86_64_v4(const QRgb* from, std::uint8_t* to,
                                                                    int width) {
    rowToRgb565Body(from, to, width);
}

__attribute__((target("avx2"))) void decodeRow24Avx2(const std::uint8_t* from, QRgb* to, int width) {
    decodeRow24Body(from, to, width);
}

__attribute__((target("avx2"))) void rowToRgb565Avx2(const QRgb* from, std::uint8_t* to, int width) {
    rowToRgb565Body(from, to, width);
}

PEXTA_LOAD_TIME bool hasX86_64_v4() {
    __builtin_cpu_init();
#if defined(__clang__)
    // Clang cannot ask for the level by name, nor for its F16C, LZCNT and MOVBE, which every processor
    // with the rest has.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma") &&
           __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
           __builtin_cpu_supports("avx512vl");
#else
    return __builtin_cpu_supports("x86-64-v4");
#endif
}

PEXTA_LOAD_TIME bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

PEXTA_LOAD_TIME ProcessorFeatures thisProcessor() {
    return {hasAvx2(), hasX86_64_v4()};
}

// The copy of the loops compiled for a set; runsHere from the processor's features.
PEXTA_LOAD_TIME PixelLoopCopy copyOf(PixelLoopSet set, ProcessorFeatures here) {
    switch (set) {
    case PixelLoopSet::X86_64_v4:
        return {"x86-64-v4", set, here.x86_64_v4, decodeRow24X86_64_v4, rowToRgb565X86_64_v4};
    case PixelLoopSet::Avx2:
        return {"avx2", set, here.avx2, decodeRow24Avx2, rowToRgb565Avx2};
    case PixelLoopSet::Baseline:
        break;
    }
    return {"baseline", PixelLoopSet::Baseline, true, decodeRow24Baseline, rowToRgb565Baseline};
}

} // namespace

// The x86-64-v4 copy runs AVX2 instructions as well.
PEXTA_LOAD_TIME PixelLoopCopy PixelLoopsFor(ProcessorFeatures f) {
    if (f.x86_64_v4 && f.avx2) return copyOf(PixelLoopSet::X86_64_v4, f);
    if (f.avx2) return copyOf(PixelLoopSet::Avx2, f);
    return copyOf(PixelLoopSet::Baseline, f);
}

extern "C" {
PEXTA_LOAD_TIME DecodeRow24Loop pextaPickDecodeRow24() {
    return PixelLoopsFor(thisProcessor()).decodeRow24;
}

PEXTA_LOAD_TIME RowToRgb565Loop pextaPickRowToRgb565() {
    return PixelLoopsFor(thisProcessor()).rowToRgb565;
}
}

void DecodeRow24(const std::uint8_t* from, QRgb* to, int width)
    __attribute__((ifunc("pextaPickDecodeRow24")));
void RowToRgb565(const QRgb* from, std::uint8_t* to, int width)
    __attribute__((ifunc("pextaPickRowToRgb565")));

ProcessorFeatures ThisProcessor() {
    return thisProcessor();
}

std::vector<PixelLoopCopy> PixelLoopCopies() {
    const ProcessorFeatures here = thisProcessor();
    return {copyOf(PixelLoopSet::X86_64_v4, here), copyOf(PixelLoopSet::Avx2, here),
            copyOf(PixelLoopSet::Baseline, here)};
}

#else

PixelLoopCopy PixelLoopsFor(ProcessorFeatures) {
    return {"baseline", PixelLoopSet::Baseline, true, decodeRow24Baseline, rowToRgb565Baseline};
}

void DecodeRow24(const std::uint8_t* from, QRgb* to, int width) {
    decodeRow24Baseline(from, to, width);
}

void RowToRgb565(const QRgb* from, std::uint8_t* to, int width) {
    rowToRgb565Baseline(from, to, width);
}

ProcessorFeatures ThisProcessor() {
    return {};
}

std::vector<PixelLoopCopy> PixelLoopCopies() {
    return {PixelLoopsFor({})};
}

#endif
