// The Shape's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/shape/Wid_Shape.h"

#include <cstdlib>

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

// The two circle styles keep their centre in Left and Top and their radius in Width.
bool shapeIsCircle(const WidgetRecord& w) {
    return IsCircleShape(w.Style);
}

// A Shape is drawn out on the canvas; its style makes the dragged extent positive (a Line keeps its
// direction). Without a move the Shape keeps its dialog's size; every move set the size to the
// pointer's distance from the press point, so one back at that point leaves 0 x 0.
void shapeDragOut(WidgetRecord& w) {
    switch (w.Style) {
    case ShapeStyle::Rectangle:
    case ShapeStyle::Bevel:
    case ShapeStyle::FilledBevel:
    case ShapeStyle::FilledRectangle:
        if (w.Height < 0) {
            w.Height = ClampToInt16(std::abs(w.Height));
            w.Top = ClampToInt16(w.Top - w.Height);
        }
        if (w.Width < 0) {
            w.Width = ClampToInt16(std::abs(w.Width));
            w.Left = ClampToInt16(w.Left - w.Width);
        }
        break;
    case ShapeStyle::Circle:
    case ShapeStyle::FilledCircle:
        // The radius is the horizontal distance from the centre.
        w.Width = ClampToInt16(std::abs(w.Width));
        w.Height = w.Width;
        break;
    default: // a Line keeps its direction
        break;
    }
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
    k.dragOut = shapeDragOut;
    k.circle = shapeIsCircle;
    k.draw = DrawShapeWidget;
    k.setDefaults = SetShapeDefaults;
    k.contract = &ShapeContract;
    return k;
}
