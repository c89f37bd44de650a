// The Button's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/DeviceContract.h"

namespace {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes ButtonTouch{27, 28, 29, 30, 45, 34, true};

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
        {14, "AlphaBlendingRatio", Byte, ReadOnly, nullptr},
        {32, "LabelPositionX", Byte, ReadWrite, nullptr},
        {33, "LabelPositionY", Byte, ReadWrite, nullptr},
        {43, "State", Byte, ReadWrite, WidgetField<&WidgetRecord::Value>},
        {64, "Label", String, WriteOnly, WidgetField<&WidgetRecord::Text>},
        {17, "UpBitmapID", Word, ReadWrite, nullptr},
        {19, "DownBitmapID", Word, ReadWrite, nullptr},
        {21, "DisableBitmapID", Word, ReadWrite, nullptr},
        {23, "LabelColor", Word, ReadWrite, nullptr},
        {25, "AlphaBlendingColor", Word, ReadWrite, nullptr},
        {47, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
        {49, "InactiveBGColor", Word, ReadWrite, nullptr},
        {51, "ActiveBGColor", Word, ReadWrite, nullptr},
    }},
    TouchBlockRows(ButtonTouch, std::array<PropertyRow, 1>{{
        {31, "ToggleEvent", Byte, ReadWrite, WidgetField<&WidgetRecord::ToggleEvent>},
    }}));

constexpr auto ButtonCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 2>{{
        {&Spec::SendButtonState, 3, 0},
        {&Spec::SendButtonLabel, 2, 0},
    }});
// clang-format on

bool buttonResizable(const WidgetRecord& w) {
    return w.Style == 2 || w.Style == 3; // "2 - Clear", "3 - Standard"
}

} // namespace

const DeviceContract ButtonContract{ButtonProperties, ButtonCommands};

KindDescriptor ButtonKind() {
    KindDescriptor k;
    k.code = Kind::Button;
    k.kindName = Kind::name(Kind::Button);
    k.namePrefix = Kind::namePrefix(Kind::Button);
    k.toolbarButton = 2;
    k.toolbarPicture = ":/kinds/toolbar-button.png";
    k.toolbarTip = "Button";
    k.touch = ButtonTouch;
    k.resizable = buttonResizable;
    k.draw = DrawButton;
    k.setDefaults = SetButtonDefaults;
    k.contract = &ButtonContract;
    return k;
}

void BuildButtonPropertyTable(Designer& d) {
    FillPropertyTable(d, &ButtonContract);
}

void BuildButtonCommandTable(Designer& d) {
    FillCommandTable(d, &ButtonContract);
}
