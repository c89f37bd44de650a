#pragma once
// What the designer calls by kind code: each widget kind registers its draw procedure and its two
// device table builders here. A kind that is not registered draws nothing and has no tables.
#include "core/Kinds.h"

#include <array>

struct Designer;
class Surface;
class QWidget;

// Draws one widget (form, slot) of the expected kind in draw mode 0 (objects) or 1 (touch zones).
using DrawProc = void (*)(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);
// Fills ObjectPropertyTable or ObjectCommandTable for the kind.
using TableBuilder = void (*)(Designer& d);
// Shows the kind's property dialog (modeless; raises it when open). The opener sets DialogAddMode or
// DialogEditMode first. Registered by the window side (RegisterWidgetDialogs).
using OpenDialogProc = void (*)(Designer& d, QWidget* parent);

struct KindEntry {
    DrawProc draw = nullptr;
    TableBuilder buildPropertyTable = nullptr;
    TableBuilder buildCommandTable = nullptr;
    OpenDialogProc openDialog = nullptr;
};

class KindRegistry {
public:
    // Index 1..10 are the widget kinds, 11 the form itself.
    void set(int kind, const KindEntry& entry) {
        if (kind >= Kind::First && kind <= Kind::Form) entries_[kind] = entry;
    }
    const KindEntry& operator[](int kind) const {
        return (kind >= Kind::First && kind <= Kind::Form) ? entries_[kind] : entries_[0];
    }

private:
    std::array<KindEntry, 12> entries_{};
};

// Registers every kind the program has (called once by the Designer).
void RegisterWidgetKinds(KindRegistry& registry);
