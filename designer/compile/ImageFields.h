#pragma once
// Field writer of the device image's records (main header block, screen headers, widget slots).
// Fields are written one after the other from a start offset, high byte first:
//   byte   a value that must lie in 0..255; anything else stops the writer (a record field out of
//          range is a failed compile, not a wrapped byte)
//   word   the value rounded to a whole number (halves to even), its low 16 bits in two's complement
//   long   32 bits in two's complement
//   colour the RGB565 word of a designer colour 0x00BBGGRR
//   mask   bit i = element i of an array of 0/1 values; a sum outside 0..255 stops the writer
// Once stopped, the writer writes nothing more, so the bytes after a failing field stay as they were.
#include <cstddef>
#include <cstdint>
#include <span>

class ImageFieldWriter {
public:
    ImageFieldWriter(std::span<std::uint8_t> buffer, std::size_t offset) : buf_(buffer), pos_(offset) {}

    void byte(int value);
    void word(float value);
    void word(std::int32_t value);
    void word(std::int16_t value) { word(std::int32_t(value)); }
    void longValue(std::int32_t value);
    void colour(float colour);
    void mask(std::span<const std::int16_t> elements); // elements 0..7
    void zero(std::size_t count = 1);

    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }

private:
    bool room(std::size_t count);

    std::span<std::uint8_t> buf_;
    std::size_t pos_;
    bool ok_ = true;
};
