#pragma once
// Working state of the widget property dialogs: each kind's working copy, which lives on from one
// opening of the dialog to the next. (Which dialog is open, the window registry knows.)
#include "core/AllWidgets.h"

#include <array>
#include <vector>

struct WidgetDialogState {
    // Each kind's working copy as its dialog left it (index = kind code).
    std::vector<WidgetRecord> Working = std::vector<WidgetRecord>(Kind::CodeCount);
    // The bitmap position each kind's dialog showed last (index = kind code); a dialog loaded for editing
    // starts there.
    std::array<int, Kind::CodeCount> BitmapShown{};
};
