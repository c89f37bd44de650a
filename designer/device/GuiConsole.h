#pragma once
// The GUI Commands console without its window: the target object and its device tables, the
// chosen property and command, the command data line (hint, default line, parsing) and Send, which
// reads and checks the fields, calls the command's procedure once and describes the outcome.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Designer;

inline constexpr const char* InvalidCommandDataText = "Invalid Command Data Field";

enum class ConsoleStatus { None, Ack, Nak };

struct ConsoleState {
    int HighlightedKind = 0; // a widget kind (Kind::Widgets), or Kind::Form for the form itself
    int HighlightedId = 0;   // the widget's ObjID, or the form number
    std::string HighlightedName;

    int SelectedPropertyCode = 0;
    int SelectedPropertyType = 0;
    int SelectedPropertyAccess = 0;
    int SelectedCommandCode = 0;
    int SelectedCommandTxBytes = 0;
    int SelectedCommandRxBytes = 0;
    bool PropertyChosen = false;
    bool CommandChosen = false;

    int ExpectedCommaCount = -1;
    std::vector<std::string> CommandFields;
    int CommandDataValid = 0;
    int DisplayFormat = 0; // 0 decimal, 1 hexadecimal

    // What the window shows (ANSI bytes).
    std::string Hint;     // lblCmdInfo
    std::string DataLine; // txtCmdDataField
    std::string Response; // lblCmdResponse
    ConsoleStatus Status = ConsoleStatus::None;
    std::string BytesText; // txtData
};

// Takes the target from the editor's selection and builds the kind's device tables. The lists are
// then filled by ConsoleListNames and their first entries chosen by ChooseProperty/ChooseCommand.
void OpenConsoleTarget(Designer& d, ConsoleState& s);

// The names of a device table's entries, up to its first empty entry.
std::vector<std::string> ConsoleListNames(const std::array<std::string, 65>& table);

// Decode the table entry at `index` into the state; false (and nothing changed) for an empty one.
// Both end with PrefillCommandData.
bool ChooseProperty(Designer& d, ConsoleState& s, int index);
bool ChooseCommand(Designer& d, ConsoleState& s, int index);

// Hint, default data line and expected comma count of the chosen command; empties the response.
void PrefillCommandData(const Designer& d, ConsoleState& s);

// Accepts or refuses s.DataLine for the chosen command (CommandDataValid, CommandFields).
void ParseCommandData(ConsoleState& s);

// A numeric field as the console reads it: blanks, tabs and line feeds anywhere are skipped; a
// sign, digits, a decimal point and an exponent, or &H / &O followed by hexadecimal or octal
// digits; reading stops at the first character that cannot continue the number; no number reads 0.
// Nothing when the number is too large to be read.
std::optional<double> ReadNumberField(std::string_view field);
// The whole field (blanks around it allowed) is one number in the forms above.
bool IsWholeNumber(std::string_view field);

enum class SendOutcome {
    Refused,  // nothing sent, nothing shown (the data line was refused, or the link is busy)
    Invalid,  // nothing sent, "Invalid Command Data Field" shown
    Sent,     // one exchange ran; Status, Response and BytesText show it
    NotListed // a command code without a console entry: only the bytes display is rewritten
};
SendOutcome SendConsoleCommand(Designer& d, ConsoleState& s);

// "Data sent: ..." CR LF "Data received: ..." of the last exchange, or empty.
std::string BytesSentReceived(const Designer& d, int displayFormat);
