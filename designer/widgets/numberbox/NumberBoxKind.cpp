// The NumberBox's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/numberbox/Wid_NumberBox.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace NumberBoxRows {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Zero, Field::RW;

constexpr TouchBlockCodes NumberBoxTouch{45, 46, 47, 48, 62, 49};

// The slot's fields in the console's order, which does not follow the codes: Value stands before the
// fourteen bitmap IDs. Value reaches the slot as 0 whatever the record holds (the record's is the
// designer's simulated value); the bitmap IDs are the numbers the last build gave the bitmaps.
// clang-format off
constexpr auto NumberBoxFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Type", &W::Type),
        Byte(12, "DigitCount", &W::Count),
        Byte(13, "DecimalPoint", &W::ParamA, RW),
        Byte(14, "LeadingZeros", &W::ParamB, RW),
        Byte(15, "OffsetX", &W::OffsetX),
        Byte(16, "OffsetY", &W::OffsetY),
        Zero(58, 4, "Value"),
        Bitmap(17, "Digit0BitmapID", 0),
        Bitmap(19, "Digit1BitmapID", 1),
        Bitmap(21, "Digit2BitmapID", 2),
        Bitmap(23, "Digit3BitmapID", 3),
        Bitmap(25, "Digit4BitmapID", 4),
        Bitmap(27, "Digit5BitmapID", 5),
        Bitmap(29, "Digit6BitmapID", 6),
        Bitmap(31, "Digit7BitmapID", 7),
        Bitmap(33, "Digit8BitmapID", 8),
        Bitmap(35, "Digit9BitmapID", 9),
        Bitmap(37, "BlankBitmapID", 10),
        Bitmap(39, ". : / BitmapID", 11),
        Bitmap(41, "+ AM BitmapID", 12),
        Bitmap(43, "- PM BitmapID", 13),
    }),
    TouchBlockFields(NumberBoxTouch, NoOwnEvents));

constexpr auto NumberBoxCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{
        {&Spec::SendNumberBoxValue, 6, 0},
    }});
// clang-format on

} // namespace NumberBoxRows

} // namespace

const DeviceContract NumberBoxContract =
    WidgetContract<NumberBoxRows::NumberBoxFields>(NumberBoxRows::NumberBoxCommands);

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
