#pragma once
// The two colour sets every drawing uses and the plain colours. Colours are Windows colour values
// 0x00BBGGRR, held in singles as everywhere in the designer.
#include <cstdint>

struct ObjectColorSet {
    float Light3D = 0;
    float Lightest3D = 0;
    float Dark3D = 0;
    float Darkest3D = 0;
    float Highlight = 0;
    float HighlightText = 0;
    float ActiveButtonFace = 0;
    float DisableButtonFace = 0;
    float DisableText = 0;
    float ActiveWindowFrame = 0;
    float DisableWindowFrame = 0;
    float WindowBackground = 0;
    bool operator==(const ObjectColorSet&) const = default;
};

struct CanvasColorSet {
    float BackColor = 0;
    float Highlight = 0;
    float TouchZone = 0;
    float Place = 0;
    float Grid = 0;
    bool operator==(const CanvasColorSet&) const = default;
};

// The plain colours widgets and pictures start with, as Windows colour values.
namespace BasicColor {
inline constexpr std::uint32_t Black = 0x000000;
inline constexpr std::uint32_t Green = 0x00FF00;
inline constexpr std::uint32_t Cyan = 0xFFFF00;
inline constexpr std::uint32_t White = 0xFFFFFF;
} // namespace BasicColor
