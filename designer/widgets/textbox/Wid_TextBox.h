#pragma once
// The TextBox kind (code 1): a text of up to 63 characters in a project font, as a box with a face,
// an alignment, a border and three display states ("Standard"), or as bare text ("Static"). Its draw
// procedure, its device tables, and the rules its property dialog applies.
#include <QStringView>

#include <string_view>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace TextBoxStyle {
inline constexpr int Standard = 0;
inline constexpr int Static = 1;
} // namespace TextBoxStyle

namespace TextBoxAlignment {
inline constexpr int Left = 0;
inline constexpr int Center = 1;
inline constexpr int Right = 2;
} // namespace TextBoxAlignment

// Display states (WidgetRecord.Value).
namespace TextBoxState {
inline constexpr int Normal = 0;
inline constexpr int Highlighted = 1;
inline constexpr int Inverted = 2;
} // namespace TextBoxState

// Draws text box (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 1.
void DrawTextBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (TextBoxKind.cpp) and its device contract: 30 device properties and
// 8 GUI commands.
extern const DeviceContract TextBoxContract;
KindDescriptor TextBoxKind();

// Defaults of a new text box beside the common ones: Standard, left, font 0, 128 x 32, margins 0,
// white face, black text and border, no border, no special event, the name as its text.
void SetTextBoxDefaults(WidgetRecord& w);
// ValidateTextBoxDialog: the size from the typed width and height (128 x 32 for an empty,
// non-numeric, 0 or negative entry), the buzzer duration, the margins by border style (1, 2, 3), the
// measured text size and no margins in the Static style, and the size kept below the display's.
void ValidateTextBoxDialog(const Designer& d, WidgetRecord& w, QStringView widthText, QStringView heightText,
                           QStringView beepText);
// What Add and Edit write of a text box beside the common fields; Add also starts it in the normal
// state.
void WriteTextBoxFields(const WidgetRecord& work, WidgetRecord& target, bool adding);
