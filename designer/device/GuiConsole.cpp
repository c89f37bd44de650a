/*
 * Runs the command console that sends one chosen command to the display module, without drawing
 * any window. The work hangs on a static table giving each command code a hint, a default line and
 * a rule per field. A target is opened first, which fills two device tables in Designer; choosing
 * a property or command from them writes a default data line into ConsoleState. Sending then
 * splits that line at commas, checks each field against its rule, makes one device call and
 * describes the reply held in d.Link. ConsoleState carries all results between the steps, so the
 * order open, choose, send matters.
 */
#include "device/GuiConsole.h"

#include "core/Designer.h"
#include "core/KindRegistry.h"
#include "device/CommandSet.h"
#include "device/LinkState.h"
#include "device/ObjCommands.h"
#include "platform/UiHooks.h"
#include "widgets/common/DeviceContract.h"

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A field of a command's data line: a number with its inclusive range, a text, or the value of
// Set_ObjectProperty. A range bound of LcdW / LcdH stands for the display's width / height - 1.
enum class FieldKind { Number, Text, PropertyValue };
// Negative markers cannot clash with a real upper bound, because the table has no negative
// maximum. Only the max of a rule is compared with them; a min of -1 would be taken literally.
constexpr double LcdW = -1;
constexpr double LcdH = -2;

// Both bounds are inclusive and count only for Number fields. Text and PropertyValue rules leave
// them at 0 and are never range-checked against them.
struct FieldRule {
    FieldKind kind = FieldKind::Number;
    double min = 0;
    double max = 0;
};

// The rules the command table is written with.
namespace ConsoleField {
constexpr FieldRule N(double lo, double hi) {
    return {FieldKind::Number, lo, hi};
}
constexpr FieldRule Txt{FieldKind::Text, 0, 0};
constexpr FieldRule Val{FieldKind::PropertyValue, 0, 0};
constexpr FieldRule FormId = N(0, 63);
constexpr FieldRule Flag = N(0, 1);
// Covers three blocks of 64 IDs, matching the 64 and 128 that OpenConsoleTarget adds for layers 1
// and 2. Commands 112 and 113 use the wider Byte rule for their ID instead.
constexpr FieldRule ObjId = N(0, 191);
constexpr FieldRule Byte = N(0, 255);
constexpr FieldRule Word = N(0, 65535);
} // namespace ConsoleField

// One row of the command table. The position of a rule in fields is also the index that
// SendConsoleCommand uses to pass the value on, so reordering the fields means changing the
// matching case there too.
struct ConsoleCommand {
    int code;
    std::string_view hint;
    std::string_view defaults; // F form, K kind, I ID, P property code: whole fields only
    std::vector<FieldRule> fields;
    int replyDataBytes; // data bytes shown in the response
};

