#pragma once
// Writes the fields of a record of the GUI object block (a form's screen header, a widget's slot) from
// the record's declared layout (widgets/common/SlotLayout.h), in byte order.
#include "widgets/common/SlotLayout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

struct Designer;

// The device numbers of the placed bitmaps by file name, made once for a compile: a slot's bitmap
// fields then cost a lookup each instead of a walk through the bitmap table. An entry is checked
// against the table when it is used, and a name it does not hold is looked up in the table, so a
// table changed while the compile lets events through gives what the table holds.
class BitmapNumbers {
public:
    explicit BitmapNumbers(const Designer& d);
    // The device number of the named bitmap; 0 for an empty name or one no placed bitmap has.
    int operator()(const std::string& name) const;

private:
    const Designer& d_;
    std::unordered_map<std::string, int> slots_; // first placed table slot of each name
};

// Where a record's compile stopped: the offset of the failing field within the record.
struct FieldFailure {
    int offset = -1;
    std::string_view property;
};

// Writes the rows of `layout` for `record` at block[at..] in table order (Computed rows are left to the
// caller). An Image's frame count is checked before any byte is written. False, with `failure` set, at
// the first field that cannot be written: the bytes before it stay written. The failure names the
// field's property when the console lists it.
bool WriteFields(const BitmapNumbers& bitmaps, std::span<std::uint8_t> block, std::size_t at,
                 const WidgetRecord& record, std::span<const SlotField<WidgetRecord>> layout,
                 FieldFailure& failure);
bool WriteFields(const BitmapNumbers& bitmaps, std::span<std::uint8_t> block, std::size_t at,
                 const ScreenRecord& record, std::span<const SlotField<ScreenRecord>> layout,
                 FieldFailure& failure);
