#pragma once
// Loops that run over every pixel of a project's bitmaps (a build converts all of them). On x86-64 each
// is compiled three times, for the baseline, for AVX2 and for AVX-512 (x86-64-v4), and the widest copy
// the processor runs is chosen when the program is loaded: the compiler vectorises them several times
// wider where AVX2 is there, and with AVX-512's byte shuffles a 24-bit row decodes in about half the
// time again. PixelLoops.cpp is compiled with the Release build's optimisation in every build type, so
// the tests run the same machine code as the program users build.

#include <QRgb>

#include <cstdint>
#include <vector>

// One row of a 24-bit bitmap file, blue, green and red bytes, as opaque RGB32 pixels.
void DecodeRow24(const std::uint8_t* from, QRgb* to, int width);

// One row of pixels as RGB565 = (R div 8) x 2048 + (G div 4) x 32 + (B div 8), two bytes a pixel, high
// byte first: the high byte holds red's top five bits and green's top three, the low byte green's next
// three and blue's top five.
void RowToRgb565(const QRgb* from, std::uint8_t* to, int width);

// The instruction sets the loops are compiled for, narrowest first.
enum class PixelLoopSet { Baseline, Avx2, X86_64_v4 };

// What the processor runs, as far as the choice of a copy goes: AVX2, and the whole of x86-64-v4
// (AVX-512 F, BW, CD, DQ and VL with the rest of the level).
struct ProcessorFeatures {
    bool avx2 = false;
    bool x86_64_v4 = false;
};

// The features of the processor the program runs on (none where the loops have no other copy).
ProcessorFeatures ThisProcessor();

using DecodeRow24Loop = void (*)(const std::uint8_t* from, QRgb* to, int width);
using RowToRgb565Loop = void (*)(const QRgb* from, std::uint8_t* to, int width);

// One instruction set's copy of the loops.
struct PixelLoopCopy {
    const char* name;
    PixelLoopSet set;
    bool runsHere; // the processor has the instructions it is compiled for
    DecodeRow24Loop decodeRow24;
    RowToRgb565Loop rowToRgb565;
};

// The copy for a processor: the widest set whose every instruction it runs. DecodeRow24 and RowToRgb565
// run PixelLoopsFor(ThisProcessor()), taken when the program is loaded: a copy the processor cannot run
// would stop the program with an illegal instruction on the first bitmap. The loader takes both loops
// from this function alone; it runs before the sanitizers' runtime is set up, so it and all it calls are
// built without their instrumentation.
PixelLoopCopy PixelLoopsFor(ProcessorFeatures f);

// Every copy built, widest first, runsHere for this processor: the tests run each that runs here.
std::vector<PixelLoopCopy> PixelLoopCopies();

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__ELF__)
// The copies are chosen when the program is loaded: the loader asks these for the loops DecodeRow24 and
// RowToRgb565 run.
#define PEXTA_PIXEL_LOOPS_CHOSEN_AT_LOAD 1
extern "C" {
DecodeRow24Loop pextaPickDecodeRow24();
RowToRgb565Loop pextaPickRowToRgb565();
}
#endif
