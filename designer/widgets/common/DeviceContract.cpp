#include "widgets/common/DeviceContract.h"

#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetTables.h"

#include <cmath>

namespace {

const WidgetRecord* widgetAt(const Designer& d, int form, int slot) {
    return validForm(form) && validSlot(slot) ? &d.Widget(form, slot) : nullptr;
}
const ScreenRecord* screenAt(const Designer& d, int form) {
    return validForm(form) ? &d.ScreenTable[form] : nullptr;
}
// Colours are whole BGR numbers held in a float.
std::int64_t colorNumber(float value) {
    return std::isfinite(value) ? static_cast<std::int64_t>(value) : 0;
}

} // namespace

PropertyValue ReadWidgetNumber(const Designer& d, int form, int slot, std::int16_t WidgetRecord::*field) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    return w ? PropertyValue{w->*field, {}} : PropertyValue{};
}
PropertyValue ReadWidgetNumber(const Designer& d, int form, int slot, std::int32_t WidgetRecord::*field) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    return w ? PropertyValue{w->*field, {}} : PropertyValue{};
}
PropertyValue ReadWidgetColor(const Designer& d, int form, int slot, float WidgetRecord::*field) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    return w ? PropertyValue{colorNumber(w->*field), {}} : PropertyValue{};
}
PropertyValue ReadWidgetText(const Designer& d, int form, int slot, std::string WidgetRecord::*field) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    return w ? PropertyValue{0, w->*field} : PropertyValue{};
}
PropertyValue ReadWidgetBitmapId(const Designer& d, int form, int slot, int entry) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    if (!w || entry < 0 || entry >= BitmapNameArray::Size) return {};
    const int id = BitmapIdByName(d, w->BitmapName[entry]);
    return {id < 0 ? 0 : id, {}};
}

PropertyValue ReadWidgetFunctionByte(const Designer& d, int form, int slot, int index) {
    const WidgetRecord* w = widgetAt(d, form, slot);
    if (!w || index < 0 || index >= static_cast<int>(w->FunctionByte.size())) return {};
    return {w->FunctionByte[static_cast<std::size_t>(index)], {}};
}
PropertyValue ReadScreenNumber(const Designer& d, int form, std::int16_t ScreenRecord::*field) {
    const ScreenRecord* s = screenAt(d, form);
    return s ? PropertyValue{s->*field, {}} : PropertyValue{};
}
PropertyValue ReadScreenColor(const Designer& d, int form, float ScreenRecord::*field) {
    const ScreenRecord* s = screenAt(d, form);
    return s ? PropertyValue{colorNumber(s->*field), {}} : PropertyValue{};
}

std::string PropertyEntryOf(const PropertyRow& row) {
    return PropertyEntry(row.code, row.name, static_cast<int>(row.width), static_cast<int>(row.access));
}

std::string CommandEntryOf(const CommandRow& row) {
    if (!row.command) return {};
    const std::string_view name = row.listedName.empty() ? row.command->name : row.listedName;
    return CommandEntry(row.command->code, name, row.txBytes, row.rxBytes);
}

void FillPropertyTable(Designer& d, const DeviceContract* contract) {
    ObjectTableWriter t(d.ObjectPropertyTable);
    if (contract)
        for (const PropertyRow& row : contract->properties) t.add(PropertyEntryOf(row));
}

void FillCommandTable(Designer& d, const DeviceContract* contract) {
    ObjectTableWriter t(d.ObjectCommandTable);
    if (contract)
        for (const CommandRow& row : contract->commands) t.add(CommandEntryOf(row));
}

void BuildObjectPropertyTable(Designer& d, int kind) {
    FillPropertyTable(d, d.Kinds[kind].contract);
}

void BuildObjectCommandTable(Designer& d, int kind) {
    FillCommandTable(d, d.Kinds[kind].contract);
}
