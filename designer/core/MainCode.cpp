/*
 * Fills the working settings in `d` from three sources in turn: built-in values, the options file
 * and an opened project's ModuleSettings. InitDefaults lays down the built-in values first, lets
 * the files replace them, and only then writes the untitled project, because form 0 and the
 * frame-buffer sizes are computed from the settled resolution, colours and colour depth.
 * ApplyLoadedProject later overwrites the same working fields from the project. Both end by
 * refreshing the caption and status panels, which are text snapshots and do not follow later
 * changes by themselves.
 */
#include "core/MainCode.h"

#include "core/ColorHelpers.h"
#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/SystemColors.h"
#include "platform/UiHooks.h"

namespace {

// A float holds every whole number up to 2^24 exactly, so a 24-bit colour survives the conversion
// unchanged.
float systemColor(int index) {
    return static_cast<float>(SystemColorToRgb(SystemColors::fromIndex(index)));
}

// Rate in bit/s of a baud index, empty for an index outside 0..4.
QString baudText(int index) {
    static constexpr const char* rates[] = {"9600", "19200", "38400", "57600", "115200"};
    // The check must come before the array access. Index 4 gives "115200 bit/sec"; index 5 gives
    // an empty text, and the caption then shows nothing after "Baud Rate=".
    if (index < 0 || index > 4) return {};
    return QString::fromLatin1(rates[index]) + QStringLiteral(" bit/sec");
}

} // namespace

// Reads LcdWidth, LcdHeight and ObjectColors, so these must be set first. The size is copied: a
// later change of the display size does not reach the form until this runs again.
void WriteDefaultForm0(Designer& d) {
    auto& s = d.ScreenTable[0];
    s.Name = "Screen_0";
    s.ID = 0;
    s.ObjectCode = Kind::Form;
    s.Left = 0;
    s.Top = 0;
    s.Width = d.LcdWidth;
    s.Height = d.LcdHeight;
    s.Type = Layer::Screen;
    s.Style = 0;
    s.BorderStyle = 0;
    s.BackStyle = 0;
    s.uiMode = 1;
    s.uiUpdateRate = 1;
    s.BackgroundBitmapValid = 0;
    s.BackColor = d.ObjectColors.ActiveButtonFace;
    s.BorderColor = d.ObjectColors.ActiveWindowFrame;
    s.TransparentColor = 0;
    s.OffsetX = 0;
    s.OffsetY = 0;
    s.Key = ScreenKey(0);
    s.BackgroundBitmapSlot = -1;
}

// Takes a snapshot of the system colours; a later change of the desktop colours shows only after
// another call. Active and disabled button faces get the same colour, so a disabled button differs
// by its text colour.
void LoadSystemObjectColors(Designer& d) {
    using namespace SystemColors;
    auto& c = d.ObjectColors;
    c.Light3D = systemColor(Light3D);
    c.Lightest3D = systemColor(ButtonHighlight);
    c.Dark3D = systemColor(ButtonShadow);
    c.Darkest3D = systemColor(DarkShadow3D);
    c.Highlight = systemColor(Highlight);
    c.HighlightText = systemColor(HighlightText);
    c.ActiveButtonFace = systemColor(ButtonFace);
    c.DisableButtonFace = systemColor(ButtonFace);
    c.DisableText = systemColor(GrayText);
    c.ActiveWindowFrame = systemColor(ActiveCaption);
    c.DisableWindowFrame = systemColor(InactiveBorder);
    c.WindowBackground = systemColor(Window);
}

// The values are 0x00BBGGRR, with red in the low byte: 65535 is 0x00FFFF, yellow; 255 is red;
// 16776960 is 0xFFFF00, cyan; 16777215 is white.
void ResetCanvasColors(Designer& d) {
    auto& c = d.CanvasColors;
    c.BackColor = 0;
    c.Highlight = 65535;
    c.TouchZone = 255;
    c.Place = 16776960;
    c.Grid = 16777215;
}

