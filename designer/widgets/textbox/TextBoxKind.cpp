// The TextBox's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/textbox/Wid_TextBox.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace TextBoxRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes TextBoxTouch{22, 23, 24, 25, 37, 26};

// State reaches the slot as 0 whatever the record holds (the record's is the designer's simulated
// state).
// clang-format off
constexpr auto TextBoxProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 11>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Alignment", Byte, ReadWrite, WidgetField<&WidgetRecord::Alignment>},
        {12, "Font", Byte, ReadWrite, WidgetField<&WidgetRecord::Font>},
        {13, "BorderStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::BorderStyle>},
        {20, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {21, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {35, "State", Byte, ReadWrite, ZeroField},
        {64, "Text", String, WriteOnly, WidgetField<&WidgetRecord::Text>},
        {14, "BackColor", Word, ReadWrite, WidgetField<&WidgetRecord::BackColor>},
        {16, "ForeColor", Word, ReadWrite, WidgetField<&WidgetRecord::ForeColor>},
        {18, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
    }},
    TouchBlockRows(TextBoxTouch, std::array<PropertyRow, 1>{{
        {36, "SpecialEvent", Byte, ReadWrite, WidgetField<&WidgetRecord::SpecialEvent>},
    }}));

constexpr auto TextBoxCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 4>{{
        {&Spec::SendTextBoxClear, 2, 0},
        {&Spec::SendTextBoxState, 3, 0},
        {&Spec::SendTextBoxText, 2, 0},
        {&Spec::SendTextBoxNumber, 8, 0},
    }});
// clang-format on

} // namespace TextBoxRows

bool textBoxResizable(const WidgetRecord&) {
    return true;
}

// Simulation: a Standard text box with a special event takes touches; "HighLight" (1) toggles the
// highlighted state, "Invert" (2) the inverted one, and any other event takes the touch unchanged.
bool textBoxReacts(const WidgetRecord& w) {
    return w.SpecialEvent > 0 && w.Style == TextBoxStyle::Standard;
}

bool textBoxPress(WidgetRecord& w, bool /*windowBox*/, const WidgetRedraw& redraw) {
    int shown = 0;
    if (w.SpecialEvent == 1)
        shown = TextBoxState::Highlighted;
    else if (w.SpecialEvent == 2)
        shown = TextBoxState::Inverted;
    else
        return false;
    w.Value = w.Value == TextBoxState::Normal ? shown : TextBoxState::Normal;
    redraw();
    return false;
}

} // namespace

const DeviceContract TextBoxContract{TextBoxRows::TextBoxProperties, TextBoxRows::TextBoxCommands};

KindDescriptor TextBoxKind() {
    KindDescriptor k;
    k.code = Kind::TextBox;
    k.kindName = Kind::name(Kind::TextBox);
    k.namePrefix = Kind::namePrefix(Kind::TextBox);
    k.toolbarButton = 3;
    k.toolbarPicture = ":/kinds/toolbar-textbox.png";
    k.toolbarTip = "TextBox";
    k.touch = TextBoxRows::TextBoxTouch;
    k.resizable = textBoxResizable;
    k.draw = DrawTextBox;
    k.setDefaults = SetTextBoxDefaults;
    k.contract = &TextBoxContract;
    k.simulation = {textBoxReacts, textBoxPress, nullptr, nullptr};
    return k;
}

void BuildTextBoxPropertyTable(Designer& d) {
    FillPropertyTable(d, &TextBoxContract);
}

void BuildTextBoxCommandTable(Designer& d) {
    FillCommandTable(d, &TextBoxContract);
}
