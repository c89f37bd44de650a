/*
 * Turns what the user typed and chose into chains of bound commands, and turns the last reply into
 * the text of a result label. The chain builders send nothing themselves: they check the boxes,
 * copy the needed values out of TerminalState into lambdas and return these for the window to run
 * in order. Settings such as colour or font therefore come before the command that depends on
 * them. The Shown functions read the same list choice as the matching builder, so that choice must
 * not change between sending a query and showing its reply.
 */
#include "device/TerminalCommands.h"

#include "core/Designer.h"
#include "device/CommandSet.h"
#include "device/LinkState.h"
#include "device/TerCommands.h"
#include "platform/UiHooks.h"
#include "platform/VbNumber.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Corner radius of the bevels drawn from the terminal.
constexpr int TerminalBevelRadius = 30;
// Highest bitmap number of the module.
constexpr int MaxTerminalBitmapId = 511;
// The far corner, like every coordinate, travels as a signed 16-bit number.
constexpr int MaxTerminalCoordinate = 32767;

// The box's value, or nothing after its message.
std::optional<int> checkedBox(Designer& d, QStringView text, const char* message) {
    // Accepts only what TerminalBoxValue accepts, so callers can rely on a value of -32767..32767
    // and take its absolute value without overflow.
    const std::optional<int> value = TerminalBoxValue(text);
    if (!value) ShowMessage(d.ui, QString::fromLatin1(message));
    return value;
}

// Data byte k of the last reply.
int replyDataByte(const Designer& d, int k) {
    // Data starts at index 2 of the buffer, so k = 0 reads ReplyBuffer[2]. An index past the end
    // gives 0 instead of reading outside the buffer.
    const auto i = static_cast<std::size_t>(k + 2);
    return i < d.Link.ReplyBuffer.size() ? d.Link.ReplyBuffer[i] : 0;
}

// Data bytes k and k + 1 of the last reply, high byte first.
int replyDataWord(const Designer& d, int k) {
    // The bytes 1 and 44 give 1 * 256 + 44 = 300.
    return replyDataByte(d, k) * 256 + replyDataByte(d, k + 1);
}

// Builds the text field at the moment a chain is made, so later typing does not change a chain
// that is already waiting.
std::string terminalTextField(const TerminalState& s) {
    return TextField(s.Text, MaxTerminalText);
}

// The entries of the Other Commands list: the query and how its reply is shown.
struct InfoQueryEntry {
    void (*send)(Designer&);
    // Word joins two data bytes into one number, Size shows two such words and Byte shows the
    // first data byte alone.
    enum { Characters, Word, Size, Byte } shown;
    int count; // characters shown
};

// The position in this table is the InfoQuery index, so the rows must stay in the order of the
// window's list. The count matters only for Characters and is 0 elsewhere.
constexpr std::array<InfoQueryEntry, 12> InfoQueries{{
    {&QueryProductNumber, InfoQueryEntry::Characters, 10},
    {&QueryFirmwareVersion, InfoQueryEntry::Characters, 5},
    {&QuerySerialNumber, InfoQueryEntry::Characters, 6},
    {&QueryUserVersion, InfoQueryEntry::Word, 0},
    {&QueryUserIdNumber0, InfoQueryEntry::Word, 0},
    {&QueryUserIdNumber1, InfoQueryEntry::Word, 0},
    {&QueryLcdSize, InfoQueryEntry::Size, 0},
    {&QueryTouchScreenType, InfoQueryEntry::Byte, 0},
    {&QueryFlashSize, InfoQueryEntry::Byte, 0},
    {&QueryUserFlashSize, InfoQueryEntry::Byte, 0},
    {&QuerySystemStatus, InfoQueryEntry::Byte, 0},
    {&QueryProductCode, InfoQueryEntry::Byte, 0},
}};

// The entries of the text query list.
constexpr std::array<void (*)(Designer&, std::string_view), 4> TextQueries{
    &QueryTextWidth, &QueryTextHeight, &QueryTextLength, &QueryTextLineCount};

// Forces the index into the table: -1, as a list without a selection reports, gives the first
// entry, and 12 in a table of 12 gives entry 11. The reference points into a constant table and
// stays valid.
template <std::size_t N, class T> const T& listEntry(const std::array<T, N>& list, int index) {
    return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// Drops the sign and caps the number: -7 becomes 7 and 600 becomes 511.
int bitmapIdOf(int value) {
    return std::min(std::abs(value), MaxTerminalBitmapId);
}

} // namespace

