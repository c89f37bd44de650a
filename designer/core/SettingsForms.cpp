/*
 * Carries settings from the records into three windows and back when OK is pressed. Options and
 * Project Properties work on a pending struct, while Hardware Configuration works on
 * HardwareConfigEdit inside Designer. A load function fills the working values, list choices
 * adjust them, and a commit function checks the box texts before it replaces the stored record.
 * Project Properties also writes LCD timing into HardwareConfig, and FollowModuleChange brings
 * such changes into a Hardware Configuration edit already under way.
 */
#include "core/SettingsForms.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "core/ModuleSettings.h"
#include "core/SettingsFiles.h"
#include "platform/VbNumber.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A port or device ID text: a number that rounds to 1..255.
std::optional<std::int16_t> serialNumberField(QStringView text) {
    // Text that is not a number gives no value, so the caller can show its message.
    const auto value = VbNumber::toNumber(text);
    if (!value) return std::nullopt;
    const double rounded = VbNumber::roundHalfEven(*value);
    // The range is tested after rounding: 0.6 becomes 1 and passes, 0.5 becomes 0 and fails, 255.4
    // passes as 255 and 255.5 fails as 256.
    if (rounded < 1 || rounded > 255) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

void showFrameBufferSizes(Designer& d, const ProjectPropertiesPending& p) {
    // Uses the pending indexes, not those in ModuleSettings, so the sizes follow a choice before
    // OK is pressed.
    ComputeFrameBufferSizes(d, p.HardwareIndex, p.ResolutionType);
}

} // namespace

// ---- Options --------------------------------------------------------------------------------------

OptionsPending LoadOptionsPending(const Designer& d) {
    // CommitOptions later takes the resolution type and baud index from this struct, but the port
    // and device ID from the box texts.
    OptionsPending p;
    p.ResolutionType = d.OptionsRecord.ResolutionType;
    p.ComPort = d.OptionsRecord.ComPort;
    p.BaudIndex = d.OptionsRecord.BaudIndex;
    p.DeviceId = d.OptionsRecord.DeviceId;
    return p;
}

QString CommitOptions(Designer& d, const OptionsPending& pending, QStringView portText,
                      QStringView deviceText) {
    // Both texts are checked before the record is touched, so a bad device ID does not leave a new
    // port behind.
    const auto port = serialNumberField(portText);
    if (!port) return QStringLiteral("Com Port must be a number from 1 to 255.");
    const auto device = serialNumberField(deviceText);
    if (!device) return QStringLiteral("DeviceID must be a number from 1 to 255.");

    // WriteOptionsFile takes its values from d.OptionsRecord, so the record has to change before
    // the save is known to work. This copy undoes that if the write fails.
    const OptionsRecordType before = d.OptionsRecord;
    d.OptionsRecord.ComPort = *port;
    d.OptionsRecord.DeviceId = *device;
    d.OptionsRecord.ResolutionType = pending.ResolutionType;
    d.OptionsRecord.BaudIndex = pending.BaudIndex;
    WriteOptionsFile(d);
    if (d.OptionsWriteStatus != SettingsStatus::Ok) {
        d.OptionsRecord = before;
        return QStringLiteral("The options could not be saved: Options.inc could not be written.");
    }
    return {};
}

// ---- Project Properties -----------------------------------------------------------------------------

ProjectPropertiesPending LoadProjectPropertiesPending(Designer& d) {
    ProjectPropertiesPending p;
    const auto& m = d.ModuleSettings;
    p.HardwareIndex = m.HardwareIndex;
    p.LcdIndex = m.LcdIndex;
    p.FlashIndex = m.FlashIndex;
    p.ResolutionType = m.ResolutionType;
    p.PartNumber = m.PartNumber;
    p.TouchType = m.TouchType;
    p.ProductNumber = m.ProductNumber;
    p.ComPort = m.ComPort;
    p.BaudIndex = m.BaudIndex;
    p.DeviceId = m.DeviceId;
    // The working sizes must be saved before the lines below overwrite them, or Cancel would have
    // nothing to return to.
    p.SavedScreenFrameBufferKB = d.ScreenFrameBufferKB;
    p.SavedWindow1FrameBufferKB = d.Window1FrameBufferKB;
    p.SavedWindow2FrameBufferKB = d.Window2FrameBufferKB;
    d.ScreenFrameBufferKB = m.ScreenFrameBufferKB;
    d.Window1FrameBufferKB = m.Window1FrameBufferKB;
    d.Window2FrameBufferKB = m.Window2FrameBufferKB;
    return p;
}

