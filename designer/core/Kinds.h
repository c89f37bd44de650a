#pragma once
// Object kind codes shared by the editor, the widget kinds, the device link and the build.
#include <array>
#include <cstdint>
#include <string_view>

namespace Kind {
inline constexpr int TextBox = 1;
inline constexpr int Button = 2;
inline constexpr int Needle = 3;
inline constexpr int NumberBox = 4;
inline constexpr int Slider = 5;
inline constexpr int Chart = 6;
inline constexpr int BarGraph = 7;
inline constexpr int PictureBox = 8;
inline constexpr int Image = 9;
inline constexpr int Shape = 10;
inline constexpr int Form = 11; // the form itself, where a selection or a command target is meant

inline constexpr int First = TextBox;
inline constexpr int Last = Shape;

constexpr bool isWidget(int kind) {
    return kind >= First && kind <= Last;
}

// KindName field of the widget record, indexed by kind code (0 and 11 unused).
inline constexpr std::array<std::string_view, 12> Names = {"",           "TextBox", "Button", "Needle",
                                                           "NumberBox",  "Slider",  "Graph",  "BarGraph",
                                                           "PictureBox", "Image",   "Shape",  ""};

// Default name prefix of a new widget, followed by its slot number.
inline constexpr std::array<std::string_view, 12> NamePrefixes = {
    "",       "TextBox_",  "Button_",     "Needle_", "NumberBox_", "Slider_",
    "Graph_", "BarGraph_", "PictureBox_", "Image_",  "Shape_",     ""};

constexpr std::string_view name(int kind) {
    return isWidget(kind) ? Names[kind] : std::string_view{};
}
constexpr std::string_view namePrefix(int kind) {
    return isWidget(kind) ? NamePrefixes[kind] : std::string_view{};
}
} // namespace Kind

// Form layers: the form's Type field.
namespace Layer {
inline constexpr int Screen = 0;
inline constexpr int Window1 = 1;
inline constexpr int Window2 = 2;
} // namespace Layer

// Table sizes.
inline constexpr int MaxScreens = 64;
inline constexpr int MaxWidgets = 64; // per form

// Flags in records and program-wide variables: -1 true, 0 false.
inline constexpr std::int16_t VbTrue = -1;
inline constexpr std::int16_t VbFalse = 0;

constexpr bool validForm(int form) {
    return form >= 0 && form < MaxScreens;
}
constexpr bool validSlot(int slot) {
    return slot >= 0 && slot < MaxWidgets;
}