// The last two values are sizes, not a far corner, because DrawChain adds them to X and Y: the
// rectangle defaults end at (300, 300).
DrawBoxes<int> ShapeDefaults(const Designer& d, int shape) {
    using namespace TerminalShape;
    switch (shape) {
    case Line:
        return {0, 0, 200, 200};
    case Rectangle:
    case FilledRectangle:
    case Bevel:
    case FilledBevel:
        return {100, 100, 200, 200};
    case Circle:
    case FilledCircle:
        // Centres the shape on the display. DrawChain halves the two extents of 200, which gives
        // radii of 100.
        return {d.LcdWidth / 2, d.LcdHeight / 2, 200, 200};
    case Pixel:
        // A pixel has no size, but DrawChain still checks all four boxes, so they need a valid
        // number and get 0.
        return {d.LcdWidth / 2, d.LcdHeight / 2, 0, 0};
    default: // copy and paste
        return {0, 0, 32, 32};
    }
}

// All changes of the text must go through here, or the two counts no longer match it. An empty
// text gives 1 and 1, the same as a fresh TerminalState.
void SetTerminalText(TerminalState& s, std::string text) {
    s.Text = std::move(text);
    // Reads s.Text and not the parameter, which has been moved from. A text of 255 bytes counts as
    // 256.
    s.CharacterCount = static_cast<std::int16_t>(s.Text.size() + 1);
    // Counts line feeds only, so a CR LF pair is one break: "a\r\nb" has 2 lines and a
    // CharacterCount of 5.
    s.LineCount = static_cast<std::int16_t>(1 + std::count(s.Text.begin(), s.Text.end(), '\n'));
}

std::string TerminalFontLabel(const Designer& d, int font) {
    // There are eight font slots, 0..7, and a number outside them is shown as the nearest slot.
    const FontRecord& f = d.FontTable[static_cast<std::size_t>(std::clamp(font, 0, 7))];
    if (f.FaceName.empty()) return "None";
    // ColorDepth is stored one below the bits per pixel, so a stored 0 shows as 1bpp and a stored
    // 3 as 4bpp.
    return f.FaceName + ',' + std::to_string(f.Height) + ',' + std::to_string(f.ColorDepth + 1) + "bpp";
}

std::optional<int> TerminalBoxValue(QStringView text) {
    if (const std::optional<double> v = VbNumber::toNumber(text)) {
        // Rounding comes before the limit: 2.5 gives 2 and 3.5 gives 4, while 32767.4 is accepted
        // and 32767.5 becomes 32768 and is refused.
        const double whole = VbNumber::roundHalfEven(*v);
        // The limit is tested on the double, before the cast, because converting a value too large
        // for int is undefined. It is symmetric, so -32768 is refused as well.
        if (std::fabs(whole) <= MaxTerminalCoordinate) return static_cast<int>(whole);
    }
    return std::nullopt;
}

