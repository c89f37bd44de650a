/*
 * Reads single slot fields out of the designer's records and lists a kind's contract as text
 * entries. ReadSlotField() finds the widget or screen record and passes it to the shared template
 * readField(), which picks the value by the field's form. The two Build functions walk the rows of
 * the kind's contract and add one entry per row to the designer's tables.
 */
#include "widgets/common/DeviceContract.h"

#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetTables.h"

#include <cmath>
#include <type_traits>

namespace {

const WidgetRecord* widgetAt(const Designer& d, int form, int slot) {
    return validForm(form) && validSlot(slot) ? &d.Widget(form, slot) : nullptr;
}
const ScreenRecord* screenAt(const Designer& d, int form) {
    return validForm(form) ? &d.ScreenTable[form] : nullptr;
}
// Colours are whole BGR numbers held in a float.
std::int64_t colorNumber(float value) {
    // NaN and infinity become 0, because converting them to an integer is undefined.
    return std::isfinite(value) ? static_cast<std::int64_t>(value) : 0;
}

} // namespace

namespace {

int bitmapNumber(const Designer& d, const std::string& name) {
    const int id = BitmapIdByName(d, name);
    return id < 0 ? 0 : id;
}

template <class R>
PropertyValue readField(const Designer& d, const R& record, const SlotField<R>& f, int part) {
    switch (f.form) {
    case FieldForm::Byte:
    case FieldForm::Word:
        return {record.*(f.source.number), {}};
    case FieldForm::Colour:
        return {colorNumber(record.*(f.source.colour)), {}};
    case FieldForm::Text:
        return {0, record.*(f.source.text)};
    case FieldForm::Bitmap:
        // A text member takes precedence over a BitmapName entry. The if constexpr keeps the
        // BitmapName access out of the ScreenRecord instantiation.
        if (f.source.text) return {bitmapNumber(d, record.*(f.source.text)), {}};
        if constexpr (std::is_same_v<R, WidgetRecord>)
            if (f.source.entry >= 0 && f.source.entry < BitmapNameArray::Size)
                return {bitmapNumber(d, record.BitmapName[f.source.entry]), {}};
        return {};
    case FieldForm::FunctionBytes:
        if constexpr (std::is_same_v<R, WidgetRecord>)
            if (part >= 0 && part < static_cast<int>(record.FunctionByte.size()))
                return {record.FunctionByte[static_cast<std::size_t>(part)], {}};
        return {};
    // These forms have no stored value to report here, so they read as 0 with empty text.
    case FieldForm::Zero:
    case FieldForm::Frames:
    case FieldForm::Computed:
        return {};
    }
    return {};
}

} // namespace

PropertyValue ReadSlotField(const Designer& d, int form, int slot, const SlotField<WidgetRecord>& field,
                            int part) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    return w ? readField(d, *w, field, part) : PropertyValue{};
}

PropertyValue ReadSlotField(const Designer& d, int form, int /*slot*/, const SlotField<ScreenRecord>& field,
                            int part) {
    const ScreenRecord* s = screenAt(d, form);
    return s ? readField(d, *s, field, part) : PropertyValue{};
}

std::string PropertyEntryOf(const PropertyRow& row) {
    // The enums go out as their numbers: the row for Left, a read-only Word at offset 2, gives
    // code 2, type 1 and access 0.
    return PropertyEntry(row.code, row.name, static_cast<int>(row.width), static_cast<int>(row.access));
}

std::string CommandEntryOf(const CommandRow& row) {
    if (!row.command) return {};
    const std::string_view name = row.listedName.empty() ? row.command->name : row.listedName;
    return CommandEntry(row.command->code, name, row.txBytes, row.rxBytes);
}

void BuildObjectPropertyTable(Designer& d, int kind) {
    // The writer is made before the contract is looked up, so a kind without one still ends with
    // an empty table.
    ObjectTableWriter t(d.ObjectPropertyTable);
    if (const DeviceContract* contract = d.Kinds[kind].contract)
        for (const PropertyRow& row : contract->properties) t.add(PropertyEntryOf(row));
}

void BuildObjectCommandTable(Designer& d, int kind) {
    ObjectTableWriter t(d.ObjectCommandTable);
    if (const DeviceContract* contract = d.Kinds[kind].contract)
        for (const CommandRow& row : contract->commands) t.add(CommandEntryOf(row));
}
