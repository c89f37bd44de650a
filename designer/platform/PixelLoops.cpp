#include "platform/PixelLoops.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__ELF__)
#define PEXTA_PIXEL_LOOP __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define PEXTA_PIXEL_LOOP
#endif

PEXTA_PIXEL_LOOP void DecodeRow24(const std::uint8_t* from, QRgb* to, int width) {
    for (int x = 0; x < width; ++x, from += 3) to[x] = 0xFF000000u | from[2] << 16 | from[1] << 8 | from[0];
}

PEXTA_PIXEL_LOOP void RowToRgb565(const QRgb* from, std::uint8_t* to, int width) {
    for (int x = 0; x < width; ++x) {
        const QRgb p = from[x];
        to[2 * x] = static_cast<std::uint8_t>((p >> 16 & 0xF8u) | (p >> 13 & 0x07u));
        to[2 * x + 1] = static_cast<std::uint8_t>((p >> 5 & 0xE0u) | (p >> 3 & 0x1Fu));
    }
}