void ComputeFrameBufferSizes(Designer& d, int controller, int resolutionType) {
    int width = 0, height = 0;
    if (!ResolutionSize(resolutionType, width, height)) return;
    // Both checks come before the first write, so the three sizes change together or not at all.
    if (controller != 0 && controller != 1) return;
    // ColorDepthBits / 32 * 4 is the bytes per pixel. At 16 bits that is 2, so 640 x 480 takes
    // 614400 bytes, or 600 KB.
    const double bytes = d.ColorDepthBits / 32.0 * 4.0 * width * height;
    const auto kb = static_cast<float>(bytes / 1024.0);
    d.ScreenFrameBufferKB = kb;
    // With controller 0, resolution types 3 and 4 give the window layers fixed sizes that do not
    // follow the colour depth. In the other accepted cases each window layer gets as much as the
    // screen.
    if (controller == 0 && resolutionType == 3) {
        d.Window1FrameBufferKB = 350;
        d.Window2FrameBufferKB = 74;
    } else if (controller == 0 && resolutionType == 4) {
        d.Window1FrameBufferKB = 200;
        d.Window2FrameBufferKB = 74;
    } else {
        d.Window1FrameBufferKB = kb;
        d.Window2FrameBufferKB = kb;
    }
}

// An unknown index returns before FontPagesAvailable is written, so both values stay as they were.
void SetFlashConstants(Designer& d, int flashIndex) {
    if (flashIndex == 0)
        d.BitmapCapacityPages = 57344;
    else if (flashIndex == 1)
        d.BitmapCapacityPages = 122880;
    else
        return;
    d.FontPagesAvailable = 1792;
}

void UpdateMainCaption(Designer& d) {
    // The six texts go into one arg call, which replaces all markers in a single pass; a project
    // name containing "%4" is therefore shown as it is. Chained calls would substitute inside it.
    d.Main.Caption =
        QStringLiteral("%1 %2 [%3] - [Com Port=%4,Baud Rate=%5,Device ID=%6]")
            .arg(QString::fromLatin1(ProductName), QString::fromLatin1(ProgramVersion), d.ProjectName,
                 QString::number(d.ComPortNumber), baudText(d.BaudRateIndex), QString::number(d.DeviceId));
    emit d.events.mainWindowChanged();
}

// The panels read ModuleSettings, not the working LcdWidth and LcdHeight, so the module settings
// must be filled before this is called.
void UpdateStatusPanels(Designer& d) {
    const auto& m = d.ModuleSettings;
    d.Main.StatusPanels[0] = Ansi::toUnicode(m.ProductNumber);
    d.Main.StatusPanels[1] = Ansi::toUnicode(m.PartNumber);
    d.Main.StatusPanels[2] = QStringLiteral("H=") + QString::number(m.LcdWidth);
    d.Main.StatusPanels[3] = QStringLiteral("V=") + QString::number(m.LcdHeight);
    emit d.events.mainWindowChanged();
}

void WriteDefaultSettings(Designer& d) {
    LoadSystemObjectColors(d);
    ResetCanvasColors(d);
    d.ProjectFolder = Paths::withTrailingSlash(d.ProgramFolder);

    d.Editor.SimulationRunning = false;
    d.ZoomFactor = 1;
    d.ColorDepthBits = 16;
    d.Build.ProgramRegionFlags[ProgramRegion::All] = 1;
    d.Build.CompileOption = 0;
    d.Build.SaveProjectAfterBuild = 0;
    d.Build.GenerateHexFile = 1;

    // OptionsRecord must already hold its values here. When a project is closed, this brings back
    // the serial settings of the options in place of the project's.
    d.ComPortNumber = d.OptionsRecord.ComPort;
    d.BaudRateIndex = d.OptionsRecord.BaudIndex;
    d.DeviceId = d.OptionsRecord.DeviceId;

    d.ResolutionType = DefaultResolutionType;
    // The size is written directly, not looked up from ResolutionType, so a new default resolution
    // has to be changed in both places.
    d.LcdWidth = 640;
    d.LcdHeight = 480;
    d.BacklightOn = 1;
    d.BacklightLevel = 128;
}

