#pragma once
// Loops that run over every pixel of a project's bitmaps (a build converts all of them) are compiled
// three times on x86-64, for the baseline, for AVX2 and for AVX-512 (x86-64-v4), and the processor's
// own is chosen when the program starts: the compiler vectorises them several times wider where AVX2
// is there, and with AVX-512's byte shuffles a 24-bit row decodes in about half the time again.
//
//   PEXTA_PIXEL_LOOP void convertRow(const QRgb* from, std::uint8_t* to, int width) { ... }
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__ELF__)
#define PEXTA_PIXEL_LOOP __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define PEXTA_PIXEL_LOOP
#endif