void ChooseHardwareEntry(Designer& d, ProjectPropertiesPending& p, int index) {
    if (index < 0 || index >= static_cast<int>(d.HardwareList.size())) return;
    const HardwareListEntry& e = d.HardwareList[static_cast<std::size_t>(index)];
    p.HardwareIndex = static_cast<std::int16_t>(index);
    // Type 1 is "4-Wire Resistive" in the list of ChooseLcdEntry. The later choice wins: an LCD
    // with a known touch text replaces this value, and choosing hardware again sets it back to 1.
    p.TouchType = 1;
    p.ProductNumber = e.ProductNumber;
    // Any other memory text keeps the flash index chosen before.
    if (e.FlashMemory == "16MB")
        p.FlashIndex = 0;
    else if (e.FlashMemory == "32MB")
        p.FlashIndex = 1;
    // Comes after HardwareIndex is set, because the sizes are computed from it.
    showFrameBufferSizes(d, p);
}

void ChooseLcdEntry(Designer& d, ProjectPropertiesPending& p, int index) {
    if (index < 0 || index >= static_cast<int>(d.LcdList.size())) return;
    const LcdListEntry& e = d.LcdList[static_cast<std::size_t>(index)];
    p.LcdIndex = static_cast<std::int16_t>(index);
    p.PartNumber = e.PartNumber;
    // The position in this list is the stored touch type, so "Capacitive" gives 3. Reordering the
    // list would change the meaning of saved projects.
    static constexpr std::array<const char*, 5> touchTypes = {"None", "4-Wire Resistive", "5-Wire Resistive",
                                                              "Capacitive", "Projected Capacitive"};
    // A text that matches no name leaves the touch type as it was.
    for (std::size_t i = 0; i < touchTypes.size(); ++i)
        if (e.TouchScreenType == touchTypes[i]) p.TouchType = static_cast<std::int16_t>(i);
    // A "-" in either field means the entry gives no usable size, and the resolution type stays.
    if (e.HorizontalResolution != "-" && e.VerticalResolution != "-") {
        // Only the number at the start of the text counts; a text without one gives 0.
        const double w = VbNumber::roundHalfEven(VbNumber::val(e.HorizontalResolution).value_or(0));
        const double h = VbNumber::roundHalfEven(VbNumber::val(e.VerticalResolution).value_or(0));
        for (int type = 0; type <= 4; ++type) {
            int tw = 0, th = 0;
            ResolutionSize(type, tw, th);
            // Both sides must match exactly: "640" and "480" select type 3. A size that matches
            // none of the five types keeps the earlier resolution type.
            if (w == tw && h == th) p.ResolutionType = static_cast<std::int16_t>(type);
        }
    }
    showFrameBufferSizes(d, p);
}

void CancelProjectProperties(Designer& d, const ProjectPropertiesPending& p) {
    // The other choices wait in the pending record until OK, but the frame-buffer sizes are
    // changed in Designer while the window is open, so they need putting back.
    d.ScreenFrameBufferKB = p.SavedScreenFrameBufferKB;
    d.Window1FrameBufferKB = p.SavedWindow1FrameBufferKB;
    d.Window2FrameBufferKB = p.SavedWindow2FrameBufferKB;
}

std::int16_t TimingValue(const std::string& text) {
    const double value = VbNumber::roundHalfEven(VbNumber::val(text).value_or(0));
    // Clamping comes before the cast, since converting an out-of-range double to a 16-bit integer
    // is undefined. "40000" becomes 32767, and "12.5" has already been rounded to 12.
    return static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
}

