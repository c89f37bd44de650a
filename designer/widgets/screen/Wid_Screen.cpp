#include "widgets/screen/Wid_Screen.h"

#include "core/Designer.h"
#include "core/KindRegistry.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace ScreenRows {

using S = ScreenRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Computed, Field::Word, Field::RW;

// The header's fields (bytes 0..26; the touch list follows from byte 64) in the console's order, which
// is the module's own, not code order. The background bitmap's number is written whatever the style;
// uiUpdateRate is listed as a Word although the header holds it in one byte.
// clang-format off
constexpr std::array<SlotField<S>, 19> ScreenFields = {{
    Byte(0, {}, &S::ObjectCode).unlisted(),         // 11, the kind code of a form
    Byte(1, {}, &S::ID).unlisted(),                 // the form number
    Word(2, "Left", &S::Left),
    Word(4, "Top", &S::Top),
    Word(6, "Width", &S::Width),
    Word(8, "Height", &S::Height),
    Byte(11, "Style", &S::Style, RW),
    Byte(10, "Type", &S::Type),
    Byte(12, "BackStyle", &S::BackStyle, RW),
    Byte(13, "BorderStyle", &S::BorderStyle, RW),
    Byte(14, "uiMode", &S::uiMode, RW),
    Byte(15, "uiUpdateRate", &S::uiUpdateRate, RW).listedAs(PropertyWidth::Word),
    Byte(24, "OffsetX", &S::OffsetX),
    Byte(25, "OffsetY", &S::OffsetY),
    Bitmap(16, "BGBitmapID", &S::BackgroundBitmap), // the bitmap's place in the build
    Colour(18, "BackColor", &S::BackColor),
    Colour(22, "TransparentColor", &S::TransparentColor),
    Colour(20, "BorderColor", &S::BorderColor),
    Computed<S>(26),                                // the touch list's entry count
}};

constexpr std::array<CommandRow, 18> ScreenCommands = {{
    {&Spec::SendFormLoad, 2, 0},
    {&Spec::SendFormDraw, 2, 0},
    {&Spec::SendFormView, 3, 0},
    {&Spec::SendFormMove, 6, 0},
    {&Spec::SendRedrawForm, 2, 0, "Form_Redraw"},
    {&Spec::SendFormEnable, 3, 0},
    {&Spec::QueryFormStatus, 2, 1},
    {&Spec::QueryActiveScreenId, 1, 1},
    {&Spec::QueryActiveWindow1Id, 1, 1},
    {&Spec::QueryActiveWindow2Id, 1, 1},
    {&Spec::SendEnableUi, 2, 0},
    {&Spec::QueryUiMessage, 1, 6},
    {&Spec::QueryUiMessageAdv, 1, 13},
    {&Spec::QueryUiMessageMax, 1, 11},
    {&Spec::QueryUiStatus, 1, 1},
    {&Spec::QueryObjectProperty, 4, 4},
    {&Spec::SetObjectPropertyValue, 5, 0},
    {&Spec::SendRedrawObject, 3, 0},
}};
// clang-format on

} // namespace ScreenRows

using ScreenDerived = DerivedContract<ScreenRows::ScreenFields, 64>;

} // namespace

const DeviceContract ScreenContract{ScreenDerived::properties,
                                    ScreenRows::ScreenCommands,
                                    ScreenDerived::unlisted,
                                    {},
                                    ScreenDerived::layout};

KindDescriptor ScreenKind() {
    KindDescriptor k;
    k.code = Kind::Form;
    k.contract = &ScreenContract;
    return k;
}
