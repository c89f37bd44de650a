#pragma once
// The target module of the project (ModuleSettings) and the configuration the module applies at
// power-up (HardwareConfig). Field order is the project file order.
#include <array>
#include <cstdint>
#include <string>

struct Designer;

struct ModuleSettingsRecord {
    std::int16_t HardwareIndex = 0;
    std::int16_t LcdIndex = 0;
    std::int16_t ResolutionType = 0;
    std::int16_t LcdWidth = 0;
    std::int16_t LcdHeight = 0;
    std::string PartNumber;
    std::string ProductNumber;
    std::int16_t TouchType = 0;
    std::int16_t FlashIndex = 0;
    std::int16_t ComPort = 0;
    std::int16_t BaudIndex = 0;
    std::int16_t DeviceId = 0;
    float ScreenFrameBufferKB = 0;
    float Window1FrameBufferKB = 0;
    float Window2FrameBufferKB = 0;
    std::array<std::uint8_t, 12> Reserved{};

    bool operator==(const ModuleSettingsRecord&) const = default;
};

struct HardwareConfigRecord {
    std::int16_t BaudRate = 0;
    std::int16_t DeviceID = 0;
    std::int16_t Reserved1 = 0;
    std::int16_t Reserved2 = 0;
    std::int16_t Reserved3 = 0;
    std::int16_t LoadScreen = 0;
    std::int16_t ScreenID = 0;
    std::int16_t PowerSaveMode = 0;
    std::int16_t InactivityTimer = 0;
    float BackGroundColor = 0;
    // LCD timing block: LcdCode .. VP.
    std::int16_t LcdCode = 0;
    std::int16_t PDP = 0;
    std::int16_t DEP = 0;
    std::int16_t HPW = 0;
    std::int16_t HBP = 0;
    std::int16_t HFP = 0;
    std::int16_t HPSP = 0;
    std::int16_t HP = 0;
    std::int16_t VPW = 0;
    std::int16_t VBP = 0;
    std::int16_t VFP = 0;
    std::int16_t VPSP = 0;
    std::int16_t VP = 0;
    std::int16_t LayerMode = 0;
    std::int16_t ABM = 0;
    std::int16_t AB1 = 0;
    std::int16_t AB2 = 0;
    std::int16_t AB3 = 0;
    std::int16_t AB4 = 0;
    float KeyColor1 = 0;
    float KeyColor2 = 0;
    float KeyColor3 = 0;
    float KeyColor4 = 0;
    std::array<std::int16_t, 9> SetDIO{};
    std::array<std::int16_t, 9> ValDIO{};
    std::int16_t EnableADC = 0;
    std::int16_t ADCVref = 0;
    std::int16_t AdcReserved = 0;
    std::int16_t ADCRes = 0;
    std::int16_t ADCLPF = 0;
    std::array<std::int16_t, 9> ReservedBits{};
    std::int16_t EnableTSC = 0;
    std::int16_t TouchTypeCopy = 0;
    std::int16_t TouchThres = 0;
    std::int16_t TouchSens = 0;
    std::int16_t PenUpDelay = 0;
    // Version, ID0 and ID1 hold 0..65535 as the bit pattern of a 16-bit field.
    std::int16_t Version = 0;
    std::int16_t ID0 = 0;
    std::int16_t ID1 = 0;
    std::int16_t UIUpdateRate = 0;
    std::array<std::int16_t, 6> Spare{};

    bool operator==(const HardwareConfigRecord&) const = default;

    // The 13 timing fields LcdCode .. VP in file order.
    std::array<std::int16_t*, 13> timingBlock();
};

// Width and height of a resolution type 0..4; false for any other type.
bool ResolutionSize(int resolutionType, int& width, int& height);

// Default fillers used by start-up and Close Project. They read the working variables of the
// Designer (serial settings, resolution, computed frame-buffer sizes).
void FillDefaultModuleSettings(Designer& d);
// touchTypeCopy: 1 at start-up, 0 after Close Project. Fields without a default keep their values.
void FillDefaultHardwareConfig(Designer& d, std::int16_t touchTypeCopy);
// LcdCode the Hardware Configuration dialog stores for an LCD size.
std::int16_t LcdCodeForSize(int width, int height);
