// The Needle's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/needle/Wid_Needle.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace NeedleRows {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Computed, Field::Zero, Field::RO;

constexpr TouchBlockCodes NeedleTouch{24, 25, 26, 27, 42, 28};

// A Needle drawn alone: Left and Top are its pivot.
bool isNeedleOnly(const WidgetRecord& w) {
    return w.Style == NeedleStyle::NeedleOnly;
}

// The slot's fields in the console's order. The angles are listed as Words, as the console has always
// sized them, although the slot holds each in one byte (12 and 13 are neighbours). The value is the
// module's own state, which the image starts at 0; the background bitmap's number is the one the last
// build gave it, for both styles. Byte 17 carries the 1 that the dialog's Add writes; byte 39 numbers
// the form's needles without a background bitmap (0..7 in slot order), which the build counts as it
// writes the slots.
// clang-format off
constexpr auto NeedleFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Type", &W::Type),
        Byte(12, "MinAngle", &W::RangeB).listedAs(PropertyWidth::Word),
        Byte(13, "MaxAngle", &W::Range).listedAs(PropertyWidth::Word),
        Byte(14, "NeedleLength", &W::ParamA),
        Byte(15, "NeedlePosX", &W::OffsetX),
        Byte(16, "NeedlePosY", &W::OffsetY),
        Zero(37, 2, "Value"),
        Bitmap(22, "BGBitmapID", 0),
        Colour(18, "DrawColor", &W::ForeColor, RO),
        Colour(20, "ClearColor", &W::BackColor, RO),
    }),
    TouchBlockFields(NeedleTouch, NoOwnEvents),
    std::to_array<SlotField<W>>({
        Byte(17, {}, &W::ParamC).unlisted(),
        Computed<W>(39, {}, isNeedleOnly),
    }));

constexpr auto NeedleCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{{&Spec::SendNeedleValue, 4, 0}}});
// clang-format on

} // namespace NeedleRows

} // namespace

const DeviceContract NeedleContract = WidgetContract<NeedleRows::NeedleFields>(NeedleRows::NeedleCommands);

KindDescriptor NeedleKind() {
    KindDescriptor k;
    k.code = Kind::Needle;
    k.kindName = Kind::name(Kind::Needle);
    k.namePrefix = Kind::namePrefix(Kind::Needle);
    k.toolbarButton = 10;
    k.toolbarPicture = ":/kinds/toolbar-needle.png";
    k.toolbarTip = "Needle";
    k.touch = NeedleRows::NeedleTouch;
    k.pivot = NeedleRows::isNeedleOnly;
    k.draw = DrawNeedleWidget;
    k.setDefaults = SetNeedleDefaults;
    k.contract = &NeedleContract;
    return k;
}
