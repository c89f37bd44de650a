#include "compile/Crc32.h"

#include <zlib.h>

std::uint32_t Crc32::Crc32Update(std::span<const std::uint8_t> bytes, std::uint32_t crc) const {
    // zlib keeps its register complemented between calls: undo that on the way in and out.
    if (bytes.empty()) return crc;
    return ~static_cast<std::uint32_t>(crc32_z(~crc & 0xFFFFFFFFul, bytes.data(), bytes.size()));
}

std::uint32_t Crc32::Crc32Update(std::string_view text, std::uint32_t crc) const {
    return Crc32Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), crc);
}
