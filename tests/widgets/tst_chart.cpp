// The Chart kind: background and plot area, the grid and its steps, the sample traces of YT and XY
// charts with their scales and pen width, records holding a scale or grid step of 0, its device tables
// and the dialog's validation (margins, size, clamps).
#include "WidgetFixtures.h"
#include "widgets/chart/Wid_Chart.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// Unlike the default grid colour and the four trace colours, so a pixel of this value can come
// from the grid alone. Red is in the lowest byte of these constants.
constexpr Color GridColor = 0x808000;
constexpr Color Red = 0x0000FF;
constexpr Color Green = 0x00FF00;
constexpr Color Blue = 0xFF0000;
constexpr Color Yellow = 0x00FFFF;

// The positions of evenly spaced grid lines: steps(11, 10, 21) runs from 11 to 211, both ends
// included.
QList<int> steps(int from, int step, int count) {
    QList<int> out;
    for (int i = 0; i < count; ++i) out << from + i * step;
    return out;
}

// The pixels of a YT trace drawn from its sample values with the surface's own line rule.
QString tracePixels(int x0, int bottom, int scale, const QList<int>& samples, Color colour) {
    // The expected trace goes onto a separate surface through the same line() call, so the
    // comparison tests the sample points and not how a sloping line is rasterised.
    Surface ref(300, 300, Canvas);
    // A trace starts at height 0 in the plot's bottom-left corner; the first sample is the end of
    // the first segment, not its start.
    int previous = 0;
    for (int j = 0; j < samples.size(); ++j) {
        // Samples count upwards from the bottom of the plot while canvas rows count downwards,
        // hence the subtraction.
        ref.line(x0 + j * scale, bottom - previous, x0 + (j + 1) * scale, bottom - samples[j], colour);
        previous = samples[j];
    }
    return pixelsOf(ref, colour);
}

} // namespace

// Each test gets a fresh Designer. The drawing tests place a record with chart(), adjust its
// fields and compare the surface returned by draw(); the dialog tests pass plain records to the
// rules without opening a window.
class tst_Chart : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // A placed chart at (10, 20) with the defaults of a new chart, a plot of w x h and margin 1.
    WidgetRecord& chart(int w, int h) {
        // One pixel of margin on each side makes the box two larger than the plot. chart(200, 100)
        // gives a box of 202 x 102 from (10, 20) to (212, 122) and a plot from (11, 21) to (211,
        // 121), corners included.
        WidgetRecord& r = placeWidget(d(), 0, Kind::Chart, 10, 20, w + 2, h + 2);
        SetChartDefaults(r);
        // Size and margins are written after the defaults, so the values asked for stand whatever
        // SetChartDefaults() puts there.
        r.Width = static_cast<std::int16_t>(w + 2);
        r.Height = static_cast<std::int16_t>(h + 2);
        r.OffsetX = r.OffsetY = 1;
        r.TouchZone = 0;
        r.ExtraColorE = float(GridColor);
        return r;
    }

    // Just the index of the record is passed on; the chart is read from the Designer, so a record
    // that is not on form 0 cannot be drawn this way. The surface is new on each call, which keeps
    // two drawings of one chart independent.
    Surface draw(const WidgetRecord& w, int mode = 0, int width = 300, int height = 300) {
        Surface canvas(width, height, Canvas);
        DrawChartWidget(d(), canvas, 0, w.Index, Kind::Chart, mode);
        return canvas;
    }

