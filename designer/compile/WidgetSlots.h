#pragma once
// The slot writer of the widgets: writes the 128-byte WidgetImageSlot of the widget (form, slot) at
// block offset `at` from the slot layout its kind's descriptor declares, and returns false when a
// field does not fit (c.failure says which). A kind without a layout leaves the slot 0.
#include "compile/GuiObjectBlock.h"

#include <cstddef>

// Writes widget (form, slot) as a widget of `kind`.
bool CompileKindSlot(GuiCompile& c, std::size_t at, int slot, int form, int kind);
