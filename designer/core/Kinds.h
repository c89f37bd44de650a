#pragma once
// Object kind codes shared by the editor, the widget kinds, the device link and the build.
#include <array>
#include <cstddef>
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

// The widget kinds in code order. Arrays of one entry per widget kind take their size from
// WidgetCount; arrays indexed by code take CodeCount. Codes are what project files and the module
// see: a new kind takes the code after the highest one (CodeCount before it is added; the form's code
// counts), and no code changes.
inline constexpr std::array Widgets = {TextBox, Button,   Needle,     NumberBox, Slider,
                                       Chart,   BarGraph, PictureBox, Image,     Shape};
inline constexpr int WidgetCount = int(Widgets.size());
inline constexpr int CodeCount = [] {
    int highest = Form;
    for (const int kind : Widgets) highest = kind > highest ? kind : highest;
    return highest + 1;
}();

// Whether a code is a widget kind's (not the form's, not free), by code.
inline constexpr std::array<bool, CodeCount> WidgetCodes = [] {
    std::array<bool, CodeCount> widget{};
    for (const int kind : Widgets) widget[kind] = true;
    return widget;
}();

constexpr bool isWidget(int kind) {
    return kind >= 0 && kind < CodeCount && WidgetCodes[kind];
}

// Whether `order` names each widget kind exactly once and nothing else (a paint order, the touch
// list's order). tests/core/CompileTimeChecks.cpp tries it on lists that miss in each way.
template <class T, std::size_t N> constexpr bool namesEachWidgetOnce(const std::array<T, N>& order) {
    if (int(N) != WidgetCount) return false;
    std::array<int, CodeCount> seen{};
    for (const T kind : order) {
        if (!isWidget(kind) || seen[kind]++ != 0) return false;
    }
    return true;
}

// KindName field of the widget record, indexed by kind code (empty: the form or no kind).
inline constexpr std::array<std::string_view, CodeCount> Names = {
    "",      "TextBox",  "Button",     "Needle", "NumberBox", "Slider",
    "Graph", "BarGraph", "PictureBox", "Image",  "Shape",     ""};

// Default name prefix of a new widget, followed by its slot number.
inline constexpr std::array<std::string_view, CodeCount> NamePrefixes = {
    "",       "TextBox_",  "Button_",     "Needle_", "NumberBox_", "Slider_",
    "Graph_", "BarGraph_", "PictureBox_", "Image_",  "Shape_",     ""};

// Every widget kind has both names; no other code has one.
static_assert([] {
    for (int code = 0; code < CodeCount; ++code)
        if (Names[code].empty() == isWidget(code) || NamePrefixes[code].empty() == isWidget(code))
            return false;
    return true;
}());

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