// WriteDefaultSettings must have run before, since the steps here read its colours, display size
// and colour depth. Tree nodes and caption are left to the caller.
void WriteDefaultProject(Designer& d, std::int16_t touchTypeCopy) {
    d.ProjectName = QString::fromLatin1(UntitledProjectName);
    d.CurrentScreen = 0;
    WriteDefaultForm0(d);
    ComputeFrameBufferSizes(d, 0, d.ResolutionType);
    SetFlashConstants(d, 0);
    FillDefaultModuleSettings(d);
    FillDefaultHardwareConfig(d, touchTypeCopy);
}

void InitDefaults(Designer& d) {
    // The options' built-in values stand until Options.inc is read; the working serial settings
    // start from them.
    d.OptionsRecord = OptionsRecordType{};
    WriteDefaultSettings(d);
    d.WidgetDrawOrder = DefaultWidgetDrawOrder;
    d.SerialTimeoutMs = 65535;

    // A good Options.inc replaces the serial settings and the resolution; a bad one is reported and
    // the built-in values stay.
    ReadOptionsFile(d);
    // The three readers report through the same SettingsFileStatus, so each result must be tested
    // before the next file is read.
    if (d.SettingsFileStatus != SettingsStatus::Ok) {
        d.ui->message(QStringLiteral(
            "The Options.inc file is not found in the application path or it is invalid file"));
    } else {
        d.ComPortNumber = d.OptionsRecord.ComPort;
        d.BaudRateIndex = d.OptionsRecord.BaudIndex;
        d.DeviceId = d.OptionsRecord.DeviceId;
        d.ResolutionType = d.OptionsRecord.ResolutionType;
    }
    // The two catalogues: one that cannot be read is reported and left empty.
    ReadHardwareList(d);
    if (d.SettingsFileStatus != SettingsStatus::Ok) {
        d.ui->message(QStringLiteral(
            "The Hardware.inc file is not found in the application path or it is invalid file"));
        // The count and the list are cleared together so that they agree after a failed read.
        d.HardwareListCount = 0;
        d.HardwareList.clear();
    }
    ReadLcdList(d);
    if (d.SettingsFileStatus != SettingsStatus::Ok) {
        d.ui->message(
            QStringLiteral("The LCD.inc file is not found in the application path or it is invalid file"));
        d.LcdListCount = 0;
        d.LcdList.clear();
    }
    // The display size follows the resolution chosen in the options.
    int width = 0, height = 0;
    // If the resolution type has no known size, the 640 x 480 from WriteDefaultSettings stays.
    if (ResolutionSize(d.ResolutionType, width, height)) {
        d.LcdWidth = static_cast<std::int16_t>(width);
        d.LcdHeight = static_cast<std::int16_t>(height);
    }

    // The untitled project with its one form, in the tree and on the main window; the serial port is
    // set up but not opened.
    WriteDefaultProject(d, 1);
    AddProjectRootNode(d.Tree);
    AddScreenNode(d, d.Tree, 0);
    UpdateMainCaption(d);
    UpdateStatusPanels(d);
    emit d.events.serialSettingsChanged();
}

// The display size comes from the project itself, while the frame-buffer sizes are computed from
// its resolution type. OptionsRecord is not changed.
void ApplyLoadedProject(Designer& d) {
    const auto& m = d.ModuleSettings;
    d.ComPortNumber = m.ComPort;
    d.BaudRateIndex = m.BaudIndex;
    d.DeviceId = m.DeviceId;
    d.ResolutionType = m.ResolutionType;
    d.LcdWidth = m.LcdWidth;
    d.LcdHeight = m.LcdHeight;
    ComputeFrameBufferSizes(d, m.HardwareIndex, d.ResolutionType);
    SetFlashConstants(d, m.FlashIndex);
    // Sizes the canvas from ZoomFactor and the LCD size, so it must follow the assignments above.
    SetupEditorFrame(d);
    UpdateMainCaption(d);
    UpdateStatusPanels(d);
    emit d.events.serialSettingsChanged();
    UpdateUsageBars(d, d.CurrentScreen);
}
