#pragma once
// The Chart kind (code 6, kind text "Graph"): a framed plot area with an optional grid for up to four
// traces, shown in the designer with sample traces (sine waves for a YT chart, nested ellipses for an
// XY chart). Its draw procedure, its device tables, and the rules its property dialog applies.
//
// Fields: Count = traces - 1, ParamA = grid style, ParamB / ParamC = grid steps X / Y, ParamX / ParamY =
// X / Y scale, Range / RangeB = Xmax / Ymax, OffsetX / OffsetY = margin, ExtraColorA..D = trace
// colours, ExtraColorE = grid colour.
#include <QString>

struct Designer;
struct DeviceContract;
struct KindDescriptor;
struct WidgetRecord;
class Surface;

namespace ChartStyle {
inline constexpr int Line = 0;
inline constexpr int Bar = 1;
} // namespace ChartStyle

namespace ChartType {
inline constexpr int YT = 0;
inline constexpr int XY = 1;
} // namespace ChartType

namespace ChartGrid {
inline constexpr int None = 0;
inline constexpr int Vertical = 1;   // "Xaxis Only": a line every Xgrid pixels
inline constexpr int Horizontal = 2; // "Yaxis Only": a line every Ygrid pixels
inline constexpr int Both = 3;
} // namespace ChartGrid

// Draws chart (form, slot) in mode 0 (objects) or 1 (touch zones); kind must be 6. A scale or grid
// step below 1 in a record is drawn as 1.
void DrawChartWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode);

// The kind's descriptor (ChartKind.cpp) and its device contract: 38 device properties and
// 8 GUI commands.
extern const DeviceContract ChartContract;
KindDescriptor ChartKind();

// Defaults of a new chart beside the common ones: Line, YT, one trace, no grid, normal pen, no border,
// Xmax 200, Ymax 100, scales 1, grid steps 10, white back, black border, cyan grid, traces red,
// green, blue and yellow.
void SetChartDefaults(WidgetRecord& w);

// The number boxes of the chart dialog.
struct ChartDialogTexts {
    QString xMax;
    QString yMax;
    QString xScale;
    QString yScale;
    QString xGrid;
    QString yGrid;
    QString beep;
};

// ValidateChartDialog: the margin from pen width and border, the boxes read and clamped (an empty or
// non-numeric box keeps the value), and for a Line chart the size 2 x margin + Xmax by 2 x margin +
// Ymax, held within the display by shortening Xmax or Ymax. Returns false for a Bar chart, whose size
// is not derived and whose boxes are not rewritten.
bool ValidateChartDialog(const Designer& d, WidgetRecord& w, const ChartDialogTexts& texts);

// What Add and Edit write of a chart beside the common fields: its own fields, Value 0, and on Add
// ChartSpare 0.
void WriteChartFields(const WidgetRecord& work, WidgetRecord& target, bool adding);
