/*
 * Turns colours held in singles into 32-bit integers, RGB565 words and separate bytes. The
 * splitting and packing functions that take a single pass it through RoundColor first, so a value
 * that is not finite or does not fit in 32 bits counts as 0 and never reaches an undefined cast.
 * The word helpers then leave the cutting to ByteOfLong.
 */
#include "core/ColorHelpers.h"

#include "platform/SystemColors.h"

#include <cmath>

bool ColorInRange(float colour) {
    const double c = colour;
    return std::isfinite(c) && c >= -2147483648.0 && c <= 4294967295.0;
}

std::int32_t RoundColor(float colour) {
    // Only a value within 32 bits is converted: casting anything else to an integer is undefined.
    if (!ColorInRange(colour)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(colour));
    if (rounded > 4294967295.0) return 0;
    // The steps through 64 bits and unsigned keep the bit pattern for either sign: 2147483648
    // comes out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(rounded)));
}

std::int32_t SystemColorToRgb(std::int32_t colour) {
    // System colour constants have the high bit set: 0x80000000 | index.
    if (colour == -1 || colour >= 0) return 0;
    return static_cast<std::int32_t>(SystemColors::byIndex(colour & 0xFFFFFF));
}

// Red sits in the lowest byte of the colour but in the highest bits of the result: 255 (pure red)
// gives 31 * 2048 = 63488, and white gives 65535.
float ColorToRgb565(float colour) {
    const std::int32_t c = RoundColor(colour);
    const int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
    return static_cast<float>((r / 8) * 2048 + (g / 4) * 32 + (b / 8));
}

float RgbToRgb565(float red, float green, float blue) {
    const std::int32_t r = RoundColor(red), g = RoundColor(green), b = RoundColor(blue);
    return static_cast<float>(((r / 8) * 2048) | ((g / 4) * 32) | (b / 8));
}

float RedOfColor(float colour) {
    return static_cast<float>(RoundColor(colour) & 255);
}

float GreenOfColor(float colour) {
    return static_cast<float>((RoundColor(colour) >> 8) & 255);
}

float BlueOfColor(float colour) {
    return static_cast<float>((RoundColor(colour) >> 16) & 255);
}

std::uint8_t HighByteOfWord(float value) {
    return ByteOfLong(RoundColor(value), 1);
}

std::uint8_t LowByteOfWord(float value) {
    return ByteOfLong(RoundColor(value), 0);
}

std::uint8_t ByteOfLong(std::int32_t value, int n) {
    // Byte n of the two's-complement form; n outside 0..3 gives 0.
    if (n < 0 || n > 3) return 0;
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> (8 * n)) & 0xFFu);
}
