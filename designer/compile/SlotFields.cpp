/*
 * Writes a widget's or screen's fields into the GUI block by walking a layout table, and turns
 * bitmap file names into device numbers. Both WriteFields overloads share one template, whose
 * widget-only forms are compiled in just for WidgetRecord. Each row names the member to read and
 * the form to write it in, and a writer opened at that row's offset tells whether the value
 * fitted. The first row that fails ends the record.
 */
#include "compile/SlotFields.h"

#include "compile/ImageFields.h"
#include "core/Designer.h"
#include "resources/Bitmap.h"

#include <algorithm>
#include <type_traits>

BitmapNumbers::BitmapNumbers(const Designer& d) : d_(d) {
    for (std::size_t i = 0; i < d.BitmapTable.size(); ++i) {
        const BitmapRecord& r = d.BitmapTable[i];
        // emplace keeps an existing entry, so when two placed slots share a file name the lower
        // slot stays.
        if (!r.FileName.empty() && r.Placed == 1) slots_.emplace(r.FileName, int(i));
    }
}

int BitmapNumbers::operator()(const std::string& name) const {
    if (name.empty()) return 0;
    if (const auto it = slots_.find(name); it != slots_.end()) {
        const BitmapRecord& r = d_.BitmapTable[std::size_t(it->second)];
        // The slot may have been refilled or lost its placement since the map was made; then the
        // table is searched instead.
        if (r.FileName == name && r.Placed == 1) return r.BitmapID;
    }
    const int id = BitmapIdByName(d_, name);
    return id < 0 ? 0 : id;
}

namespace {

template <class R> const std::string& bitmapNameOf(const R& record, const SlotField<R>& row) {
    if constexpr (std::is_same_v<R, WidgetRecord>) {
        // A null text pointer marks a row that reads one entry of the widget's BitmapName list.
        if (!row.source.text) return record.BitmapName[row.source.entry];
    }
    return record.*(row.source.text);
}

template <class R>
bool writeFields(const BitmapNumbers& bitmaps, std::span<std::uint8_t> block, std::size_t at, const R& record,
                 std::span<const SlotField<R>> layout, FieldFailure& failure) {
    const auto fail = [&](int offset, const SlotField<R>& row) {
        failure = {offset, row.listed ? row.property : std::string_view{}};
        return false;
    };
    // A frame count the slot cannot hold fails before any byte is written.
    if constexpr (std::is_same_v<R, WidgetRecord>)
        for (const SlotField<R>& row : layout)
            if (row.form == FieldForm::Frames && record.*(row.source.number) > row.size / 2)
                return fail(row.offset, row);

    for (const SlotField<R>& row : layout) {
        ImageFieldWriter w(block, at + std::size_t(row.offset));
        switch (row.form) {
        case FieldForm::Byte:
            w.byte(record.*(row.source.number));
            break;
        case FieldForm::Word:
            w.word(record.*(row.source.number));
            break;
        case FieldForm::Colour:
            w.colour(record.*(row.source.colour));
            break;
        case FieldForm::Bitmap:
            w.word(std::int32_t(bitmaps(bitmapNameOf(record, row))));
            break;
        case FieldForm::Zero:
            w.zero(std::size_t(row.size));
            break;
        case FieldForm::Text: {
            const std::string& text = record.*(row.source.text);
            // Nothing is written for an empty text, so the field keeps the bytes already in the
            // block.
            if (text.empty()) break;
            // One byte is kept for the closing zero: a 16-byte field takes at most 15 characters
            // and the rest is cut.
            const std::size_t n = std::min(text.size(), std::size_t(row.size - 1));
            for (std::size_t c = 0; c < n; ++c) w.byte(static_cast<unsigned char>(text[c]));
            w.byte(0);
            break;
        }
        case FieldForm::FunctionBytes:
            if constexpr (std::is_same_v<R, WidgetRecord>)
                for (std::size_t k = 0; k < 8; ++k) w.byte(record.FunctionByte[k]);
            break;
        case FieldForm::Frames:
            if constexpr (std::is_same_v<R, WidgetRecord>) {
                // The check at the top has held count to size / 2, as each number takes two bytes:
                // a 20-byte field takes 10. A count of 0 writes nothing.
                const int count = record.*(row.source.number);
                for (int f = 0; f < count; ++f) w.word(std::int32_t(bitmaps(record.BitmapName[f])));
            }
            break;
        case FieldForm::Computed:
            break;
        }
        // position() counts from the start of the block, so taking off at gives the offset within
        // the record.
        if (!w.ok()) return fail(static_cast<int>(w.position() - at), row);
    }
    return true;
}

} // namespace

bool WriteFields(const BitmapNumbers& bitmaps, std::span<std::uint8_t> block, std::size_t at,
                 const WidgetRecord& record, std::span<const SlotField<WidgetRecord>> layout,
                 FieldFailure& failure) {
    return writeFields(bitmaps, block, at, record, layout, failure);
}

bool WriteFields(const BitmapNumbers& bitmaps, std::span<std::uint8_t> block, std::size_t at,
                 const ScreenRecord& record, std::span<const SlotField<ScreenRecord>> layout,
                 FieldFailure& failure) {
    return writeFields(bitmaps, block, at, record, layout, failure);
}