// The table is built at the first call and never changes afterwards, so the pointers handed out by
// CommandOf stay valid for the rest of the run.
const std::vector<ConsoleCommand>& Commands() {
    using namespace ConsoleField;
    // Each row's defaults must have as many comma-separated parts as it has field rules. Otherwise
    // the line that PrefillCommandData writes would be refused by ParseCommandData before the user
    // had changed anything.
    static const std::vector<ConsoleCommand> table = {
        {100, "FormID", "F", {FormId}, 0},
        {101, "FormID", "F", {FormId}, 0},
        {102, "FormID, Value[View = 1, Hide = 0]", "F,1", {FormId, Flag}, 0},
        {103, "FormID, Left, Top", "F,0,0", {FormId, N(0, LcdW), N(0, LcdH)}, 0},
        {104, "", "", {}, 1},
        {105, "", "", {}, 1},
        {106, "", "", {}, 1},
        {107, "Value[Enable = 1, Disable = 0] ", "1", {Flag}, 0},
        {108, "FormID, Value[Enable = 1, Disable = 0] ", "F,1", {FormId, Flag}, 0},
        {109, "", "", {}, 6},
        {110, "", "", {}, 1},
        {111, "FormID", "F", {FormId}, 1},
        {112, "ObjCode, ObjID, ObjProCode", "K,I,P", {Byte, Byte, Byte}, 4},
        {113,
         "ObjCode, ObjID, ObjProCode, Redraw[Yes = 1, No = 0], Value",
         "K,I,P,1,0",
         {Byte, Byte, Byte, Flag, Val},
         0},
        {114, "FormID", "F", {FormId}, 0},
        {115, "ObjCode, ObjID", "K,I", {Byte, ObjId}, 0},
        {116, "", "", {}, 11},
        {117, "", "", {}, 13},
        {120,
         "ObjID, XS0, YS0, XS1, YS1, XS2, YS2, XS3, YS3",
         "I,0,0,0,0,0,0,0,0",
         {ObjId, Word, Word, Word, Word, Word, Word, Word, Word},
         0},
        {121, "ObjID", "I", {ObjId}, 0},
        {122, "ObjID, Y, Color[RGB565]", "I,0,65535", {ObjId, Word, Word}, 0},
        {123, "ObjID, X, Color[RGB565]", "I,0,65535", {ObjId, Word, Word}, 0},
        {124, "ObjID", "I", {ObjId}, 0},
        {125, "ObjID, State[Nor = 0, HL = 1, Inv = 2]", "I,0", {ObjId, N(0, 2)}, 0},
        {126, "ObjID, Text", "I,AbCdE", {ObjId, Txt}, 0},
        {127, "ObjID, LZ, DP, Number", "I,0,0,9999", {ObjId, Byte, Byte, N(-99999999, 99999999)}, 0},
        {128, "ObjID, Value, BitmapIndex[ON1 = 1, ON2 = 2]", "I,0,1", {ObjId, Word, N(0, 2)}, 0},
        {129, "ObjID, State[NotPressed = 0, Pressed = 1, Disabled = 2]", "I,0", {ObjId, N(0, 2)}, 0},
        {130, "ObjID, Value", "I,0", {ObjId, N(-99999999, 99999999)}, 0},
        {131, "ObjID, Value", "I,0", {ObjId, Word}, 0},
        {132, "ObjID, Value", "I,0", {ObjId, Word}, 0},
        {140, "ObjID", "I", {ObjId}, 0},
        {141,
         "ObjID, BitmapID, Rotate, Mirror, Left, Top",
         "I,0,0,0,0,0",
         {ObjId, N(0, 511), N(0, 3), Flag, Word, Word},
         0},
        {142, "ObjID, X1, Y1, X2, Y2", "I,0,0,10,10", {ObjId, Word, Word, Word, Word}, 0},
        {143,
         "ObjID, X1, Y1, X2, Y2, Round, Filled",
         "I,0,0,10,10,0,0",
         {ObjId, Word, Word, Word, Word, Flag, Flag},
         0},
        {144, "ObjID, X0, Y0, Radius, Filled", "I,20,20,10,0", {ObjId, Word, Word, Word, Flag}, 0},
        {145, "ObjID, X, Y", "I,16,16", {ObjId, Word, Word}, 0},
        {146, "ObjID, X, Y", "I,0,0", {ObjId, Word, Word}, 2},
        {147, "ObjID, X, Y, Width,Height", "I,0,0,16,16", {ObjId, Word, Word, Byte, Byte}, 0},
        {148, "ObjID, X, Y, Width,Height", "I,0,0,16,16", {ObjId, Word, Word, Byte, Byte}, 0},
        {149, "ObjID, CurX, CurY, Text", "I,0,0,AbCdEf", {ObjId, Word, Word, Txt}, 0},
        {150,
         "ObjID, X, Y, Width, Height, Block#, Color[RGB565]",
         "I,0,0,16,16,0,0",
         {ObjId, Word, Word, Word, Word, Word, Word},
         0},
        {160, "ObjID", "I", {ObjId}, 0},
        {161, "ObjID", "I", {ObjId}, 0},
        {162, "ObjID, Value", "I,0", {ObjId, Byte}, 0},
        {163, "ObjID, Text", "I,AbCdE", {ObjId, Txt}, 0},
    };
    return table;
}

// Returns null for a code without a row. PrefillCommandData then leaves early, and
// SendConsoleCommand answers NotListed.
const ConsoleCommand* CommandOf(int code) {
    for (const ConsoleCommand& c : Commands())
        if (c.code == code) return &c;
    return nullptr;
}

