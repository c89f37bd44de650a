/*
 * Draws a chart in the designer with sample traces, and supplies the defaults, checks and field
 * copy that its property dialog needs. DrawChartWidget passes drawChartBody to the shared frame
 * code; the body paints background, border, grid and traces in that order, so later parts lie on
 * top. Sizes are worked out in unzoomed pixels in 64-bit integers, multiplied by the zoom, and
 * passed through CanvasCoord on their way to the canvas. On the dialog side, ValidateChartDialog
 * derives the margin first, because the size of a Line chart is built from it, and
 * WriteChartFields then copies the result to the target record.
 */
#include "widgets/chart/Wid_Chart.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The module's own value of pi, so that the sample traces meet the same pixels as on the display.

double radians(double degrees) {
    return degrees * Pi / 180.0;
}

// Xscale, Xgrid and Ygrid are at least 1 in every record the dialog writes; a record from elsewhere
// that holds less is drawn as if it held 1.
std::int64_t atLeastOne(std::int16_t value) {
    // Callers divide by this result, so the lower limit also keeps a zero in the record from
    // becoming a division by zero.
    return std::max<std::int64_t>(value, 1);
}

float traceColour(const WidgetRecord& w, int trace) {
    switch (trace) {
    case 0:
        return w.ExtraColorA;
    case 1:
        return w.ExtraColorB;
    case 2:
        return w.ExtraColorC;
    default:
        return w.ExtraColorD;
    }
}

// The plot area inside the margins: z is the zoom, w and h are the unzoomed size, and (ax, ay) to
// (bx, by) are the corners with the zoom already applied. With zoom 2, Left 10, OffsetX 1 and
// Width 202, w is 200, ax is 22 and bx is 422. Multiplying a corner by z again would misplace the
// drawing.
struct Plot {
    std::int64_t z, w, h, ax, ay, bx, by;
};

void drawChartGrid(Surface& canvas, const WidgetRecord& r, const Plot& p) {
    const int style = r.ParamA;
    // Without a grid the frame around the plot is left out as well, since it is drawn only past
    // this test.
    if (style < ChartGrid::Vertical || style > ChartGrid::Both) return;
    const auto colour = CanvasColor(r.ExtraColorE);
    canvas.box(CanvasCoord(p.ax), CanvasCoord(p.ay), CanvasCoord(p.bx), CanvasCoord(p.by), colour);
    if (style == ChartGrid::Vertical || style == ChartGrid::Both) {
        const std::int64_t step = atLeastOne(r.ParamB);
        // Lines run from 1 to n - 1, because the frame already marks the edges. A width of 200
        // with step 10 gives 19 lines, at 10 to 190; a width of 205 gives the same 19 and leaves a
        // last column of 15 pixels. A plot of zero or negative width gets no lines.
        const std::int64_t n = p.w / step;
        for (std::int64_t i = 1; i < n; ++i) {
            const int x = CanvasCoord(p.ax + i * p.z * step);
            canvas.line(x, CanvasCoord(p.ay), x, CanvasCoord(p.by), colour);
        }
    }
    if (style == ChartGrid::Horizontal || style == ChartGrid::Both) {
        const std::int64_t step = atLeastOne(r.ParamC);
        const std::int64_t n = p.h / step;
        for (std::int64_t i = 1; i < n; ++i) {
            const int y = CanvasCoord(p.ay + i * p.z * step);
            canvas.line(CanvasCoord(p.ax), y, CanvasCoord(p.bx), y, colour);
        }
    }
}

// A sine through the full plot height, 45 degrees per Xscale pixels, 90 degrees later per trace; its
// first segment rises from the bottom edge.
void drawYtTrace(Surface& canvas, const WidgetRecord& r, const Plot& p, int trace, Surface::Color colour) {
    const std::int64_t scale = atLeastOne(r.ParamX);
    std::int64_t steps = p.w / scale;
    // A plot narrower than one Xscale step still gets one segment instead of an empty trace.
    if (steps <= 0) steps = 1;
    const std::int64_t x0 = p.ax;
    // Equals p.by. Canvas y grows downwards, so the heights below are subtracted from it.
    const std::int64_t bottom = p.z * (std::int64_t(r.Top) + r.Height - r.OffsetY);
    const double half = double(p.h) / 2.0;
    std::int64_t previous = 0;
    for (std::int64_t j = 0; j < steps; ++j) {
        // Adding 1 moves the sine from -1..1 to 0..2, and half the plot height stretches that to
        // 0..h. With h 100, trace 0 starts at 50 and its next point is floor(85.35) = 85.
        const auto v = static_cast<std::int64_t>(
            std::floor(half * (std::sin(radians(45.0 * double(j) + 90.0 * trace)) + 1.0)));
        canvas.line(CanvasCoord(x0 + j * p.z * scale), CanvasCoord(bottom - p.z * previous),
                    CanvasCoord(x0 + (j + 1) * p.z * scale), CanvasCoord(bottom - p.z * v), colour);
        // Each segment starts where the last one ended; only the first starts from 0, the bottom
        // edge.
        previous = v;
    }
}

