// The Shape's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/shape/Wid_Shape.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace ShapeRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes ShapeTouch{20, 21, 22, 23, 33, 24};

// clang-format off
constexpr auto ShapeProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 8>{{
        {10, "Shape", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "DrawType", Byte, ReadWrite, WidgetField<&WidgetRecord::DrawType>},
        {12, "DrawWidth", Byte, ReadWrite, WidgetField<&WidgetRecord::DrawWidth>},
        {13, "BorderStyle", Byte, ReadWrite, WidgetField<&WidgetRecord::BorderStyle>},
        {18, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {19, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {14, "ForeColor", Word, ReadWrite, WidgetField<&WidgetRecord::ForeColor>},
        {16, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
    }},
    TouchBlockRows(ShapeTouch, NoOwnEvents));

constexpr auto ShapeCommands = CommonCommandRows;
// clang-format on

} // namespace ShapeRows

bool shapeResizable(const WidgetRecord&) {
    return true;
}

} // namespace

const DeviceContract ShapeContract{ShapeRows::ShapeProperties, ShapeRows::ShapeCommands};

KindDescriptor ShapeKind() {
    KindDescriptor k;
    k.code = Kind::Shape;
    k.kindName = Kind::name(Kind::Shape);
    k.namePrefix = Kind::namePrefix(Kind::Shape);
    k.toolbarButton = 8;
    k.toolbarPicture = ":/kinds/toolbar-shape.png";
    k.toolbarTip = "Shape";
    k.touch = ShapeRows::ShapeTouch;
    k.resizable = shapeResizable;
    k.draw = DrawShapeWidget;
    k.setDefaults = SetShapeDefaults;
    k.contract = &ShapeContract;
    return k;
}

void BuildShapePropertyTable(Designer& d) {
    FillPropertyTable(d, &ShapeContract);
}

void BuildShapeCommandTable(Designer& d) {
    FillCommandTable(d, &ShapeContract);
}
