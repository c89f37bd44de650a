#pragma once
// Set-up shared by the dialog tests of the kinds drawn from project bitmaps: choosing a bitmap through
// the picker as a user does (bitmaps themselves come from KindBitmaps).
#include "KindBitmaps.h"
#include "WidgetFixtures.h"
#include "core/QtWindowRegistry.h"
#include "resources/frmProjectBitmaps.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace BitmapKindFixtures {

using KindBitmaps::addBitmap;
using WidgetFixtures::Color;

// Red of the missing-bitmap mark.
inline constexpr Color MarkRed = 0x0000FF;

// Clicks `getBitmap` and answers the picker by choosing the bitmap in `slot` (-1: Cancel).
inline void pickThroughPicker(Designer& d, QPushButton* getBitmap, int slot) {
    QTimer::singleShot(0, [&d, slot] {
        auto* picker = WindowRegistry::of(d).find<frmProjectBitmaps>();
        if (!picker) return;
        if (slot < 0) {
            picker->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            return;
        }
        picker->findChild<QListWidget*>(QStringLiteral("List"))->setCurrentRow(slot);
        picker->findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
    });
    getBitmap->click();
}

} // namespace BitmapKindFixtures
