#pragma once
// What the Options, Project Properties and Hardware Configuration windows do with the records: the
// values they start from, the choices their lists make, and the checks and commits of their OK
// buttons. The windows only move texts and list indexes in and out.
#include "core/SettingsFiles.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Designer;
struct HardwareConfigRecord;

// ---- Options --------------------------------------------------------------------------------------

// The four values the Options window holds until OK (copies of OptionsRecord's fields).
struct OptionsPending {
    std::int16_t ResolutionType = DefaultResolutionType;
    std::int16_t ComPort = 0;
    std::int16_t BaudIndex = 0;
    std::int16_t DeviceId = 0;
};

// The values of OptionsRecord as the window loads them.
OptionsPending LoadOptionsPending(const Designer& d);

// OK: checks the port and the device ID (a number that rounds to 1..255), then writes OptionsRecord
// and Options.inc. Returns the message to show, or an empty text when the window may close. Nothing
// is committed when a field fails or the file cannot be written (then OptionsRecord is put back).
QString CommitOptions(Designer& d, const OptionsPending& pending, QStringView portText,
                      QStringView deviceText);

// ---- Project Properties -----------------------------------------------------------------------------

struct ProjectPropertiesPending {
    std::int16_t HardwareIndex = 0;
    std::int16_t LcdIndex = 0;
    std::int16_t ResolutionType = 0;
    std::string PartNumber;
    std::string ProductNumber;
    std::int16_t TouchType = 0;
    std::int16_t FlashIndex = 0;
    std::int16_t ComPort = 0;
    std::int16_t BaudIndex = 0;
    std::int16_t DeviceId = 0;
    // The working frame-buffer sizes when the window opened; Cancel puts them back.
    float SavedScreenFrameBufferKB = 0;
    float SavedWindow1FrameBufferKB = 0;
    float SavedWindow2FrameBufferKB = 0;
};

// Load: the pending values from ModuleSettings; the working frame-buffer sizes from ModuleSettings
// (the values they had before are kept in the pending record for Cancel).
ProjectPropertiesPending LoadProjectPropertiesPending(Designer& d);
// A hardware catalogue entry chosen: product number, touch type 1, flash index by the entry's flash
// memory text, and the frame-buffer sizes recomputed. An index outside the list does nothing.
void ChooseHardwareEntry(Designer& d, ProjectPropertiesPending& p, int index);
// An LCD catalogue entry chosen: part number, touch type by the entry's text, resolution type by its
// resolutions, and the frame-buffer sizes recomputed. An index outside the list does nothing.
void ChooseLcdEntry(Designer& d, ProjectPropertiesPending& p, int index);
// Cancel or the close box: the working frame-buffer sizes as they were before the window opened.
void CancelProjectProperties(Designer& d, const ProjectPropertiesPending& p);
// OK: checks the port and device ID texts (a number that rounds to 1..255); on success commits the
// module settings, the working serial settings and the chosen LCD's timing, sets the flash constants,
// caption and status panels, sets the serial port up again and redraws the canvas at the new size.
// Returns the message to show, or an empty text when the window may close.
QString CommitProjectProperties(Designer& d, ProjectPropertiesPending& p, QStringView portText,
                                QStringView deviceText);
// The leading number of a timing text, rounded half-even and held within 16 bits.
std::int16_t TimingValue(const std::string& text);

// ---- Hardware Configuration --------------------------------------------------------------------------

// The sixteen number boxes of the window, in the order OK tests them.
enum class HardwareBox {
    HPW,
    VPW,
    HFP,
    HBP,
    VFP,
    VBP,
    HPSP,
    VPSP,
    ScreenID,
    DeviceID,
    Version,
    ID0,
    ID1,
    TouchThres,
    TouchSens,
    PenUpDelay,
};
inline constexpr int HardwareBoxCount = 16;

struct HardwareBoxRule {
    const char* control; // the text box's name
    const char* message; // shown when the box fails
    double low;          // lowest accepted value
    double high;         // highest accepted value
    bool aboveZero;      // the rounded value must be above 0 (low is then 1)
    bool bitPattern;     // 0..65535 stored as the bit pattern of a 16-bit field
};
const HardwareBoxRule& HardwareBoxRuleOf(HardwareBox box);
// The field of the working copy that a box edits.
std::int16_t& HardwareBoxField(Designer& d, HardwareBox box);

// Load: the working copy from HardwareConfig, with the three fixed lists' fields at 0.
void LoadHardwareConfigEdit(Designer& d);
// The module changed while the working copy is edited: each field that Project Properties writes (the
// LCD timing block and TouchTypeCopy) and that now differs in HardwareConfig from `taken`, the
// HardwareConfig the working copy started from, is taken into the working copy; every other edit
// stays. Returns the boxes whose fields were taken.
std::vector<HardwareBox> FollowModuleChange(Designer& d, const HardwareConfigRecord& taken);
// OK: tests the boxes in order, storing each passing number in the working copy; the first failing
// box's message is returned. When all pass, LcdCode and TouchTypeCopy are set and the working copy
// becomes HardwareConfig (an empty text is returned).
QString CommitHardwareConfig(Designer& d, const std::array<QString, HardwareBoxCount>& texts);