std::optional<TerminalChain> DrawChain(Designer& d, const TerminalState& s,
                                       const DrawBoxes<QStringView>& boxes) {
    using namespace TerminalShape;
    // The boxes are checked one after the other and the first bad one ends the call, so the user
    // sees a single message.
    const auto w = checkedBox(d, boxes.Width, " Invalid width value");
    if (!w) return std::nullopt;
    const auto h = checkedBox(d, boxes.Height, " Invalid height value");
    if (!h) return std::nullopt;
    const auto dx = checkedBox(d, boxes.X, " Invalid X value");
    if (!dx) return std::nullopt;
    const auto dy = checkedBox(d, boxes.Y, " Invalid Y value");
    if (!dy) return std::nullopt;
    // A minus sign in the position is ignored: X = -50 is sent as 50.
    const int x = std::abs(*dx);
    const int y = std::abs(*dy);
    // A negative width is allowed and goes back from x: 100 with -30 ends at 70. When it passes
    // zero the sign is dropped, so 100 with -150 ends at 50.
    const int x2 = std::abs(x + *w);
    const int y2 = std::abs(y + *h);
    const int shape = s.Shape;
    // Only these shapes send x2 and y2. The others must not be refused for a far corner they do
    // not use.
    const bool usesCorner = shape == Line || shape == Rectangle || shape == FilledRectangle ||
                            shape == Bevel || shape == FilledBevel;
    // Two accepted boxes can still add up to too much: 32000 + 1000 = 33000 does not fit the
    // field, and the width is named as the cause.
    if (usesCorner && x2 > MaxTerminalCoordinate) {
        ShowMessage(d.ui, QStringLiteral(" Invalid width value"));
        return std::nullopt;
    }
    if (usesCorner && y2 > MaxTerminalCoordinate) {
        ShowMessage(d.ui, QStringLiteral(" Invalid height value"));
        return std::nullopt;
    }

    // Copied into locals because the lambdas run after this call has returned and must not refer
    // to the state.
    const float fore = s.ForeColor;
    const int width = s.DrawWidth, style = s.DrawStyle;
    // Colour, width and style go first so that they are in force when the shape arrives. Since the
    // window stops at a reply that is not ACK, a refused setting also keeps the shape from being
    // drawn.
    TerminalChain chain{
        [fore](Designer& dd) { SendForeColor(dd, fore); },
        [width](Designer& dd) { SendDrawWidth(dd, width); },
        [style](Designer& dd) { SendDrawStyle(dd, style); },
    };
    // Integer division drops the odd half, so a width of 201 gives a radius of 100.
    const int rx = std::abs(*w / 2), ry = std::abs(*h / 2);
    // Copy and paste sizes are capped without a message: 300 is sent as 255, the most a byte
    // argument may hold.
    const int cw = std::min(std::abs(*w), 255), ch = std::min(std::abs(*h), 255);
    switch (shape) {
    case Line:
        chain.emplace_back([=](Designer& dd) { SendDrawLine(dd, x, y, x2, y2); });
        break;
    case Rectangle:
        chain.emplace_back([=](Designer& dd) { SendDrawRectangle(dd, x, y, x2, y2); });
        break;
    case FilledRectangle:
        chain.emplace_back([=](Designer& dd) { SendDrawFilledRectangle(dd, x, y, x2, y2); });
        break;
    case Bevel:
        chain.emplace_back([=](Designer& dd) { SendDrawBevel(dd, x, y, x2, y2, TerminalBevelRadius); });
        break;
    case FilledBevel:
        chain.emplace_back([=](Designer& dd) { SendDrawFilledBevel(dd, x, y, x2, y2, TerminalBevelRadius); });
        break;
    case Circle:
        chain.emplace_back([=](Designer& dd) { SendDrawCircle(dd, x, y, rx, ry); });
        break;
    case FilledCircle:
        chain.emplace_back([=](Designer& dd) { SendDrawFilledCircle(dd, x, y, rx, ry); });
        break;
    case Pixel:
        chain.emplace_back([=](Designer& dd) { SendDrawPixel(dd, x, y); });
        break;
    case CopyArea:
        chain.emplace_back([=](Designer& dd) { SendCopyScreenArea(dd, x, y, cw, ch); });
        break;
    case PasteArea:
        chain.emplace_back([=](Designer& dd) { SendPasteScreenArea(dd, x, y, cw, ch); });
        break;
    // The three setting commands already in the chain are dropped with it, and no message is
    // shown.
    default: // no shape chosen: nothing is drawn
        return std::nullopt;
    }
    return chain;
}

std::optional<TerminalChain> ShowBitmapChain(Designer& d, const TerminalState& s, QStringView id,
                                             QStringView x, QStringView y) {
    const auto bitmap = checkedBox(d, id, " Invalid ID value");
    if (!bitmap) return std::nullopt;
    const auto left = checkedBox(d, x, " Invalid X value");
    if (!left) return std::nullopt;
    const auto top = checkedBox(d, y, " Invalid Y value");
    if (!top) return std::nullopt;
    // The ID is capped at the highest bitmap number, but the coordinates only lose their sign.
    const int b = bitmapIdOf(*bitmap), bx = std::abs(*left), by = std::abs(*top);
    const int orientation = s.Orientation, mirror = s.Mirror;
    return TerminalChain{[=](Designer& dd) { SendShowBitmap(dd, b, bx, by, orientation, mirror); }};
}

