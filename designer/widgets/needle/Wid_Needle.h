#pragma once
// The Needle kind (code 3): a gauge pointer turning about a pivot over a scale that starts MinAngle
// degrees clockwise from straight down and ends MaxAngle degrees counter-clockwise from it, alone
// ("Needle Only") or over a background bitmap ("Analog Guage"). Its draw procedure, its device tables,
// the dial preview of its dialog, and the rules its property dialog applies.
//
// Fields: RangeB = MinAngle, Range = MaxAngle, ParamA = needle length, OffsetX/OffsetY = pivot,
// ForeColor = draw colour, BackColor = clear colour, BitmapName[0] = background bitmap.
#include <QString>

#include <cstdint>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace NeedleStyle {
inline constexpr int NeedleOnly = 0;
inline constexpr int AnalogGauge = 1;
} // namespace NeedleStyle

namespace NeedleType {
inline constexpr int NormalLine = 0;
inline constexpr int ThickLine = 1;
} // namespace NeedleType

// Draws needle (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 3. Only a needle with
// a background bitmap shows its touch zone and its selection frame; a selected needle is drawn in the
// highlight colour.
void DrawNeedleWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (NeedleKind.cpp) and its device contract: 29 device properties and
// 5 GUI commands.
extern const DeviceContract NeedleContract;
KindDescriptor NeedleKind();

// Direction of a needle value in degrees, counter-clockwise from three o'clock: value 0 points at
// the minimum mark, MinAngle clockwise from straight down. Worked in doubles, so a value read from a
// file never overflows.
inline double NeedleAngle(int minAngle, std::int64_t value) {
    return 270.0 - minAngle - double(value);
}
// The end point offset of a line of `length` pixels at `degrees`, rounded halves to even; dy grows
// upwards.
struct NeedleOffset {
    int dx = 0;
    int dy = 0;
    bool operator==(const NeedleOffset&) const = default;
};
NeedleOffset NeedleEndOffset(double length, double degrees);

// The largest value of a needle: 360 - MinAngle - MaxAngle.
inline int NeedleValueSpan(int minAngle, int maxAngle) {
    return 360 - (minAngle + maxAngle);
}

// The dialog's dial preview on a 128 x 128 box: cyan cross and circle, the white minimum mark, the
// green maximum mark and the needle for `value` in the draw colour, all of radius 60.
void DrawNeedlePreview(Surface& box, const WidgetRecord& w, int value);

// Defaults of a new needle beside the common ones: Needle Only, normal line, pivot 0, 0, angles 45 and
// 45, length 80, red needle, black clear colour, value 0, no background bitmap, no touch.
void SetNeedleDefaults(WidgetRecord& w);

// The number boxes of the needle dialog.
struct NeedleDialogTexts {
    QString minAngle;
    QString maxAngle;
    QString length;
    QString pivotX;
    QString pivotY;
    QString beep;
};

// ValidateNeedleDialog: the angles 0..180, the length 1..128 (anything outside becomes 128), the
// pivot 0..255, the buzzer duration; the size from the length (Needle Only, pivot 0, 0) or from the
// background bitmap held within the display (Analog Guage). Returns whether the background bitmap gave
// the size. The value is left alone.
bool ValidateNeedleDialog(const Designer& d, WidgetRecord& w, const NeedleDialogTexts& texts);
// Add and Edit: the value held within 0..the span of the angles.
void ClampNeedleValue(WidgetRecord& w);

// What Add and Edit write of a needle beside the common fields; Add also sets ParamC to 1.
void WriteNeedleFields(const WidgetRecord& work, WidgetRecord& target, bool adding);

inline const QString NeedleBitmapMessage = QStringLiteral(" Please, Load Needle Background Bitmap. ");
