// The Button's descriptor and device contract.
#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace ButtonRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes ButtonTouch{27, 28, 29, 30, 45, 34, true};

// The device number that the last build gave the bitmap of an entry; 0 while it has none.
template <int Entry> PropertyValue BitmapIdField(const Designer& d, int form, int slot) {
    if (!validForm(form) || !validSlot(slot)) return {};
    const int id = BitmapIdByName(d, d.Widget(form, slot).BitmapName[Entry]);
    return {id < 0 ? 0 : id, {}};
}

// The image starts every Button released, whatever state the designer shows.
PropertyValue ReleasedState(const Designer&, int, int) {
    return {};
}

// clang-format off
constexpr auto ButtonProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 20>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Type", Byte, ReadOnly, WidgetField<&WidgetRecord::Type>},
        {46, "BorderStyle", Byte, ReadWrite, WidgetField<&WidgetRecord::BorderStyle>},
        {12, "Font", Byte, ReadWrite, WidgetField<&WidgetRecord::Font>},
        {13, "Alignment", Byte, ReadWrite, WidgetField<&WidgetRecord::Alignment>},
        {15, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {16, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {14, "AlphaBlendingRatio", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamA>},
        {32, "LabelPositionX", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamX>},
        {33, "LabelPositionY", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamY>},
        {43, "State", Byte, ReadWrite, ReleasedState},
        {64, "Label", String, WriteOnly, WidgetField<&WidgetRecord::Text>},
        {17, "UpBitmapID", Word, ReadWrite, BitmapIdField<ButtonBitmap::Up>},
        {19, "DownBitmapID", Word, ReadWrite, BitmapIdField<ButtonBitmap::Down>},
        {21, "DisableBitmapID", Word, ReadWrite, BitmapIdField<ButtonBitmap::Disable>},
        {23, "LabelColor", Word, ReadWrite, WidgetField<&WidgetRecord::ForeColor>},
        {25, "AlphaBlendingColor", Word, ReadWrite, WidgetField<&WidgetRecord::BackColor>},
        {47, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
        {49, "InactiveBGColor", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorA>},
        {51, "ActiveBGColor", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorB>},
    }},
    TouchBlockRows(ButtonTouch, std::array<PropertyRow, 1>{{
        {31, "ToggleEvent", Byte, ReadWrite, WidgetField<&WidgetRecord::ToggleEvent>},
    }}));

// The pressed label colour reaches the module with the Button, under no property code.
constexpr std::array<PropertyRow, 1> ButtonUnlisted{{
    {53, "ActiveLabelColor", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorC>},
}};

constexpr auto ButtonCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 2>{{
        {&Spec::SendButtonState, 3, 0},
        {&Spec::SendButtonLabel, 2, 0},
    }});
// clang-format on

} // namespace ButtonRows

// The Adjust modes resize only the "Clear" and "Standard" Buttons.
bool buttonResizable(const WidgetRecord& w) {
    return w.Style == ButtonStyle::Clear || w.Style == ButtonStyle::Standard;
}

// Simulation: a Button with "Toggle State" on takes touches. A momentary Button (Type 0) shows
// pressed while held and released again on the release; a latching one (Type 1) toggles on each
// press. In a window layer's box the press also primes PreviousState, which the "Clear" style reads
// to apply or take back its blend.
bool buttonReacts(const WidgetRecord& w) {
    return w.ToggleEvent == 1;
}

bool buttonPress(WidgetRecord& w, bool windowBox, const WidgetRedraw& redraw) {
    if (w.Type == 0) {
        w.Value = ButtonState::Pressed;
        if (windowBox) w.PreviousState = 0;
        redraw();
        return true;
    }
    if (w.Type == 1) {
        w.Value = w.Value == ButtonState::Released ? ButtonState::Pressed : ButtonState::Released;
        if (windowBox) w.PreviousState = w.Value == ButtonState::Released ? 1 : 0;
        redraw();
    }
    return false;
}

void buttonRelease(WidgetRecord& w, const WidgetRedraw& redraw) {
    w.Value = ButtonState::Released;
    w.PreviousState = 1;
    redraw();
    w.PreviousState = 0;
}

} // namespace

const DeviceContract ButtonContract{ButtonRows::ButtonProperties, ButtonRows::ButtonCommands,
                                    ButtonRows::ButtonUnlisted};

KindDescriptor ButtonKind() {
    KindDescriptor k;
    k.code = Kind::Button;
    k.kindName = Kind::name(Kind::Button);
    k.namePrefix = Kind::namePrefix(Kind::Button);
    k.toolbarButton = 2;
    k.toolbarPicture = ":/kinds/toolbar-button.png";
    k.toolbarTip = "Button";
    k.touch = ButtonRows::ButtonTouch;
    k.resizable = buttonResizable;
    k.draw = DrawButton;
    k.setDefaults = SetButtonDefaults;
    k.contract = &ButtonContract;
    k.simulation = {buttonReacts, buttonPress, nullptr, buttonRelease};
    return k;
}

void BuildButtonPropertyTable(Designer& d) {
    FillPropertyTable(d, &ButtonContract);
}

void BuildButtonCommandTable(Designer& d) {
    FillCommandTable(d, &ButtonContract);
}
