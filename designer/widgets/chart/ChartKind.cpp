// The Chart's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's rows, which name widths and access rights without their enums' names.
namespace ChartRows {

using enum PropertyWidth;
using enum PropertyAccess;

constexpr TouchBlockCodes ChartTouch{40, 41, 42, 43, 53, 44};

// clang-format off
constexpr auto ChartProperties = JoinRows(
    LeadingRows,
    std::array<PropertyRow, 20>{{
        {10, "Style", Byte, ReadOnly, WidgetField<&WidgetRecord::Style>},
        {11, "Type", Byte, ReadOnly, WidgetField<&WidgetRecord::Type>},
        {12, "TraceCount", Byte, ReadOnly, WidgetField<&WidgetRecord::Count>},
        {13, "GridStyle", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamA>},
        {15, "BorderStyle", Byte, ReadOnly, WidgetField<&WidgetRecord::BorderStyle>},
        {16, "Xmax", Word, ReadOnly, WidgetField<&WidgetRecord::Range>},
        {18, "Ymax", Word, ReadOnly, WidgetField<&WidgetRecord::RangeB>},
        {20, "Xscale", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamX>},
        {21, "Yscale", Byte, ReadOnly, WidgetField<&WidgetRecord::ParamY>},
        {22, "Xgrid", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamB>},
        {23, "Ygrid", Byte, ReadWrite, WidgetField<&WidgetRecord::ParamC>},
        {24, "OffsetX", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetX>},
        {25, "OffsetY", Byte, ReadOnly, WidgetField<&WidgetRecord::OffsetY>},
        {26, "BackColor", Word, ReadWrite, WidgetField<&WidgetRecord::BackColor>},
        {30, "GridColor", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorE>},
        {28, "BorderColor", Word, ReadWrite, WidgetField<&WidgetRecord::BorderColor>},
        {32, "Trace0Color", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorA>},
        {34, "Trace1Color", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorB>},
        {36, "Trace2Color", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorC>},
        {38, "Trace3Color", Word, ReadWrite, WidgetField<&WidgetRecord::ExtraColorD>},
    }},
    TouchBlockRows(ChartTouch, NoOwnEvents));

// The pen width reaches the module in byte 14, under no property code.
constexpr std::array<PropertyRow, 1> ChartUnlisted{{
    {14, "DrawWidth", Byte, ReadOnly, WidgetField<&WidgetRecord::DrawWidth>},
}};

constexpr auto ChartCommands = JoinRows(
    CommonCommandRows,
    std::array<CommandRow, 4>{{
        {&Spec::SendChartAddPoint, 18, 0},
        {&Spec::SendChartClear, 2, 0},
        {&Spec::SendChartHorizontalLine, 6, 0},
        {&Spec::SendChartVerticalLine, 6, 0},
    }});
// clang-format on

} // namespace ChartRows

} // namespace

const DeviceContract ChartContract{ChartRows::ChartProperties, ChartRows::ChartCommands,
                                   ChartRows::ChartUnlisted};

KindDescriptor ChartKind() {
    KindDescriptor k;
    k.code = Kind::Chart;
    k.kindName = Kind::name(Kind::Chart);
    k.namePrefix = Kind::namePrefix(Kind::Chart);
    k.toolbarButton = 9;
    k.toolbarPicture = ":/kinds/toolbar-chart.png";
    k.toolbarTip = "Chart";
    k.touch = ChartRows::ChartTouch;
    k.draw = DrawChartWidget;
    k.setDefaults = SetChartDefaults;
    k.contract = &ChartContract;
    return k;
}

void BuildChartPropertyTable(Designer& d) {
    FillPropertyTable(d, &ChartContract);
}

void BuildChartCommandTable(Designer& d) {
    FillCommandTable(d, &ChartContract);
}