QString CommitProjectProperties(Designer& d, ProjectPropertiesPending& p, QStringView portText,
                                QStringView deviceText) {
    // Both checks come before any change to Designer or the pending record, so a failed OK leaves
    // both as they were.
    const auto port = serialNumberField(portText);
    if (!port) return QStringLiteral("Comm Port must be a number from 1 to 255");
    const auto device = serialNumberField(deviceText);
    if (!device) return QStringLiteral("Comm Device ID must be a number from 1 to 255");
    p.ComPort = *port;
    p.DeviceId = *device;
    // Kept only to tell at the end whether the commit changed anything.
    const ModuleSettingsRecord moduleBefore = d.ModuleSettings;
    const HardwareConfigRecord configBefore = d.HardwareConfig;

    int width = d.LcdWidth, height = d.LcdHeight;
    // When the type has no size, Designer keeps its resolution type, width and height together.
    if (ResolutionSize(p.ResolutionType, width, height)) {
        d.ResolutionType = p.ResolutionType;
        d.LcdWidth = static_cast<std::int16_t>(width);
        d.LcdHeight = static_cast<std::int16_t>(height);
    }

    auto& m = d.ModuleSettings;
    m.HardwareIndex = p.HardwareIndex;
    m.LcdIndex = p.LcdIndex;
    // Taken from Designer rather than from p, so the stored type always agrees with the width and
    // height stored beside it.
    m.ResolutionType = d.ResolutionType;
    m.LcdWidth = d.LcdWidth;
    m.LcdHeight = d.LcdHeight;
    m.PartNumber = p.PartNumber;
    m.ProductNumber = p.ProductNumber;
    m.TouchType = p.TouchType;
    m.ComPort = p.ComPort;
    m.BaudIndex = p.BaudIndex;
    m.DeviceId = p.DeviceId;
    m.FlashIndex = p.FlashIndex;
    // Loading and the list choices keep these working sizes current, so they are stored without
    // computing them again.
    m.ScreenFrameBufferKB = d.ScreenFrameBufferKB;
    m.Window1FrameBufferKB = d.Window1FrameBufferKB;
    m.Window2FrameBufferKB = d.Window2FrameBufferKB;

    d.ComPortNumber = p.ComPort;
    d.BaudRateIndex = p.BaudIndex;
    d.DeviceId = p.DeviceId;

    // An LCD the catalogue does not hold (LCD.inc missing or shorter) has no timing to copy.
    if (p.LcdIndex >= 0 && p.LcdIndex < static_cast<int>(d.LcdList.size())) {
        const LcdListEntry& e = d.LcdList[static_cast<std::size_t>(p.LcdIndex)];
        // The block holds pointers into HardwareConfig, so writing through them changes the record
        // itself. Timing texts are matched by position: the order of the block must be the order
        // of the lines in LCD.inc, and it may not hold more than the 13 texts of an entry.
        auto block = d.HardwareConfig.timingBlock();
        for (std::size_t i = 0; i < block.size(); ++i) *block[i] = TimingValue(e.Timing[i]);
    }
    // Set even when the LCD is not in the catalogue, since the touch type comes from the pending
    // record.
    d.HardwareConfig.TouchTypeCopy = p.TouchType;

    SetFlashConstants(d, p.FlashIndex);
    UpdateMainCaption(d);
    UpdateStatusPanels(d);
    // Sent on every successful OK, even with the same port, unlike the two change signals below.
    emit d.events.serialSettingsChanged();
    // LcdWidth and LcdHeight already hold the new size at this point, so the frame and the redraw
    // follow it.
    SetupEditorFrame(d);
    RedrawCurrentScreen(d);
    // Pressing OK without a real change sends neither signal.
    if (!(d.ModuleSettings == moduleBefore) || !(d.HardwareConfig == configBefore)) {
        emit d.events.projectPropertiesChanged();
        emit d.events.moduleChanged();
    }
    emit d.events.mainWindowChanged();
    return {};
}

