#pragma once
// Loops that run over every pixel of a project's bitmaps (a build converts all of them). On x86-64 each
// is compiled three times, for the baseline, for AVX2 and for AVX-512 (x86-64-v4), and the processor's
// own is chosen when the program starts: the compiler vectorises them several times wider where AVX2 is
// there, and with AVX-512's byte shuffles a 24-bit row decodes in about half the time again.
// PixelLoops.cpp is compiled with the Release build's optimisation in every build type, so the tests run
// the same machine code as the program users build.

#include <QRgb>

#include <cstdint>

// One row of a 24-bit bitmap file, blue, green and red bytes, as opaque RGB32 pixels.
void DecodeRow24(const std::uint8_t* from, QRgb* to, int width);

// One row of pixels as RGB565 = (R div 8) x 2048 + (G div 4) x 32 + (B div 8), two bytes a pixel, high
// byte first: the high byte holds red's top five bits and green's top three, the low byte green's next
// three and blue's top five.
void RowToRgb565(const QRgb* from, std::uint8_t* to, int width);
