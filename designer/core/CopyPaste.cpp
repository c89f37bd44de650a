#include "core/CopyPaste.h"

#include "core/Designer.h"

// Filled in with copy and paste.
void PasteScreenOrWidget(Designer&) {}
void DeleteScreenWidgets(Designer&, int) {}
void UpdateUsageBars(Designer&, int) {}
void SplitDecimalDigits(Designer&, std::int64_t) {}
