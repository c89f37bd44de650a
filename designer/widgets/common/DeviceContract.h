#pragma once
// The device contract of an object kind: its properties, each at its byte offset in the object's
// slot of the device image with its width, access and the record field it carries, and the GUI
// commands that act on it, by their command-set entries. The GUI Commands console's property and
// command tables are read from this table; the build's slot writers declare the slot's bytes in their
// own layouts (build/WidgetSlots.h), and the build's tests hold the two in agreement field by field.
#include "core/AllWidgets.h"
#include "core/KindRegistry.h"
#include "device/CommandSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct Designer;

// Width of a property's field in the slot (the entry's Type number).
enum class PropertyWidth : int { Byte = 0, Word = 1, DWord = 2, String = 3 };
enum class PropertyAccess : int { ReadOnly = 0, WriteOnly = 1, ReadWrite = 2 };

// What a property holds for one object: a number, or the text of a String property.
struct PropertyValue {
    std::int64_t number = 0;
    std::string text;
};
// Reads the property of object (form, slot); slot is ignored for the form's own properties.
using PropertyReader = PropertyValue (*)(const Designer& d, int form, int slot);

struct PropertyRow {
    int code = 0; // byte offset in the slot
    std::string_view name;
    PropertyWidth width = PropertyWidth::Byte;
    PropertyAccess access = PropertyAccess::ReadOnly;
    PropertyReader field = nullptr; // null: the value is computed when the slot is written
};

struct CommandRow {
    const CommandSpec* command = nullptr;
    int txBytes = 0;                  // bytes the console sends, as it lists them
    int rxBytes = 0;                  // bytes of the reply it lists
    std::string_view listedName = {}; // the name the table shows when it is not the command's own
};

struct DeviceContract {
    std::span<const PropertyRow> properties; // in the order the console lists them
    std::span<const CommandRow> commands;
    // Fields of the slot that the module receives but the console does not list (no property code
    // the host addresses): written by the build only. Bytes no row names stay 0.
    std::span<const PropertyRow> unlisted = {};
};

// ---- field readers ------------------------------------------------------------------------------

PropertyValue ReadWidgetNumber(const Designer& d, int form, int slot, std::int16_t WidgetRecord::*field);
PropertyValue ReadWidgetNumber(const Designer& d, int form, int slot, std::int32_t WidgetRecord::*field);
PropertyValue ReadWidgetColor(const Designer& d, int form, int slot, float WidgetRecord::*field);
PropertyValue ReadWidgetText(const Designer& d, int form, int slot, std::string WidgetRecord::*field);
PropertyValue ReadWidgetFunctionByte(const Designer& d, int form, int slot, int index);
PropertyValue ReadScreenNumber(const Designer& d, int form, std::int16_t ScreenRecord::*field);
PropertyValue ReadScreenColor(const Designer& d, int form, float ScreenRecord::*field);

// The reader of a widget record field: WidgetField<&WidgetRecord::Style>.
template <auto Field> PropertyValue WidgetField(const Designer& d, int form, int slot) {
    using T = std::remove_cvref_t<decltype(std::declval<WidgetRecord&>().*Field)>;
    if constexpr (std::is_same_v<T, float>)
        return ReadWidgetColor(d, form, slot, Field);
    else if constexpr (std::is_same_v<T, std::string>)
        return ReadWidgetText(d, form, slot, Field);
    else
        return ReadWidgetNumber(d, form, slot, Field);
}
template <int Index> PropertyValue FunctionByteField(const Designer& d, int form, int slot) {
    return ReadWidgetFunctionByte(d, form, slot, Index);
}
// The device number that the last build gave the widget's bitmap of an entry; 0 while it has none.
PropertyValue ReadWidgetBitmapId(const Designer& d, int form, int slot, int entry);
template <int Entry> PropertyValue WidgetBitmapIdField(const Designer& d, int form, int slot) {
    return ReadWidgetBitmapId(d, form, slot, Entry);
}
// A property the slot always holds as 0 (the module's own state, which the image starts at 0).
inline PropertyValue ZeroField(const Designer&, int, int) {
    return {};
}
// The reader of a form record field: ScreenField<&ScreenRecord::Style>.
template <auto Field> PropertyValue ScreenField(const Designer& d, int form, int /*slot*/) {
    using T = std::remove_cvref_t<decltype(std::declval<ScreenRecord&>().*Field)>;
    if constexpr (std::is_same_v<T, float>)
        return ReadScreenColor(d, form, Field);
    else
        return ReadScreenNumber(d, form, Field);
}

// ---- building a contract ------------------------------------------------------------------------

// Rows of several parts joined into one table, in order.
template <class Row, std::size_t... N> constexpr auto JoinRows(const std::array<Row, N>&... parts) {
    std::array<Row, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return out;
}

