#pragma once
// The BarGraph kind (code 7): a value shown as a row or a column of segments. In the Bitmap style
// every segment is a project bitmap (OFF for an unlit one, ON1 or ON2 for a lit one) in a cell the
// size of the OFF bitmap; in the Standard style the value is a solid bar in the fore colour, one pixel
// of bar length per unit. Its draw procedure, its device contract, and the rules its property dialog
// applies.
#include <QStringView>

#include <cstdint>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace BarGraphStyle {
inline constexpr int Bitmap = 0;
inline constexpr int Standard = 1;
} // namespace BarGraphStyle

namespace BarGraphType {
inline constexpr int Bar = 0; // every segment up to the value lit
inline constexpr int Dot = 1; // only the segment of the value lit
} // namespace BarGraphType

namespace BarGraphOrientation {
inline constexpr int Horizontal = 0; // segments from left to right
inline constexpr int Vertical = 1;   // segments from the bottom upwards
} // namespace BarGraphOrientation

// Entries of BitmapName / BitmapSlot, and the values of BitmapIndex.
namespace BarGraphBitmap {
inline constexpr int Off = 0;
inline constexpr int On1 = 1;
inline constexpr int On2 = 2;
inline constexpr int Count = 3;
} // namespace BarGraphBitmap

// Draws bar graph (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 7. Lowers a
// Value above the segment count to the segment count in the record.
void DrawBarGraph(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (BarGraphKind.cpp) and its device contract: 35 device properties and
// 5 GUI commands.
extern const DeviceContract BarGraphContract;
KindDescriptor BarGraphKind();

// Defaults of a new bar graph beside the common ones: Bitmap style, Bar, horizontal, no border,
// back style Normal, size 0 x 0, one segment, no space, margins 0, green bar on white, black border,
// value 0, no bitmaps, the OFF entry chosen.
void SetBarGraphDefaults(WidgetRecord& w);

// The boxes that ValidateBarGraphDialog reads.
struct BarGraphTexts {
    QStringView segmentCount;
    QStringView segmentSpace;
    QStringView simValue;
    QStringView beepDuration;
};

// ValidateBarGraphDialog: segment count (1 for an empty, non-numeric, 0 or negative box), segment
// space (0..255, 0 when empty), simulated value (0..segment count, 0 when empty), the buzzer duration,
// the margins by border style (1, 2, 3) and the size from the segments: in the Standard style from the
// bar's length and thickness, in the Bitmap style from the OFF bitmap (only when the OFF and ON1
// bitmaps are in the project; a missing ON2 then takes ON1's). The size is held within 16 bits and
// below the display's. Returns BitmapsOk: the OFF and ON1 bitmaps have known sizes.
bool ValidateBarGraphDialog(const Designer& d, WidgetRecord& w, const BarGraphTexts& texts);
// What Add and Edit write of a bar graph beside the common fields.
void WriteBarGraphFields(const WidgetRecord& work, WidgetRecord& target);
