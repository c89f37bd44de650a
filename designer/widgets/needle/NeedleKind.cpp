// The Needle's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/needle/Wid_Needle.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace NeedleRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes NeedleTouch{24, 25, 26, 27, 42, 28};

// The angles are listed as Words, as the console has always sized them, although the slot holds each
// in one byte (12 and 13 are neighbours): a slot writer must write them as bytes. The value is the
// module's own state, which the image starts at 0; the background bitmap's number is the one the last
// build gave it.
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
        {37, "Value", Word, ReadWrite, ZeroField},
        {22, "BGBitmapID", Word, ReadWrite, WidgetBitmapIdField<0>},
        {18, "DrawColor", Word, ReadOnly, WidgetField<&WidgetRecord::ForeColor>},
        {20, "ClearColor", Word, ReadOnly, WidgetField<&WidgetRecord::BackColor>},
    }},
    TouchBlockRows(NeedleTouch, NoOwnEvents));

// Byte 17 carries the 1 that the dialog's Add writes; byte 39 numbers the form's needles without a
// background bitmap (0..7 in slot order), which the build counts as it writes the slots.
constexpr std::array<PropertyRow, 2> NeedleUnlisted{{
    {17, "Added", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamC>},
    {39, "NeedleOnlyIndex", Byte, ReadOnly, nullptr},
}};

constexpr auto NeedleCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{{&Spec::SendNeedleValue, 4, 0}}});
// clang-format on

} // namespace NeedleRows

} // namespace

const DeviceContract NeedleContract{NeedleRows::NeedleProperties, NeedleRows::NeedleCommands,
                                    NeedleRows::NeedleUnlisted};

KindDescriptor NeedleKind() {
    KindDescriptor k;
    k.code = Kind::Needle;
    k.kindName = Kind::name(Kind::Needle);
    k.namePrefix = Kind::namePrefix(Kind::Needle);
    k.toolbarButton = 10;
    k.toolbarPicture = ":/kinds/toolbar-needle.png";
    k.toolbarTip = "Needle";
    k.touch = NeedleRows::NeedleTouch;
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
