#pragma once
// The fields of an object's record in the GUI object block (a form's screen header, a widget's slot),
// declared once per kind: one row per field with its byte offset, its width, its form, the record
// field it carries, and how the GUI Commands console lists it (name, access, or not at all). A kind
// writes its rows in the order the console lists them; the build writes the same rows in byte order
// (LayoutByOffset), and the console's property table is derived from them (DeviceContract.h).
//
// Forms (every multi-byte number high byte first):
//   Byte           the record's number; it must lie in 0..255, else the record's compile fails
//   Word           the record's 16-bit number in two's complement, no range test
//   Colour         the RGB565 word of a designer colour
//   Bitmap         the device number the build gave the named bitmap, as a word; 0 for an empty
//                  name, a name of no bitmap or a bitmap this build did not place
//   Zero           0 written whatever the record holds: the module's own state starts at 0
//   Text           the text's bytes, at most width - 1 of them, then one 0 byte; nothing for ""
//   FunctionBytes  FunctionByte entries 0..7, one byte each (properties FunctionByte0..7)
//   Frames         the device numbers of BitmapName entries 0..Count - 1, a word each; Count must
//                  not pass width / 2
//   Computed       written by the build from the state of the compile, not from the record
// Bytes no row covers stay 0 from the zeroed block.
#include "core/AllWidgets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Width of a property's field as the console lists it (the entry's Type number).
enum class PropertyWidth : int { Byte = 0, Word = 1, DWord = 2, String = 3 };
enum class PropertyAccess : int { ReadOnly = 0, WriteOnly = 1, ReadWrite = 2 };

enum class FieldForm { Byte, Word, Colour, Bitmap, Zero, Text, FunctionBytes, Frames, Computed };

template <class Record> struct FieldSource {
    std::int16_t Record::*number = nullptr; // Byte, Word, Frames (the frame count)
    float Record::*colour = nullptr;        // Colour
    std::string Record::*text = nullptr;    // Text, or Bitmap by a name field of the record
    int entry = -1;                         // Bitmap by BitmapName entry
    // Computed: the byte numbers the records of the form for which this holds, in slot order (0..7,
    // the eighth and every later one 7); it stays 0 for the others.
    bool (*numbered)(const Record&) = nullptr;
};

template <class Record> struct SlotField {
    int offset = 0;
    int size = 0;
    FieldForm form = FieldForm::Zero;
    std::string_view property; // the device property whose code is the offset; empty for none
    FieldSource<Record> source;
    PropertyAccess access = PropertyAccess::ReadOnly;
    bool listed = true;   // false: the module receives the field under no property code
    int listedWidth = -1; // the console's width where it differs from the slot's (PropertyWidth)

    // The same field, received by the module under no property code the console lists.
    constexpr SlotField unlisted() const {
        SlotField f = *this;
        f.listed = false;
        return f;
    }
    // The same field, listed by the console with another width than the slot gives it.
    constexpr SlotField listedAs(PropertyWidth width) const {
        SlotField f = *this;
        f.listedWidth = static_cast<int>(width);
        return f;
    }
    // The width the console lists.
    constexpr PropertyWidth width() const {
        if (listedWidth >= 0) return static_cast<PropertyWidth>(listedWidth);
        if (form == FieldForm::Text) return PropertyWidth::String;
        if (form == FieldForm::FunctionBytes || size == 1) return PropertyWidth::Byte;
        return size == 2 ? PropertyWidth::Word : PropertyWidth::DWord;
    }
};

// ---- rows ---------------------------------------------------------------------------------------

