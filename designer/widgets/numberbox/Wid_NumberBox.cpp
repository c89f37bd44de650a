/*
 * Turns a number box's Value into a row of symbol numbers, paints that row as bitmaps, and applies
 * the rules of its property dialog. Drawing runs from DrawNumberBox through the widget frame to
 * drawNumberBoxBody, which asks NumberBoxSymbolRow for the row. That function splits Value into
 * the designer's shared DecimalDigits, and one of two builders then arranges those digits, so the
 * split has to come first. For the dialog, the defaults start a record without bitmaps, validation
 * derives the digit count and size from the bitmaps chosen, and the write step copies the result
 * to the target record.
 */
#include "widgets/numberbox/Wid_NumberBox.h"

#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "platform/VbNumber.h"
#include "resources/Bitmap.h"
#include "resources/BitmapDraw.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// A Count outside 0..7 is pulled to the nearer end, which keeps the highest row position at 8 and
// the digit index at 7 in both builders.
int digitCountOf(const WidgetRecord& w) {
    return std::clamp<int>(w.Count, 0, MaxNumberBoxDigitCount);
}

// The row of symbols with position 0 at the right end; returns the top position, -1 for no row.
// Room for 17 positions though a row uses at most nine (eight digits and the point).
using SymbolRow = std::array<int, 17>;

int buildNumberRow(const Designer& d, const WidgetRecord& w, SymbolRow& row) {
    const int c = digitCountOf(w);
    const int p = w.ParamA;
    auto digit = [&](int i) { return static_cast<int>(d.DecimalDigits[static_cast<std::size_t>(i)]); };
    // The point needs at least one digit on each side; a ParamA of 0 or above the digit count
    // gives a row without one.
    const bool point = p >= 1 && p <= c;
    int top = c;
    // Digits below the point keep their position and the rest move up by one. For 1234 with c = 3
    // and p = 2 the row is 4, 3, Point, 2, 1 from position 0 up, which reads 12.34.
    if (point) {
        for (int i = 0; i < p; ++i) row[static_cast<std::size_t>(i)] = digit(i);
        row[static_cast<std::size_t>(p)] = NumberBoxSymbol::Point;
        for (int i = p; i <= c; ++i) row[static_cast<std::size_t>(i + 1)] = digit(i);
        top = c + 1;
    } else {
        for (int i = 0; i <= c; ++i) row[static_cast<std::size_t>(i)] = digit(i);
    }

    if (w.ParamB == 1) {
        // The scan stops at the point by itself, since its symbol number is not 0. The value 5
        // with c = 3 and p = 2 loses the two zeros before the point and keeps those after it; the
        // step below then restores one, giving blank, 0, point, 0, 5.
        for (int i = top; i >= 0 && row[static_cast<std::size_t>(i)] == 0; --i)
            row[static_cast<std::size_t>(i)] = NumberBoxSymbol::Blank;
        // Zero still shows its 0, and a value below one a 0 before the point.
        if (row[0] == NumberBoxSymbol::Blank) row[0] = 0;
        if (point && row[static_cast<std::size_t>(p + 1)] == NumberBoxSymbol::Blank)
            row[static_cast<std::size_t>(p + 1)] = 0;
    }

    // This runs after the zero removal, so the sign overwrites whatever that left at the top: 1234
    // in four positions shows its sign and 234.
    if (w.Type == NumberBoxType::SignedLong || w.Type == NumberBoxType::MinusSigned) {
        // The sign takes the place of the most significant digit.
        int& sign = row[static_cast<std::size_t>(top)];
        // Blank stays when the sign called for has no bitmap, and for a value of 0 or more in the
        // minus-only type.
        sign = NumberBoxSymbol::Blank;
        const bool hasPlus = w.BitmapSlot[NumberBoxSymbol::Plus] != -1;
        const bool hasMinus = w.BitmapSlot[NumberBoxSymbol::Minus] != -1;
        if (w.Value < 0 && hasMinus)
            sign = NumberBoxSymbol::Minus;
        else if (w.Type == NumberBoxType::SignedLong && w.Value >= 0 && hasPlus)
            sign = NumberBoxSymbol::Plus;
    }
    return top;
}

int buildTimeDateRow(const Designer& d, const WidgetRecord& w, SymbolRow& row) {
    const int c = digitCountOf(w);
    // For a time, position 0 is the AM/PM mark and 1 and 2 are the minutes, so the colon goes to
    // 3. A date has only its two day digits below the slash.
    const int separator = w.Type == NumberBoxType::Time ? 3 : 2;
    for (int i = 0; i <= c; ++i) {
        const int at = i < separator ? i : i + 1;
        row[static_cast<std::size_t>(at)] = d.DecimalDigits[static_cast<std::size_t>(i)];
    }
    int top = c;
    // With too few digits to reach the separator, none is placed and the row stays one position
    // shorter.
    if (c >= separator) {
        row[static_cast<std::size_t>(separator)] = NumberBoxSymbol::Point;
        top = c + 1;
    }
    // The lowest digit becomes the AM or PM symbol. The value 12301 therefore reads 1, 2, colon,
    // 3, 0, PM.
    if (w.Type == NumberBoxType::Time)
        row[0] = d.DecimalDigits[0] != 0 ? NumberBoxSymbol::Minus : NumberBoxSymbol::Plus;
    return top;
}

