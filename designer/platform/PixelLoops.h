#pragma once
// Loops that run over every pixel of a project's bitmaps (a build converts all of them) are compiled
// twice on x86-64, for the baseline and for AVX2, and the processor's own is chosen when the program
// starts: the compiler vectorises them several times wider where AVX2 is there.
//
//   PEXTA_PIXEL_LOOP void convertRow(const QRgb* from, std::uint8_t* to, int width) { ... }
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__ELF__)
#define PEXTA_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define PEXTA_PIXEL_LOOP
#endif