std::vector<std::string> SplitCommas(std::string_view t) {
    // Starts with one empty field, so the result is never empty: "" gives one field, "1,,2" gives
    // three and "1," gives two. There is no quoting, so a comma inside a text argument also splits
    // it and changes the field count.
    std::vector<std::string> out(1);
    for (const char c : t) {
        if (c == ',')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

// Field k (0-based) of a "Code,Name,n,n" table entry, read as a whole number.
int EntryNumber(const std::string& entry, std::size_t k) {
    const auto parts = SplitCommas(entry);
    // An entry that is too short reads as 0, and so does a field whose number is too large to
    // read.
    if (k >= parts.size()) return 0;
    const auto v = ReadNumberField(parts[k]);
    return v ? static_cast<int>(std::nearbyint(*v)) : 0;
}

bool IsSkipped(char c) {
    // A carriage return is not skipped, so in ReadNumberField it ends the number and in
    // IsWholeNumber it makes the field fail.
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigitIn(char c, int base) {
    // The cast is needed because isxdigit is undefined for negative values, which a plain char
    // above 127 can have.
    if (base == 16) return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    if (base == 8) return c >= '0' && c <= '7';
    return c >= '0' && c <= '9';
}

// A double holds both limits exactly, so a value can be compared with them before it is cast.
// Casting an out-of-range double to an integer is undefined.
constexpr double Int32Min = -2147483648.0;
constexpr double Int32Max = 2147483647.0;

// Rounds half to even.
double RoundEven(double v) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back. 2.5 gives 2 and 3.5 gives 4, whatever mode the caller had.
    const int old = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(old);
    return r;
}

std::string Decimal(int v) {
    return std::to_string(v);
}

} // namespace

// ---- reading numbers ----------------------------------------------------------------------------

std::optional<double> ReadNumberField(std::string_view field) {
    // Blanks are removed from the whole field before reading, so "1 2" reads as 12. IsWholeNumber
    // trims only the ends and refuses that text.
    std::string s;
    for (const char c : field)
        if (!IsSkipped(c)) s.push_back(c);
    std::size_t i = 0;
    // The prefix is recognised only at the very start. "-&H10" falls through to the decimal
    // branch, finds no digit after the sign and reads 0. "&H" without digits also reads 0.
    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        i = 2;
        double v = 0;
        while (i < s.size() && IsDigitIn(s[i], base)) {
            v = v * base + std::stoi(std::string(1, s[i]), nullptr, base);
            // Tested after each digit, so the value stays within unsigned 32 bits: &HFFFFFFFF is
            // read, &H100000000 is not. The result is never negative; &HFFFF is 65535.
            if (v > 4294967295.0) return std::nullopt;
            ++i;
        }
        return v;
    }
    // Only characters accepted here reach strtod, so forms that it would take by itself, such as
    // "inf" or "0x10", never get through. "0x10" reads as 0, because reading stops at the x.
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && IsDigitIn(s[i], 10)) number.push_back(s[i++]), digits = true;
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && IsDigitIn(s[i], 10)) number.push_back(s[i++]), digits = true;
    }
    // At least one digit is needed before or after the point: ".5" and "5." are numbers, while
    // ".", "-" and "abc" read as 0.
    if (!digits) return 0.0;
    // D is taken as an exponent letter as well as E and is handed to strtod as "e", so "1D3" reads
    // as 1000.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && IsDigitIn(s[j], 10)) exponent.push_back(s[j++]), expDigits = true;
        // An exponent without digits is dropped rather than spoiling the number: "5E+" reads as 5.
        if (expDigits) number += exponent;
    }
    const double v = std::strtod(number.c_str(), nullptr);
    // An exponent that is too large makes strtod return infinity, as with "1E999"; this turns it
    // into no value.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// Whole refers to the field being used up, not to the value being an integer: "1.5" and "1e3"
// pass. It is stricter than ReadNumberField, which reads "12abc" as 12 and also accepts D as an
// exponent letter.
bool IsWholeNumber(std::string_view field) {
    std::size_t a = 0;
    std::size_t b = field.size();
    while (a < b && IsSkipped(field[a])) ++a;
    while (b > a && IsSkipped(field[b - 1])) --b;
    const std::string_view t = field.substr(a, b - a);
    // Besides refusing an empty field, this makes the access to t[0] further down valid.
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t.size() >= 2 && t[0] == '&' && (t[1] == 'H' || t[1] == 'h' || t[1] == 'O' || t[1] == 'o')) {
        const int base = (t[1] == 'H' || t[1] == 'h') ? 16 : 8;
        // Here the prefix alone is refused, although ReadNumberField gives 0 for it.
        if (t.size() == 2) return false;
        for (i = 2; i < t.size(); ++i)
            if (!IsDigitIn(t[i], base)) return false;
        return true;
    }
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false;
    while (i < t.size() && IsDigitIn(t[i], 10)) ++i, digits = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigitIn(t[i], 10)) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool expDigits = false;
        while (i < t.size() && IsDigitIn(t[i], 10)) ++i, expDigits = true;
        if (!expDigits) return false;
    }
    // Anything left after the number fails the field: for "12abc" the index stops at 2 of 5.
    return i == t.size();
}