// A line from the centre to the rightmost point, then an ellipse of n segments closing at 360
// degrees; its radii are a half, a quarter, a sixth and an eighth of the plot for the four traces.
void drawXyTrace(Surface& canvas, const WidgetRecord& r, const Plot& p, int trace, Surface::Color colour) {
    const std::int64_t scale = atLeastOne(r.ParamX);
    std::int64_t n = p.w / scale;
    if (n <= 0) n = 1;
    // The half width is rounded down before the zoom is applied, so the centre stays on a whole
    // unzoomed pixel: a width of 201 gives 100, and 200 at zoom 2.
    const std::int64_t cx = p.z * (std::int64_t(r.Left) + r.OffsetX + p.w / 2);
    const std::int64_t cy = p.z * (std::int64_t(r.Top) + r.OffsetY + p.h / 2);
    // For a plot of 200 x 100 the four traces get the radii 100 x 50, 50 x 25, 33 x 16 and 25 x
    // 12.
    const std::int64_t rx = p.w / (2 * (trace + 1));
    const std::int64_t ry = p.h / (2 * (trace + 1));
    std::int64_t px = 0, py = 0;
    // The end value is included: step 0 draws the line from the centre, and the n steps after it
    // draw the ellipse, so stopping at n - 1 would leave it open.
    for (std::int64_t j = 0; j <= n; ++j) {
        const double a = 360.0 / double(n) * double(j);
        // Rounds down on both sides of the centre, so -24.7 becomes -25, where a plain cast would
        // give -24.
        const auto qx = static_cast<std::int64_t>(std::floor(double(rx) * std::cos(radians(a))));
        const auto qy = static_cast<std::int64_t>(std::floor(double(ry) * std::sin(radians(a))));
        canvas.line(CanvasCoord(cx + p.z * px), CanvasCoord(cy - p.z * py), CanvasCoord(cx + p.z * qx),
                    CanvasCoord(cy - p.z * qy), colour);
        px = qx;
        py = qy;
    }
}

bool drawChartBody(Designer& d, Surface& canvas, int /*form*/, WidgetRecord& r) {
    const CanvasBox b = ZoomedWidgetBox(r, d.ZoomFactor);
    canvas.fillBox(b.left, b.top, b.right, b.bottom, CanvasColor(r.BackColor));
    DrawWidgetBorder(d, canvas, r);

    Plot p{};
    p.z = d.ZoomFactor;
    // The margin is taken off on both sides. Margins larger than half the widget make the size
    // negative; the grid and trace code then draws no inner lines and falls back to a single step.
    p.w = std::int64_t(r.Width) - 2 * std::int64_t(r.OffsetX);
    p.h = std::int64_t(r.Height) - 2 * std::int64_t(r.OffsetY);
    p.ax = p.z * (std::int64_t(r.Left) + r.OffsetX);
    p.ay = p.z * (std::int64_t(r.Top) + r.OffsetY);
    p.bx = p.ax + p.z * p.w;
    p.by = p.ay + p.z * p.h;
    drawChartGrid(canvas, r, p);

    if (r.Style == ChartStyle::Line) {
        // The thick pen is set after the grid is drawn, so it widens only the traces.
        if (r.DrawWidth == 1) canvas.setDrawWidth(3);
        // Count is the number of traces less one, hence the loop up to and including last: 0 draws
        // one trace, 3 draws four, and a negative value draws none.
        const int last = std::min<int>(r.Count, 3); // four trace colours
        for (int t = 0; t <= last; ++t) {
            const auto colour = CanvasColor(traceColour(r, t));
            if (r.Type == ChartType::YT)
                drawYtTrace(canvas, r, p, t, colour);
            else
                drawXyTrace(canvas, r, p, t, colour);
        }
        // The pen width stays with the canvas, so without this reset a thick chart would also
        // thicken what is drawn after it.
        canvas.setDrawWidth(1);
    }
    return true;
}

// A value under low becomes below, which need not equal low; one over high becomes high. With low
// 1, below 10 and high 255, a typed 0 gives 10, 5 stays 5 and 300 gives 255.
std::int16_t clampedOr(std::int16_t value, int low, int below, int high) {
    if (value < low) return static_cast<std::int16_t>(below);
    return static_cast<std::int16_t>(std::min<int>(value, high));
}

} // namespace

void DrawChartWidget(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    if (kind != Kind::Chart) return;
    DrawWidgetFrame(d, canvas, form, slot, kind, mode, drawChartBody);
}