// Left 2, Top 4, Width 6, Height 8: Words, read only; every widget kind starts with them.
// clang-format off
inline constexpr std::array<PropertyRow, 4> LeadingRows = {{
    {2, "Left", PropertyWidth::Word, PropertyAccess::ReadOnly, WidgetField<&WidgetRecord::Left>},
    {4, "Top", PropertyWidth::Word, PropertyAccess::ReadOnly, WidgetField<&WidgetRecord::Top>},
    {6, "Width", PropertyWidth::Word, PropertyAccess::ReadOnly, WidgetField<&WidgetRecord::Width>},
    {8, "Height", PropertyWidth::Word, PropertyAccess::ReadOnly, WidgetField<&WidgetRecord::Height>},
}};
// clang-format on

// The touch and function block: TouchZone, TouchZoneOffset, SoundEvent, NotifyHostEvent, the kind's
// own event rows, BeepDuration, FunctionCode and FunctionByte0..7; Bytes, read and written, except
// TouchZone (read only) or, for a kind whose zone is writable, TouchZoneOffset and NotifyHostEvent.
template <std::size_t N>
constexpr std::array<PropertyRow, 14 + N> TouchBlockRows(const TouchBlockCodes& c,
                                                         const std::array<PropertyRow, N>& ownEvents) {
    using enum PropertyAccess;
    constexpr auto B = PropertyWidth::Byte;
    constexpr std::array<std::string_view, 8> byteNames = {"FunctionByte0", "FunctionByte1", "FunctionByte2",
                                                           "FunctionByte3", "FunctionByte4", "FunctionByte5",
                                                           "FunctionByte6", "FunctionByte7"};
    constexpr std::array<PropertyReader, 8> byteFields = {
        FunctionByteField<0>, FunctionByteField<1>, FunctionByteField<2>, FunctionByteField<3>,
        FunctionByteField<4>, FunctionByteField<5>, FunctionByteField<6>, FunctionByteField<7>};
    const bool w = c.ZoneWritable;
    std::array<PropertyRow, 14 + N> out{};
    std::size_t i = 0;
    out[i++] = {c.TouchZone, "TouchZone", B, w ? ReadWrite : ReadOnly, WidgetField<&WidgetRecord::TouchZone>};
    out[i++] = {c.TouchZoneOffset, "TouchZoneOffset", B, w ? ReadOnly : ReadWrite,
                WidgetField<&WidgetRecord::TouchZoneOffset>};
    out[i++] = {c.SoundEvent, "SoundEvent", B, ReadWrite, WidgetField<&WidgetRecord::SoundEvent>};
    out[i++] = {c.NotifyHostEvent, "NotifyHostEvent", B, w ? ReadOnly : ReadWrite,
                WidgetField<&WidgetRecord::NotifyHostEvent>};
    for (const PropertyRow& own : ownEvents) out[i++] = own;
    out[i++] = {c.BeepDuration, "BeepDuration", B, ReadWrite, WidgetField<&WidgetRecord::BeepDuration>};
    out[i++] = {c.FunctionCode, "FunctionCode", B, ReadWrite, WidgetField<&WidgetRecord::FunctionCode>};
    for (std::size_t k = 0; k < 8; ++k)
        out[i++] = {c.FunctionCode + 1 + static_cast<int>(k), byteNames[k], B, ReadWrite, byteFields[k]};
    return out;
}
inline constexpr std::array<PropertyRow, 0> NoOwnEvents{};

// Get_ObjectProperty, Set_ObjectProperty, Redraw_Object, Redraw_Form: every widget kind has them.
inline constexpr std::array<CommandRow, 4> CommonCommandRows = {{
    {&Spec::QueryObjectProperty, 4, 4},
    {&Spec::SetObjectPropertyValue, 5, 0},
    {&Spec::SendRedrawObject, 3, 0},
    {&Spec::SendRedrawForm, 2, 0},
}};

// ---- the console's tables -----------------------------------------------------------------------

// "Code,Name,Type,Access" of a property row; "Code,Name,TxBytes,RxBytes" of a command row.
std::string PropertyEntryOf(const PropertyRow& row);
std::string CommandEntryOf(const CommandRow& row);

// ObjectPropertyTable / ObjectCommandTable := the contract's rows, the rest empty; no contract
// leaves the table empty.
void FillPropertyTable(Designer& d, const DeviceContract* contract);
void FillCommandTable(Designer& d, const DeviceContract* contract);
// The same for the contract of kind 1..11 as registered.
void BuildObjectPropertyTable(Designer& d, int kind);
void BuildObjectCommandTable(Designer& d, int kind);
