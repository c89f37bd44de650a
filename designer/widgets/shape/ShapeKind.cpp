// The Shape's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/shape/Wid_Shape.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace ShapeRows {

using W = WidgetRecord;
using Field::Byte, Field::Colour, Field::RW;

constexpr TouchBlockCodes ShapeTouch{20, 21, 22, 23, 33, 24};

// The slot's fields in the console's order.
// clang-format off
constexpr auto ShapeFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Shape", &W::Style),
        Byte(11, "DrawType", &W::DrawType, RW),
        Byte(12, "DrawWidth", &W::DrawWidth, RW),
        Byte(13, "BorderStyle", &W::BorderStyle, RW),
        Byte(18, "OffsetX", &W::OffsetX),
        Byte(19, "OffsetY", &W::OffsetY),
        Colour(14, "ForeColor", &W::ForeColor),
        Colour(16, "BorderColor", &W::BorderColor),
    }),
    TouchBlockFields(ShapeTouch, NoOwnEvents));

constexpr auto ShapeCommands = CommonCommandRows;
// clang-format on

} // namespace ShapeRows

bool shapeResizable(const WidgetRecord&) {
    return true;
}

} // namespace

const DeviceContract ShapeContract = WidgetContract<ShapeRows::ShapeFields>(ShapeRows::ShapeCommands);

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
