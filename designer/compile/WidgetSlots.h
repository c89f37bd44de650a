#pragma once
// The slot writers of the ten widget kinds: each writes the 128-byte WidgetImageSlot of the widget
// (form, slot) at block offset `at` from its kind's declared layout, and returns false when a field
// does not fit (c.failure says which). Button, BarGraph, TextBox and NumberBox are in
// WidgetSlotsBasic.cpp; Slider, PictureBox, Shape, Image, Needle and Chart in WidgetSlotsGraphic.cpp.
#include "compile/GuiObjectBlock.h"
#include "compile/SlotFields.h"

#include <cstddef>
#include <span>

using SlotWriter = bool (*)(GuiCompile& c, std::size_t at, int slot, int form);

bool CompileTextBoxSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileButtonSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileNumberBoxSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileBarGraphSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileSliderSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompilePictureBoxSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileShapeSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileImageSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileNeedleSlot(GuiCompile& c, std::size_t at, int slot, int form);
bool CompileChartSlot(GuiCompile& c, std::size_t at, int slot, int form);

// The declared layouts, common head included.
extern const std::span<const SlotField<WidgetRecord>> TextBoxSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> ButtonSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> NumberBoxSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> BarGraphSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> SliderSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> PictureBoxSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> ShapeSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> ImageSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> NeedleSlotLayout;
extern const std::span<const SlotField<WidgetRecord>> ChartSlotLayout;

// Writes widget (form, slot) at block offset `at` from `layout`; false when a field does not fit.
bool WriteWidgetSlot(GuiCompile& c, std::size_t at, int slot, int form,
                     std::span<const SlotField<WidgetRecord>> layout);

// The writer of kind code 1..10; null for any other code (the slot stays 0).
SlotWriter SlotWriterOf(int kind);

// The declared slot layout of kind code 1..10, common head included; empty for any other code.
std::span<const SlotField<WidgetRecord>> SlotLayoutOf(int kind);

// Bytes 0..9 of every slot: kind code, object ID, Left, Top, Width, Height.
// clang-format off
inline constexpr std::array<SlotField<WidgetRecord>, 6> SlotHead = {{
    Field::Byte(0, {}, &WidgetRecord::Kind),
    Field::Byte(1, {}, &WidgetRecord::ObjectID),
    Field::Word(2, "Left", &WidgetRecord::Left),
    Field::Word(4, "Top", &WidgetRecord::Top),
    Field::Word(6, "Width", &WidgetRecord::Width),
    Field::Word(8, "Height", &WidgetRecord::Height),
}};
// clang-format on
