#pragma once
// The NumberBox kind (code 4): a number, a time of day or a date shown as a row of project bitmaps,
// one per symbol, from a set of fourteen: the ten digits, a blank, a point (also the colon of a time
// and the slash of a date), a plus sign (also AM) and a minus sign (also PM). Its draw procedure, its
// device contract, and the rules its property dialog applies.
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

// Input types (Type): how Value reads.
namespace NumberBoxType {
inline constexpr int UnsignedLong = 0; // the number; a negative one shows as its absolute value
inline constexpr int SignedLong = 1;   // a plus or minus before the digits
inline constexpr int MinusSigned = 2;  // a minus before the digits of a negative number
inline constexpr int Time = 3;         // hhmm x 10 + 0 for AM, 1..9 for PM
inline constexpr int Date = 4;         // mmdd
} // namespace NumberBoxType

// Symbols: the entry of BitmapName / BitmapSlot that holds a symbol's bitmap. 0..9 are the digits.
namespace NumberBoxSymbol {
inline constexpr int Blank = 10;
inline constexpr int Point = 11; // decimal point, time and date separator
inline constexpr int Plus = 12;  // plus sign, AM
inline constexpr int Minus = 13; // minus sign, PM
inline constexpr int Count = 14;
inline constexpr int Required = 11; // the digits and the blank
} // namespace NumberBoxSymbol

// Digit positions are DigitCount + 1 (Count); DigitCount is held within 0..7.
inline constexpr int MaxNumberBoxDigitCount = 7;

// Draws number box (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 4.
void DrawNumberBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (NumberBoxKind.cpp) and its device contract: 40 device properties and
// 5 GUI commands.
extern const DeviceContract NumberBoxContract;
KindDescriptor NumberBoxKind();

// The symbols the number box shows for its Value, left to right (empty for an unknown input type).
// Fills DecimalDigits on the way.
std::vector<int> NumberBoxSymbolRow(Designer& d, const WidgetRecord& w);

// Defaults of a new number box beside the common ones: no bitmaps, Bitmap style, unsigned, one digit,
// no point, leading zeros kept, value 0, size and margins 0.
void SetNumberBoxDefaults(WidgetRecord& w);

// txtSimValue: 0 for an empty or non-numeric text; otherwise rounded (halves to even) and held within
// 32 bits.
std::int32_t ReadNumberBoxSimValue(QStringView text);

// ValidateNumberBoxDialog: the simulated value and the buzzer duration; then the bitmaps: false (not
// valid) while a digit or the blank has none; a missing point, plus or minus takes the blank's bitmap;
// false when the digit 0 or point bitmap is no longer in the project. A time gets five digit
// positions and a date four; the size is the digit 0 bitmap's height and its width times the digit
// positions, plus the point's width when a point or separator is shown (held within 16 bits).
bool ValidateNumberBoxDialog(const Designer& d, WidgetRecord& w, QStringView simValue,
                             QStringView beepDuration);
// What Add and Edit write of a number box beside the common fields.
void WriteNumberBoxFields(const WidgetRecord& work, WidgetRecord& target);
