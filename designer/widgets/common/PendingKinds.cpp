/*
 * Builds a reduced KindDescriptor from a constant table that has one row per pending kind. A null
 * resize rule, as in the NumberBox row, is passed on unchanged.
 */
#include "widgets/common/PendingKinds.h"

#include "core/AllWidgets.h"

namespace {

bool barGraphResizable(const WidgetRecord& w) {
    return w.Style == 1; // "1 - Standard"
}

struct PendingRow {
    int kind;
    int toolbarButton;
    const char* picture;
    const char* tip;
    TouchBlockCodes touch;
    ResizeRule resizable;
};

// clang-format off
constexpr PendingRow Pending[] = {
    {Kind::BarGraph, 1, ":/kinds/toolbar-bargraph.png", "BarGraph", {32, 33, 34, 35, 48, 39}, barGraphResizable},
    {Kind::NumberBox, 4, ":/kinds/toolbar-numberbox.png", "Number Box", {45, 46, 47, 48, 62, 49}, nullptr},
};
// clang-format on

} // namespace

KindDescriptor PendingKind(int kind) {
    KindDescriptor k;
    for (const PendingRow& row : Pending) {
        // A kind without a row skips every pass and gets back a default descriptor in which not
        // even the code has been set.
        if (row.kind != kind) continue;
        k.code = kind;
        k.kindName = Kind::name(kind);
        k.namePrefix = Kind::namePrefix(kind);
        k.toolbarButton = row.toolbarButton;
        k.toolbarPicture = row.picture;
        k.toolbarTip = row.tip;
        k.touch = row.touch;
        k.resizable = row.resizable;
    }
    return k;
}
