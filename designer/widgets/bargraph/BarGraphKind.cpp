// The BarGraph's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace BarGraphRows {

using W = WidgetRecord;
using Field::Bitmap, Field::Byte, Field::Colour, Field::Word, Field::Zero;

constexpr TouchBlockCodes BarGraphTouch{32, 33, 34, 35, 48, 39};

// The slot's fields in the console's order. Value and BitmapIndex reach the slot as 0 whatever the
// record holds (the record's serve the designer's preview); the bitmap IDs are the numbers the last
// build gave the bitmaps.
// clang-format off
constexpr auto BarGraphFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Type", &W::Type),
        Byte(12, "Orientation", &W::Orientation),
        Byte(13, "BorderStyle", &W::BorderStyle),
        Byte(14, "BackStyle", &W::BackStyle),
        Word(15, "SegmentCount", &W::Range),
        Byte(17, "SegmentSpace", &W::ParamB),
        Byte(24, "OffsetX", &W::OffsetX),
        Byte(25, "OffsetY", &W::OffsetY),
        Zero(36, 2, "Value"),
        Zero(38, 1, "BitmapIndex"),
        Bitmap(26, "OffBitmapID", BarGraphBitmap::Off),
        Bitmap(28, "On1BitmapID", BarGraphBitmap::On1),
        Bitmap(30, "On2BitmapID", BarGraphBitmap::On2),
        Colour(18, "BackColor", &W::BackColor),
        Colour(20, "ForeColor", &W::ForeColor),
        Colour(22, "BorderColor", &W::BorderColor),
    }),
    TouchBlockFields(BarGraphTouch, NoOwnEvents));

constexpr auto BarGraphCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 1>{{
        {&Spec::SendBarGraphValue, 5, 0},
    }});
// clang-format on

} // namespace BarGraphRows

// Only the Standard style's bar may be sized on the canvas; bitmap cells fix the Bitmap style's size.
bool barGraphResizable(const WidgetRecord& w) {
    return w.Style == BarGraphStyle::Standard;
}

} // namespace

const DeviceContract BarGraphContract =
    WidgetContract<BarGraphRows::BarGraphFields>(BarGraphRows::BarGraphCommands);

KindDescriptor BarGraphKind() {
    KindDescriptor k;
    k.code = Kind::BarGraph;
    k.kindName = Kind::name(Kind::BarGraph);
    k.namePrefix = Kind::namePrefix(Kind::BarGraph);
    k.toolbarButton = 1;
    k.toolbarPicture = ":/kinds/toolbar-bargraph.png";
    k.toolbarTip = "BarGraph";
    k.touch = BarGraphRows::BarGraphTouch;
    k.resizable = barGraphResizable;
    k.draw = DrawBarGraph;
    k.setDefaults = SetBarGraphDefaults;
    k.contract = &BarGraphContract;
    return k;
}
