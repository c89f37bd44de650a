#pragma once
// The records of the project's bitmap, font and audio tables, as the project file stores them.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int MaxBitmaps = 512;
inline constexpr int MaxFonts = 8;
inline constexpr int MaxAudioClips = 16;

struct BitmapRecord {
    std::string FileName; // empty = free slot
    std::string FullPath;
    std::int16_t Slot = 0;
    std::int16_t Placed = 0;
    std::int16_t BackStyle = 0; // 0 opaque, 1 transparent
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int32_t Pages = 0;
    float KeyColor = 0;
    std::int16_t BitmapID = 0;
    std::int32_t StartPage = 0;
    std::int32_t EndPage = 0;

    bool used() const { return !FileName.empty(); }
    bool operator==(const BitmapRecord&) const = default;
};

// Header of a font file and entry of the project's font table.
struct FontRecord {
    std::string Magic;
    std::string Version;
    std::string FullPath;
    std::string FileTitle; // empty = free slot in the font table
    std::string FaceName;
    std::int16_t Size = 0;
    std::int16_t Bold = 0;
    std::int16_t Italic = 0;
    std::int16_t Underline = 0;
    std::int16_t Strikeout = 0;
    std::int16_t Placed = 0;
    std::int16_t FontID = 0;
    std::int16_t ColorDepth = 0; // 0 = 1 bit, 1 = 2 bits per pixel
    std::int16_t Orientation = 0;
    std::int16_t FirstChar = 0;
    std::int16_t LastChar = 0;
    std::int16_t Height = 0;
    std::int16_t Reserved = 0;
    std::int16_t MaxWidth = 0;
    std::int16_t MaxHeight = 0;

    bool used() const { return !FileTitle.empty(); }
    bool operator==(const FontRecord&) const = default;
};

// One audio clip, and the header of an audio file.
struct AudioRecord {
    std::string Magic;
    std::string Version;
    std::string FileName; // empty = free slot
    std::string FullPath;
    std::int16_t Slot = 0;
    std::int16_t Placed = 0;
    std::int16_t AudioID = 0;
    std::int16_t Format = 0;
    std::int16_t SampleRate = 0;
    std::int16_t Pages = 0;
    std::int32_t SampleCount = 0;
    std::int32_t StartPage = 0;
    std::int32_t EndPage = 0;

    bool used() const { return !FileName.empty(); }
    bool operator==(const AudioRecord&) const = default;
};

using BitmapTableType = std::array<BitmapRecord, MaxBitmaps>;
using FontTableType = std::array<FontRecord, MaxFonts>;
using AudioTableType = std::array<AudioRecord, MaxAudioClips>;
