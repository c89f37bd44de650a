#include "compile/Crc32.h"

#include <libdeflate.h>

std::uint32_t Crc32::Crc32Update(std::span<const std::uint8_t> bytes, std::uint32_t crc) const {
    // libdeflate, like zlib, keeps its register complemented between calls: undo that on the way in
    // and out.
    if (bytes.empty()) return crc;
    return ~libdeflate_crc32(~crc, bytes.data(), bytes.size());
}

std::uint32_t Crc32::Crc32Update(std::string_view text, std::uint32_t crc) const {
    return Crc32Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), crc);
}
