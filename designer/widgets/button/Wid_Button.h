#pragma once
// The Button kind (code 2): the touch key of a form, drawn released, pressed or disabled from three
// bitmaps, as a plain 3-D key, as a coloured box, or not at all (a "Clear" button, which only tints
// the screen under it with its alpha colour while it is pressed). Its draw procedure, its device
// tables, and the rules its property dialog applies.
#include <QStringView>

#include <cstdint>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

// Style field.
namespace ButtonStyle {
inline constexpr int Bitmap = 0;
inline constexpr int BitmapAndLabel = 1;
inline constexpr int Clear = 2;
inline constexpr int Standard = 3;
inline constexpr int Simple = 4;
} // namespace ButtonStyle

// Value field: the state shown. It also picks the bitmap of the bitmap styles.
namespace ButtonState {
inline constexpr int Released = 0;
inline constexpr int Pressed = 1;
inline constexpr int Disabled = 2;
} // namespace ButtonState

// Entries of BitmapName / BitmapSlot that a Button uses.
namespace ButtonBitmap {
inline constexpr int Up = 0;
inline constexpr int Down = 1;
inline constexpr int Disable = 2;
inline constexpr int Count = 3;
} // namespace ButtonBitmap

// Draws Button (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 2. In the "Clear"
// style the drawing applies or takes back the alpha blend and records it in PreviousState.
//
// At a zoom above 1 the faces, edges, border, selection frame and touch zone are scaled; the bitmap
// and the label start at the zoomed position and are drawn 1:1, and the blend covers the zoomed box.
void DrawButton(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The "Clear" style's blend of width x height canvas pixels from (x, y): state 1 mixes each channel
// with the colour's, (p + a) div 2; state 0 takes such a mix back, |2p - a| mod 256, which is exact
// only where p + a was even. Ratio 0 (0 %) changes nothing, and so does any ratio but 1 (50 %) or a
// state but 0 and 1. Pixels outside the canvas are left alone.
void BlendButtonRect(Surface& canvas, int x, int y, int width, int height, int state, int ratio,
                     float colour);

// The kind's descriptor (ButtonKind.cpp) and its device contract: 39 device properties and
// 6 GUI commands.
extern const DeviceContract ButtonContract;
KindDescriptor ButtonKind();

// Defaults of a new Button beside the common ones: 64 x 64 "Bitmap", momentary, font 0, centred
// label without text, black label, white alpha colour at 0 %, no border (black), white released face,
// cyan pressed face, white pressed label, no bitmaps, touch on, host notified on change, toggling.
void SetButtonDefaults(WidgetRecord& w);

// The typed texts that ValidateButtonDialog reads.
struct ButtonDialogTexts {
    QStringView labelOffsetX;
    QStringView labelOffsetY;
    QStringView width;
    QStringView height;
    QStringView beepDuration;
};

// ValidateButtonDialog: the label position (0..255) and buzzer duration (0..255) when typed as
// numbers; the size and label margins by style: the Up bitmap's size in the two bitmap styles (an
// empty Disable entry then takes the Up or, with a label, the Down bitmap), else the typed size when it
// lies inside the display, else 64 x 64. Returns BitmapsOk: whether the Up and Down bitmaps are in
// the project with known sizes (false in the other styles).
bool ValidateButtonDialog(const Designer& d, WidgetRecord& w, const ButtonDialogTexts& texts);

// What Add and Edit write of a Button beside the common fields; both start it released, without a
// blend on the canvas.
void WriteButtonFields(const WidgetRecord& work, WidgetRecord& target);

// The message when a bitmap style lacks its Up or Down bitmap.
inline constexpr const char* ButtonBitmapsMessage =
    " Please, load the Button Pressed and NotPressed Bitmaps. ";
