#pragma once
// Build stage: the GuiObjectBlock, the forms and widgets as the module runs them. 64 form blocks of
// 8448 bytes (33 pages), one per form slot whether used or not:
//      0..255   ScreenImageHeader: the form's fields, the touch count (26) and the touch list (64..),
//               two bytes per touch-enabled widget (kind code, object ID), kinds in the order Button,
//               Slider, Image, TextBox, PictureBox, NumberBox, Shape, Chart, BarGraph, Needle and
//               slots in order within a kind
//    256 + 128 w .. +127   WidgetImageSlot of widget slot w: kind code, object ID, Left, Top, Width,
//               Height, then the kind's own fields (the slot layout of the kind's device contract)
// A property's device code is its byte offset in the header or slot. Everything no field covers is 0:
// free form slots, free widget slots and widgets of an unknown kind included.
#include "compile/BuildProgress.h"
#include "compile/SlotFields.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

struct Designer;

inline constexpr std::size_t ScreenHeaderSize = 256;
inline constexpr std::size_t WidgetSlotSize = 128;
inline constexpr std::size_t ScreenBlockSize = ScreenHeaderSize + 64 * WidgetSlotSize; // 8448
inline constexpr std::size_t GuiObjectBlockSize = 64 * ScreenBlockSize;                // 540672
inline constexpr std::size_t TouchCountOffset = 26;
inline constexpr std::size_t TouchListOffset = 64;

constexpr std::size_t ScreenBlockOffset(int form) {
    return std::size_t(form) * ScreenBlockSize;
}
constexpr std::size_t WidgetSlotOffset(int form, int slot) {
    return ScreenBlockOffset(form) + ScreenHeaderSize + std::size_t(slot) * WidgetSlotSize;
}

// Where a GUI object compile stopped: the form, the widget slot (-1 for the form's header), the
// field's offset within the header or slot and its property name (empty for a field without one).
struct GuiCompileResult {
    bool ok = true;
    int form = -1;
    int slot = -1;
    int offset = -1;
    std::string_view property;
};

// The working state of one compile, handed to the header and slot writers.
struct GuiCompile {
    Designer& d;
    std::span<std::uint8_t> block;
    const BitmapNumbers& bitmaps;
    int NeedleOnlyCount = 0; // needles of style Needle Only met so far on the form being compiled
    FieldFailure failure;
};

// Allocates d.Build.Image.GuiObjectBlock anew (GuiObjectBlockSize zero bytes) and fills it from the
// screen and widget tables; widgets are read only under named forms. d.Build.GuiCompileOk becomes 1,
// or 0 when a byte field holds a value outside 0..255 or an Image has more than 48 frames: the compile
// stops at that field, the bytes written before it stay and the rest of the block stays 0. The result
// says where it stopped. Progress: maximum 63, the form slot as value, events once per form slot and
// once per widget slot of a named form.
GuiCompileResult CompileGuiObjects(Designer& d, BuildProgress* progress = nullptr);

// Writes the ScreenImageHeader of `form` at block offset `at`; false when a field does not fit.
bool CompileScreenHeader(GuiCompile& c, std::size_t at, int form);
