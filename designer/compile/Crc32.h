#pragma once
// CRC-32 accumulator of the device image: the standard CRC-32 of zlib and PNG (reflected polynomial
// 0xEDB88320, initial value 0xFFFFFFFF, final complement), computed by libdeflate.
//
//   Crc32 c;
//   std::uint32_t crc = c.Crc32Init();          // 0xFFFFFFFF
//   crc = c.Crc32Update(firstBuffer, crc);      // as many buffers as needed, in order
//   crc = c.Crc32Update(secondBuffer, crc);
//   std::uint32_t checksum = c.Crc32Finish(crc);
//
// The running value between Update calls is the register before the final complement, so buffers can
// be folded one after the other; "123456789" gives 0xCBF43926.
#include <cstdint>
#include <span>
#include <string_view>

class Crc32 {
public:
    static constexpr std::uint32_t Polynomial = 0xEDB88320u;
    static constexpr std::uint32_t Seed = 0xFFFFFFFFu;

    // Starts a computation: returns the seed unchanged.
    std::uint32_t Crc32Init(std::uint32_t seed = Seed) const { return seed; }
    // Folds every byte of the buffer, first to last, into the running CRC and returns the new one.
    std::uint32_t Crc32Update(std::span<const std::uint8_t> bytes, std::uint32_t crc) const;
    std::uint32_t Crc32Update(std::string_view text, std::uint32_t crc) const;
    // The checksum of a running CRC: its bitwise complement.
    std::uint32_t Crc32Finish(std::uint32_t crc) const { return ~crc; }
};