// ---- target and lists ---------------------------------------------------------------------------

void OpenConsoleTarget(Designer& d, ConsoleState& s) {
    // The reset clears both chosen flags and the data line and puts DisplayFormat back to 0, so
    // nothing of the previous target survives and both choices must be made again.
    s = ConsoleState{};
    s.HighlightedKind = d.CurrentWidgetKind;
    s.HighlightedId = d.CurrentWidget;
    // For a form the ID is the form number and gets no offset. A widget's ID is shifted by its
    // screen's layer: widget 5 becomes 69 on layer 1 and 133 on layer 2. The bounds test protects
    // the ScreenTable index when no valid screen is current.
    if (s.HighlightedKind != Kind::Form && d.CurrentScreen >= 0 && d.CurrentScreen < MaxScreens) {
        const int layer = d.ScreenTable[static_cast<std::size_t>(d.CurrentScreen)].Type;
        if (layer == 1) s.HighlightedId += 64;
        if (layer == 2) s.HighlightedId += 128;
    }
    s.HighlightedName = d.CurrentWidgetName;
    // Both tables are emptied before the registry test, so a kind that the registry does not hold
    // ends with empty lists instead of those of the previous target.
    d.ObjectPropertyTable.fill({});
    d.ObjectCommandTable.fill({});
    if (!KindRegistry::holds(s.HighlightedKind)) return;
    BuildObjectPropertyTable(d, s.HighlightedKind);
    BuildObjectCommandTable(d, s.HighlightedKind);
}

std::vector<std::string> ConsoleListNames(const std::array<std::string, 65>& table) {
    std::vector<std::string> names;
    for (const std::string& entry : table) {
        // Stopping at the first gap keeps each position in the result equal to the position in the
        // table, so a list index can be passed directly to ChooseProperty or ChooseCommand.
        if (entry.empty()) break;
        const auto parts = SplitCommas(entry);
        // An entry without a name still adds an empty string; leaving it out would shift the later
        // indexes.
        names.push_back(parts.size() > 1 ? parts[1] : std::string());
    }
    return names;
}

bool ChooseProperty(Designer& d, ConsoleState& s, int index) {
    if (index < 0 || index >= static_cast<int>(d.ObjectPropertyTable.size())) return false;
    const std::string& entry = d.ObjectPropertyTable[static_cast<std::size_t>(index)];
    // All tests come before the first assignment, so a refused index leaves the earlier choice as
    // it was.
    if (entry.empty()) return false;
    // The parts are code, name, type and access; part 1, the name, is used only by
    // ConsoleListNames.
    s.SelectedPropertyCode = EntryNumber(entry, 0);
    s.SelectedPropertyType = EntryNumber(entry, 2);
    s.SelectedPropertyAccess = EntryNumber(entry, 3);
    s.PropertyChosen = true;
    // The property code may be part of the default line (P in commands 112 and 113), so the line
    // is built again. This replaces whatever the user had typed there.
    PrefillCommandData(d, s);
    return true;
}

bool ChooseCommand(Designer& d, ConsoleState& s, int index) {
    if (index < 0 || index >= static_cast<int>(d.ObjectCommandTable.size())) return false;
    const std::string& entry = d.ObjectCommandTable[static_cast<std::size_t>(index)];
    if (entry.empty()) return false;
    s.SelectedCommandCode = EntryNumber(entry, 0);
    // These two counts are only stored here. SendConsoleCommand goes by the field rules and
    // replyDataBytes of the command table.
    s.SelectedCommandTxBytes = EntryNumber(entry, 2);
    s.SelectedCommandRxBytes = EntryNumber(entry, 3);
    s.CommandChosen = true;
    PrefillCommandData(d, s);
    return true;
}

// ---- the data line ------------------------------------------------------------------------------

