#pragma once
// Start-up and the program-wide defaults: colour sets, frame-buffer sizes, flash constants, the
// main window's caption and status panels, and making an opened project's settings the working ones.
#include "core/Kinds.h"

#include <array>
#include <cstdint>

struct Designer;

// The paint order of a form's widgets, kind by kind: the ones drawn later lie on top. Start-up
// (InitDefaults) sets it; a test or benchmark that makes its Designer without start-up takes it from
// here, so that a new kind's place is written once.
inline constexpr std::array<std::int16_t, Kind::WidgetCount> DefaultWidgetDrawOrder = {
    Kind::Shape,   Kind::PictureBox, Kind::Image,  Kind::Button, Kind::BarGraph,
    Kind::TextBox, Kind::NumberBox,  Kind::Slider, Kind::Needle, Kind::Chart};
static_assert(Kind::namesEachWidgetOnce(DefaultWidgetDrawOrder),
              "every widget kind needs its place in the paint order");

inline constexpr const char* ProductName = "Pexta";
inline constexpr const char* ProgramVersion = "V1.13";
inline constexpr const char* UntitledProjectName = "Untiteld";

// Start-up: defaults, the three settings files (each failure reported through d.ui), the default
// project with form 0 and its tree nodes, caption, status panels and the serial port set-up.
// Needs d.ui and d.ProgramFolder.
void InitDefaults(Designer& d);
// The program-wide settings that start-up and Close Project both set: the two colour sets, the
// project folder, simulation off, zoom 1, 16-bit colour, the build options, the working serial
// settings from OptionsRecord, and a 640 x 480 display with the backlight on at 128.
void WriteDefaultSettings(Designer& d);
// The untitled project on the working settings: its name, form 0, the frame-buffer sizes of
// controller 0, the flash constants of index 0, and the default ModuleSettings and HardwareConfig
// (HardwareConfig.TouchTypeCopy = `touchTypeCopy`).
void WriteDefaultProject(Designer& d, std::int16_t touchTypeCopy);
void LoadSystemObjectColors(Designer& d);
void ResetCanvasColors(Designer& d);
// controller: ModuleSettings.HardwareIndex; anything but 0 and 1, or a resolution type outside
// 0..4, changes nothing.
void ComputeFrameBufferSizes(Designer& d, int controller, int resolutionType);
// 0 = 16MB flash, 1 = 32MB; any other index changes nothing.
void SetFlashConstants(Designer& d, int flashIndex);
void UpdateMainCaption(Designer& d);
void UpdateStatusPanels(Designer& d);
// After OpenProject succeeded: the opened project's settings become the working ones.
void ApplyLoadedProject(Designer& d);
// Form 0 of a new project: "Screen_0" at the display size in the standard colours.
void WriteDefaultForm0(Designer& d);
