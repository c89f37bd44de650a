/*
 * Turns numbers, strings and arrays into packed little-endian bytes and back, and stores single
 * big-endian fields in fixed buffers or growing arrays. Writing goes through grow, which hands out
 * room that is filled at once; reading goes through take, which tests the remaining length before
 * a target is touched and moves the position. The multi-byte numbers are built by shifting values,
 * so the result does not depend on the machine's byte order. The big-endian part keeps no state of
 * its own.
 */
#include "platform/RecordIo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

// ---- RecordWriter

void RecordWriter::append(std::uint32_t value, int byteCount) {
    // The pointer holds only until the next grow, which may move the array, so the room for the
    // whole field is taken once, before the loop. The lowest byte goes first: 0x1234 in two bytes
    // becomes 34 12.
    char* bytes = grow(static_cast<std::size_t>(byteCount));
    for (int i = 0; i < byteCount; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void RecordWriter::uint8(std::uint8_t value) {
    append(value, 1);
}
void RecordWriter::int16(std::int16_t value) {
    append(static_cast<std::uint16_t>(value), 2);
}
void RecordWriter::uint16(std::uint16_t value) {
    append(value, 2);
}
void RecordWriter::int32(std::int32_t value) {
    append(static_cast<std::uint32_t>(value), 4);
}
void RecordWriter::float32(float value) {
    // The bits are kept, not the rounded number: 1.0 is 0x3F800000 and is written as 00 00 80 3F.
    append(std::bit_cast<std::uint32_t>(value), 4);
}

void RecordWriter::string(std::string_view text) {
    // Tested before the length is written, so a refused string leaves no half field behind. 65535
    // bytes is the longest that passes.
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        ok_ = false;
        return;
    }
    append(static_cast<std::uint16_t>(text.size()), 2);
    if (!text.empty()) std::memcpy(grow(text.size()), text.data(), text.size());
}

void RecordWriter::bytes(std::span<const std::uint8_t> data) {
    if (!data.empty()) std::memcpy(grow(data.size()), data.data(), data.size());
}

void RecordWriter::zeros(std::size_t count) {
    // The room from grow may hold leftover bytes, since resizing a QByteArray does not clear it,
    // so the zeros have to be written.
    if (count > 0) std::memset(grow(count), 0, count);
}

void RecordWriter::int16Array(std::span<const std::int16_t> values) {
    if (!values.empty()) storeInt16s(values, grow(values.size_bytes()));
}

void RecordWriter::int32Array(std::span<const std::int32_t> values) {
    for (auto v : values) int32(v);
}

void RecordWriter::float32Array(std::span<const float> values) {
    for (auto v : values) float32(v);
}

// ---- RecordReader

bool RecordReader::uint8(std::uint8_t& value) {
    const char* p = nullptr;
    if (!take(1, Status::Truncated, p)) return false;
    value = static_cast<std::uint8_t>(*p);
    return true;
}

bool RecordReader::int16(std::int16_t& value) {
    std::uint16_t v = 0;
    if (!uint16(v)) return false;
    value = static_cast<std::int16_t>(v);
    return true;
}

bool RecordReader::int32(std::int32_t& value) {
    const char* p = nullptr;
    if (!take(4, Status::Truncated, p)) return false;
    value = static_cast<std::int32_t>(little(p, 4));
    return true;
}

bool RecordReader::float32(float& value) {
    const char* p = nullptr;
    if (!take(4, Status::Truncated, p)) return false;
    value = std::bit_cast<float>(little(p, 4));
    return true;
}

bool RecordReader::string(std::string& text) {
    // The length is already consumed when the text turns out not to fit, so the position goes back
    // to it. With a length of 10 at offset 20 and 4 bytes after it, position() returns to 20, not
    // 22.
    const std::size_t start = pos_;
    std::uint16_t length = 0;
    if (!uint16(length)) return false;
    const char* p = nullptr;
    if (!take(length, Status::StringPastEnd, p)) {
        pos_ = start;
        return false;
    }
    text.assign(p, length);
    return true;
}

std::size_t RecordReader::zeroWords(std::size_t max) {
    if (status_ != Status::Ok) return 0;
    // `max` counts words and remaining() bytes; the halving leaves out an odd last byte.
    const std::size_t limit = std::min(max, remaining() / 2);
    const char* p = data_.data() + pos_;
    std::size_t n = 0;
    // Tests four words at once, copied out because the position need not be aligned, then the loop
    // below finds the exact end word by word. For the words 0 0 0 0 0 7 the block step gives 4,
    // the single steps 5, and the position moves 10 bytes.
    for (; n + 4 <= limit; n += 4) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, p + 2 * n, sizeof eight);
        if (eight != 0) break;
    }
    while (n < limit && p[2 * n] == 0 && p[2 * n + 1] == 0) ++n;
    pos_ += 2 * n;
    return n;
}

