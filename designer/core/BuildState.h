#pragma once
// Build and programming choices that live only in the running designer, and the checksum of the
// last build that the project file keeps.
#include <array>
#include <cstdint>
#include <string>

struct BuildState {
    std::int16_t CompileOption = 0;         // compile option list index (0 = every stage)
    std::int16_t SaveProjectAfterBuild = 0; // 0 no, 1 yes
    std::int16_t GenerateHexFile = 0;       // 0 no, 1 yes
    // Program All, Headers, GUI, Fonts, Bitmaps, Audio.
    std::array<std::int16_t, 6> ProgramRegionFlags{};
    std::string ImageChecksumText; // CRC-32 of the last build as hexadecimal text
};

namespace ProgramRegion {
inline constexpr int All = 0;
inline constexpr int Headers = 1;
inline constexpr int Gui = 2;
inline constexpr int Fonts = 3;
inline constexpr int Bitmaps = 4;
inline constexpr int Audio = 5;
} // namespace ProgramRegion
