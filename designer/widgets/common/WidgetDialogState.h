#pragma once
// Working state of the widget property dialogs: which dialog of each kind is open, and each kind's
// working copy, which lives on from one opening of the dialog to the next.
#include "core/AllWidgets.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <vector>

struct WidgetDialogState {
    // The open dialog of each kind code 1..10; opening that kind again only raises it.
    std::array<QPointer<QObject>, 12> Open{};
    // Each kind's working copy as its dialog left it (index = kind code).
    std::vector<WidgetRecord> Working = std::vector<WidgetRecord>(12);
    // The bitmap position each kind's dialog showed last; a dialog loaded for editing starts there.
    std::array<int, 12> BitmapShown{};
};