// ---- Hardware Configuration --------------------------------------------------------------------------

namespace {

// Rows stand in the order of HardwareBox, because HardwareBoxRuleOf uses the enum value as the
// index. A new box needs its row at the same position, and HardwareBoxCount must grow with it.
constexpr std::array<HardwareBoxRule, HardwareBoxCount> hardwareBoxRules = {{
    {"txtHPW", "Invalid value for HPW", 1, 64, true, false},
    {"txtVPW", "Invalid value for VPW", 1, 8, true, false},
    {"txtHFP", "Invalid value for HFP", 0, 255, false, false},
    {"txtHBP", "Invalid value for HBP", 0, 255, false, false},
    {"txtVFP", "Invalid value for VFP", 0, 255, false, false},
    {"txtVBP", "Invalid value for VBP", 0, 255, false, false},
    {"txtHPSP", "Invalid value for HPSP", 1, 255, true, false},
    {"txtVPSP", "Invalid value for VPSP", 0, 255, false, false},
    {"txtScreenID", "Invalid value for Screen ID", 0, 64, false, false},
    {"txtDeviceID", "Invalid value for Device ID", 1, 255, true, false},
    {"txtVersion", "Invalid value for Version Number", 0, 65535, false, true},
    {"txtID0", "Invalid value for ID Number 0 ", 0, 65535, false, true},
    {"txtID1", "Invalid value for ID Number 1 ", 0, 65535, false, true},
    {"txtTouchThres", "Invalid value for Touch Threshold ", 0, 255, false, false},
    {"txtTouchSens", "Invalid value for Touch Sensitivity ", 0, 10, false, false},
    {"txtPenUpDelay", "Invalid value for Touch Screen Pen Up Delay ", 0, 255, false, false},
}};

// The number a box stores, or nothing when the box fails its rule.
std::optional<double> boxValue(const HardwareBoxRule& rule, QStringView text) {
    const auto value = VbNumber::toNumber(text);
    if (!value) return std::nullopt;
    // The upper limit holds for the typed value (64.4 is above 64); the whole limits make the
    // rounded value stay within it.
    const double rounded = VbNumber::roundHalfEven(*value);
    if (*value > rule.high) return std::nullopt;
    // The lower limit has two forms. With aboveZero the rounded value decides, so 0.6 passes as 1
    // and 0.5 fails as 0. Otherwise the typed value decides, so -0.3 fails against a low of 0
    // although it would round to 0.
    if (rule.aboveZero ? rounded <= 0 : *value < rule.low) return std::nullopt;
    return rounded;
}

} // namespace

const HardwareBoxRule& HardwareBoxRuleOf(HardwareBox box) {
    return hardwareBoxRules[static_cast<std::size_t>(box)];
}

std::int16_t& HardwareBoxField(Designer& d, HardwareBox box) {
    // The result refers into the working copy. CommitHardwareConfig writes through it, and
    // FollowModuleChange compares its address to find the box of a field.
    auto& h = d.HardwareConfigEdit;
    switch (box) {
    case HardwareBox::HPW:
        return h.HPW;
    case HardwareBox::VPW:
        return h.VPW;
    case HardwareBox::HFP:
        return h.HFP;
    case HardwareBox::HBP:
        return h.HBP;
    case HardwareBox::VFP:
        return h.VFP;
    case HardwareBox::VBP:
        return h.VBP;
    case HardwareBox::HPSP:
        return h.HPSP;
    case HardwareBox::VPSP:
        return h.VPSP;
    case HardwareBox::ScreenID:
        return h.ScreenID;
    case HardwareBox::DeviceID:
        return h.DeviceID;
    case HardwareBox::Version:
        return h.Version;
    case HardwareBox::ID0:
        return h.ID0;
    case HardwareBox::ID1:
        return h.ID1;
    case HardwareBox::TouchThres:
        return h.TouchThres;
    case HardwareBox::TouchSens:
        return h.TouchSens;
    // Leaves the switch for the final return, which gives the function a result on every path.
    case HardwareBox::PenUpDelay:
        break;
    }
    return h.PenUpDelay;
}

