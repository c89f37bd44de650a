#pragma once
// Colour helpers (Windows colour 0x00BBGGRR held in singles -> RGB565 words and parts) and the
// byte helpers that cut numbers for packets and the device image (high byte first on the wire).
#include <cstdint>

// True for a colour a file may hold: finite and within 32 bits, signed or unsigned
// (-2147483648 .. 4294967295; system colours have the high bit set).
bool ColorInRange(float colour);
// A single rounded to the nearest whole number, halves to even, as a 32-bit value (bits above 31
// dropped); 0 for a value ColorInRange refuses.
std::int32_t RoundColor(float colour);

std::int32_t SystemColorToRgb(std::int32_t colour);
float ColorToRgb565(float colour);
float RgbToRgb565(float red, float green, float blue);
float RedOfColor(float colour);
float GreenOfColor(float colour);
float BlueOfColor(float colour);
std::uint8_t HighByteOfWord(float value);
std::uint8_t LowByteOfWord(float value);
std::uint8_t ByteOfLong(std::int32_t value, int n);
