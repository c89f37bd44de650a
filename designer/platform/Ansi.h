#pragma once

// Windows-1252 ("ANSI") text: the one byte per character form in which texts reach files, glyph tables
// and the module. Windows convert at their edges; the model keeps std::string of these bytes.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace Ansi {

// The Unicode character of one byte. Every byte has one: the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as Windows does.
QChar toUnicode(char byte);
QString toUnicode(std::string_view bytes);

// The byte of one character, or nothing when Windows-1252 cannot hold it.
std::optional<char> fromUnicode(QChar c);
// The bytes of a text, or nothing when any character cannot be held (never a silent replacement).
std::optional<std::string> fromUnicode(QStringView text);

bool canEncode(QStringView text);
// Index of the first character that Windows-1252 cannot hold, -1 when there is none.
qsizetype firstUnencodable(QStringView text);

} // namespace Ansi
