// The NumberBox's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/numberbox/Wid_NumberBox.h"

namespace {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes NumberBoxTouch{45, 46, 47, 48, 62, 49};

// Value reaches the slot as 0 whatever the record holds (the record's is the designer's simulated
// value), and the bitmap IDs are those the build gives the bitmaps: both are computed when the slot
// is written. The rows do not follow the codes: Value stands before the fourteen bitmap IDs.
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
        {58, "Value", DWord, ReadWrite, nullptr},
        {17, "Digit0BitmapID", Word, ReadWrite, nullptr},
        {19, "Digit1BitmapID", Word, ReadWrite, nullptr},
        {21, "Digit2BitmapID", Word, ReadWrite, nullptr},
        {23, "Digit3BitmapID", Word, ReadWrite, nullptr},
        {25, "Digit4BitmapID", Word, ReadWrite, nullptr},
        {27, "Digit5BitmapID", Word, ReadWrite, nullptr},
        {29, "Digit6BitmapID", Word, ReadWrite, nullptr},
        {31, "Digit7BitmapID", Word, ReadWrite, nullptr},
        {33, "Digit8BitmapID", Word, ReadWrite, nullptr},
        {35, "Digit9BitmapID", Word, ReadWrite, nullptr},
        {37, "BlankBitmapID", Word, ReadWrite, nullptr},
        {39, ". : / BitmapID", Word, ReadWrite, nullptr},
        {41, "+ AM BitmapID", Word, ReadWrite, nullptr},
        {43, "- PM BitmapID", Word, ReadWrite, nullptr},
    }},
    TouchBlockRows(NumberBoxTouch, NoOwnEvents));

constexpr auto NumberBoxCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{
        {&Spec::SendNumberBoxValue, 6, 0},
    }});
// clang-format on

} // namespace

const DeviceContract NumberBoxContract{NumberBoxProperties, NumberBoxCommands};

KindDescriptor NumberBoxKind() {
    KindDescriptor k;
    k.code = Kind::NumberBox;
    k.kindName = Kind::name(Kind::NumberBox);
    k.namePrefix = Kind::namePrefix(Kind::NumberBox);
    k.toolbarButton = 4;
    k.toolbarPicture = ":/kinds/toolbar-numberbox.png";
    k.toolbarTip = "Number Box";
    k.touch = NumberBoxTouch;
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
