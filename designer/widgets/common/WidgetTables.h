#pragma once
// The device property and command tables that the GUI Commands console lists for the highlighted
// object: entry texts, the writer that refills a table, and the rows every widget kind shares.
//
// A property entry reads "Code,Name,Type,Access" and a command entry "Code,Name,TxBytes,RxBytes",
// numbers in decimal, no blanks ("2,Left,1,0"). A table holds 65 entries and ends at its first empty
// one.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// Width of a property's field in the widget's slot of the device image.
namespace PropertyType {
inline constexpr int Byte = 0;
inline constexpr int Word = 1;
inline constexpr int DWord = 2;
inline constexpr int String = 3; // zero-terminated text
} // namespace PropertyType

namespace PropertyAccess {
inline constexpr int ReadOnly = 0;
inline constexpr int WriteOnly = 1;
inline constexpr int ReadWrite = 2;
} // namespace PropertyAccess

using ObjectTable = std::array<std::string, 65>;

std::string PropertyEntry(int code, std::string_view name, int type, int access);
std::string CommandEntry(int code, std::string_view name, int txBytes, int rxBytes);

struct PropertyRow {
    int code = 0;
    std::string_view name;
    int type = PropertyType::Byte;
    int access = PropertyAccess::ReadOnly;
};

struct CommandRow {
    int code = 0;
    std::string_view name;
    int txBytes = 0;
    int rxBytes = 0;
};

// A kind's own event row in the trailing block (a Byte, read and written).
struct EventRow {
    int code = 0;
    std::string_view name;
};

// Empties a table and then fills it from entry 0; entries beyond the 65th are dropped.
class ObjectTableWriter {
public:
    explicit ObjectTableWriter(ObjectTable& table);
    void add(std::string entry);
    void addProperty(const PropertyRow& row);
    void addCommand(const CommandRow& row);
    void addProperties(std::initializer_list<PropertyRow> rows);
    void addCommands(std::initializer_list<CommandRow> rows);
    int count() const { return count_; }

private:
    ObjectTable& table_;
    int count_ = 0;
};

// Codes of the touch and function block of a kind (FunctionByte0..7 follow FunctionCode).
struct TouchBlockCodes {
    int TouchZone = 0;
    int TouchZoneOffset = 0;
    int SoundEvent = 0;
    int NotifyHostEvent = 0;
    int BeepDuration = 0;
    int FunctionCode = 0;
};
// The codes of a widget kind 1..10; all 0 for any other code.
TouchBlockCodes TouchBlockCodesOf(int kind);

// Left 2, Top 4, Width 6, Height 8: Words, read only.
void AddCommonLeadingRows(ObjectTableWriter& table);
// TouchZone, TouchZoneOffset, SoundEvent, NotifyHostEvent, the kind's own event rows, BeepDuration,
// FunctionCode and FunctionByte0..7: Bytes, read and written, except TouchZone (read only) and, for
// the Button, TouchZone read and written and TouchZoneOffset and NotifyHostEvent read only.
void AddCommonTrailingRows(ObjectTableWriter& table, int kind,
                           std::initializer_list<EventRow> ownEvents = {});
// Get_ObjectProperty, Set_ObjectProperty, Redraw_Object, Redraw_Form.
void AddCommonCommandRows(ObjectTableWriter& table);

// Entries of a table up to its first empty one.
int CountTableEntries(const ObjectTable& table);
