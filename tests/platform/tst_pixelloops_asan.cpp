// Built with the address sanitizer of the compiler the build uses, with nothing but the pixel loops: the
// loader chooses their copies before the sanitizer's runtime is set up, so instrumented code reached
// from that choice crashes the program before main, with no message. Starting and converting one pixel
// each way is the whole check.

#include "platform/PixelLoops.h"

#include <cstdio>

int main() {
    const std::uint8_t file[3] = {0x12, 0x34, 0x56};
    QRgb pixel = 0;
    DecodeRow24(file, &pixel, 1);
    std::uint8_t rgb565[2] = {};
    RowToRgb565(&pixel, rgb565, 1);
    if (pixel != 0xFF563412u || rgb565[0] != 0x51 || rgb565[1] != 0xA2) {
        std::printf("Decoded %08x and %02x %02x, not ff563412 and 51 a2\n", pixel, rgb565[0], rgb565[1]);
        return 1;
    }
    std::printf("Started with the address sanitizer and converted a pixel both ways\n");
    return 0;
}
