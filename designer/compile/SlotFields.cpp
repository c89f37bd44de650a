#include "compile/SlotFields.h"

#include "compile/ImageFields.h"
#include "core/Designer.h"
#include "resources/Bitmap.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

int bitmapNumber(const Designer& d, const std::string& name) {
    const int id = BitmapIdByName(d, name);
    return id < 0 ? 0 : id;
}

template <class R> const std::string& bitmapNameOf(const R& record, const SlotField<R>& row, int entry) {
    if constexpr (std::is_same_v<R, WidgetRecord>) {
        if (!row.source.text) return record.BitmapName[entry];
    }
    return record.*(row.source.text);
}

template <class R>
bool writeFields(const Designer& d, std::span<std::uint8_t> block, std::size_t at, const R& record,
                 std::span<const SlotField<R>> layout, FieldFailure& failure) {
    // The bitmap numbers first, in entry order, before any byte is written.
    std::vector<std::vector<int>> numbers(layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const SlotField<R>& row = layout[i];
        if (row.form == FieldForm::Bitmap) {
            numbers[i].push_back(bitmapNumber(d, bitmapNameOf(record, row, row.source.entry)));
        } else if (row.form == FieldForm::Frames) {
            if constexpr (std::is_same_v<R, WidgetRecord>) {
                const int count = record.*(row.source.number);
                if (count > row.size / 2) {
                    failure = {row.offset, row.property};
                    return false;
                }
                for (int f = 0; f < count; ++f) numbers[i].push_back(bitmapNumber(d, record.BitmapName[f]));
            }
        }
    }

    for (std::size_t i = 0; i < layout.size(); ++i) {
        const SlotField<R>& row = layout[i];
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
            w.word(std::int32_t(numbers[i].front()));
            break;
        case FieldForm::Zero:
            w.zero(std::size_t(row.size));
            break;
        case FieldForm::Text: {
            const std::string& text = record.*(row.source.text);
            if (text.empty()) break;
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
            for (const int n : numbers[i]) w.word(std::int32_t(n));
            break;
        case FieldForm::Computed:
            break;
        }
        if (!w.ok()) {
            failure = {static_cast<int>(w.position() - at), row.property};
            return false;
        }
    }
    return true;
}

} // namespace

bool WriteFields(const Designer& d, std::span<std::uint8_t> block, std::size_t at, const WidgetRecord& record,
                 std::span<const SlotField<WidgetRecord>> layout, FieldFailure& failure) {
    return writeFields(d, block, at, record, layout, failure);
}

bool WriteFields(const Designer& d, std::span<std::uint8_t> block, std::size_t at, const ScreenRecord& record,
                 std::span<const SlotField<ScreenRecord>> layout, FieldFailure& failure) {
    return writeFields(d, block, at, record, layout, failure);
}
