/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text. Both directions rest on one table for
 * 0x80..0x9F: decoding indexes it, encoding searches it through byteOf. The encoders and the
 * encodability checks share byteOf, so they agree on which characters fit.
 */
#include "platform/Ansi.h"

#include <array>
#include <cstdint>

namespace Ansi {
namespace {

// Bytes 0x80..0x9F; every other byte is the Unicode character of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<std::uint8_t> byteOf(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<std::uint8_t>(u);
    // The index found is the offset from 0x80: U+20AC at index 0 gives 0x80, U+0178 at index 31
    // gives 0x9F. U+0080 is not in the table and so has no byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u) return static_cast<std::uint8_t>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QChar toUnicode(char byte) {
    // char may be signed: without the cast, bytes from 0x80 up could be negative and miss the
    // table.
    const auto b = static_cast<std::uint8_t>(byte);
    if (b >= 0x80 && b < 0xA0) return QChar(kHighControls[b - 0x80]);
    return QChar(static_cast<char16_t>(b));
}

QString toUnicode(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes) *out++ = toUnicode(b);
    return text;
}

std::optional<char> fromUnicode(QChar c) {
    if (const auto b = byteOf(c.unicode())) return static_cast<char>(*b);
    return std::nullopt;
}

std::optional<std::string> fromUnicode(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const auto b = byteOf(c.unicode());
        if (!b) return std::nullopt;
        bytes.push_back(static_cast<char>(*b));
    }
    return bytes;
}

qsizetype firstUnencodable(QStringView text) {
    // The index counts UTF-16 units; a character outside the BMP is reported at its first
    // surrogate.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!byteOf(text[i].unicode())) return i;
    }
    return -1;
}

bool canEncode(QStringView text) {
    return firstUnencodable(text) < 0;
}

} // namespace Ansi
