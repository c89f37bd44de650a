#pragma once
// The Shape kind (code 10): a line, a rectangle, a rectangle with rounded corners ("Bevel"), a circle,
// or the filled bevel, circle or rectangle with an optional border, in one colour. Its draw procedure,
// its device tables, and the rules its property dialog applies.
#include <QStringView>

#include <cstdint>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

// WidgetRecord.Style of a Shape.
namespace ShapeStyle {
inline constexpr int Line = 0;
inline constexpr int Rectangle = 1;
inline constexpr int Bevel = 2;
inline constexpr int Circle = 3;
inline constexpr int FilledBevel = 4;
inline constexpr int FilledCircle = 5;
inline constexpr int FilledRectangle = 6;
} // namespace ShapeStyle

// The two circle styles keep their centre in Left and Top and their radius in Width.
constexpr bool IsCircleShape(int style) {
    return style == ShapeStyle::Circle || style == ShapeStyle::FilledCircle;
}

// Corner size (OffsetX) every Shape gets when it is added.
inline constexpr std::int16_t ShapeCornerSize = 30;

// Draws Shape (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 10. A selected Shape is
// drawn whole in the highlight colour with a solid pen instead of getting a selection frame.
void DrawShapeWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (ShapeKind.cpp) and its device contract: 26 device properties and
// 4 GUI commands.
extern const DeviceContract ShapeContract;
KindDescriptor ShapeKind();

// Defaults of a new Shape beside the common ones: a Line of size 0 x 0, solid, normal pen, no border,
// green, black border colour.
void SetShapeDefaults(WidgetRecord& w);
// ValidateShapeDialog: the typed width and height (rounded; empty or non-numeric keeps the value),
// capped at the display size from above; only a Line keeps a negative extent (the other styles are
// held at 0), and a circle's Height follows its Width. The buzzer duration as every kind reads it.
void ValidateShapeDialog(const Designer& d, WidgetRecord& w, QStringView widthText, QStringView heightText,
                         QStringView beepText);
// What Add and Edit write of a Shape beside the common fields: Add also gives it the corner size 30;
// both write OffsetY 0.
void WriteShapeFields(const WidgetRecord& work, WidgetRecord& target, bool adding);