void PrefillCommandData(const Designer& d, ConsoleState& s) {
    // Cleared before the early returns, so an old response disappears even when no command has
    // been chosen yet.
    s.Response.clear();
    if (!s.CommandChosen) return;
    const ConsoleCommand* c = CommandOf(s.SelectedCommandCode);
    if (!c) return;
    s.Hint = std::string(c->hint);
    std::string line;
    if (!c->defaults.empty()) {
        const auto parts = SplitCommas(c->defaults);
        for (std::size_t k = 0; k < parts.size(); ++k) {
            if (k) line.push_back(',');
            // A letter is replaced only when it is the entire part, so sample text such as AbCdE
            // is kept. With kind 7, ID 133 and property code 12, "K,I,P,1,0" becomes
            // "7,133,12,1,0".
            const std::string& p = parts[k];
            if (p == "F")
                line += Decimal(d.CurrentScreen);
            else if (p == "K")
                line += Decimal(s.HighlightedKind);
            else if (p == "I")
                line += Decimal(s.HighlightedId);
            else if (p == "P")
                line += Decimal(s.SelectedPropertyCode);
            else
                line += p;
        }
    }
    s.DataLine = line;
    // A command without fields gives -1, which ParseCommandData takes to mean that the line must
    // be empty. One field gives 0, two give 1.
    s.ExpectedCommaCount = static_cast<int>(c->fields.size()) - 1;
}

void ParseCommandData(ConsoleState& s) {
    // Set to invalid first, so each early return below counts as a refusal.
    s.CommandDataValid = 0;
    const std::string& t = s.DataLine;
    // ConsoleState also starts with -1, so an empty line is valid when no command has been chosen.
    // CommandFields is not touched here, and a command without fields never reads it.
    if (t.empty() && s.ExpectedCommaCount == -1) {
        s.CommandDataValid = 1;
        return;
    }
    if (t.empty() || s.ExpectedCommaCount < 0) return;
    auto fields = SplitCommas(t);
    // The exact match matters beyond the check itself: SendConsoleCommand indexes CommandFields by
    // rule position and relies on both having the same size.
    if (static_cast<int>(fields.size()) - 1 != s.ExpectedCommaCount) return;
    s.CommandFields = std::move(fields);
    s.CommandDataValid = 1;
}

// ---- Send ---------------------------------------------------------------------------------------

std::string BytesSentReceived(const Designer& d, int displayFormat) {
    const auto& link = d.Link;
    // Shows nothing unless there is a packet of at least two bytes and at least one reply byte, so
    // an exchange that received nothing gives an empty text.
    if (link.PacketLength < 2 || link.ReplyByteCount < 1) return {};
    const auto byteText = [&](std::uint8_t b) {
        if (displayFormat == 1) {
            char buf[4];
            // Hexadecimal is written without a leading zero, so 10 shows as "A". Two digits and
            // the terminator fit in the four bytes.
            std::snprintf(buf, sizeof buf, "%X", b);
            return std::string(buf);
        }
        return std::to_string(b);
    };
    std::string out = "Data sent: ";
    for (int i = 0; i < link.PacketLength; ++i) {
        if (i) out.push_back(',');
        out += byteText(link.PacketBuffer[static_cast<std::size_t>(i)]);
    }
    out += "\r\nData received: ";
    // The count and the buffer are separate fields of the link, so the smaller of the two limits
    // the loop.
    const int received = std::min<int>(link.ReplyByteCount, static_cast<int>(link.ReplyBuffer.size()));
    for (int i = 0; i < received; ++i) {
        if (i) out.push_back(',');
        out += byteText(link.ReplyBuffer[static_cast<std::size_t>(i)]);
    }
    return out;
}

