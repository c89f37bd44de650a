#include "compile/WidgetSlots.h"

#include "compile/ImageFields.h"
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"

#include <algorithm>

// One procedure for every kind: the kind's slot layout says what goes where.
bool CompileKindSlot(GuiCompile& c, std::size_t at, int slot, int form, int kind) {
    const DeviceContract* contract = Kind::isWidget(kind) ? c.d.Kinds[kind].contract : nullptr;
    if (!contract) return true;
    const WidgetRecord& w = c.d.Widget(form, slot);
    if (!WriteFields(c.bitmaps, c.block, at, w, contract->slot, c.failure)) return false;
    // A numbering byte: the widget's order among the form's widgets it numbers, 0..7, the eighth and
    // every later one 7.
    for (const SlotField<WidgetRecord>& row : contract->slot) {
        if (row.form != FieldForm::Computed || !row.source.numbered || !row.source.numbered(w)) continue;
        ImageFieldWriter out(c.block, at + std::size_t(row.offset));
        out.byte(c.NeedleOnlyCount);
        if (!out.ok()) {
            c.failure = {row.offset, {}};
            return false;
        }
        c.NeedleOnlyCount = std::min(c.NeedleOnlyCount + 1, 7);
    }
    return true;
}
