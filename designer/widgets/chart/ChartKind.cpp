// The Chart's descriptor and device contract.
#include "core/Designer.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/common/DeviceContract.h"

namespace {

// The contract's fields and commands, written with the field makers' short names.
namespace ChartRows {

using W = WidgetRecord;
using Field::Byte, Field::Colour, Field::Word, Field::RW;

constexpr TouchBlockCodes ChartTouch{40, 41, 42, 43, 53, 44};

// The slot's fields in the console's order. The pen width reaches the module in byte 14, under no
// property code.
// clang-format off
constexpr auto ChartFields = JoinFields(
    SlotHead,
    std::to_array<SlotField<W>>({
        Byte(10, "Style", &W::Style),
        Byte(11, "Type", &W::Type),
        Byte(12, "TraceCount", &W::Count),
        Byte(13, "GridStyle", &W::ParamA, RW),
        Byte(15, "BorderStyle", &W::BorderStyle),
        Word(16, "Xmax", &W::Range),
        Word(18, "Ymax", &W::RangeB),
        Byte(20, "Xscale", &W::ParamX),
        Byte(21, "Yscale", &W::ParamY),
        Byte(22, "Xgrid", &W::ParamB, RW),
        Byte(23, "Ygrid", &W::ParamC, RW),
        Byte(24, "OffsetX", &W::OffsetX),
        Byte(25, "OffsetY", &W::OffsetY),
        Colour(26, "BackColor", &W::BackColor),
        Colour(30, "GridColor", &W::ExtraColorE),
        Colour(28, "BorderColor", &W::BorderColor),
        Colour(32, "Trace0Color", &W::ExtraColorA),
        Colour(34, "Trace1Color", &W::ExtraColorB),
        Colour(36, "Trace2Color", &W::ExtraColorC),
        Colour(38, "Trace3Color", &W::ExtraColorD),
    }),
    TouchBlockFields(ChartTouch, NoOwnEvents),
    std::to_array<SlotField<W>>({
        Byte(14, {}, &W::DrawWidth).unlisted(), // the pen: 0 Normal, 1 Thick
    }));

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

const DeviceContract ChartContract = WidgetContract<ChartRows::ChartFields>(ChartRows::ChartCommands);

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
