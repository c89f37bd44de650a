/*
 * Appends big-endian fields to a fixed buffer. Each write first asks room(), and the first failure
 * clears ok_ for good, so callers can write a run of fields and test ok() once at the end.
 */
#include "compile/ImageFields.h"

#include "core/ColorHelpers.h"

bool ImageFieldWriter::room(std::size_t count) {
    if (!ok_) return false;
    // The position is compared first because the unsigned subtraction would wrap if it lay past
    // the end.
    if (pos_ > buf_.size() || buf_.size() - pos_ < count) ok_ = false;
    return ok_;
}

void ImageFieldWriter::byte(int value) {
    if (!room(1)) return;
    if (value < 0 || value > 255) {
        ok_ = false;
        return;
    }
    buf_[pos_++] = static_cast<std::uint8_t>(value);
}

void ImageFieldWriter::word(float value) {
    if (!room(2)) return;
    buf_[pos_++] = HighByteOfWord(value);
    buf_[pos_++] = LowByteOfWord(value);
}

void ImageFieldWriter::word(std::int32_t value) {
    if (!room(2)) return;
    buf_[pos_++] = ByteOfLong(value, 1);
    buf_[pos_++] = ByteOfLong(value, 0);
}

void ImageFieldWriter::longValue(std::int32_t value) {
    if (!room(4)) return;
    for (int n = 3; n >= 0; --n) buf_[pos_++] = ByteOfLong(value, n);
}

void ImageFieldWriter::colour(float colour) {
    word(ColorToRgb565(colour));
}

void ImageFieldWriter::mask(std::span<const std::int16_t> elements) {
    int sum = 0;
    // Elements 0 and 3 set give 1 + 8 = 9.
    for (std::size_t i = 0; i < 8 && i < elements.size(); ++i) sum += elements[i] * (1 << i);
    byte(sum);
}

void ImageFieldWriter::zero(std::size_t count) {
    // Checked for the whole count, so nothing is cleared when only part would fit.
    if (!room(count)) return;
    for (std::size_t i = 0; i < count; ++i) buf_[pos_++] = 0;
}