void LoadHardwareConfigEdit(Designer& d) {
    d.HardwareConfigEdit = d.HardwareConfig;
    // Their lists are fixed at the first entry.
    d.HardwareConfigEdit.PowerSaveMode = 0;
    d.HardwareConfigEdit.InactivityTimer = 0;
    d.HardwareConfigEdit.ADCRes = 0;
}

std::vector<HardwareBox> FollowModuleChange(Designer& d, const HardwareConfigRecord& taken) {
    // The pointers in was refer to this local copy, so it must live as long as they are used.
    HardwareConfigRecord before = taken;
    const auto was = before.timingBlock();
    const auto now = d.HardwareConfig.timingBlock();
    const auto edit = d.HardwareConfigEdit.timingBlock();
    std::vector<const std::int16_t*> followed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        // Compared with the starting record, not with the edit. If a field was 8 and is still 8, a
        // typed 20 stays; if the module changed it to 16, the 20 is replaced by 16.
        if (*now[i] == *was[i]) continue;
        *edit[i] = *now[i];
        // Keeps the address within the working copy, which the search below matches against each
        // box's field.
        followed.push_back(edit[i]);
    }
    // No box edits this field, so a change here does not show in the returned list.
    if (d.HardwareConfig.TouchTypeCopy != taken.TouchTypeCopy)
        d.HardwareConfigEdit.TouchTypeCopy = d.HardwareConfig.TouchTypeCopy;
    std::vector<HardwareBox> boxes;
    // Walks the boxes, not the taken fields, so the result is in HardwareBox order and a taken
    // field without a box is left out.
    for (int i = 0; i < HardwareBoxCount; ++i) {
        const auto box = static_cast<HardwareBox>(i);
        if (std::find(followed.begin(), followed.end(), &HardwareBoxField(d, box)) != followed.end())
            boxes.push_back(box);
    }
    return boxes;
}

QString CommitHardwareConfig(Designer& d, const std::array<QString, HardwareBoxCount>& texts) {
    for (int i = 0; i < HardwareBoxCount; ++i) {
        const auto box = static_cast<HardwareBox>(i);
        const HardwareBoxRule& rule = HardwareBoxRuleOf(box);
        const auto value = boxValue(rule, texts[static_cast<std::size_t>(i)]);
        // Boxes that passed earlier have already been stored in the working copy; HardwareConfig
        // itself is still untouched.
        if (!value) return QString::fromLatin1(rule.message);
        // Goes through 32 bits because a value such as 65535 does not fit a signed 16-bit field.
        const auto whole = static_cast<std::int32_t>(*value);
        // Bit-pattern boxes keep the low 16 bits: 65535 is stored as -1 and 40000 as -25536. The
        // other boxes have limits of at most 255 and fit directly.
        HardwareBoxField(d, box) = rule.bitPattern
                                       ? static_cast<std::int16_t>(static_cast<std::uint16_t>(whole))
                                       : static_cast<std::int16_t>(whole);
    }
    auto& h = d.HardwareConfigEdit;
    const int w = d.LcdWidth, ht = d.LcdHeight;
    // A display size not listed here keeps the LcdCode already in the working copy.
    if (w == 320 && ht == 240)
        h.LcdCode = 6;
    else if (w == 480 && ht == 272)
        h.LcdCode = 4;
    else if ((w == 640 && ht == 480) || (w == 800 && ht == 480) || (w == 640 && ht == 240))
        h.LcdCode = 0;
    h.TouchTypeCopy = d.ModuleSettings.TouchType;
    // Must be worked out before the assignment below, after which the two records are equal.
    const bool changed = !(d.HardwareConfig == h);
    d.HardwareConfig = h;
    if (changed) emit d.events.projectPropertiesChanged();
    return {};
}
