// The TextBox's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/textbox/Wid_TextBox.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace TextBoxRows {

using W = WidgetRecord;
using Field::Byte, Field::Colour, Field::Text, Field::Zero, Field::RW;

constexpr TouchBlockCodes TextBoxTouch{22, 23, 24, 25, 37, 26};

// The slot's fields in the console's order. State reaches the slot as 0 whatever the record holds (the
// record's is the designer's simulated state). Codes 11 and 12 hold the alignment and the font.
// clang-format off
constexpr auto TextBoxFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Alignment", &W::Alignment, RW),
        Byte(12, "Font", &W::Font, RW),
        Byte(13, "BorderStyle", &W::BorderStyle),
        Byte(20, "OffsetX", &W::OffsetX),
        Byte(21, "OffsetY", &W::OffsetY),
        Zero(35, 1, "State"),
        Text(64, 64, "Text", &W::Text),
        Colour(14, "BackColor", &W::BackColor),
        Colour(16, "ForeColor", &W::ForeColor),
        Colour(18, "BorderColor", &W::BorderColor),
    }),
    TouchBlockFields(TextBoxTouch, std::to_array<SlotField<W>>({
        Byte(36, "SpecialEvent", &W::SpecialEvent, RW),
    })));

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

const DeviceContract TextBoxContract =
    WidgetContract<TextBoxRows::TextBoxFields>(TextBoxRows::TextBoxCommands);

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
