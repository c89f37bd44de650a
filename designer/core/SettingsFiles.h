#pragma once
// The three settings files of the program folder: Options.inc (read and written), and the
// read-only catalogues Hardware.inc and LCD.inc.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Designer;

struct OptionsRecordType {
    std::int16_t ResolutionType = 3;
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

void ReadOptionsFile(Designer& d);
void WriteOptionsFile(Designer& d);
void ReadHardwareList(Designer& d);
void ReadLcdList(Designer& d);