bool RecordReader::skip(std::size_t count) {
    const char* p = nullptr;
    return take(count, Status::Truncated, p);
}

bool RecordReader::int16Array(std::span<std::int16_t> values) {
    const char* p = nullptr;
    // One test for the whole array, so a short one fails before its first element is changed.
    if (!take(values.size_bytes(), Status::Truncated, p)) return false;
    loadInt16s(p, values);
    return true;
}

bool RecordReader::int32Array(std::span<std::int32_t> values) {
    const char* p = nullptr;
    if (!take(values.size() * 4, Status::Truncated, p)) return false;
    for (auto& v : values) {
        v = static_cast<std::int32_t>(little(p, 4));
        p += 4;
    }
    return true;
}

bool RecordReader::float32Array(std::span<float> values) {
    const char* p = nullptr;
    if (!take(values.size() * 4, Status::Truncated, p)) return false;
    for (auto& v : values) {
        v = std::bit_cast<float>(little(p, 4));
        p += 4;
    }
    return true;
}

// ---- BigEndian

namespace BigEndian {
namespace {

bool put(std::span<std::uint8_t> buffer, std::size_t offset, std::uint32_t value, std::size_t byteCount) {
    // The offset is tested first so that the subtraction cannot wrap below zero. In a buffer of 4,
    // two bytes at offset 3 fail because only 1 is left.
    if (offset > buffer.size() || byteCount > buffer.size() - offset) return false;
    for (std::size_t i = 0; i < byteCount; ++i)
        buffer[offset + i] = static_cast<std::uint8_t>(value >> (8 * (byteCount - 1 - i)));
    return true;
}

// A template because the vector holds unsigned bytes and QByteArray holds char. The cast keeps the
// low 8 bits of each shift, so a word of 70000 (0x11170) is appended as 11 70.
template <typename Out> void append(Out& out, std::uint32_t value, int byteCount) {
    for (int i = byteCount - 1; i >= 0; --i)
        out.push_back(static_cast<typename Out::value_type>(value >> (8 * i)));
}

} // namespace

std::span<std::uint8_t> bytesOf(QByteArray& buffer) {
    // The span points into the array's own storage, so it must not be used after the array is
    // resized or destroyed.
    return {reinterpret_cast<std::uint8_t*>(buffer.data()), static_cast<std::size_t>(buffer.size())};
}

bool putByte(std::span<std::uint8_t> buffer, std::size_t offset, int value) {
    // Tested while still an int: after the narrowing in put, 256 would be stored as 0.
    if (value < 0 || value > 255) return false;
    return put(buffer, offset, static_cast<std::uint32_t>(value), 1);
}

bool putWord(std::span<std::uint8_t> buffer, std::size_t offset, std::int32_t value) {
    return put(buffer, offset, static_cast<std::uint32_t>(value) & 0xFFFFu, 2);
}

bool putLong(std::span<std::uint8_t> buffer, std::size_t offset, std::int32_t value) {
    return put(buffer, offset, static_cast<std::uint32_t>(value), 4);
}

void appendByte(std::vector<std::uint8_t>& out, std::uint8_t value) {
    out.push_back(value);
}
void appendWord(std::vector<std::uint8_t>& out, std::int32_t value) {
    append(out, static_cast<std::uint32_t>(value), 2);
}
void appendLong(std::vector<std::uint8_t>& out, std::int32_t value) {
    append(out, static_cast<std::uint32_t>(value), 4);
}
void appendByte(QByteArray& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}
void appendWord(QByteArray& out, std::int32_t value) {
    append(out, static_cast<std::uint32_t>(value), 2);
}
void appendLong(QByteArray& out, std::int32_t value) {
    append(out, static_cast<std::uint32_t>(value), 4);
}

} // namespace BigEndian
