#pragma once

// Numbers as the designer reads them from text boxes, settings files and console fields, and the one
// rounding rule of the whole program: halves go to the even neighbour. Nothing here depends on the
// locale: the decimal point is always ".".

#include <QStringView>

#include <cstdint>
#include <optional>
#include <string_view>

namespace VbNumber {

// A numeric text: optional blanks, an optional sign, digits with an optional decimal point and
// fraction (or a point followed by digits), an optional exponent (e or E, optional sign, digits),
// optional trailing blanks. A text whose value does not fit a double is not numeric.
bool isNumeric(std::string_view text);
bool isNumeric(QStringView text);

// The value of a numeric text (as isNumeric), or nothing.
std::optional<double> toNumber(std::string_view text);
std::optional<double> toNumber(QStringView text);

// The value of the number at the start of a text, as VB's Val reads it: blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits, a decimal point with further digits and an
// exponent (E or D) make the number, or &H / &O start a hexadecimal or octal one (up to 16 bits it is an
// Integer, so &HFFFF is -1; a trailing & or more digits make it a Long). Reading stops at the first
// character that cannot continue the number; a text that does not begin with a number gives 0.
// Nothing when the number overflows (a double, or 32 bits for &H and &O), where VB raises Overflow.
std::optional<double> val(std::string_view text);
std::optional<double> val(QStringView text);

// Round to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// VB's CInt and CLng: round half-even, then the result must fit; nothing when it does not (VB's
// Overflow) or when the value is not a number. Callers treat nothing as "not numeric" or clamp by
// their field's rule.
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

} // namespace VbNumber
