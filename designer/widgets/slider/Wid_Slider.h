#pragma once
// The Slider kind (code 5): a value from 0 to Range shown as a thumb sliding along a track,
// horizontally or vertically; either two project bitmaps (track and thumb, "Graphical") or a drawn
// groove, thumb and tick marks ("Standard"). Its draw procedure, its device tables, and the rules its
// property dialog applies.
#include <QString>

#include <cstdint>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace SliderStyle {
inline constexpr int Graphical = 0;
inline constexpr int Standard = 1;
} // namespace SliderStyle

namespace SliderOrientation {
inline constexpr int Horizontal = 0;
inline constexpr int Vertical = 1;
} // namespace SliderOrientation

// BitmapName / BitmapSlot entries of a slider.
namespace SliderBitmap {
inline constexpr int Track = 0;
inline constexpr int InactiveThumb = 1;
inline constexpr int ActiveThumb = 2;
inline constexpr int Count = 3;
} // namespace SliderBitmap

// Draws slider (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 5. A Value above
// Range is lowered to Range in the record before the thumb is drawn.
void DrawSliderWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);
// The sunken groove and the raised thumb of the Standard style; position and size in LCD pixels.
void DrawSliderGroove(Designer& d, Surface& canvas, int x, int y, int width, int height, int zoom);
void DrawSliderThumb(Designer& d, Surface& canvas, int x, int y, int width, int height, int zoom, float face);

// The kind's descriptor (SliderKind.cpp) and its device contract: 38 device properties and
// 5 GUI commands.
extern const DeviceContract SliderContract;
KindDescriptor SliderKind();

// Defaults of a new slider beside the common ones: Graphical, horizontal, no border, no ticks, Range
// 100, Change 1, tick frequency 10, thumb 32 x 16, no bitmaps, the system's button face as back
// colour, black fore and border colours, value 0; touch, OnRelease and Move Thumb on.
void SetSliderDefaults(WidgetRecord& w);
// The same with the project's button-face object colour as back colour, as the dialog starts a slider.
void SetNewSliderDefaults(const Designer& d, WidgetRecord& w);

// The number boxes of the slider dialog as they read when Add or Edit is clicked.
struct SliderDialogTexts {
    QString range;
    QString change;
    QString tickFrequency;
    QString thumbX; // the thumb's X offset (Graphical) or its width (Standard)
    QString thumbY;
    QString simValue;
    QString beep;
};

// What the validation works on beside the record: the two thumb boxes' values and whether the
// Graphical style's bitmaps are usable.
struct SliderDialogValues {
    std::int16_t thumbX = 0;
    std::int16_t thumbY = 0;
    bool bitmapsReady = false;
};

// ValidateSliderDialog: reads and clamps the boxes (an empty or non-numeric box keeps the value), sets
// the insets from the border, and derives the size: from the track bitmap in the Graphical style (with
// the active thumb defaulting to the inactive one), from range, thumb, insets and ticks in the
// Standard style. A size wider (taller) than the display becomes the display's width (height) - 1.
void ValidateSliderDialog(const Designer& d, WidgetRecord& w, SliderDialogValues& values,
                          const SliderDialogTexts& texts);

// What Add and Edit write of a slider beside the common fields.
void WriteSliderFields(const WidgetRecord& work, WidgetRecord& target);

inline const QString SliderBitmapsMessage = QStringLiteral(" Please, Load the Slider Bitmaps. ");