void SetChartDefaults(WidgetRecord& w) {
    // The size can start at zero because ValidateChartDialog computes it for the default Line
    // style from Xmax, Ymax and the margin.
    w.Width = w.Height = 0;
    w.OffsetX = w.OffsetY = 0;
    w.Style = ChartStyle::Line;
    w.Type = ChartType::YT;
    w.Count = 0;
    w.ParamA = ChartGrid::None;
    w.DrawWidth = 0;
    w.BorderStyle = 0;
    w.Range = 200;  // Xmax
    w.RangeB = 100; // Ymax
    w.ParamX = 1;   // Xscale
    w.ParamY = 1;   // Yscale
    w.ParamB = 10;  // Xgrid
    w.ParamC = 10;  // Ygrid
    // Colours are whole numbers with red in the lowest byte, so 0x0000FF is red and 0xFFFF00 is
    // cyan. A float holds every 24-bit integer exactly, so nothing is lost in storing them this
    // way.
    w.BackColor = float(0xFFFFFF);
    w.BorderColor = 0.0f;
    w.ExtraColorE = float(0xFFFF00); // cyan grid
    w.ExtraColorA = float(0x0000FF); // red
    w.ExtraColorB = float(0x00FF00); // green
    w.ExtraColorC = float(0xFF0000); // blue
    w.ExtraColorD = float(0x00FFFF); // yellow
}

bool ValidateChartDialog(const Designer& d, WidgetRecord& w, const ChartDialogTexts& texts) {
    // The margin leaves room for the pen and border: normal pen without border gives 1, thick pen
    // with border style 2 gives 2 + 1 + 2 = 5. Any other border style keeps the margin already in
    // the record.
    if (w.BorderStyle >= 0 && w.BorderStyle <= 2)
        w.OffsetX = w.OffsetY = static_cast<std::int16_t>(2 * w.DrawWidth + 1 + w.BorderStyle);

    // Xmax and Ymax are first limited to the display alone, without the margin, which is accounted
    // for further down. A value below 1 becomes 10 for Yscale and Xgrid, but 1 for the other four.
    if (const auto v = ReadTypedInt16(texts.xMax)) w.Range = clampedOr(*v, 1, 1, d.LcdWidth);
    if (const auto v = ReadTypedInt16(texts.yMax)) w.RangeB = clampedOr(*v, 1, 1, d.LcdHeight);
    if (const auto v = ReadTypedInt16(texts.xScale)) w.ParamX = clampedOr(*v, 1, 1, 255);
    if (const auto v = ReadTypedInt16(texts.yScale)) w.ParamY = clampedOr(*v, 1, 10, 255);
    if (const auto v = ReadTypedInt16(texts.xGrid)) w.ParamB = clampedOr(*v, 1, 10, 255);
    if (const auto v = ReadTypedInt16(texts.yGrid)) w.ParamC = clampedOr(*v, 1, 1, 255);
    if (const auto v = ReadBeepDuration(texts.beep)) w.BeepDuration = *v;

    // A chart that is not a Line leaves with its margin and clamped values already stored, but
    // with Width and Height untouched.
    if (w.Style != ChartStyle::Line) return false;
    int height = 2 * w.OffsetY + w.RangeB;
    int width = 2 * w.OffsetX + w.Range;
    if (height > d.LcdHeight) {
        w.RangeB = static_cast<std::int16_t>(d.LcdHeight - 2 * w.OffsetY);
        height = d.LcdHeight;
    }
    // On a display 480 wide, Xmax 480 with margin 1 needs 482, so Xmax is cut to 478 and the width
    // becomes 480.
    if (width > d.LcdWidth) {
        w.Range = static_cast<std::int16_t>(d.LcdWidth - 2 * w.OffsetX);
        width = d.LcdWidth;
    }
    w.Height = static_cast<std::int16_t>(std::clamp(height, -32768, 32767));
    w.Width = static_cast<std::int16_t>(std::clamp(width, -32768, 32767));
    return true;
}

// The copy is field by field, so a field added to the dialog must be added here too, or its edits
// never reach the target.
void WriteChartFields(const WidgetRecord& work, WidgetRecord& target, bool adding) {
    target.Height = work.Height;
    target.Width = work.Width;
    target.Style = work.Style;
    target.Type = work.Type;
    target.Count = work.Count;
    target.DrawWidth = work.DrawWidth;
    target.BorderStyle = work.BorderStyle;
    target.Range = work.Range;
    target.RangeB = work.RangeB;
    target.ParamA = work.ParamA;
    target.ParamB = work.ParamB;
    target.ParamC = work.ParamC;
    target.OffsetX = work.OffsetX;
    target.OffsetY = work.OffsetY;
    target.ParamX = work.ParamX;
    target.ParamY = work.ParamY;
    target.BackColor = work.BackColor;
    target.BorderColor = work.BorderColor;
    target.ExtraColorE = work.ExtraColorE;
    target.ExtraColorA = work.ExtraColorA;
    target.ExtraColorB = work.ExtraColorB;
    target.ExtraColorC = work.ExtraColorC;
    target.ExtraColorD = work.ExtraColorD;
    target.Value = 0;
    // On Edit the target keeps its ChartSpare, whereas Value is set to 0 in both cases.
    if (adding) target.ChartSpare = 0;
}
