#pragma once
// The three settings files of the program folder: Options.inc (read and written), and the
// read-only catalogues Hardware.inc and LCD.inc.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Designer;

// The resolution the designer starts with and the Options window keeps: 640 x 480.
inline constexpr std::int16_t DefaultResolutionType = 3;

struct OptionsRecordType {
    std::int16_t ResolutionType = DefaultResolutionType;
    std::int16_t ComPort = 7;
    std::int16_t BaudIndex = 4;
    std::int16_t DeviceId = 16;
    bool operator==(const OptionsRecordType&) const = default;
};

// 32 text slots of which five are filled.
struct HardwareListEntry {
    std::string EntryLabel;
    std::string ProductNumber;
    std::string Unused;
    std::string MainController;
    std::string GraphicController;
    std::string FlashMemory;
    bool operator==(const HardwareListEntry&) const = default;
};

struct LcdListEntry {
    std::string EntryLabel;
    std::string PartNumber;
    std::string Manufacturer;
    std::string TouchScreenType;
    std::string TouchScreenController;
    std::string BackLightType;
    std::string HorizontalResolution;
    std::string VerticalResolution;
    std::string Size;
    std::array<std::string, 13> Timing;
    bool operator==(const LcdListEntry&) const = default;
};

// SettingsFileStatus codes.
namespace SettingsStatus {
inline constexpr int Ok = 0;
inline constexpr int Invalid = 1;
inline constexpr int Missing = 2;
inline constexpr int ReadError = 3;
} // namespace SettingsStatus

// Fixed texts of the files.
inline constexpr const char* OptionsFileName = "Options.inc";
inline constexpr const char* HardwareFileName = "Hardware.inc";
inline constexpr const char* LcdFileName = "LCD.inc";
inline constexpr const char* OptionsMagic = "Velmor Technology Pexta Options";
inline constexpr const char* HardwareMagic = "Velmor Technology Pexta Hardware List";
inline constexpr const char* LcdMagic = "Velmor Technology Pexta LCD List";

// Each reader sets SettingsFileStatus and changes its record or list only when the whole file was
// read and found good; a file that fails leaves what was there. Options.inc is also invalid when a
// value is out of range (resolution type 0..4, com port 1..255, baud index 0..4, device ID 1..255).
void ReadOptionsFile(Designer& d);
// Writes OptionsRecord atomically; OptionsWriteStatus 0 or 3.
void WriteOptionsFile(Designer& d);
void ReadHardwareList(Designer& d);
void ReadLcdList(Designer& d);
