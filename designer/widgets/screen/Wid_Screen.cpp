#include "widgets/screen/Wid_Screen.h"

#include "core/Designer.h"
#include "core/KindRegistry.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace ScreenRows {

using enum PropertyWidth;
using enum PropertyAccess;

// Codes are byte offsets in the form's header of the device image; the rows stand in the module's
// own order, not in code order.
// clang-format off
constexpr std::array<PropertyRow, 16> ScreenProperties = {{
    {2, "Left", Word, ReadOnly, ScreenField<&ScreenRecord::Left>},
    {4, "Top", Word, ReadOnly, ScreenField<&ScreenRecord::Top>},
    {6, "Width", Word, ReadOnly, ScreenField<&ScreenRecord::Width>},
    {8, "Height", Word, ReadOnly, ScreenField<&ScreenRecord::Height>},
    {11, "Style", Byte, ReadWrite, ScreenField<&ScreenRecord::Style>},
    {10, "Type", Byte, ReadOnly, ScreenField<&ScreenRecord::Type>},
    {12, "BackStyle", Byte, ReadWrite, ScreenField<&ScreenRecord::BackStyle>},
    {13, "BorderStyle", Byte, ReadWrite, ScreenField<&ScreenRecord::BorderStyle>},
    {14, "uiMode", Byte, ReadWrite, ScreenField<&ScreenRecord::uiMode>},
    {15, "uiUpdateRate", Word, ReadWrite, ScreenField<&ScreenRecord::uiUpdateRate>},
    {24, "OffsetX", Byte, ReadOnly, ScreenField<&ScreenRecord::OffsetX>},
    {25, "OffsetY", Byte, ReadOnly, ScreenField<&ScreenRecord::OffsetY>},
    {16, "BGBitmapID", Word, ReadWrite, nullptr}, // the bitmap's place in the build
    {18, "BackColor", Word, ReadWrite, ScreenField<&ScreenRecord::BackColor>},
    {22, "TransparentColor", Word, ReadWrite, ScreenField<&ScreenRecord::TransparentColor>},
    {20, "BorderColor", Word, ReadWrite, ScreenField<&ScreenRecord::BorderColor>},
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

} // namespace

const DeviceContract ScreenContract{ScreenRows::ScreenProperties, ScreenRows::ScreenCommands};

void BuildScreenPropertyTable(Designer& d) {
    FillPropertyTable(d, &ScreenContract);
}

void BuildScreenCommandTable(Designer& d) {
    FillCommandTable(d, &ScreenContract);
}

KindDescriptor ScreenKind() {
    KindDescriptor k;
    k.code = Kind::Form;
    k.contract = &ScreenContract;
    return k;
}
