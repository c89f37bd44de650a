// The NumberBox's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/numberbox/Wid_NumberBox.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace NumberBoxRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes NumberBoxTouch{45, 46, 47, 48, 62, 49};

// Value reaches the slot as 0 whatever the record holds (the record's is the designer's simulated
// value); the bitmap IDs are the numbers the last build gave the bitmaps. The rows do not follow the codes:
// Value stands before the fourteen bitmap IDs.
// clang-format off
constexpr auto NumberBoxProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 22>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Type", Byte, ReadOnly, WidgetField<&WidgetRecord::Type>},
        {12, "DigitCount", Byte, ReadOnly, WidgetField<&WidgetRecord::Count>},
        {13, "DecimalPoint", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamA>},
        {14, "LeadingZeros", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamB>},
        {15, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {16, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {58, "Value", DWord, ReadWrite, ZeroField},
        {17, "Digit0BitmapID", Word, ReadWrite, WidgetBitmapIdField<0>},
        {19, "Digit1BitmapID", Word, ReadWrite, WidgetBitmapIdField<1>},
        {21, "Digit2BitmapID", Word, ReadWrite, WidgetBitmapIdField<2>},
        {23, "Digit3BitmapID", Word, ReadWrite, WidgetBitmapIdField<3>},
        {25, "Digit4BitmapID", Word, ReadWrite, WidgetBitmapIdField<4>},
        {27, "Digit5BitmapID", Word, ReadWrite, WidgetBitmapIdField<5>},
        {29, "Digit6BitmapID", Word, ReadWrite, WidgetBitmapIdField<6>},
        {31, "Digit7BitmapID", Word, ReadWrite, WidgetBitmapIdField<7>},
        {33, "Digit8BitmapID", Word, ReadWrite, WidgetBitmapIdField<8>},
        {35, "Digit9BitmapID", Word, ReadWrite, WidgetBitmapIdField<9>},
        {37, "BlankBitmapID", Word, ReadWrite, WidgetBitmapIdField<10>},
        {39, ". : / BitmapID", Word, ReadWrite, WidgetBitmapIdField<11>},
        {41, "+ AM BitmapID", Word, ReadWrite, WidgetBitmapIdField<12>},
        {43, "- PM BitmapID", Word, ReadWrite, WidgetBitmapIdField<13>},
    }},
    TouchBlockRows(NumberBoxTouch, NoOwnEvents));

constexpr auto NumberBoxCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{
        {&Spec::SendNumberBoxValue, 6, 0},
    }});
// clang-format on

} // namespace NumberBoxRows

} // namespace

const DeviceContract NumberBoxContract{NumberBoxRows::NumberBoxProperties, NumberBoxRows::NumberBoxCommands};

KindDescriptor NumberBoxKind() {
    KindDescriptor k;
    k.code = Kind::NumberBox;
    k.kindName = Kind::name(Kind::NumberBox);
    k.namePrefix = Kind::namePrefix(Kind::NumberBox);
    k.toolbarButton = 4;
    k.toolbarPicture = ":/kinds/toolbar-numberbox.png";
    k.toolbarTip = "Number Box";
    k.touch = NumberBoxRows::NumberBoxTouch;
    k.resizable = nullptr; // sized by its bitmaps
    k.draw = DrawNumberBox;
    k.setDefaults = SetNumberBoxDefaults;
    k.contract = &NumberBoxContract;
    return k;
}

void BuildNumberBoxPropertyTable(Designer& d) {
    FillPropertyTable(d, &NumberBoxContract);
}

void BuildNumberBoxCommandTable(Designer& d) {
    FillCommandTable(d, &NumberBoxContract);
}
