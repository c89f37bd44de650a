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

// One instruction set's copy of the loops.
struct PixelLoopCopy {
    const char* name;
    bool runsHere; // the processor has the instructions it is compiled for
    void (*decodeRow24)(const std::uint8_t* from, QRgb* to, int width);
    void (*rowToRgb565)(const QRgb* from, std::uint8_t* to, int width);
};

// Every copy, widest first: DecodeRow24 and RowToRgb565 run the first that runs here; the tests run
// each that does.
std::vector<PixelLoopCopy> PixelLoopCopies();