bool drawNumberBoxBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& w) {
    // Each symbol's bitmap starts at the zoomed position of its LCD corner and keeps its own size.
    const std::int64_t z = d.ZoomFactor;
    const std::int64_t top = w.Top;
    // x advances in unzoomed LCD pixels and is zoomed only when drawing. With Left 10, a zoom of 2
    // and bitmaps 16 wide, the symbols start at 20, 52, 84.
    std::int64_t x = w.Left;
    for (const int symbol : NumberBoxSymbolRow(d, w)) {
        const std::string& name = w.BitmapName[symbol];
        DrawProjectBitmap(d, canvas, name, CanvasCoord(z * x), CanvasCoord(z * top), d.ZoomFactor, 0, 0);
        const int width = BitmapWidthByName(d, name);
        // A bitmap the project does not hold shows the missing-bitmap mark; the next symbol follows it.
        x += width < 0 ? MissingBitmapMarkWidth : width;
    }
    return true;
}

} // namespace

std::vector<int> NumberBoxSymbolRow(Designer& d, const WidgetRecord& w) {
    if (w.Type < NumberBoxType::UnsignedLong || w.Type > NumberBoxType::Date) return {};
    SplitDecimalDigits(d, w.Value);
    SymbolRow row{};
    // The test relies on the order of the type numbers: 0 to 2 are plain numbers, 3 and 4 are time
    // and date.
    const int top =
        w.Type <= NumberBoxType::MinusSigned ? buildNumberRow(d, w, row) : buildTimeDateRow(d, w, row);
    std::vector<int> symbols;
    for (int i = top; i >= 0; --i) symbols.push_back(row[static_cast<std::size_t>(i)]);
    return symbols;
}

void DrawNumberBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::NumberBox) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawNumberBoxBody);
}

void SetNumberBoxDefaults(WidgetRecord& w) {
    for (int i = 0; i < NumberBoxSymbol::Count; ++i) {
        w.BitmapSlot[static_cast<std::size_t>(i)] = -1;
        w.BitmapName.set(i, {});
    }
    w.Style = 0;
    w.Type = NumberBoxType::UnsignedLong;
    w.Count = 0;
    w.ParamA = 0;
    w.ParamB = 0;
    w.Value = 0;
    w.Width = 0;
    w.Height = 0;
    w.OffsetX = 0;
    w.OffsetY = 0;
}

std::int32_t ReadNumberBoxSimValue(QStringView text) {
    if (text.isEmpty()) return 0;
    const auto value = VbNumber::toNumber(text);
    // Text that is no number counts as 0, like empty text, so the caller gets no sign of a typing
    // error.
    if (!value) return 0;
    // A number written with an exponent can lie far beyond 32 bits: it is held at the nearer end.
    const double v =
        std::clamp(VbNumber::roundHalfEven(*value), double(std::numeric_limits<std::int32_t>::min()),
                   double(std::numeric_limits<std::int32_t>::max()));
    // The clamp must come before this cast, because converting a double outside the target range
    // is undefined in C++. 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int32_t>(v);
}

bool ValidateNumberBoxDialog(const Designer& d, WidgetRecord& w, QStringView simValue,
                             QStringView beepDuration) {
    // The value and the buzzer duration are stored before any bitmap check, so they stay in the
    // record even when the result is false.
    w.Value = ReadNumberBoxSimValue(simValue);
    if (const auto beep = ReadBeepDuration(beepDuration)) w.BeepDuration = *beep;

    for (int i = 0; i < NumberBoxSymbol::Required; ++i)
        if (w.BitmapSlot[static_cast<std::size_t>(i)] == -1) return false;
    // The substitute is written into the record as slot and name together, so a later pass finds
    // the entry filled and leaves it as it is.
    for (int i = NumberBoxSymbol::Point; i <= NumberBoxSymbol::Minus; ++i) {
        if (w.BitmapSlot[static_cast<std::size_t>(i)] != -1) continue;
        w.BitmapSlot[static_cast<std::size_t>(i)] = w.BitmapSlot[NumberBoxSymbol::Blank];
        w.BitmapName.set(i, w.BitmapName[NumberBoxSymbol::Blank]);
    }

    const std::int64_t w0 = BitmapWidthBySlot(d, w.BitmapSlot[0]);
    const std::int64_t h0 = BitmapHeightBySlot(d, w.BitmapSlot[0]);
    const std::int64_t wp = BitmapWidthBySlot(d, w.BitmapSlot[NumberBoxSymbol::Point]);
    const std::int64_t hp = BitmapHeightBySlot(d, w.BitmapSlot[NumberBoxSymbol::Point]);
    if (w0 == -1 || h0 == -1 || wp == -1 || hp == -1) return false;

    // Count is one less than the number of digits: 4 holds hhmm plus the AM/PM digit, 3 holds
    // mmdd. It is set before the width below, which uses it.
    if (w.Type == NumberBoxType::Time)
        w.Count = 4;
    else if (w.Type == NumberBoxType::Date)
        w.Count = 3;
    else
        w.Count = static_cast<std::int16_t>(digitCountOf(w));

    const bool pointShown = w.ParamA > 0 || w.Type == NumberBoxType::Time || w.Type == NumberBoxType::Date;
    w.Height = ClampToInt16(h0);
    // Each digit position is taken to be as wide as digit 0. A time with digits 16 wide and a
    // colon 8 wide gets 16 * 5 + 8 = 88.
    w.Width = ClampToInt16(w0 * (w.Count + 1) + (pointShown ? wp : 0));
    return true;
}

void WriteNumberBoxFields(const WidgetRecord& work, WidgetRecord& target) {
    target.Width = work.Width;
    target.Height = work.Height;
    target.Style = work.Style;
    target.Type = work.Type;
    target.Count = work.Count;
    target.ParamA = work.ParamA;
    target.ParamB = work.ParamB;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.Value = work.Value;
    for (int i = 0; i < NumberBoxSymbol::Count; ++i) {
        target.BitmapSlot[static_cast<std::size_t>(i)] = work.BitmapSlot[static_cast<std::size_t>(i)];
        target.BitmapName.set(i, work.BitmapName[i]);
    }
}
