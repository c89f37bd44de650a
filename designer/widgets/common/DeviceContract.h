#pragma once
// The device contract of an object kind: the fields of its record in the device image (SlotLayout.h),
// declared once in the kind's folder, and the GUI commands that act on it, by their command-set
// entries. The GUI Commands console's property table and the build's slot writer are both derived from
// the one table of fields: the console lists the listed fields in table order, the build writes every
// field in byte order.
#include "core/AllWidgets.h"
#include "core/KindRegistry.h"
#include "device/CommandSet.h"
#include "widgets/common/SlotLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct Designer;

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
    // The fields in byte order, as the build writes them: a widget kind's slot, or the form's header.
    std::span<const SlotField<WidgetRecord>> slot = {};
    std::span<const SlotField<ScreenRecord>> header = {};
};

// ---- field readers ------------------------------------------------------------------------------

// What the field holds for object (form, slot): the record's number, colour or text, a bitmap's
// device number from the last build (0 while it has none), 0 for a Zero field; byte `part` of a
// FunctionBytes field. Slot is ignored for a form's header.
PropertyValue ReadSlotField(const Designer& d, int form, int slot, const SlotField<WidgetRecord>& field,
                            int part);
PropertyValue ReadSlotField(const Designer& d, int form, int slot, const SlotField<ScreenRecord>& field,
                            int part);

// ---- building a contract ------------------------------------------------------------------------

// Rows of several parts joined into one table, in order.
template <class Row, std::size_t... N> constexpr auto JoinRows(const std::array<Row, N>&... parts) {
    return JoinFields(parts...);
}

// The touch and function block: TouchZone, TouchZoneOffset, SoundEvent, NotifyHostEvent, the kind's
// own event rows, BeepDuration, FunctionCode and FunctionByte0..7; Bytes, read and written, except
// TouchZone (read only) or, for a kind whose zone is writable, TouchZoneOffset and NotifyHostEvent.
template <std::size_t N>
constexpr std::array<SlotField<WidgetRecord>, 7 + N>
TouchBlockFields(const TouchBlockCodes& c, const std::array<SlotField<WidgetRecord>, N>& ownEvents) {
    using W = WidgetRecord;
    using Field::Byte, Field::RO, Field::RW;
    const bool w = c.ZoneWritable;
    std::array<SlotField<W>, 7 + N> out{};
    std::size_t i = 0;
    out[i++] = Byte(c.TouchZone, "TouchZone", &W::TouchZone, w ? RW : RO);
    out[i++] = Byte(c.TouchZoneOffset, "TouchZoneOffset", &W::TouchZoneOffset, w ? RO : RW);
    out[i++] = Byte(c.SoundEvent, "SoundEvent", &W::SoundEvent, RW);
    out[i++] = Byte(c.NotifyHostEvent, "NotifyHostEvent", &W::NotifyHostEvent, w ? RO : RW);
    for (const SlotField<W>& own : ownEvents) out[i++] = own;
    out[i++] = Byte(c.BeepDuration, "BeepDuration", &W::BeepDuration, RW);
    out[i++] = Byte(c.FunctionCode, "FunctionCode", &W::FunctionCode, RW);
    out[i++] = Field::FunctionBytes(c.FunctionCode + 1);
    return out;
}
inline constexpr std::array<SlotField<WidgetRecord>, 0> NoOwnEvents{};

namespace ContractDerivation {

inline constexpr std::array<std::string_view, 8> FunctionByteNames = {
    "FunctionByte0", "FunctionByte1", "FunctionByte2", "FunctionByte3",
    "FunctionByte4", "FunctionByte5", "FunctionByte6", "FunctionByte7"};

// The reader of part `Part` of field `I` of a kind's fields.
template <const auto& Fields, std::size_t I, int Part>
PropertyValue ReadField(const Designer& d, int form, int slot) {
    return ReadSlotField(d, form, slot, Fields[I], Part);
}

// Whether a field not listed stands among the contract's unlisted rows: one past the kind code and
// object ID that carries something (not a zero fill, not the frame list).
template <class R> constexpr bool IsUnlistedRow(const SlotField<R>& f) {
    return !f.listed && f.offset >= 2 && f.form != FieldForm::Zero && f.form != FieldForm::Frames;
}

template <class R, std::size_t N>
constexpr std::size_t ListedCount(const std::array<SlotField<R>, N>& fields) {
    std::size_t n = 0;
    for (const SlotField<R>& f : fields)
        if (f.listed) n += f.form == FieldForm::FunctionBytes ? 8 : 1;
    return n;
}
template <class R, std::size_t N>
constexpr std::size_t UnlistedCount(const std::array<SlotField<R>, N>& fields) {
    std::size_t n = 0;
    for (const SlotField<R>& f : fields)
        if (IsUnlistedRow(f)) ++n;
    return n;
}

template <const auto& Fields, std::size_t I, std::size_t N>
constexpr void AddRows(std::array<PropertyRow, N>& out, std::size_t& at, bool listed) {
    constexpr auto f = Fields[I];
    if (listed ? !f.listed : !IsUnlistedRow(f)) return;
    if constexpr (f.form == FieldForm::FunctionBytes) {
        [&]<int... Part>(std::integer_sequence<int, Part...>) {
            ((out[at++] = {f.offset + Part, FunctionByteNames[Part], PropertyWidth::Byte, f.access,
                           &ReadField<Fields, I, Part>}),
             ...);
        }
        (std::make_integer_sequence<int, 8>{});
    } else if constexpr (f.form == FieldForm::Computed) {
        out[at++] = {f.offset, f.property, f.width(), f.access, nullptr};
    } else {
        out[at++] = {f.offset, f.property, f.width(), f.access, &ReadField<Fields, I, 0>};
    }
}

template <const auto& Fields, std::size_t N> constexpr std::array<PropertyRow, N> Rows(bool listed) {
    std::array<PropertyRow, N> out{};
    std::size_t at = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (AddRows<Fields, I>(out, at, listed), ...);
    }
    (std::make_index_sequence<Fields.size()>{});
    return out;
}

} // namespace ContractDerivation

// What the console and the build read of a kind's fields (declared in console order): the listed
// rows, the unlisted ones, and the fields in byte order. A table whose fields overlap, leave the
// record or list a field without a name fails to build.
template <const auto& Fields, int RecordSize> struct DerivedContract {
    static constexpr auto properties =
        ContractDerivation::Rows<Fields, ContractDerivation::ListedCount(Fields)>(true);
    static constexpr auto unlisted =
        ContractDerivation::Rows<Fields, ContractDerivation::UnlistedCount(Fields)>(false);
    static constexpr auto layout = LayoutByOffset(Fields);
    static_assert(IsSoundLayout(layout, RecordSize));
};

// The contract of a widget kind from its fields and its commands.
template <const auto& Fields> constexpr DeviceContract WidgetContract(std::span<const CommandRow> commands) {
    using C = DerivedContract<Fields, 128>;
    return {C::properties, commands, C::unlisted, C::layout, {}};
}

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

// ObjectPropertyTable / ObjectCommandTable := the rows of the kind's contract as registered, the rest
// empty; a kind without a contract, or a code that is no kind's, leaves the table empty. One procedure
// for every kind and the form.
void BuildObjectPropertyTable(Designer& d, int kind);
void BuildObjectCommandTable(Designer& d, int kind);