SendOutcome SendConsoleCommand(Designer& d, ConsoleState& s) {
    // Tested before the state is touched, so a call made during a running exchange changes nothing
    // in s.
    if (d.Link.Busy) return SendOutcome::Refused;
    const ConsoleCommand* c = s.CommandChosen ? CommandOf(s.SelectedCommandCode) : nullptr;
    const bool takesData = c && !c->fields.empty();
    const std::string line = s.DataLine;
    ParseCommandData(s);
    if (s.CommandDataValid != 1) {
        // An empty line for a command with data, or data for a command without, is refused quietly;
        // a line with the wrong number of fields is a data line that does not fit the command.
        if (takesData && !line.empty()) {
            ShowMessage(d.ui, QString::fromLatin1(InvalidCommandDataText));
            return SendOutcome::Invalid;
        }
        return SendOutcome::Refused;
    }
    // Reached with an empty line when no command is chosen, or when the code has no table row.
    // Status and Response stay as they were.
    if (!c) {
        s.BytesText = BytesSentReceived(d, s.DisplayFormat);
        return SendOutcome::NotListed;
    }

    // Read and test every field before anything is sent.
    const auto invalid = [&] {
        ShowMessage(d.ui, QString::fromLatin1(InvalidCommandDataText));
        return SendOutcome::Invalid;
    };
    // Both lists run parallel to the field rules. A numeric field fills v and leaves its text
    // empty, the other kinds do the reverse, so an index means the same field in either list.
    std::vector<std::int64_t> v(c->fields.size(), 0);
    std::vector<std::string> texts(c->fields.size());
    for (std::size_t k = 0; k < c->fields.size(); ++k) {
        const FieldRule& rule = c->fields[k];
        const std::string& field = s.CommandFields[k];
        if (rule.kind == FieldKind::Text) {
            texts[k] = field;
            continue;
        }
        // Whether this field is text or a number depends on the property code in field 2, so only
        // the raw text is kept for now.
        if (rule.kind == FieldKind::PropertyValue) {
            texts[k] = field;
            continue; // read below, once the property code is known
        }
        const auto number = ReadNumberField(field);
        if (!number) return invalid();
        const double lo = rule.min;
        // The display markers are resolved at the time of sending, from the current size: a width
        // of 480 allows 0 to 479.
        const double hi = rule.max == LcdW   ? d.LcdWidth - 1.0
                          : rule.max == LcdH ? d.LcdHeight - 1.0
                                             : rule.max;
        const double rounded = RoundEven(*number);
        // The unrounded number has to be in range as well: 255.4 would round to 255, but a Byte
        // field refuses it, and -0.4 fails a minimum of 0. Inside the range fractions are
        // accepted, so 2.5 is sent as 2.
        if (*number < lo || *number > hi || rounded < lo || rounded > hi) return invalid();
        v[k] = static_cast<std::int64_t>(rounded);
    }

    const auto text = [&](std::size_t k, std::size_t maxChars) { return TextField(texts[k], maxChars); };
    // The narrowing to int loses nothing, since the largest magnitude that the table allows is
    // 99999999.
    const auto i = [&](std::size_t k) { return static_cast<int>(v[k]); };

    // Property code 64 takes its value as text and goes through case 113 below; the other codes
    // take a number and are sent from here.
    if (c->code == 113 && v[2] != 64) {
        const std::string& value = texts[4];
        // Stricter than the plain numeric fields: "12abc" passes there as 12, but is refused here,
        // and so is an empty value, which would otherwise read as 0.
        if (!IsWholeNumber(value)) return invalid();
        const auto number = ReadNumberField(value);
        if (!number) return invalid();
        const double rounded = RoundEven(*number);
        // The table has no range for this field, so the limits of the 32-bit cast below are tested
        // here, after rounding.
        if (rounded < Int32Min || rounded > Int32Max) return invalid();
        const auto bytes = PropertyValueField(s.SelectedPropertyType, static_cast<std::int32_t>(rounded));
        SetObjectPropertyValue(d, i(0), i(1), i(2), i(3), bytes[0], bytes[1], bytes[2], bytes[3]);
    } else {
        // Arguments are taken by their position in the table row. Each code in the table has a
        // case; a new row needs one too, because without it nothing is sent and the reply test
        // below would look at the outcome of an earlier exchange.
        switch (c->code) {
        case 100:
            SendFormLoad(d, i(0));
            break;
        case 101:
            SendFormDraw(d, i(0));
            break;
        case 102:
            SendFormView(d, i(0), i(1));
            break;
        case 103:
            SendFormMove(d, i(0), i(1), i(2));
            break;
        case 104:
            QueryActiveScreenId(d);
            break;
        case 105:
            QueryActiveWindow1Id(d);
            break;
        case 106:
            QueryActiveWindow2Id(d);
            break;
        case 107:
            SendEnableUi(d, i(0));
            break;
        case 108:
            SendFormEnable(d, i(0), i(1));
            break;
        case 109:
            QueryUiMessage(d);
            break;
        case 110:
            QueryUiStatus(d);
            break;
        case 111:
            QueryFormStatus(d, i(0));
            break;
        case 112:
            QueryObjectProperty(d, i(0), i(1), i(2));
            break;
        case 113:
            // Reached only for property code 64; the numeric values of command 113 were handled
            // above.
            SetObjectPropertyText(d, i(0), i(1), i(2), i(3), text(4, 63));
            break;
        case 114:
            SendRedrawForm(d, i(0));
            break;
        case 115:
            SendRedrawObject(d, i(0), i(1));
            break;
        case 116:
            QueryUiMessageMax(d);
            break;
        case 117:
            QueryUiMessageAdv(d);
            break;
        case 120:
            SendChartAddPoint(d, i(0), i(1), i(2), i(3), i(4), i(5), i(6), i(7), i(8));
            break;
        case 121:
            SendChartClear(d, i(0));
            break;
        case 122:
            SendChartHorizontalLine(d, i(0), i(1), i(2));
            break;
        case 123:
            SendChartVerticalLine(d, i(0), i(1), i(2));
            break;
        case 124:
            SendTextBoxClear(d, i(0));
            break;
        case 125:
            SendTextBoxState(d, i(0), i(1));
            break;
        case 126:
            SendTextBoxText(d, i(0), text(1, 63));
            break;
        case 127:
            SendTextBoxNumber(d, i(0), i(1), i(2), static_cast<std::int32_t>(v[3]));
            break;
        case 128:
            SendBarGraphValue(d, i(0), i(1), i(2));
            break;
        case 129:
            SendButtonState(d, i(0), i(1));
            break;
        case 130:
            SendNumberBoxValue(d, i(0), static_cast<std::int32_t>(v[1]));
            break;
        case 131:
            SendNeedleValue(d, i(0), i(1));
            break;
        case 132:
            SendSliderValue(d, i(0), i(1));
            break;
        case 140:
            SendPictureBoxClear(d, i(0));
            break;
        case 141:
            SendPictureBoxBitmap(d, i(0), i(1), i(2), i(3), i(4), i(5));
            break;
        case 142:
            SendPictureBoxLine(d, i(0), i(1), i(2), i(3), i(4));
            break;
        case 143:
            SendPictureBoxRectangle(d, i(0), i(1), i(2), i(3), i(4), i(5), i(6));
            break;
        case 144:
            SendPictureBoxCircle(d, i(0), i(1), i(2), i(3), i(4));
            break;
        case 145:
            SendPictureBoxSetPixel(d, i(0), i(1), i(2));
            break;
        case 146:
            QueryPictureBoxPixel(d, i(0), i(1), i(2));
            break;
        case 147:
            SendPictureBoxCopyArea(d, i(0), i(1), i(2), i(3), i(4));
            break;
        case 148:
            SendPictureBoxPasteArea(d, i(0), i(1), i(2), i(3), i(4));
            break;
        case 149:
            // The limit passed for this text is 255 characters, while the other text commands pass
            // 63.
            SendPictureBoxPrint(d, i(0), i(1), i(2), text(3, 255));
            break;
        case 150:
            SendPictureBoxPicture(d, i(0), i(1), i(2), i(3), i(4), i(5), i(6));
            break;
        case 160:
            SendAnimationPlay(d, i(0));
            break;
        case 161:
            SendAnimationStop(d, i(0));
            break;
        case 162:
            SendImageValue(d, i(0), i(1));
            break;
        case 163:
            SendButtonLabel(d, i(0), text(1, 63));
            break;
        default:
            break;
        }
    }

    // 6 is Reply::Ack. Any other outcome counts as Nak, including the link's own codes such as 127
    // for a time-out and 128 for a port error.
    if (d.Link.ReplyCode == 6) {
        s.Status = ConsoleStatus::Ack;
        if (c->replyDataBytes > 0) {
            std::string shown;
            for (int k = 0; k < c->replyDataBytes; ++k) {
                // The data shown starts at the third reply byte, so the six bytes of command 109
                // are ReplyBuffer[2] to ReplyBuffer[7].
                const std::size_t at = static_cast<std::size_t>(k) + 2;
                if (k) shown.push_back(',');
                // A reply shorter than expected shows 0 for the absent bytes instead of reading
                // past the buffer.
                shown += std::to_string(at < d.Link.ReplyBuffer.size() ? d.Link.ReplyBuffer[at] : 0);
            }
            s.Response = shown;
        }
    } else {
        s.Status = ConsoleStatus::Nak;
    }
    // Rewritten after Ack and Nak alike, so the bytes of a refused command can be seen too.
    s.BytesText = BytesSentReceived(d, s.DisplayFormat);
    return SendOutcome::Sent;
}