std::optional<TerminalChain> BitmapQueryChain(Designer& d, const TerminalState& s, QStringView id) {
    const auto value = checkedBox(d, id, " Invalid ID value");
    if (!value) return std::nullopt;
    const int b = bitmapIdOf(*value);
    // 0 asks for the size and any other value for the back style. BitmapQueryShown makes the same
    // distinction when it reads the reply.
    if (s.BitmapQuery == 0) return TerminalChain{[b](Designer& dd) { QueryBitmapSize(dd, b); }};
    return TerminalChain{[b](Designer& dd) { QueryBitmapBackStyle(dd, b); }};
}

std::optional<TerminalChain> WriteTextChain(Designer& d, const TerminalState& s, QStringView cursorX,
                                            QStringView cursorY) {
    const auto x = checkedBox(d, cursorX, " Invalid X value");
    if (!x) return std::nullopt;
    const auto y = checkedBox(d, cursorY, " Invalid Y value");
    if (!y) return std::nullopt;
    const int font = s.FontNumber, cx = std::abs(*x), cy = std::abs(*y);
    const float colour = s.TextColor;
    // Font and colour must precede the text they apply to. SendForeColor is also what DrawChain
    // uses, so both builders send their own colour every time. The last lambda owns the text
    // bytes, which keeps the view passed to SendWriteText valid.
    return TerminalChain{
        [font](Designer& dd) { SendSelectFont(dd, font); },
        [colour](Designer& dd) { SendForeColor(dd, colour); },
        [text = terminalTextField(s), cx, cy](Designer& dd) { SendWriteText(dd, text, cx, cy); },
    };
}

TerminalChain ClearScreenChain() {
    return {[](Designer& dd) { SendClearScreen(dd); }};
}

TerminalChain BackColorChain(const TerminalState& s) {
    return {[colour = s.BackColor](Designer& dd) { SendBackColor(dd, colour); }};
}

TerminalChain DisplayChain(bool on) {
    return {[on](Designer& dd) { SendDisplayOnOff(dd, on ? 1 : 0); }};
}

TerminalChain TextQueryChain(const TerminalState& s) {
    // The font is selected first because the measured width and height depend on it.
    const int font = s.FontNumber;
    return {
        [font](Designer& dd) { SendSelectFont(dd, font); },
        [query = listEntry(TextQueries, s.TextQuery), text = terminalTextField(s)](Designer& dd) {
            query(dd, text);
        },
    };
}

TerminalChain InfoQueryChain(const TerminalState& s) {
    // The table's plain function pointer becomes the only entry of the chain, as these queries
    // need no bound values.
    return {listEntry(InfoQueries, s.InfoQuery).send};
}

std::string BitmapQueryShown(const Designer& d, const TerminalState& s) {
    // The width is in data bytes 0 and 1 and the height in 2 and 3, so 0, 64, 0, 32 shows as "64 ,
    // 32".
    if (s.BitmapQuery == 0)
        return std::to_string(replyDataWord(d, 0)) + " , " + std::to_string(replyDataWord(d, 2));
    return replyDataByte(d, 0) != 0 ? "Transparent" : "Opaque";
}

std::string TextQueryShown(const Designer& d) {
    return std::to_string(replyDataWord(d, 0));
}

// Uses the same table entry as InfoQueryChain, so the reply is decoded in the form that belongs to
// the query sent.
std::string InfoQueryShown(const Designer& d, const TerminalState& s) {
    const InfoQueryEntry& q = listEntry(InfoQueries, s.InfoQuery);
    switch (q.shown) {
    case InfoQueryEntry::Characters: {
        // Zero bytes are left out.
        std::string shown;
        // A zero byte does not end the loop: the bytes A, 0, B show as "AB".
        for (int k = 0; k < q.count; ++k)
            if (const int b = replyDataByte(d, k)) shown.push_back(static_cast<char>(b));
        return shown;
    }
    case InfoQueryEntry::Word:
        return std::to_string(replyDataWord(d, 0));
    case InfoQueryEntry::Size:
        return std::to_string(replyDataWord(d, 0)) + ',' + std::to_string(replyDataWord(d, 2));
    case InfoQueryEntry::Byte:
        break;
    }
    return std::to_string(replyDataByte(d, 0));
}
