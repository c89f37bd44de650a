#pragma once
// The slot writers of the widget kinds: each writes the 128-byte WidgetImageSlot of the widget
// (form, slot) at block offset `at` from the slot layout its kind's descriptor declares, and returns
// false when a field does not fit (c.failure says which). A kind without a layout leaves the slot 0.
#include "compile/GuiObjectBlock.h"

#include <cstddef>

// Writes widget (form, slot) as a widget of `kind`.
bool CompileKindSlot(GuiCompile& c, std::size_t at, int slot, int form, int kind);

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