private slots:
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
    }

    // ---- traces -----------------------------------------------------------------------------------

    // A new chart: the 202 x 102 box filled white, no border, one red trace rising from the plot's
    // bottom-left corner.
    void newChart() {
        WidgetRecord& w = chart(200, 100);
        const Surface s = draw(w);
        // White reaching the box's outer corners shows that no border was painted over them.
        QCOMPARE(boundsOf(s, White), QStringLiteral("10,20-212,122"));
        QCOMPARE(s.point(11, 121), Red);
        // With an Xscale of 1 each step moves one pixel to the right: row 121 - 50 = 71 at x = 12,
        // and row 121 - 100 = 21 two steps later.
        QCOMPARE(s.point(12, 71), Red); // the first step reaches the middle, 50 up
        QCOMPARE(s.point(14, 21), Red); // the third the top
        for (Color other : {Green, Blue, Yellow, GridColor})
            QCOMPARE(boundsOf(s, other), QStringLiteral("none"));
    }

    // 45 degrees per step, the samples floor((h / 2) (sin + 1)); the ninth is 49, not 50, because the
    // module's pi is 3.14159265. Each trace is 90 degrees later.
    void ytSamples() {
        WidgetRecord& w = chart(9, 100);
        // With h = 100, 45 degrees gives 50 x 1.7071 = 85.36, so 85, and 225 degrees gives 14.64,
        // so 14. At the ninth sample the slightly short pi leaves the sine just below 0, and 49.99
        // is cut to 49.
        QCOMPARE(pixelsOf(draw(w), Red), tracePixels(11, 121, 1, {50, 85, 100, 85, 50, 14, 0, 14, 49}, Red));

        WidgetRecord& two = chart(3, 100);
        two.Left = 100;
        // Count holds the number of traces less one, so 1 draws red and green. Green begins at 90
        // degrees, where the sample is 100.
        two.Count = 1;
        QCOMPARE(pixelsOf(draw(two), Green), tracePixels(101, 121, 1, {100, 85, 50}, Green));
    }

    void ytScaleAndZoom() {
        d().ZoomFactor = 2;
        WidgetRecord& w = chart(40, 20);
        w.ParamX = 10; // four steps of 10 pixels
        Surface ref(300, 300, Canvas);
        // The margin and the position are doubled with the rest: 2 x (10 + 1) = 22 for the left
        // edge and 82 for the bottom row.
        const int x0 = 22, bottom = 2 * (20 + 22 - 1);
        // floor(10 (sin + 1)) for 0, 45, 90 and 135 degrees. The samples belong to the unzoomed
        // plot of 20 and are doubled when drawn, like the step of 10.
        const QList<int> samples{10, 17, 20, 17};
        int previous = 0;
        for (int j = 0; j < 4; ++j) {
            ref.line(x0 + j * 20, bottom - 2 * previous, x0 + (j + 1) * 20, bottom - 2 * samples[j], Red);
            previous = samples[j];
        }
        QCOMPARE(pixelsOf(draw(w), Red), pixelsOf(ref, Red));
    }

    // An Xscale wider than the plot still draws one step of Xscale pixels.
    void ytScaleWiderThanThePlot() {
        WidgetRecord& w = chart(5, 100);
        // 5 / 8 holds no whole step, yet one is drawn, from (11, 121) to (19, 71), past the plot's
        // right edge at 16.
        w.ParamX = 8;
        QCOMPARE(pixelsOf(draw(w), Red), tracePixels(11, 121, 8, {50}, Red));
    }

    // Four XY traces: ellipses of a half, a quarter, a sixth and an eighth of the plot about its
    // centre (111, 71), each starting with a line from the centre to its rightmost point.
    void xyTraces() {
        WidgetRecord& w = chart(200, 100);
        w.Type = ChartType::XY;
        w.Count = 3;
        const Surface s = draw(w);
        // Fractions of the radii are dropped: a sixth of 200 x 100 is 33 x 16, giving 78 to 144
        // and 55 to 87, and an eighth is 25 x 12.
        QCOMPARE(boundsOf(s, Red), QStringLiteral("11,21-211,121"));
        QCOMPARE(boundsOf(s, Green), QStringLiteral("61,46-161,96"));
        QCOMPARE(boundsOf(s, Blue), QStringLiteral("78,55-144,87"));
        QCOMPARE(boundsOf(s, Yellow), QStringLiteral("86,59-136,83"));
        // The four traces share this starting point, and yellow is drawn last, so it covers the
        // others here.
        QCOMPARE(s.point(111, 71), Yellow); // the line from the centre
        QCOMPARE(s.point(112, 71), Yellow);
    }

    void xyOneSegmentWhenTheScaleIsTooWide() {
        WidgetRecord& w = chart(20, 10);
        w.Type = ChartType::XY;
        w.ParamX = 50;
        // n = 1: the line from the centre (21, 26) to (10, 0), then one segment to 360 degrees, which
        // the module's pi leaves a hair below the axis: (10, -1).
        Surface ref(300, 300, Canvas);
        // Heights are positive upwards, so from the centre (21, 26) the point (10, 0) is (31, 26)
        // and (10, -1) is one row lower, (31, 27).
        ref.line(21, 26, 31, 26, Red);
        ref.line(31, 26, 31, 27, Red);
        QCOMPARE(pixelsOf(draw(w), Red), pixelsOf(ref, Red));
    }

    // A record holding 0 in Xscale, Xgrid or Ygrid is drawn as if it held 1.
    void zeroStepsAreDrawnAsOne_data() {
        QTest::addColumn<int>("field"); // 0 Xscale, 1 Xgrid, 2 Ygrid
        QTest::newRow("Xscale") << 0;
        QTest::newRow("Xgrid") << 1;
        QTest::newRow("Ygrid") << 2;
    }
    void zeroStepsAreDrawnAsOne() {
        QFETCH(int, field);
        WidgetRecord& w = chart(20, 12);
        w.ParamA = ChartGrid::Both;
        // The Xscale row uses a YT chart, and the two grid rows use an XY one. The grid is on for
        // each row.
        w.Type = field == 0 ? ChartType::YT : ChartType::XY;
        // This is a reference into the placed record, so the assignments below change what the
        // next draw() reads.
        std::int16_t& value = field == 0 ? w.ParamX : field == 1 ? w.ParamB : w.ParamC;
        value = 1;
        const QImage one = draw(w).image();
        value = 0;
        QCOMPARE(draw(w).image(), one);
        // Negative steps are treated like 0: anything below 1 must give the same picture as 1.
        value = -4;
        QCOMPARE(draw(w).image(), one);
    }

    void barStyleDrawsNoTraces() {
        WidgetRecord& w = chart(200, 100);
        w.Style = ChartStyle::Bar;
        // Four traces would be drawn in the other style, so the missing colours are due to the Bar
        // style and not to the count.
        w.Count = 3;
        w.BorderStyle = 1;
        w.BorderColor = float(0x224466);
        w.ParamA = ChartGrid::Both;
        w.Selected = VbTrue;
        w.ExtraColorD = float(0x112233); // the default yellow is the highlight colour here
        const Surface s = draw(w);
        for (Color trace : {Red, Green, Blue, Color(0x112233)})
            QCOMPARE(boundsOf(s, trace), QStringLiteral("none"));
        // The grid, its outline under the inner selection frame, and the frame over the border.
        QCOMPARE(boundsOf(s, GridColor), QStringLiteral("12,22-210,120"));
        // The first inner lines lie one step of 10 from the plot's corner: column 21 and row 31.
        QCOMPARE(s.point(21, 50), GridColor);
        QCOMPARE(s.point(50, 31), GridColor);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-212,122"));
        QCOMPARE(s.point(11, 21), Highlight);
        QCOMPARE(s.point(13, 50), White);
    }

    // Pen width 1: traces three canvas pixels wide; the canvas pen is one pixel again afterwards.
    void thickTraces() {
        WidgetRecord& w = chart(40, 20);
        w.DrawWidth = 1;
        Surface canvas(300, 300, Canvas);
        DrawChartWidget(d(), canvas, 0, w.Index, Kind::Chart, 0);
        // The pen width belongs to the surface, so a wide pen left behind would thicken whatever
        // is drawn next on the same canvas.
        QCOMPARE(canvas.drawWidth(), 1);
        // The first point (11, 41) painted as a 3 x 3 square.
        for (int y = 40; y <= 42; ++y)
            for (int x = 10; x <= 12; ++x) QCOMPARE(canvas.point(x, y), Red);
        // Width 0 is the thin pen: (10, 40) lies beside the starting point (11, 41) and must now
        // keep the background.
        w.DrawWidth = 0;
        const Surface thin = draw(w);
        QCOMPARE(thin.point(10, 40), White);
    }

    void touchZoneInEveryStyle() {
        WidgetRecord& w = chart(20, 10);
        w.Style = 1;
        w.TouchZone = 1;
        w.TouchZoneOffset = 1;
        // Mode 1 draws the touch zone without the chart. The box is 10,20-32,32, and an offset of
        // 1 widens it by one pixel on each side.
        QCOMPARE(boundsOf(draw(w, 1), TouchZone), QStringLiteral("9,19-33,33"));
        w.TouchZone = 0;
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
        // The touch zone is switched off here, and neither mode 1 nor mode 2 may leave a mark on
        // the canvas.
        QCOMPARE(countNot(draw(w, 2), Canvas), 0);
    }

    // ---- grid -------------------------------------------------------------------------------------

    // Plot 11,21-211,121 (200 x 100): the outline, then a line every step inside it.
    void grid_data() {
        // The columns are read in row 55 and the rows in column 105. No grid line of any of these
        // cases runs along either, as that would make the whole row or column match.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("xGrid");
        QTest::addColumn<int>("yGrid");
        QTest::addColumn<QList<int>>("columns"); // in row 55
        QTest::addColumn<QList<int>>("rows");    // in column 105
        QTest::newRow("none") << 0 << 10 << 10 << QList<int>{} << QList<int>{};
        QTest::newRow("vertical every 10") << 1 << 10 << 10 << steps(11, 10, 21) << QList<int>{21, 121};
        QTest::newRow("vertical step of the plot")
            << 1 << 200 << 10 << QList<int>{11, 211} << QList<int>{21, 121};
        // A step larger than the plot leaves just the outline, the same picture as a step equal to
        // it.
        QTest::newRow("vertical step beyond the plot")
            << 1 << 250 << 10 << QList<int>{11, 211} << QList<int>{21, 121};
        QTest::newRow("horizontal every 10") << 2 << 10 << 10 << QList<int>{11, 211} << steps(21, 10, 11);
        QTest::newRow("both") << 3 << 50 << 25 << QList<int>{11, 61, 111, 161, 211}
                              << QList<int>{21, 46, 71, 96, 121};
        // A style outside 0 to 3 draws nothing, not even the outline.
        QTest::newRow("unknown style") << 4 << 10 << 10 << QList<int>{} << QList<int>{};
    }
    void grid() {
        QFETCH(int, style);
        QFETCH(int, xGrid);
        QFETCH(int, yGrid);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        WidgetRecord& w = chart(200, 100);
        w.Style = ChartStyle::Bar; // no traces over the grid
        w.ParamA = static_cast<std::int16_t>(style);
        w.ParamB = static_cast<std::int16_t>(xGrid);
        w.ParamC = static_cast<std::int16_t>(yGrid);
        const Surface s = draw(w);
        QCOMPARE(columnsIn(s, 55, GridColor), columns);
        QCOMPARE(rowsIn(s, 105, GridColor), rows);
    }

    void gridAtZoom2() {
        d().ZoomFactor = 2;
        WidgetRecord& w = chart(100, 50);
        w.Style = ChartStyle::Bar;
        w.ParamA = ChartGrid::Both;
        w.ParamB = 25;
        w.ParamC = 25;
        const Surface s = draw(w);
        // Plot 22,42-222,142.
        QCOMPARE(columnsIn(s, 60, GridColor), (QList<int>{22, 72, 122, 172, 222}));
        QCOMPARE(rowsIn(s, 60, GridColor), (QList<int>{42, 92, 142}));
    }

    void marginsAndBevel() {
        WidgetRecord& w = chart(20, 10);
        w.OffsetX = 3;
        w.OffsetY = 2;
        w.Width = 26;
        w.Height = 14;
        w.BorderStyle = 2;
        w.Style = ChartStyle::Bar;
        w.ParamA = ChartGrid::Both;
        const Surface s = draw(w);
        // The two margins are used separately: 26 - 2 x 3 leaves 20 columns from 13 to 33, and 14
        // - 2 x 2 leaves 10 rows from 22 to 32.
        QCOMPARE(boundsOf(s, GridColor), QStringLiteral("13,22-33,32"));
        // Border style 2 looks sunken: dark at the top left and light at the bottom right, the
        // reverse of a raised button.
        QCOMPARE(s.point(10, 20), Darkest);
        QCOMPARE(s.point(36, 34), Lightest);
    }

    // ---- tables -----------------------------------------------------------------------------------

    void propertyTable() {
        // The table is filled with junk first, so an entry the builder neither writes nor clears
        // is caught.
        d().ObjectPropertyTable.fill("stale");
        BuildObjectPropertyTable(d(), Kind::Chart);
        // The order counts as well as the content, and it does not follow the codes: GridColor,
        // 30, comes before BorderColor, 28. An entry whose third part is 1 takes up two codes, as
        // with Left at 2 and Top at 4. Code 14 is missing, see contractReads().
        const QStringList expected{
            "2,Left,1,0",           "4,Top,1,0",
            "6,Width,1,0",          "8,Height,1,0",
            "10,Style,0,0",         "11,Type,0,0",
            "12,TraceCount,0,0",    "13,GridStyle,0,2",
            "15,BorderStyle,0,0",   "16,Xmax,1,0",
            "18,Ymax,1,0",          "20,Xscale,0,0",
            "21,Yscale,0,0",        "22,Xgrid,0,2",
            "23,Ygrid,0,2",         "24,OffsetX,0,0",
            "25,OffsetY,0,0",       "26,BackColor,1,2",
            "30,GridColor,1,2",     "28,BorderColor,1,2",
            "32,Trace0Color,1,2",   "34,Trace1Color,1,2",
            "36,Trace2Color,1,2",   "38,Trace3Color,1,2",
            "40,TouchZone,0,0",     "41,TouchZoneOffset,0,2",
            "42,SoundEvent,0,2",    "43,NotifyHostEvent,0,2",
            "53,BeepDuration,0,2",  "44,FunctionCode,0,2",
            "45,FunctionByte0,0,2", "46,FunctionByte1,0,2",
            "47,FunctionByte2,0,2", "48,FunctionByte3,0,2",
            "49,FunctionByte4,0,2", "50,FunctionByte5,0,2",
            "51,FunctionByte6,0,2", "52,FunctionByte7,0,2",
        };
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        // The list above fills the entries 0 to 37; the next one must have been emptied of its old
        // text.
        QVERIFY(d().ObjectPropertyTable[38].empty());
    }

    void commandTable() {
        d().ObjectCommandTable.fill("stale");
        BuildObjectCommandTable(d(), Kind::Chart);
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "120,Chart_AddPoint,18,0",
                              "121,Chart_Clear,2,0", "122,Chart_HCL,6,0", "123,Chart_vCL,6,0"}));
    }

    // The contract reads the chart's fields from the record; the pen width goes into byte 14 under
    // no property code.
    void contractReads() {
        WidgetRecord& w = chart(20, 10);
        w.Count = 2;
        w.ParamA = 3;
        w.DrawWidth = 1;
        // Xmax and Ymax come from the default ranges 200 and 100, not from the plot of 20 x 10.
        // 8421376 is GridColor, 0x808000, in decimal, and 65535 is Yellow.
        const QStringList reads = ContractReads(d(), ChartContract, 0, w.Index);
        for (const char* expected : {"TraceCount=2", "GridStyle=3", "Xmax=200", "Ymax=100", "Xgrid=10",
                                     "GridColor=8421376", "Trace3Color=65535"})
            QVERIFY2(reads.contains(QLatin1String(expected)), expected);
        // Pen width is kept apart from the listed properties, which explains the gap between 13
        // and 15 in the property table.
        QCOMPARE(ChartContract.unlisted[0].code, 14);
        QCOMPARE(ChartContract.unlisted[0].field(d(), 0, w.Index).number, 1);
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        // Size and margin stay 0 in a new record; ValidateChartDialog() derives them from Xmax,
        // Ymax and the border.
        WidgetRecord w;
        SetChartDefaults(w);
        QCOMPARE((QList<int>{w.Style, w.Type, w.Count, w.ParamA, w.DrawWidth, w.BorderStyle, w.Range,
                             w.RangeB, w.ParamX, w.ParamY, w.ParamB, w.ParamC, w.Width, w.Height, w.OffsetX}),
                 (QList<int>{0, 0, 0, 0, 0, 0, 200, 100, 1, 1, 10, 10, 0, 0, 0}));
        QCOMPARE((QList<float>{w.BackColor, w.BorderColor, w.ExtraColorE, w.ExtraColorA, w.ExtraColorB,
                               w.ExtraColorC, w.ExtraColorD}),
                 (QList<float>{float(White), 0.0f, float(0xFFFF00), float(Red), float(Green), float(Blue),
                               float(Yellow)}));
    }

    void validation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QStringList>("texts"); // Xmax, Ymax, Xscale, Yscale, Xgrid, Ygrid
        // margin, width, height, Xmax, Ymax, Xscale, Yscale, Xgrid, Ygrid
        QTest::addColumn<QList<int>>("expected");
        const QStringList defaults{"200", "100", "1", "1", "10", "10"};
        QTest::newRow("new chart") << 0 << 0 << 0 << defaults
                                   << QList<int>{1, 202, 102, 200, 100, 1, 1, 10, 10};
        // The plot has to leave room for the margin on both sides: 320 - 2 x 1 = 318. With the 3-D
        // border the margin is 3, so 314 remains.
        QTest::newRow("Xmax 999 on 320") << 0 << 0 << 0 << QStringList{"999", "100", "1", "1", "10", "10"}
                                         << QList<int>{1, 320, 102, 318, 100, 1, 1, 10, 10};
        QTest::newRow("Xmax 999 with 3-D border")
            << 0 << 2 << 0 << QStringList{"999", "100", "1", "1", "10", "10"}
            << QList<int>{3, 320, 106, 314, 100, 1, 1, 10, 10};
        QTest::newRow("Ymax 999") << 0 << 0 << 0 << QStringList{"200", "999", "1", "1", "10", "10"}
                                  << QList<int>{1, 202, 240, 200, 238, 1, 1, 10, 10};
        // The border and the pen both widen the margin: here it is 4, so 200 + 2 x 4 = 208.
        QTest::newRow("flat border, thick pen")
            << 0 << 1 << 1 << defaults << QList<int>{4, 208, 108, 200, 100, 1, 1, 10, 10};
        // The lower limits differ by field. Xmax and Ymax rise to 1 and so does an Xscale of 0,
        // but 0 in Yscale or Xgrid gives 10, and -1 in Ygrid gives 1.
        QTest::newRow("zero and below") << 0 << 0 << 0 << QStringList{"0", "-5", "0", "0", "0", "-1"}
                                        << QList<int>{1, 3, 3, 1, 1, 1, 10, 10, 1};
        QTest::newRow("above 255") << 0 << 0 << 0 << QStringList{"20", "20", "300", "256", "999", "260"}
                                   << QList<int>{1, 22, 22, 20, 20, 255, 255, 255, 255};
        // Text that is empty or not a number leaves the field as it was, here at the defaults.
        QTest::newRow("empty and text keep") << 0 << 0 << 0 << QStringList{"", "abc", "", "x", "", "y"}
                                             << QList<int>{1, 202, 102, 200, 100, 1, 1, 10, 10};
        // A bar chart keeps the size it had, and its Xmax is limited to the full display width of
        // 320 with no margin taken off.
        QTest::newRow("bar: no size") << 1 << 0 << 0 << QStringList{"999", "20", "1", "1", "10", "10"}
                                      << QList<int>{1, 55, 66, 320, 20, 1, 1, 10, 10};
    }
    void validation() {
        QFETCH(int, style);
        QFETCH(int, border);
        QFETCH(int, penWidth);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, expected);
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        WidgetRecord w;
        SetChartDefaults(w);
        w.Style = static_cast<std::int16_t>(style);
        w.BorderStyle = static_cast<std::int16_t>(border);
        w.DrawWidth = static_cast<std::int16_t>(penWidth);
        // 55 and 66 match no derived size, so they survive only if the size was left alone.
        w.Width = 55;
        w.Height = 66;
        const bool derived =
            ValidateChartDialog(d(), w, {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], "300"});
        // The result tells whether the size was derived from the ranges, which happens for style 0
        // and not for the bar style.
        QCOMPARE(derived, style == 0);
        QCOMPARE(w.OffsetY, w.OffsetX);
        QCOMPARE((QList<int>{w.OffsetX, w.Width, w.Height, w.Range, w.RangeB, w.ParamX, w.ParamY, w.ParamB,
                             w.ParamC}),
                 expected);
        // The seventh text, 300, is the beep duration, limited to 255.
        QCOMPARE(w.BeepDuration, 255);
    }

    void unknownBorderKeepsTheMargin() {
        WidgetRecord w;
        SetChartDefaults(w);
        w.BorderStyle = 5;
        // No margin is assigned for a border style of 5, so the 7 stays and still enters the size:
        // 200 + 14 and 100 + 14.
        w.OffsetX = w.OffsetY = 7;
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        ValidateChartDialog(d(), w, {});
        QCOMPARE((QList<int>{w.OffsetX, w.Width, w.Height}), (QList<int>{7, 214, 114}));
    }

    // An added and an edited record receive the same chart settings but differ in ChartSpare:
    // adding sets it to 0, editing leaves the 8, and the 4 of the working copy reaches neither.
    void writtenFields() {
        WidgetRecord work;
        SetChartDefaults(work);
        work.Count = 2;
        work.Type = 1;
        work.Value = 99;
        work.ChartSpare = 4;
        work.ExtraColorE = 5.0f;
        WidgetRecord added, edited;
        added.ChartSpare = 8;
        added.Value = 3;
        edited.ChartSpare = 8;
        WriteChartFields(work, added, true);
        WriteChartFields(work, edited, false);
        QCOMPARE(added.ChartSpare, 0);
        QCOMPARE(edited.ChartSpare, 8);
        for (const WidgetRecord* r : {&added, &edited}) {
            // Value is reset in both cases, whatever the working copy (99) or the old record (3)
            // held.
            QCOMPARE(int(r->Value), 0);
            QCOMPARE(r->Count, 2);
            QCOMPARE(r->Type, 1);
            QCOMPARE(r->Range, 200);
            QCOMPARE(r->ExtraColorE, 5.0f);
            QCOMPARE(r->ExtraColorD, float(Yellow));
        }
    }
};

QTEST_MAIN(tst_Chart)
#include "tst_chart.moc"
