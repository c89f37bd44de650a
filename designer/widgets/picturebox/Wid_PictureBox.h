#pragma once
// The PictureBox kind (code 8): a drawing surface that the host fills on the module. The designer
// shows it as the module does before anything is drawn into it: its back colour, a flat or 3-D
// border, and optionally a background bitmap inside the border. Its draw procedure, its device
// tables, and the rules its property dialog applies.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace PictureBoxBackStyle {
inline constexpr int SolidColor = 0;
inline constexpr int Bitmap = 1;
} // namespace PictureBoxBackStyle

// Draws PictureBox (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 8. The background
// bitmap is drawn 1:1 at the zoomed inset corner and folded at the zoomed inner corner.
void DrawPictureBoxWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (PictureBoxKind.cpp) and its device contract: 30 device properties and
// 15 GUI commands.
extern const DeviceContract PictureBoxContract;
KindDescriptor PictureBoxKind();

// Defaults of a new PictureBox beside the common ones: 128 x 128, solid white, green drawing colour,
// black border colour, no border, solid 1-pixel pen, font 0, no sketch, no background bitmap.
void SetPictureBoxDefaults(WidgetRecord& w);
// The border inset of a border style: 0, 1 or 2 (none, flat, 3-D); other styles keep `current`.
std::int16_t PictureBoxInset(int borderStyle, std::int16_t current);
// ValidatePictureBoxDialog: the insets by border style; the typed width and height (empty or
// non-numeric keeps the value, 0 or less gives 1, capped at the display); the buzzer duration; and,
// while a background bitmap is chosen and still in the project (looked up again by its name), the
// bitmap's size plus twice the inset, capped at the display. Refreshes BitmapSlot[0].
void ValidatePictureBoxDialog(const Designer& d, WidgetRecord& w, QStringView widthText,
                              QStringView heightText, QStringView beepText);
// The refusal of Add and Edit: the back style "1 - Bitmap" without a background bitmap that the
// project holds.
std::optional<QString> PictureBoxBitmapProblem(const Designer& d, const WidgetRecord& w);
// What Add and Edit write of a PictureBox beside the common fields.
void WritePictureBoxFields(const WidgetRecord& work, WidgetRecord& target, bool adding);
