#pragma once
// The Color Tool's arithmetic: a 24-bit colour from its parts, the same colour reduced to the
// module's RGB565 word, and the named and system colours of its two lists.
#include <QString>
#include <QStringList>

#include <cstdint>

struct ToolColorValues {
    std::int32_t ToolColor = 0; // red + 256 green + 65536 blue
    QString ToolColorHex;       // upper-case, no prefix, no leading zeros
    std::int32_t Red5 = 0;
    std::int32_t Green6 = 0;
    std::int32_t Blue5 = 0;
    std::int32_t Value565 = 0;
    QString Value565Hex;
    std::int32_t Swatch16 = 0; // the colour with the bits RGB565 drops cleared
};

// Parts 0..255 each.
ToolColorValues ComputeToolColor(int red, int green, int blue);
// Upper-case hexadecimal without prefix or leading zeros ("0" for zero).
QString ToolHex(std::int64_t value);

// "Black" .. "White" and their colours.
QStringList BasicColorNames();
std::int32_t BasicColorValue(int index);
// "Scroll bars" .. "ToolTips background" and the colour each shows.
QStringList SystemColorNames();
std::int32_t SystemColorValue(int index);