namespace Field {
inline constexpr PropertyAccess RO = PropertyAccess::ReadOnly;
inline constexpr PropertyAccess WO = PropertyAccess::WriteOnly;
inline constexpr PropertyAccess RW = PropertyAccess::ReadWrite;

template <class R>
constexpr SlotField<R> Byte(int offset, std::string_view property, std::int16_t R::*f,
                            PropertyAccess a = RO) {
    return {offset, 1, FieldForm::Byte, property, {.number = f}, a};
}
template <class R>
constexpr SlotField<R> Word(int offset, std::string_view property, std::int16_t R::*f,
                            PropertyAccess a = RO) {
    return {offset, 2, FieldForm::Word, property, {.number = f}, a};
}
template <class R>
constexpr SlotField<R> Colour(int offset, std::string_view property, float R::*f, PropertyAccess a = RW) {
    return {offset, 2, FieldForm::Colour, property, {.colour = f}, a};
}
// A bitmap named by a text field of the record (a form's background).
template <class R>
constexpr SlotField<R> Bitmap(int offset, std::string_view property, std::string R::*name,
                              PropertyAccess a = RW) {
    return {offset, 2, FieldForm::Bitmap, property, {.text = name}, a};
}
// A bitmap named by entry `entry` of the widget's BitmapName.
constexpr SlotField<WidgetRecord> Bitmap(int offset, std::string_view property, int entry,
                                         PropertyAccess a = RW) {
    return {offset, 2, FieldForm::Bitmap, property, {.entry = entry}, a};
}
template <class R = WidgetRecord>
constexpr SlotField<R> Zero(int offset, int size, std::string_view property = {}, PropertyAccess a = RW) {
    SlotField<R> f{offset, size, FieldForm::Zero, property, {}, a};
    f.listed = !property.empty();
    return f;
}
template <class R>
constexpr SlotField<R> Text(int offset, int size, std::string_view property, std::string R::*f,
                            PropertyAccess a = WO) {
    return {offset, size, FieldForm::Text, property, {.text = f}, a};
}
constexpr SlotField<WidgetRecord> FunctionBytes(int offset) {
    return {offset, 8, FieldForm::FunctionBytes, "FunctionByte0", {}, RW};
}
constexpr SlotField<WidgetRecord> Frames(int offset, int size, std::int16_t WidgetRecord::*count) {
    SlotField<WidgetRecord> f{offset, size, FieldForm::Frames, {}, {.number = count}};
    f.listed = false;
    return f;
}
template <class R>
constexpr SlotField<R> Computed(int offset, std::string_view property = {},
                                bool (*numbered)(const R&) = nullptr) {
    SlotField<R> f{offset, 1, FieldForm::Computed, property, {.numbered = numbered}};
    f.listed = false;
    return f;
}
} // namespace Field

// Rows of several parts joined into one table, in order.
template <class Row, std::size_t... N> constexpr auto JoinFields(const std::array<Row, N>&... parts) {
    std::array<Row, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return out;
}

// The rows in ascending byte order: the order in which the build writes them.
template <class R, std::size_t N>
constexpr std::array<SlotField<R>, N> LayoutByOffset(std::array<SlotField<R>, N> rows) {
    std::sort(rows.begin(), rows.end(),
              [](const SlotField<R>& a, const SlotField<R>& b) { return a.offset < b.offset; });
    return rows;
}

// Whether rows in byte order are a layout: no overlap, each inside the record and of the width its
// form has.
template <class R, std::size_t N>
constexpr bool IsSoundLayout(const std::array<SlotField<R>, N>& rows, int recordSize) {
    int end = 0;
    for (const SlotField<R>& row : rows) {
        if (row.offset < end || row.size < 1 || row.offset + row.size > recordSize) return false;
        switch (row.form) {
        case FieldForm::Byte:
        case FieldForm::Computed:
            if (row.size != 1) return false;
            break;
        case FieldForm::Word:
        case FieldForm::Colour:
        case FieldForm::Bitmap:
            if (row.size != 2) return false;
            break;
        case FieldForm::Zero:
            if (row.size > 4) return false;
            break;
        case FieldForm::Text:
            if (row.size < 2) return false;
            break;
        case FieldForm::FunctionBytes:
            if (row.size != 8) return false;
            break;
        case FieldForm::Frames:
            if (row.size % 2 != 0) return false;
            break;
        }
        if (row.listed && row.property.empty()) return false;
        end = row.offset + row.size;
    }
    return true;
}

// Bytes 0..9 of every widget slot: kind code, object ID (no property codes), Left, Top, Width, Height.
// clang-format off
inline constexpr std::array<SlotField<WidgetRecord>, 6> SlotHead = {{
    Field::Byte(0, {}, &WidgetRecord::Kind).unlisted(),
    Field::Byte(1, {}, &WidgetRecord::ObjectID).unlisted(),
    Field::Word(2, "Left", &WidgetRecord::Left),
    Field::Word(4, "Top", &WidgetRecord::Top),
    Field::Word(6, "Width", &WidgetRecord::Width),
    Field::Word(8, "Height", &WidgetRecord::Height),
}};
// clang-format on
