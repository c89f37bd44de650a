// The Needle's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/needle/Wid_Needle.h"

namespace {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes NeedleTouch{24, 25, 26, 27, 42, 28};

// The angles are listed as Words although the slot holds each in one byte (12 and 13 are
// neighbours); the console sizes its values by the listed width. The background bitmap's number is
// the one the build gives it.
// clang-format off
constexpr auto NeedleProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 11>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Type", Byte, ReadOnly, WidgetField<&WidgetRecord::Type>},
        {12, "MinAngle", Word, ReadOnly, WidgetField<&WidgetRecord::RangeB>},
        {13, "MaxAngle", Word, ReadOnly, WidgetField<&WidgetRecord::Range>},
        {14, "NeedleLength", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamA>},
        {15, "NeedlePosX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {16, "NeedlePosY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {37, "Value", Word, ReadWrite, WidgetField<&WidgetRecord::Value>},
        {22, "BGBitmapID", Word, ReadWrite, nullptr},
        {18, "DrawColor", Word, ReadOnly, WidgetField<&WidgetRecord::ForeColor>},
        {20, "ClearColor", Word, ReadOnly, WidgetField<&WidgetRecord::BackColor>},
    }},
    TouchBlockRows(NeedleTouch, NoOwnEvents));

constexpr auto NeedleCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{{&Spec::SendNeedleValue, 4, 0}}});
// clang-format on

} // namespace

const DeviceContract NeedleContract{NeedleProperties, NeedleCommands};

KindDescriptor NeedleKind() {
    KindDescriptor k;
    k.code = Kind::Needle;
    k.kindName = Kind::name(Kind::Needle);
    k.namePrefix = Kind::namePrefix(Kind::Needle);
    k.toolbarButton = 10;
    k.toolbarPicture = ":/kinds/toolbar-needle.png";
    k.toolbarTip = "Needle";
    k.touch = NeedleTouch;
    k.draw = DrawNeedleWidget;
    k.setDefaults = SetNeedleDefaults;
    k.contract = &NeedleContract;
    return k;
}

void BuildNeedlePropertyTable(Designer& d) {
    FillPropertyTable(d, &NeedleContract);
}

void BuildNeedleCommandTable(Designer& d) {
    FillCommandTable(d, &NeedleContract);
}
