/*
 * Fills the target module settings and the power-up configuration with their defaults, and looks
 * up LCD sizes and LcdCode values. Both fillers copy the Designer's working variables as they
 * stand at the call, so serial settings, resolution and frame-buffer sizes must be set before they
 * run.
 */
#include "core/ModuleSettings.h"

#include "core/Designer.h"

// The pointers lead into this record, so writing through them changes it, and they last only as
// long as it does.
std::array<std::int16_t*, 13> HardwareConfigRecord::timingBlock() {
    return {&LcdCode, &PDP, &DEP, &HPW, &HBP, &HFP, &HPSP, &HP, &VPW, &VBP, &VFP, &VPSP, &VP};
}

bool ResolutionSize(int resolutionType, int& width, int& height) {
    static constexpr int sizes[5][2] = {{320, 240}, {480, 272}, {640, 240}, {640, 480}, {800, 480}};
    // A refused type leaves width and height as the caller set them.
    if (resolutionType < 0 || resolutionType > 4) return false;
    width = sizes[resolutionType][0];
    height = sizes[resolutionType][1];
    return true;
}

void FillDefaultModuleSettings(Designer& d) {
    auto& m = d.ModuleSettings;
    m.ComPort = d.ComPortNumber;
    m.BaudIndex = d.BaudRateIndex;
    m.DeviceId = d.DeviceId;
    m.ResolutionType = d.ResolutionType;
    m.LcdWidth = d.LcdWidth;
    m.LcdHeight = d.LcdHeight;
    m.HardwareIndex = 0;
    m.LcdIndex = 6;
    m.PartNumber = "ZPX812MQ-R";
    m.ProductNumber = "VoskNT";
    m.ScreenFrameBufferKB = d.ScreenFrameBufferKB;
    m.Window1FrameBufferKB = d.Window1FrameBufferKB;
    m.Window2FrameBufferKB = d.Window2FrameBufferKB;
    m.TouchType = 1;
    m.FlashIndex = 0;
}

void FillDefaultHardwareConfig(Designer& d, std::int16_t touchTypeCopy) {
    auto& h = d.HardwareConfig;
    h.BaudRate = d.BaudRateIndex;
    h.DeviceID = d.DeviceId;
    h.Reserved1 = 3;
    h.Reserved2 = 1;
    h.Reserved3 = 1;
    h.ScreenID = 0;
    h.PowerSaveMode = 0;
    h.InactivityTimer = 0;
    h.BackGroundColor = 16777215;
    h.LcdCode = 0;
    h.PDP = 0;
    h.DEP = 0;
    h.HPW = 30;
    h.HBP = 114;
    h.HFP = 16;
    h.HPSP = 1;
    h.HP = 0;
    h.VPW = 3;
    h.VBP = 32;
    h.VFP = 10;
    h.VPSP = 0;
    h.VP = 0;
    h.LayerMode = 3;
    h.ABM = 0;
    h.AB1 = h.AB2 = h.AB3 = h.AB4 = 0;
    h.KeyColor1 = h.KeyColor2 = h.KeyColor3 = h.KeyColor4 = 0;
    h.EnableADC = 1;
    h.ADCVref = 0;
    h.AdcReserved = 3;
    h.ADCRes = 0;
    h.ADCLPF = 3;
    h.EnableTSC = 1;
    h.TouchTypeCopy = touchTypeCopy;
    h.TouchThres = 197;
    h.TouchSens = 4;
    h.PenUpDelay = 4;
    // Entries 0 to 7 get a default; the ninth entry of each array keeps its value.
    for (int i = 0; i < 8; ++i) {
        h.SetDIO[i] = 1;
        h.ValDIO[i] = 0;
    }
}

// Both sides must match: 480 x 272 gives 4, while 640 x 480 gives 0, like every other size.
std::int16_t LcdCodeForSize(int width, int height) {
    if (width == 320 && height == 240) return 6;
    if (width == 480 && height == 272) return 4;
    return 0;
}
