/*
 * Converts text between the Unicode boxes of the dialogs and the single-byte text a widget record
 * stores, limits what an edit may add, and measures the stored result. Lengths and limits count
 * stored bytes, not shown characters: a typed line break is one character in the box but two bytes
 * in the record. The function at the end describes a font slot.
 */
#include "widgets/common/WidgetText.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "resources/FontTable.h"

#include <algorithm>

namespace {

// Qt's raw document text separates paragraphs with U+2029, so the Unicode separators have to count
// as breaks beside CR and LF.
bool isBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Length of the break starting at i: 2 for "\r\n", else 1.
qsizetype breakLength(QStringView text, qsizetype i) {
    return text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2 : 1;
}

} // namespace

std::optional<std::string> WidgetTextFromBox(QStringView text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()) + 8);
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (isBreak(c)) {
            out += "\r\n";
            i += breakLength(text, i);
            continue;
        }
        const auto byte = Ansi::fromUnicode(c);
        if (!byte) return std::nullopt;
        out += *byte;
        ++i;
    }
    return out;
}

QString WidgetTextToBox(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += QLatin1Char('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += QLatin1Char('\n');
        } else {
            out += Ansi::toUnicode(c);
        }
    }
    return out;
}

QString AcceptedTextInsert(QStringView inserted, int restLength, int limit) {
    QString out;
    int length = restLength;
    for (qsizetype i = 0; i < inserted.size();) {
        const QChar c = inserted[i];
        if (isBreak(c)) {
            // With 62 of 63 bytes used a break no longer fits, and the loop ends there: a single
            // letter after the break is not taken either.
            if (length + 2 > limit) break;
            out += QLatin1Char('\n');
            length += 2;
            i += breakLength(inserted, i);
            continue;
        }
        ++i;
        if (!Ansi::fromUnicode(c)) continue;
        if (length + 1 > limit) break;
        out += c;
        ++length;
    }
    return out;
}

WidgetTextStats MeasureWidgetText(const Designer& d, int font, int lineHeight, std::string_view text) {
    WidgetTextStats s;
    if (text.empty()) return s;
    // Only carriage returns count as line ends. "A", CR LF, "B" is 4 bytes and gives 2 lines and 5
    // characters, and with a line height of 16 a height of 32.
    s.lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    s.chars = static_cast<int>(text.size()) + 1;
    s.width = MeasureFontTextWidth(d, font, text);
    s.height = lineHeight * s.lines;
    return s;
}

QString FontSlotDescription(const Designer& d, int slot) {
    if (slot < 0 || slot >= static_cast<int>(d.FontTable.size())) return QStringLiteral("None");
    const FontRecord& f = d.FontTable[static_cast<std::size_t>(slot)];
    // A freed slot keeps its other fields: only a slot that holds a font is described.
    if (!f.used() || f.FaceName.empty()) return QStringLiteral("None");
    return Ansi::toUnicode(f.FaceName) + QLatin1Char(',') + QString::number(f.Height) + QLatin1Char(',') +
           QString::number(f.ColorDepth + 1) + QStringLiteral("bpp");
}
