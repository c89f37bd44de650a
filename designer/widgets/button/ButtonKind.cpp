// The Button's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace ButtonRows {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Text, Field::Zero, Field::RW;

constexpr TouchBlockCodes ButtonTouch{27, 28, 29, 30, 45, 34, true};

// The slot's fields in the console's order. The image starts every Button released (State 0),
// whatever state the designer shows; the bitmap IDs are the numbers the last build gave the bitmaps.
// The pressed label colour reaches the module with the Button, under no property code.
// clang-format off
constexpr auto ButtonFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Type", &W::Type),
        Byte(46, "BorderStyle", &W::BorderStyle, RW),
        Byte(12, "Font", &W::Font, RW),
        Byte(13, "Alignment", &W::Alignment, RW),
        Byte(15, "OffsetX", &W::OffsetX),
        Byte(16, "OffsetY", &W::OffsetY),
        Byte(14, "AlphaBlendingRatio", &W::ParamA),
        Byte(32, "LabelPositionX", &W::ParamX, RW),
        Byte(33, "LabelPositionY", &W::ParamY, RW),
        Zero(43, 1, "State"),
        Text(64, 64, "Label", &W::Text),
        Bitmap(17, "UpBitmapID", ButtonBitmap::Up),
        Bitmap(19, "DownBitmapID", ButtonBitmap::Down),
        Bitmap(21, "DisableBitmapID", ButtonBitmap::Disable),
        Colour(23, "LabelColor", &W::ForeColor),
        Colour(25, "AlphaBlendingColor", &W::BackColor),
        Colour(47, "BorderColor", &W::BorderColor),
        Colour(49, "InactiveBGColor", &W::ExtraColorA),
        Colour(51, "ActiveBGColor", &W::ExtraColorB),
    }),
    TouchBlockFields(ButtonTouch, std::to_array<SlotField<W>>({
        Byte(31, "ToggleEvent", &W::ToggleEvent, RW),
    })),
    std::to_array<SlotField<W>>({
        Zero(44, 1),
        Colour(53, {}, &W::ExtraColorC).unlisted(), // the active label colour
    }));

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

const DeviceContract ButtonContract = WidgetContract<ButtonRows::ButtonFields>(ButtonRows::ButtonCommands);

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
