#pragma once
// The byte layout of a record of the GUI object block (a form's screen header, a widget's slot) as a
// declared table: one row per field with its offset, its width, its form and the record field it
// carries. A writer walks the rows; the layout checks below run at compile time, so a table whose rows
// overlap, run backwards or leave the record fails to build.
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
//   Computed       written by the kind's own writer from the state of the compile, not the record
// Bytes no row covers stay 0 from the zeroed block.
#include "core/AllWidgets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Designer;

enum class FieldForm { Byte, Word, Colour, Bitmap, Zero, Text, FunctionBytes, Frames, Computed };

template <class Record> struct FieldSource {
    std::int16_t Record::*number = nullptr; // Byte, Word, Frames (the frame count)
    float Record::*colour = nullptr;        // Colour
    std::string Record::*text = nullptr;    // Text, or Bitmap by a name field of the record
    int entry = -1;                         // Bitmap by BitmapName entry
};

template <class Record> struct SlotField {
    int offset = 0;
    int size = 0;
    FieldForm form = FieldForm::Zero;
    std::string_view property; // the device property whose code is the offset; empty for none
    FieldSource<Record> source;
};

// ---- rows ---------------------------------------------------------------------------------------

namespace Field {
template <class R> constexpr SlotField<R> Byte(int offset, std::string_view property, std::int16_t R::*f) {
    return {offset, 1, FieldForm::Byte, property, {.number = f}};
}
template <class R> constexpr SlotField<R> Word(int offset, std::string_view property, std::int16_t R::*f) {
    return {offset, 2, FieldForm::Word, property, {.number = f}};
}
template <class R> constexpr SlotField<R> Colour(int offset, std::string_view property, float R::*f) {
    return {offset, 2, FieldForm::Colour, property, {.colour = f}};
}
// A bitmap named by a text field of the record (a form's background).
template <class R>
constexpr SlotField<R> Bitmap(int offset, std::string_view property, std::string R::*name) {
    return {offset, 2, FieldForm::Bitmap, property, {.text = name}};
}
// A bitmap named by entry `entry` of the widget's BitmapName.
constexpr SlotField<WidgetRecord> Bitmap(int offset, std::string_view property, int entry) {
    return {offset, 2, FieldForm::Bitmap, property, {.entry = entry}};
}
template <class R = WidgetRecord>
constexpr SlotField<R> Zero(int offset, int size, std::string_view property = {}) {
    return {offset, size, FieldForm::Zero, property, {}};
}
template <class R>
constexpr SlotField<R> Text(int offset, int size, std::string_view property, std::string R::*f) {
    return {offset, size, FieldForm::Text, property, {.text = f}};
}
constexpr SlotField<WidgetRecord> FunctionBytes(int offset) {
    return {offset, 8, FieldForm::FunctionBytes, "FunctionByte0", {}};
}
constexpr SlotField<WidgetRecord> Frames(int offset, int size, std::int16_t WidgetRecord::*count) {
    return {offset, size, FieldForm::Frames, {}, {.number = count}};
}
template <class R = WidgetRecord>
constexpr SlotField<R> Computed(int offset, std::string_view property = {}) {
    return {offset, 1, FieldForm::Computed, property, {}};
}
} // namespace Field

// Rows of several parts joined into one table, in order.
template <class Row, std::size_t... N> constexpr auto JoinFields(const std::array<Row, N>&... parts) {
    std::array<Row, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return out;
}

// Whether a table is a layout: rows in ascending order without overlap, each inside the record and of
// the width its form has.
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
        end = row.offset + row.size;
    }
    return true;
}

// Where a record's compile stopped: the offset of the failing field within the record.
struct FieldFailure {
    int offset = -1;
    std::string_view property;
};

// Writes the rows of `layout` for `record` at block[at..] (Computed rows are left to the caller).
// The bitmap numbers are looked up first, then the fields are written in table order. False, with
// `failure` set, at the first field that cannot be written: the bytes before it stay written.
bool WriteFields(const Designer& d, std::span<std::uint8_t> block, std::size_t at, const WidgetRecord& record,
                 std::span<const SlotField<WidgetRecord>> layout, FieldFailure& failure);
bool WriteFields(const Designer& d, std::span<std::uint8_t> block, std::size_t at, const ScreenRecord& record,
                 std::span<const SlotField<ScreenRecord>> layout, FieldFailure& failure);
