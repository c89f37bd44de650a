/*
 * Turns text into doubles under two grammars and rounds doubles into 16-bit and 32-bit integers.
 * The strict grammar (isNumeric, toNumber) accepts a text only when all of it is a number, while
 * val keeps the longest prefix that is one. Both reduce the text to ASCII, rebuild the number as a
 * plain string and pass it to decimalValue, where std::from_chars converts it independently of the
 * locale. Templates let byte strings and UTF-16 views share each grammar. An empty optional means
 * "not a number" in the strict grammar, but only overflow in val.
 */
#include "platform/VbNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace VbNumber {
namespace {

// Only ASCII characters take part in a number; anything else maps to DEL, which stops every rule.
char asciiOf(char c) {
    // Plain char may be signed; without this cast a byte above 0x7F would be negative and pass the
    // test below.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 ? c : '\x7f';
}
char asciiOf(QChar c) {
    return c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x7f';
}

template <typename Text> std::string asciiCopy(Text text) {
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (auto c : text) s.push_back(asciiOf(c));
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number already checked by the caller's grammar, in from_chars form ("-" or no sign,
// digits, optional "." and digits, optional "e", sign and digits). A value below the smallest double
// is 0; one above the largest is an overflow.
std::optional<double> decimalValue(const std::string& number) {
    double value = 0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Comparing with 0 also turns negative zero into plain 0, so "-0" gives 0.
    if (ec == std::errc() && ptr == last) return value == 0 ? 0.0 : value;
    // from_chars reports too large and too small with this same code and leaves value untouched,
    // so the text itself must tell which it was.
    if (ec != std::errc::result_out_of_range) return std::nullopt;

    // Out of range: find the decimal exponent of the first significant digit to tell underflow from
    // overflow. The exponent is capped so that absurdly long exponents cannot overflow the count.
    long position = 0;
    // Positions count digits only, not the point. In "0.00123e-400" the first significant digit is
    // at 3 and the point at 1, so the magnitude is -400 + (1 - 1 - 3) = -403, an underflow.
    // "12e400" gives 400 + (2 - 1 - 0) = 401, an overflow.
    long firstSignificant = -1;
    long pointAt = -1;
    std::size_t i = (number[0] == '-') ? 1 : 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        if (number[i] == '.') {
            pointAt = position;
            continue;
        }
        if (firstSignificant < 0 && number[i] != '0') firstSignificant = position;
        ++position;
    }
    if (pointAt < 0) pointAt = position;
    long exponent = 0;
    if (i < number.size()) {
        ++i;
        bool negative = false;
        if (number[i] == '-' || number[i] == '+') negative = number[i++] == '-';
        for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000L);
        if (negative) exponent = -exponent;
    }
    if (firstSignificant < 0) return 0.0;
    const long magnitude = exponent + (pointAt - 1 - firstSignificant);
    // The sign is enough here: only values far from 1 are out of range, so a negative magnitude
    // means too small and any other too large.
    if (magnitude < 0) return 0.0;
    return std::nullopt;
}

template <typename Text> std::optional<double> parseNumeric(Text text) {
    const std::string s = asciiCopy(text);
    const std::size_t n = s.size();
    std::size_t i = 0;
    std::string number;
    while (i < n && s[i] == ' ') ++i;
    // A "+" is dropped rather than copied, because from_chars does not accept a leading one.
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number.push_back('-');
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) number.push_back(s[i++]), ++digits;
    if (i < n && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < n && isDigit(s[i])) number.push_back(s[i++]), ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "", "-"
    // and "." do not.
    if (digits == 0) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        number.push_back('e');
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
        std::size_t exponentDigits = 0;
        while (i < n && isDigit(s[i])) number.push_back(s[i++]), ++exponentDigits;
        // An exponent mark without digits spoils the whole text here, whereas parseVal reads "1e"
        // as 1.
        if (exponentDigits == 0) return std::nullopt;
    }
    while (i < n && s[i] == ' ') ++i;
    if (i != n) return std::nullopt;
    return decimalValue(number);
}

// Reads digits from index i, just past the prefix, up to the first character that is no digit of
// the radix; no digits at all give 0.
std::optional<double> radixValue(const std::string& s, std::size_t i, unsigned radix) {
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        unsigned d;
        if (isDigit(c))
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (d >= radix) break;
        value = value * radix + d;
        // Checked after each digit, so the 64-bit value cannot wrap however long the text is.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    const bool forcedLong = i < s.size() && s[i] == '&';
    // The value decides, not the number of digits: "&H0000FFFF" is -1 like "&HFFFF", "&HFFFF&" is
    // 65535, "&H10000" is 65536 and "&HFFFFFFFF" is -1.
    if (!forcedLong && value <= 0xFFFFu) return static_cast<double>(static_cast<std::int16_t>(value));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

template <typename Text> std::optional<double> parseVal(Text text) {
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (auto c : text) {
        const char a = asciiOf(c);
        // Blanks go before any parsing, so "1 2 3" reads as 123.
        if (a != ' ' && a != '\t' && a != '\n') s.push_back(a);
    }
    const std::size_t n = s.size();
    if (n >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return radixValue(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o') return radixValue(s, 2, 8);
        return 0.0;
    }
    std::size_t i = 0;
    std::string number;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') number.push_back('-');
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) number.push_back(s[i++]), ++digits;
    if (i < n && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < n && isDigit(s[i])) number.push_back(s[i++]), ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // The exponent is collected apart, with its own index, and joined only when it has digits:
        // "1D3" gives 1000, but "5 days" stays 5. The mark is always written as "e", the one form
        // decimalValue understands.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < n && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        std::size_t exponentDigits = 0;
        while (j < n && isDigit(s[j])) exponent.push_back(s[j++]), ++exponentDigits;
        if (exponentDigits > 0) number += exponent;
    }
    return decimalValue(number);
}

} // namespace

bool isNumeric(std::string_view text) {
    return parseNumeric(text).has_value();
}
bool isNumeric(QStringView text) {
    return parseNumeric(text).has_value();
}

std::optional<double> toNumber(std::string_view text) {
    return parseNumeric(text);
}
std::optional<double> toNumber(QStringView text) {
    return parseNumeric(text);
}

std::optional<double> val(std::string_view text) {
    return parseVal(text);
}
std::optional<double> val(QStringView text) {
    return parseVal(text);
}

double roundHalfEven(double value) {
    // Under the default rounding mode nearbyint rounds halves to even.
    return std::nearbyint(value);
}

std::optional<std::int16_t> toInt16(double value) {
    // NaN would slip through the range test below, since each comparison with it is false, and
    // converting it to an integer is undefined.
    if (!std::isfinite(value)) return std::nullopt;
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
    // and does not, and -32768.5 becomes -32768 and fits.
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> toInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = roundHalfEven(value);
    // A double holds both 32-bit limits exactly, so this comparison loses nothing.
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

} // namespace VbNumber
