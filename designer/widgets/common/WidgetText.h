#pragma once
// The text of a TextBox or a Button label as the dialogs edit it: Windows-1252 characters, typed up
// to 63 of them (the device slot keeps a terminating zero after them), typed line breaks stored as
// CR LF, and the statistics the dialogs show beside it.
#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

struct Designer;

inline constexpr int MaxWidgetTextLength = 63;

// The stored bytes of a text box's text. A line break may come as "\r\n", '\r', '\n', U+2028 or
// U+2029 and is stored as CR LF. Nothing when a character cannot be held in Windows-1252.
std::optional<std::string> WidgetTextFromBox(QStringView text);
// A stored text as the text box shows it: CR LF, a lone CR and a lone LF each become one '\n'.
QString WidgetTextToBox(std::string_view text);
// What a text box whose other text is `restLength` stored characters long takes of `inserted`:
// characters that Windows-1252 cannot hold are dropped, and the rest is cut where the whole would
// grow beyond `limit`. Line breaks come out as '\n'.
QString AcceptedTextInsert(QStringView inserted, int restLength, int limit = MaxWidgetTextLength);

// The statistics beside the text: lines (NOL), characters with the terminating zero (NOC), the width
// of the widest line (TW) and the height (TH) in the font.
struct WidgetTextStats {
    int lines = 1;
    int chars = 1;
    int width = 0;
    int height = 0;
    bool operator==(const WidgetTextStats&) const = default;
};
// Empty text: 1, 1, 0, 0. Otherwise lines = 1 + the carriage returns, chars = the bytes + 1, width =
// MeasureFontTextWidth(font, text) and height = lineHeight x lines.
WidgetTextStats MeasureWidgetText(const Designer& d, int font, int lineHeight, std::string_view text);

// A project font as the dialogs describe it: face name, height and colour depth + 1 followed by
// "bpp", joined by "," ("Arial,16,1bpp"); "None" when the slot holds no font.
QString FontSlotDescription(const Designer& d, int slot);
