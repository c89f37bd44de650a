#pragma once

// Packed records as the designer's files hold them: little-endian numbers, singles as IEEE-754, strings
// as a 16-bit length followed by that many Windows-1252 bytes, no padding. And the big-endian fields of
// the device image and the serial packets (high byte first, negatives in two's complement).

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// 16-bit numbers to and from their bytes in a file, low byte first: copied whole where the machine is
// little-endian as the files (byte by byte the compiler must store a count after every byte, which
// might be one of its bytes).
inline void storeInt16s(std::span<const std::int16_t> values, void* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        if (!values.empty()) std::memcpy(bytes, values.data(), values.size_bytes());
    } else {
        auto* to = static_cast<std::uint8_t*>(bytes);
        for (const std::int16_t v : values) {
            *to++ = static_cast<std::uint8_t>(v & 0xFF);
            *to++ = static_cast<std::uint8_t>((v >> 8) & 0xFF);
        }
    }
}
inline void loadInt16s(const void* bytes, std::span<std::int16_t> values) {
    if constexpr (std::endian::native == std::endian::little) {
        if (!values.empty()) std::memcpy(values.data(), bytes, values.size_bytes());
    } else {
        const auto* from = static_cast<const std::uint8_t*>(bytes);
        for (auto& v : values) {
            v = static_cast<std::int16_t>(from[0] | from[1] << 8);
            from += 2;
        }
    }
}

// Appends fields to a byte array. A string longer than 65535 bytes cannot be written: the writer then
// writes nothing for it and stays failed (ok() is false) so that the caller can report the file as not
// written.
class RecordWriter {
public:
    void uint8(std::uint8_t value);
    void int16(std::int16_t value);
    void uint16(std::uint16_t value);
    void int32(std::int32_t value);
    void float32(float value);
    void string(std::string_view text);
    void bytes(std::span<const std::uint8_t> data);
    void zeros(std::size_t count);

    void int16Array(std::span<const std::int16_t> values);
    void int32Array(std::span<const std::int32_t> values);
    void float32Array(std::span<const float> values);

    // Room for `bytes` bytes in all, so that a large file is not copied as it grows.
    void reserve(std::size_t bytes) {
        if (static_cast<qsizetype>(bytes) > data_.size()) data_.resize(static_cast<qsizetype>(bytes));
    }

    bool ok() const { return ok_; }
    const QByteArray& data() const {
        data_.truncate(size_);
        return data_;
    }
    QByteArray takeData() {
        data_.truncate(size_);
        size_ = 0;
        return std::move(data_);
    }

private:
    void append(std::uint32_t value, int byteCount);
    // Room for `count` more bytes at the end, returned to be written. A project file is some 50000
    // pieces: the array is sized ahead (twice as large when full) and the bytes written counted here,
    // where QByteArray's append or resize would do the general work of an insert or a resize for each.
    char* grow(std::size_t count) {
        const qsizetype at = size_;
        size_ += static_cast<qsizetype>(count);
        if (size_ > data_.size()) data_.resize(std::max(size_, 2 * data_.size()));
        return data_.data() + at;
    }

    mutable QByteArray data_; // from size_ on: room not yet written, cut off when the data is asked for
    qsizetype size_ = 0;
    bool ok_ = true;
};

// Reads fields from a byte range without ever reading past its end. A read that does not fit leaves
// its target unchanged, fails, and puts the reader in a failed state that every later read keeps:
// a caller may read a whole record and test status() once.
class RecordReader {
public:
    enum class Status {
        Ok,
        Truncated,     // the data ends inside a number or an array
        StringPastEnd, // a string's length goes beyond the end of the data
    };

    explicit RecordReader(QByteArrayView data) : data_(data) {}

    bool uint8(std::uint8_t& value);
    bool int16(std::int16_t& value);
    bool uint16(std::uint16_t& value) {
        const char* p = nullptr;
        if (!take(2, Status::Truncated, p)) return false;
        value = static_cast<std::uint16_t>(little(p, 2));
        return true;
    }
    bool int32(std::int32_t& value);
    bool float32(float& value);
    bool string(std::string& text);
    bool bytes(std::span<std::uint8_t> out) {
        const char* p = nullptr;
        if (!take(out.size(), Status::Truncated, p)) return false;
        if (!out.empty()) std::memcpy(out.data(), p, out.size());
        return true;
    }
    // The next `count` bytes where they are in the data, for reading in place.
    bool view(std::size_t count, std::span<const std::uint8_t>& bytes) {
        const char* p = nullptr;
        if (!take(count, Status::Truncated, p)) return false;
        bytes = std::span(reinterpret_cast<const std::uint8_t*>(p), count);
        return true;
    }
    bool skip(std::size_t count);
    // Passes over the 16-bit zeros that follow, at most `max` of them, and returns how many there
    // were: a run of empty strings in one step.
    std::size_t zeroWords(std::size_t max);

    bool int16Array(std::span<std::int16_t> values);
    bool int32Array(std::span<std::int32_t> values);
    bool float32Array(std::span<float> values);

    Status status() const { return status_; }
    bool ok() const { return status_ == Status::Ok; }
    // Offset of the next field; after a failure, the offset of the field that failed.
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return static_cast<std::size_t>(data_.size()) - pos_; }
    bool atEnd() const { return remaining() == 0; }

private:
    bool take(std::size_t count, Status failure, const char*& where) {
        if (status_ != Status::Ok) return false;
        if (count > remaining()) {
            status_ = failure;
            return false;
        }
        where = data_.data() + pos_;
        pos_ += count;
        return true;
    }
    static std::uint32_t little(const char* p, int byteCount) {
        std::uint32_t value = 0;
        for (int i = byteCount - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(p[i]);
        return value;
    }

    QByteArrayView data_;
    std::size_t pos_ = 0;
    Status status_ = Status::Ok;
};

// Big-endian fields of the device image and the packets. A word is the low 16 bits and a long the 32
// bits of the value in two's complement (-1 -> FF FF; 65535 -> FF FF); no range test. A byte must lie
// in 0..255. The put functions write into a fixed buffer and return false, writing nothing, when the
// field does not fit inside it or a byte is out of range.
namespace BigEndian {

// The bytes of a QByteArray as a span for the put functions.
std::span<std::uint8_t> bytesOf(QByteArray& buffer);

bool putByte(std::span<std::uint8_t> buffer, std::size_t offset, int value);
bool putWord(std::span<std::uint8_t> buffer, std::size_t offset, std::int32_t value);
bool putLong(std::span<std::uint8_t> buffer, std::size_t offset, std::int32_t value);

void appendByte(std::vector<std::uint8_t>& out, std::uint8_t value);
void appendWord(std::vector<std::uint8_t>& out, std::int32_t value);
void appendLong(std::vector<std::uint8_t>& out, std::int32_t value);
void appendByte(QByteArray& out, std::uint8_t value);
void appendWord(QByteArray& out, std::int32_t value);
void appendLong(QByteArray& out, std::int32_t value);

} // namespace BigEndian
