#pragma once
// Build and programming choices that live only in the running designer, the checksum of the last
// build that the project file keeps, and the build's own working state: the device image in its five
// region buffers, the result of every stage and the header of the last image file written or read.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The compiled flash image of a project: five byte buffers in flash and file order. Every multi-byte
// number in them is big-endian and every region is whole 256-byte pages. Each compile stage allocates
// its own buffer anew; writing the image file frees them all; reading an image file fills them again.
struct DeviceImage {
    std::vector<std::uint8_t> MainHeaderBlock; // 8960 bytes: module configuration, region directory
    std::vector<std::uint8_t> GuiObjectBlock;  // screen headers and widget slots
    std::vector<std::uint8_t> FontRegion;      // 224 pages per font
    std::vector<std::uint8_t> BitmapRegion;    // the bitmaps in placement order, RGB565
    std::vector<std::uint8_t> AudioRegion;     // the clips in placement order, signed 8-bit samples
};

// The 34-byte header of an image file (little-endian on disk).
struct ImageFileHeaderRecord {
    std::array<std::uint8_t, 4> Magic{}; // "7BBB"
    std::int16_t FormatCode = 0;         // 100
    std::int16_t Reserved1 = 0;
    std::int16_t Reserved2 = 0;
    std::uint32_t Checksum = 0; // CRC-32 of the image
    std::int32_t HeaderSize = 0;
    std::int32_t GuiSize = 0;
    std::int32_t FontSize = 0;
    std::int32_t BitmapSize = 0;
    std::int32_t AudioSize = 0;

    bool operator==(const ImageFileHeaderRecord&) const = default;
};

struct BuildState {
    std::int16_t CompileOption = 0;         // compile option list index (0 = every stage)
    std::int16_t SaveProjectAfterBuild = 0; // 0 no, 1 yes
    std::int16_t GenerateHexFile = 0;       // 0 no, 1 yes
    // Program All, Headers, GUI, Fonts, Bitmaps, Audio.
    std::array<std::int16_t, 6> ProgramRegionFlags{};
    std::string ImageChecksumText; // CRC-32 of the last build as hexadecimal text

    // ---- the device image and what the stages leave behind -------------------------------------
    DeviceImage Image;

    // Check results: 0 success, else the code of the failure (BuildCheckCode); the name is the file
    // name of the resource that failed, empty when the failure concerns no single resource.
    std::int16_t BitmapCheckCode = 0;
    std::string BitmapCheckName;
    std::int16_t FontCheckCode = 0;
    std::string FontCheckName;
    std::int16_t AudioCheckCode = 0;
    std::string AudioCheckName;

    // Placement counters of the region compiles: pages filled so far (the next start page) and the
    // next device number.
    std::int32_t BitmapPageTotal = 0;
    std::int16_t BitmapSequence = 0;
    std::int32_t AudioPageTotal = 0;
    std::int16_t AudioSequence = 0;
    std::int16_t CompiledFontCount = 0;

    std::int16_t MainHeaderCompileOk = 0;  // 1 when the main header compile ran to its end
    std::int16_t GuiCompileOk = 0;         // 1 when the GUI object compile ran to its end
    std::uint32_t ImageChecksum = 0;       // CRC-32 of the last checksum computation
    std::int16_t ImageFileOk = 0;          // 1 when the last image file write or read succeeded
    ImageFileHeaderRecord ImageFileHeader; // values of the last image file written or read

    // A build or a programming run is under way: neither starts while either runs.
    bool BuildRunning = false;
    bool ProgramRunning = false;
};

// Sets BuildRunning or ProgramRunning for the length of a run and clears it however the run ends.
struct RunningMark {
    explicit RunningMark(bool& mark) : mark_(mark) { mark_ = true; }
    ~RunningMark() { mark_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
    bool& mark_;
};

namespace ProgramRegion {
inline constexpr int All = 0;
inline constexpr int Headers = 1;
inline constexpr int Gui = 2;
inline constexpr int Fonts = 3;
inline constexpr int Bitmaps = 4;
inline constexpr int Audio = 5;
} // namespace ProgramRegion

// Result codes of the bitmap, font and audio checks.
namespace BuildCheckCode {
inline constexpr std::int16_t Ok = 0;
inline constexpr std::int16_t Invalid = 1;       // bitmap larger than the LCD; font or clip not valid
inline constexpr std::int16_t Missing = 2;       // the file is not in the res folder
inline constexpr std::int16_t RunTimeError = 3;  // reading failed
inline constexpr std::int16_t TooMany = 4;       // more resources than the table allows
inline constexpr std::int16_t TooLarge = 5;      // more pages than the region allows
inline constexpr std::int16_t Mismatch = 7;      // bitmap size or font ID differs from the list
inline constexpr std::int16_t Empty = 8;         // the list is empty (audio: build without audio)
inline constexpr std::int16_t StillChanging = 9; // a bitmap file kept changing: it is still being written
} // namespace BuildCheckCode
