// The BarGraph's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace BarGraphRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes BarGraphTouch{32, 33, 34, 35, 48, 39};

// Value and BitmapIndex reach the slot as 0 whatever the record holds (the record's serve the
// designer's preview); the bitmap IDs are the numbers the last build gave the bitmaps.
// clang-format off
constexpr auto BarGraphProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 17>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Type", Byte, ReadOnly, WidgetField<&WidgetRecord::Type>},
        {12, "Orientation", Byte, ReadOnly, WidgetField<&WidgetRecord::Orientation>},
        {13, "BorderStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::BorderStyle>},
        {14, "BackStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::BackStyle>},
        {15, "SegmentCount", Word, ReadOnly, WidgetField<&WidgetRecord::Range>},
        {17, "SegmentSpace", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamB>},
        {24, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {25, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {36, "Value", Word, ReadWrite, ZeroField},
        {38, "BitmapIndex", Byte, ReadWrite, ZeroField},
        {26, "OffBitmapID", Word, ReadWrite, WidgetBitmapIdField<BarGraphBitmap::Off>},
        {28, "On1BitmapID", Word, ReadWrite, WidgetBitmapIdField<BarGraphBitmap::On1>},
        {30, "On2BitmapID", Word, ReadWrite, WidgetBitmapIdField<BarGraphBitmap::On2>},
        {18, "BackColor", Word, ReadWrite, WidgetField<&WidgetRecord::BackColor>},
        {20, "ForeColor", Word, ReadWrite, WidgetField<&WidgetRecord::ForeColor>},
        {22, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
    }},
    TouchBlockRows(BarGraphTouch, NoOwnEvents));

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

const DeviceContract BarGraphContract{BarGraphRows::BarGraphProperties, BarGraphRows::BarGraphCommands};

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

void BuildBarGraphPropertyTable(Designer& d) {
    FillPropertyTable(d, &BarGraphContract);
}

void BuildBarGraphCommandTable(Designer& d) {
    FillCommandTable(d, &BarGraphContract);
}
