// The BarGraph kind: its cells and bar on the canvas (both styles and orientations, Bar and Dot, the
// value clamp, missing bitmaps, borders, zoom, touch zones), its device tables, the sizes and values
// its dialog computes, and the dialog itself (lists, defaults, Get Bitmap, the bitmap rule, Add, Edit,
// Cancel and Close).
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/Project.h"
#include "widgets/bargraph/Wid_BarGraph.h"
#include "widgets/bargraph/frmWid_BarGraph.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetDraw.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/common/frmDialogRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;
using namespace BitmapKindFixtures;

namespace {

// The colours must differ from one another, from Canvas and from MarkRed: the tests tell cells,
// bar, background and border apart by exact pixel value, and bitmap cells are files of one plain
// colour each.
constexpr Color Off = 0x808000;
constexpr Color On1 = 0x00C000;
constexpr Color On2 = 0xC00000;
constexpr Color Back = 0xEEEEEE;
constexpr Color Bar = 0x00AA00;
constexpr Color Border = 0x0000AA;

// One letter per cell for the colour inside its top-left corner: o OFF, 1 ON1, 2 ON2, x the
// missing-bitmap mark, . the canvas.
QString cellColours(const Surface& s, const std::vector<QPoint>& cells) {
    QString out;
    for (const QPoint& p : cells) {
        // One pixel stands for the whole cell, taken one step in from its corner. A colour that is
        // none of the known ones becomes '?', which no expected string contains, so an unexpected
        // pixel fails the comparison and shows which cell it was in.
        const Color c = s.point(p.x() + 1, p.y() + 1);
        out += c == Off       ? 'o'
               : c == On1     ? '1'
               : c == On2     ? '2'
               : c == MarkRed ? 'x'
               : c == Canvas  ? '.'
                              : '?';
    }
    return out;
}

} // namespace

// Tests run on a fresh designer with form 0, and most draw on a surface of their own. Boxes in the
// expected values are inclusive at both ends: a widget at Left 20 with Width 99 paints columns 20
// to 119, which is 100 columns, and the same holds for rows.
class tst_BarGraph : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_, so it is destroyed after it: the designer is given a pointer to these
    // hooks.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // The OFF, ON1 and ON2 bitmaps of 8 x 16 pixels in slots 0, 1 and 2.
    void addCellBitmaps() {
        // The slot numbers are part of the check, because later tests write 0, 1 and 2 as
        // literals. This holds in a designer without bitmaps, so call it once per test and before
        // adding others. A failed QCOMPARE leaves this helper but not the test that called it.
        QCOMPARE(addBitmap(d(), "off.bmp", 8, 16, Off), 0);
        QCOMPARE(addBitmap(d(), "on1.bmp", 8, 16, On1), 1);
        QCOMPARE(addBitmap(d(), "on2.bmp", 8, 16, On2), 2);
    }

    // A placed Bitmap-style bar graph of 10 cells, 2 pixels apart, no border, at (20, 30), sized as
    // the dialog sizes it.
    WidgetRecord& bitmapBarGraph(int orientation = BarGraphOrientation::Horizontal) {
        const bool vertical = orientation == BarGraphOrientation::Vertical;
        // Horizontal width: 10 cells of 8 plus 9 gaps of 2 make 98, and the margins of 1 bring the
        // inclusive box to 99; the height is 16 + 1 = 17. Vertical height: 10 x 16 + 9 x 2 = 178,
        // plus 3, is 181, because this direction keeps two more pixels than the other. The
        // validation rows expect the same sizes from the dialog's rule.
        WidgetRecord& w = placeWidget(d(), 0, Kind::BarGraph, 20, 30, vertical ? 9 : 99, vertical ? 181 : 17);
        w.Style = BarGraphStyle::Bitmap;
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.Type = BarGraphType::Bar;
        w.Range = 10;
        w.ParamB = 2;
        w.OffsetX = w.OffsetY = 1;
        w.BorderStyle = 0;
        w.BitmapName.set(0, "off.bmp");
        w.BitmapName.set(1, "on1.bmp");
        w.BitmapName.set(2, "on2.bmp");
        // Value is left alone, so the graph starts with no cell lit; tests that need lit cells set
        // it.
        w.BitmapIndex = BarGraphBitmap::On1;
        w.TouchZone = 0;
        return w;
    }

    // A Standard-style bar graph for values up to 100 with a bar 10 thick, one pixel per unit at
    // zoom 1. The offset of 2 is the flat border's pixel plus one of background, and it is taken
    // on both sides: 100 + 2 x 2 = 104 long and 10 + 2 x 2 = 14 thick.
    WidgetRecord& standardBarGraph(int orientation, int left, int top) {
        const bool vertical = orientation == BarGraphOrientation::Vertical;
        WidgetRecord& w =
            placeWidget(d(), 0, Kind::BarGraph, left, top, vertical ? 14 : 104, vertical ? 104 : 14);
        w.Style = BarGraphStyle::Standard;
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.Range = 100;
        w.ParamB = 10;
        w.BorderStyle = WidgetBorder::Flat;
        w.OffsetX = w.OffsetY = 2;
        w.BackColor = float(Back);
        w.ForeColor = float(Bar);
        w.BorderColor = float(Border);
        w.TouchZone = 0;
        return w;
    }

    // Paints one widget on a new surface filled with Canvas, so a pixel of another colour was
    // painted by this call and other widgets on the form do not disturb the result. The record is
    // found through its Index, and drawing can write to it: a Value above the count is lowered, so
    // a test that looks at Value must draw first.
    Surface draw(const WidgetRecord& w, int mode = 0, int width = 240, int height = 240) {
        Surface canvas(width, height, Canvas);
        DrawBarGraph(d(), canvas, 0, w.Index, Kind::BarGraph, mode);
        return canvas;
    }

    static std::vector<QPoint> horizontalCells() {
        std::vector<QPoint> cells;
        // Left 20 plus offset 1 gives 21, and the step is the cell width 8 plus the gap 2; cell 9
        // starts at 21 + 90 = 111. These points fit the box that bitmapBarGraph() places at (20,
        // 30) at zoom 1.
        for (int i = 0; i < 10; ++i) cells.emplace_back(21 + 10 * i, 31);
        return cells;
    }

    static std::vector<QPoint> verticalCells() {
        std::vector<QPoint> cells;
        // Cell 0 is the lowest. The box ends at row 30 + 181 = 211; less the offset 1 and the cell
        // height 16 that is 194. The step up is 16 + 2 = 18, so cell 9 starts at 194 - 162 = 32.
        // Keeping cell 0 first lets both orientations share the same expected strings.
        for (int i = 0; i < 10; ++i) cells.emplace_back(21, 194 - 18 * i);
        return cells;
    }

    frmWid_BarGraph* open(bool add) {
        OpenBarGraphDialog(d(), nullptr, add ? DialogMode::Add : DialogMode::Edit);
        // The window is fetched from the dialog registry, not from the opening call. The cast
        // gives null when no window is registered for the kind or when it is of another class,
        // which is why a test can check the result before using it.
        return qobject_cast<frmWid_BarGraph*>(OpenWidgetDialogOf(d(), Kind::BarGraph));
    }

    void closeDialog(frmWid_BarGraph* w) {
        // QPointer turns null when its object is destroyed, so the last check proves that Close
        // deleted the window and did not just hide it. The deletion is a posted event, hence the
        // flush before looking. The caller's pointer dangles afterwards and must be fetched again
        // with open().
        QPointer<frmWid_BarGraph> guard(w);
        w->cmdClose->click();
        flushDeletes();
        QVERIFY(!guard);
    }

private slots:
    void init() {
        // Messages are collected in ui_, which outlives a single test, so they are cleared here;
        // otherwise a test comparing the whole message list would see those of the test before.
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
    }

    void cleanup() {
        // Qt Test runs this after a failed test too, so dialogs that a test left open are closed
        // here. The order matters: windows are closed, their posted deletions carried out, and
        // then the designer they were opened on is destroyed.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
        d_.reset();
    }

    // ---- drawing: Bitmap style ---------------------------------------------------------------------

    void bitmapCells_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("bitmapIndex");
        QTest::addColumn<QString>("cells"); // cell 0 first
        // With value n, Bar lights cells 0 to n - 1 and Dot lights cell n - 1 alone: for 3 that is
        // "111ooooooo" against "oo1ooooooo". The strings start at cell 0, which is the left cell
        // or the bottom one.
        QTest::newRow("horizontal bar 3") << 0 << 0 << 3 << 1 << "111ooooooo";
        QTest::newRow("horizontal dot 3") << 0 << 1 << 3 << 1 << "oo1ooooooo";
        QTest::newRow("vertical bar 3") << 1 << 0 << 3 << 1 << "111ooooooo";
        QTest::newRow("vertical dot 10") << 1 << 1 << 10 << 1 << "ooooooooo1";
        QTest::newRow("value 0 lights nothing") << 0 << 0 << 0 << 1 << "oooooooooo";
        QTest::newRow("negative value lights nothing") << 0 << 1 << -4 << 1 << "oooooooooo";
        QTest::newRow("ON2") << 0 << 0 << 2 << 2 << "22oooooooo";
        // The entry number selects the bitmap for lit cells, and entry 0 is the OFF bitmap itself,
        // so five lit cells look the same as unlit ones. Numbers outside 0 to 2 go to the nearest
        // end: 9 draws with ON2 and -3 with OFF.
        QTest::newRow("index 0 lights with OFF") << 0 << 0 << 5 << 0 << "oooooooooo";
        QTest::newRow("index above ON2 uses ON2") << 0 << 0 << 1 << 9 << "2ooooooooo";
        QTest::newRow("negative index uses OFF") << 1 << 0 << 1 << -3 << "oooooooooo";
        QTest::newRow("unknown type: no cells") << 0 << 2 << 3 << 1 << "..........";
        QTest::newRow("unknown orientation: no cells") << 2 << 0 << 3 << 1 << "..........";
    }
    void bitmapCells() {
        QFETCH(int, orientation);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(int, bitmapIndex);
        QFETCH(QString, cells);
        addCellBitmaps();
        // The helper only knows two box shapes, so the unknown orientation 2 is built as a
        // horizontal graph and gets its real number on the next line. Its cells are then looked
        // for at the horizontal places, where the canvas must show.
        WidgetRecord& w = bitmapBarGraph(orientation == 1 ? 1 : 0);
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.Type = static_cast<std::int16_t>(type);
        w.Value = value;
        w.BitmapIndex = static_cast<std::int16_t>(bitmapIndex);
        const Surface s = draw(w);
        QCOMPARE(cellColours(s, orientation == 1 ? verticalCells() : horizontalCells()), cells);
        // This also holds for the negative row: -4 lights nothing and stays -4, so drawing lowers
        // a value that is too high but does not raise one that is too low.
        QCOMPARE(w.Value, value); // within the count: unchanged
    }

    // Cells of the OFF bitmap's size, SegmentSpace apart, from the left margin or up from the bottom
    // one; the form shows between them.
    void cellGeometry() {
        addCellBitmaps();
        WidgetRecord& h = bitmapBarGraph();
        const Surface s = draw(h);
        // The last cell starts at 21 + 9 x 10 = 111 and is 8 wide, so the cells end at column 118;
        // they are 16 high, from row 31 to 46. The next two checks look at both columns of the
        // first gap, 29 and 30, once at the top and once at the bottom.
        QCOMPARE(boundsOf(s, Off), QStringLiteral("21,31-118,46"));
        QCOMPARE(s.point(29, 31), Canvas);
        QCOMPARE(s.point(30, 46), Canvas);
        QCOMPARE(s.point(31, 31), Off);
        // Ten cells of 8 x 16 are 1280 pixels. Any border, background or selection frame would add
        // to that count, so this proves that nothing but the cells was painted.
        QCOMPARE(countNot(s, Canvas), 10 * 8 * 16);

        WidgetRecord& v = bitmapBarGraph(BarGraphOrientation::Vertical);
        // Moving the box to 150 puts the cells at column 151, so the column comes from the record
        // and not from a fixed place.
        v.Left = 150;
        const Surface t = draw(v);
        QCOMPARE(boundsOf(t, Off), QStringLiteral("151,32-158,209")); // cell 9 at 32, cell 0 at 194
        QCOMPARE(t.point(151, 194), Off);
        // Rows 193 and 192 are the gap above cell 0. Cell 1 starts at 194 - 18 = 176 and its last
        // row is 191, the next point checked.
        QCOMPARE(t.point(151, 193), Canvas);
        QCOMPARE(t.point(151, 192), Canvas);
        QCOMPARE(t.point(151, 191), Off);
    }

    // ON bitmaps of another size are drawn in the OFF bitmap's cells: they step by the OFF size.
    void litCellsStepByTheOffBitmap() {
        addCellBitmaps();
        // The file is painted in ON2's colour but stands in the ON1 entry below, so its pixels can
        // be told from those of the usual ON1 bitmap. It takes slot 3, behind the three cell
        // bitmaps.
        QCOMPARE(addBitmap(d(), "wide.bmp", 12, 4, On2), 3);
        WidgetRecord& w = bitmapBarGraph();
        w.BitmapName.set(1, "wide.bmp");
        w.Value = 2;
        const Surface s = draw(w);
        // The two lit bitmaps start at 21 and 31 and are 12 wide: columns 21 to 32 and 31 to 42,
        // together 21 to 42. Stepping by their own width plus the gap would put the second at 35
        // and end at 46. They are 4 high, so the rows end at 34.
        QCOMPARE(boundsOf(s, On2), QStringLiteral("21,31-42,34"));
        QCOMPARE(s.point(29, 31), On2); // the first ON spills over the gap
        QCOMPARE(s.point(31, 31), On2); // the second starts at the second cell
        // The lit bitmap ends at row 34, and below it the OFF bitmap of the same cell still shows.
        QCOMPARE(s.point(21, 35), Off);
    }

    void valueAboveTheCountIsLowered() {
        addCellBitmaps();
        WidgetRecord& w = bitmapBarGraph();
        // Drawing writes the lowered value back to the record: 25 becomes the cell count 10, and
        // for the Standard bar below 150 becomes its Range of 100.
        w.Value = 25;
        QCOMPARE(cellColours(draw(w), horizontalCells()), QStringLiteral("1111111111"));
        QCOMPARE(w.Value, 10);

        WidgetRecord& bar = standardBarGraph(BarGraphOrientation::Horizontal, 0, 100);
        bar.Value = 150;
        // The bar starts at the offset, (0 + 2, 100 + 2), and both ends are inclusive: 100 units
        // reach column 102 and the thickness of 10 reaches row 112.
        QCOMPARE(boundsOf(draw(bar), Bar), QStringLiteral("2,102-102,112"));
        QCOMPARE(bar.Value, 100);
    }

    // Without its OFF bitmap a Bitmap-style bar graph has no cells: the border stays, and not even the
    // selection frame is painted.
    void missingOffBitmapDrawsTheBorderOnly() {
        addCellBitmaps();
        WidgetRecord& w = bitmapBarGraph();
        // The name is in no bitmap slot while the ON bitmaps are still present, so the missing OFF
        // bitmap alone must stop the lit cells as well, although Value asks for three.
        w.BitmapName.set(0, "gone.bmp");
        w.BorderStyle = WidgetBorder::Flat;
        w.BorderColor = float(Border);
        w.Selected = VbTrue;
        w.Value = 3;
        const Surface s = draw(w);
        // A reference picture with just the border: the box runs from (20, 30) to (20 + 99, 30 +
        // 17). Comparing the positions of the border pixels and then the number of pixels that are
        // not canvas shows that nothing was painted beside it.
        Surface border(240, 240, Canvas);
        border.box(20, 30, 119, 47, Border);
        QCOMPARE(pixelsOf(s, Border), pixelsOf(border, Border));
        QCOMPARE(countNot(s, Canvas), countNot(border, Canvas));
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("none"));
    }

    void missingLitBitmapShowsTheMark() {
        addCellBitmaps();
        WidgetRecord& w = bitmapBarGraph();
        w.BitmapName.set(1, "");
        w.Value = 2;
        const Surface s = draw(w);
        QCOMPARE(s.point(21, 31), MarkRed); // the mark's corner over cell 0
        QCOMPARE(s.point(31, 31), MarkRed); // and over cell 1
        // The mark is wider than a cell of 8: from cell 0 its top edge reaches column 21 + 32 =
        // 53, which lies in cell 3. Top-row pixels therefore say nothing about whether cells 2 and
        // 3 are lit, and cell 2 is looked at in row 33, where its OFF bitmap shows through the
        // mark.
        QCOMPARE(s.point(53, 31), MarkRed); // its top edge runs to x + 32
        QCOMPARE(s.point(44, 33), Off);     // cell 2 not lit
    }

    void selectedBitmapBarGraph() {
        addCellBitmaps();
        // Zoom doubles positions but not bitmaps. Cell 0 starts at 2 x 21 = 42 and 2 x 31 = 62,
        // and cell 1 at 2 x 31 = 62 across; with cells still 8 wide, the gap grows from 2 to 12
        // pixels, columns 50 to 61.
        d().ZoomFactor = 2;
        WidgetRecord& w = bitmapBarGraph();
        w.Selected = VbTrue;
        // The zoomed box ends at (238, 94); the larger surface leaves room around it.
        const Surface s = draw(w, 0, 320, 320);
        // Cells at their zoomed positions (the bitmaps are not scaled), the frame around the zoomed box.
        QCOMPARE(s.point(42, 62), Off);
        QCOMPARE(s.point(49, 77), Off);    // cell 0 is 8 x 16 pixels
        QCOMPARE(s.point(50, 62), Canvas); // the gap up to cell 1
        QCOMPARE(s.point(62, 62), Off);
        // The frame follows the zoomed box: 2 x 20, 2 x 30 to 2 x 119, 2 x 47. The point after
        // this one, a pixel further in, shows that the frame is more than one pixel thick.
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("40,60-238,94"));
        QCOMPARE(s.point(41, 61), Highlight);
        QCOMPARE(s.point(42, 78), Canvas); // inside the frame, below the cell
    }

    // ---- drawing: Standard style -------------------------------------------------------------------

    void standardBar_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("bar");
        // Full scale is 100 units over 100 steps, so a value v runs from 2 to 2 + v inclusive: 5
        // covers columns 2 to 7, which is six pixels. Vertical bars are measured from the bottom
        // end 102, so 5 covers rows 97 to 102.
        QTest::newRow("horizontal full") << 0 << 1 << 100 << "2,2-102,12";
        QTest::newRow("horizontal 5") << 0 << 1 << 5 << "2,2-7,12";
        QTest::newRow("vertical full") << 1 << 1 << 100 << "2,2-12,102";
        QTest::newRow("vertical 5") << 1 << 1 << 5 << "2,97-12,102";
        // With zoom the end positions are doubled, not the pixel count: 2 to 7 becomes 4 to 14,
        // and 97 to 102 becomes 194 to 204.
        QTest::newRow("horizontal 5 zoom 2") << 0 << 2 << 5 << "4,4-14,24";
        QTest::newRow("vertical 5 zoom 2") << 1 << 2 << 5 << "4,194-24,204";
        QTest::newRow("value 0") << 0 << 1 << 0 << "none";
        QTest::newRow("negative value") << 1 << 1 << -7 << "none";
    }
    void standardBar() {
        QFETCH(int, orientation);
        QFETCH(int, zoom);
        QFETCH(int, value);
        QFETCH(QString, bar);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = standardBarGraph(orientation, 0, 0);
        w.Value = value;
        w.Type = BarGraphType::Dot; // not used by this style
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Bar), bar);
        // Width is the distance to the last painted column, so the border's far corner is at zoom
        // x 104 and the pixel after it is canvas.
        const int right = zoom * w.Width, bottom = zoom * w.Height;
        QCOMPARE(s.point(0, 0), Border);
        QCOMPARE(s.point(right, bottom), Border);
        QCOMPARE(s.point(right + 1, bottom), Canvas);
        // With no bar in the way the background fills all that the one-pixel border leaves. Both
        // rows with a value of 0 or less use zoom 1, so the border is one pixel at each side: for
        // the horizontal one the background ends at (103, 13).
        if (value <= 0)
            QCOMPARE(boundsOf(s, Back), QStringLiteral("1,1-%1,%2").arg(right - 1).arg(bottom - 1));
    }

    void standardBevelBorder() {
        WidgetRecord& w = standardBarGraph(BarGraphOrientation::Horizontal, 10, 10);
        w.BorderStyle = WidgetBorder::Bevel;
        // The bevel is two pixels thick, so the offset becomes 3 and the box grows by two in both
        // directions: 100 + 2 x 3 = 106 and 10 + 2 x 3 = 16.
        w.OffsetX = w.OffsetY = 3;
        w.Width = 106;
        w.Height = 16;
        w.Value = 1;
        const Surface s = draw(w);
        // Two rings of different colours: dark ones at the top left, outer Darkest and inner Dark,
        // and light ones at the bottom right, outer Lightest at (10 + 106, 10 + 16) and inner
        // Light one pixel in from it. The designer's ObjectColors are set to these values in
        // makeDesigner.
        QCOMPARE(s.point(10, 10), Darkest);
        QCOMPARE(s.point(11, 11), Dark);
        QCOMPARE(s.point(116, 26), Lightest);
        QCOMPARE(s.point(115, 25), Light);
        // One unit covers columns 13 and 14, both ends included. Pixel (12, 12) below is the
        // single row of background kept between the bevel and the bar.
        QCOMPARE(boundsOf(s, Bar), QStringLiteral("13,13-14,23"));
        QCOMPARE(s.point(12, 12), Back);
    }

    void backStyleAndUnknownStyleOrOrientation() {
        WidgetRecord& w = standardBarGraph(BarGraphOrientation::Horizontal, 0, 0);
        w.Value = 40;
        const QImage normal = draw(w).image();
        // The whole picture is compared, so BackStyle must have no effect on any pixel; a bar of
        // 40 makes sure that there is something to compare.
        w.BackStyle = 1;
        QCOMPARE(draw(w).image(), normal);

        w.Orientation = 2;
        // An unknown orientation loses the bar but keeps the background, unlike an unknown style
        // below, which loses both.
        QCOMPARE(boundsOf(draw(w), Bar), QStringLiteral("none"));
        QCOMPARE(boundsOf(draw(w), Back), QStringLiteral("1,1-103,13"));
        w.Orientation = 0;
        w.Style = 5; // neither background nor bar, but the border and the selection frame
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Bar), QStringLiteral("none"));
        QCOMPARE(boundsOf(s, Back), QStringLiteral("none"));
        // The selection frame covers the border's corner. Pixel (2, 2) is where the bar would
        // start, and it shows the canvas.
        QCOMPARE(s.point(0, 0), Highlight);
        QCOMPARE(s.point(2, 2), Canvas);
    }

    void touchZones() {
        addCellBitmaps();
        WidgetRecord& w = bitmapBarGraph();
        // With TouchZone 0 this mode paints nothing at all, not even the cells, which belong to
        // the other mode.
        QCOMPARE(countNot(draw(w, WidgetDrawMode::TouchZones), Canvas), 0);
        w.TouchZone = 1;
        w.TouchZoneOffset = 2;
        const Surface s = draw(w, WidgetDrawMode::TouchZones);
        // The zone is the widget's box grown by the offset of 2 on all sides: 20 - 2, 30 - 2 to
        // 119 + 2, 49. The next line counts 104 columns by 22 rows, so it is a filled rectangle
        // and not an outline.
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("18,28-121,49"));
        QCOMPARE(countNot(s, Canvas), 104 * 22);
        // The zone is still switched on here, so it is the unknown draw mode 2 that leaves the
        // canvas empty.
        QCOMPARE(countNot(draw(w, 2), Canvas), 0);
    }

    void guards() {
        addCellBitmaps();
        WidgetRecord& w = bitmapBarGraph();
        Surface canvas(240, 240, Canvas);
        // Two calls that must do nothing share one surface: first the kind asked for differs from
        // the record's own, then the kind is right but the widget is not placed. Paint from either
        // would show in the count at the end.
        DrawBarGraph(d(), canvas, 0, w.Index, Kind::NumberBox, 0);
        w.Placed = 0;
        DrawBarGraph(d(), canvas, 0, w.Index, Kind::BarGraph, 0);
        QCOMPARE(countNot(canvas, Canvas), 0);
    }

    // ---- device tables -----------------------------------------------------------------------------

    void tables() {
        BuildObjectPropertyTable(d(), Kind::BarGraph);
        // The order is part of the check, and it is not that of the leading numbers: 36 for Value
        // stands before 26 for OffBitmapID. A row moved in the contract fails here even when its
        // text is unchanged.
        const QStringList properties{"2,Left,1,0",
                                     "4,Top,1,0",
                                     "6,Width,1,0",
                                     "8,Height,1,0",
                                     "10,Style,0,0",
                                     "11,Type,0,0",
                                     "12,Orientation,0,0",
                                     "13,BorderStyle,0,0",
                                     "14,BackStyle,0,0",
                                     "15,SegmentCount,1,0",
                                     "17,SegmentSpace,0,0",
                                     "24,OffsetX,0,0",
                                     "25,OffsetY,0,0",
                                     "36,Value,1,2",
                                     "38,BitmapIndex,0,2",
                                     "26,OffBitmapID,1,2",
                                     "28,On1BitmapID,1,2",
                                     "30,On2BitmapID,1,2",
                                     "18,BackColor,1,2",
                                     "20,ForeColor,1,2",
                                     "22,BorderColor,1,2",
                                     "32,TouchZone,0,0",
                                     "33,TouchZoneOffset,0,2",
                                     "34,SoundEvent,0,2",
                                     "35,NotifyHostEvent,0,2",
                                     "48,BeepDuration,0,2",
                                     "39,FunctionCode,0,2",
                                     "40,FunctionByte0,0,2",
                                     "41,FunctionByte1,0,2",
                                     "42,FunctionByte2,0,2",
                                     "43,FunctionByte3,0,2",
                                     "44,FunctionByte4,0,2",
                                     "45,FunctionByte5,0,2",
                                     "46,FunctionByte6,0,2",
                                     "47,FunctionByte7,0,2"};
        QCOMPARE(entries(d().ObjectPropertyTable), properties);
        // entries() stops at the first empty row, so text left behind it would go unseen. The list
        // has 35 rows, indexes 0 to 34; the rest of the table is checked from 35 on.
        for (std::size_t i = 35; i < d().ObjectPropertyTable.size(); ++i)
            QVERIFY(d().ObjectPropertyTable[i].empty());

        // Filling the table with text first shows that the build clears what it does not use.
        // There are five commands, so row 5 is the first that must be empty, and row 64 is a
        // sample further down.
        d().ObjectCommandTable.fill("stale");
        BuildObjectCommandTable(d(), Kind::BarGraph);
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "128,BarGraph_Value,5,0"}));
        QVERIFY(d().ObjectCommandTable[5].empty());
        QVERIFY(d().ObjectCommandTable[64].empty());
    }

    // The contract reads each property from its record field, the bitmaps' device numbers from the
    // last build (0 without one), and 0 for the module's own value and bitmap index.
    void contractFields() {
        addCellBitmaps();
        // Three cases of a bitmap number are prepared: ON1 is placed and has number 21, ON2 has a
        // number but is not placed, and OFF will name a bitmap that is not in the table. The last
        // two must both read 0.
        d().BitmapTable[1].Placed = 1;
        d().BitmapTable[1].BitmapID = 21;
        d().BitmapTable[2].BitmapID = 22; // not placed by the last build
        WidgetRecord& w = placeWidget(d(), 0, Kind::BarGraph, 3, 4, 5, 6);
        // Different numbers are used so that two exchanged fields would show. Several are no valid
        // choice for their field, such as orientation 3, and must still be read as stored: the
        // contract does not correct them.
        w.Style = 1;
        w.Type = 2;
        w.Orientation = 3;
        w.BorderStyle = 4;
        w.BackStyle = 5;
        w.Range = 600;
        w.ParamB = 7;
        w.OffsetX = 8;
        w.OffsetY = 9;
        // Value 44 and index 2 are set to show that they are ignored: both read 0 below.
        w.Value = 44;
        w.BitmapIndex = 2;
        w.BitmapName.set(BarGraphBitmap::Off, "none.bmp");
        w.BitmapName.set(BarGraphBitmap::On1, "on1.bmp");
        w.BitmapName.set(BarGraphBitmap::On2, "on2.bmp");
        // The first 18 rows end at On2BitmapID; the colour, touch and function rows behind them
        // are not compared here.
        QCOMPARE(ContractReads(d(), BarGraphContract, 0, w.Index).mid(0, 18),
                 (QStringList{"Left=3", "Top=4", "Width=5", "Height=6", "Style=1", "Type=2", "Orientation=3",
                              "BorderStyle=4", "BackStyle=5", "SegmentCount=600", "SegmentSpace=7",
                              "OffsetX=8", "OffsetY=9", "Value=0", "BitmapIndex=0", "OffBitmapID=0",
                              "On1BitmapID=21", "On2BitmapID=0"}));
    }

    void registered() {
        RegisterWidgetDialogs(d().Kinds);
        const KindDescriptor& e = d().Kinds[Kind::BarGraph];
        // Drawing, contract and defaults are compared as pointers. The dialog opener is checked by
        // calling it and finding a window of the right class registered for this designer and
        // kind.
        QVERIFY(e.draw == DrawBarGraph);
        QVERIFY(e.contract == &BarGraphContract);
        QVERIFY(e.setDefaults == SetBarGraphDefaults);
        QVERIFY(e.openDialog);
        e.openDialog(d(), nullptr, DialogMode::Add);
        QVERIFY(qobject_cast<frmWid_BarGraph*>(OpenWidgetDialogOf(d(), Kind::BarGraph)));
    }

    // ---- dialog rules ------------------------------------------------------------------------------

    void validation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("space");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("taken"); // count, space, value as taken
        QTest::addColumn<QString>("size");  // width x height
        // This is the return value of the validation, not a verdict on the input. It is false in
        // all Standard rows although both bitmaps are present and the size is computed;
        // newBarGraph() shows that such a graph can still be added. Callers must look at the style
        // as well.
        QTest::addColumn<bool>("bitmapsOk");
        // OFF and ON1 8 x 16.
        QTest::newRow("bitmap horizontal") << 0 << 0 << 0 << "10"
                                           << "2"
                                           << "3"
                                           << "10 2 3"
                                           << "99x17" << true;
        // Across, a Bitmap box measures cells and gaps plus twice the offset, less 1. The height
        // of a vertical one adds 1 instead: 10 x 16 + 9 x 2 + 2 x 1 + 1 = 181. The width has one
        // cell and no gap: 8 + 2 - 1 = 9.
        QTest::newRow("bitmap vertical") << 0 << 1 << 0 << "10"
                                         << "2"
                                         << "3"
                                         << "10 2 3"
                                         << "9x181" << true;
        // The 3-D border has offset 3, so both sides grow by 4 over the graph without a border: 98
        // + 6 - 1 = 103 and 16 + 6 - 1 = 21.
        QTest::newRow("bitmap 3D") << 0 << 0 << 2 << "10"
                                   << "2"
                                   << "0"
                                   << "10 2 0"
                                   << "103x21" << true;
        // A single cell has no gap, and empty boxes count as 0: with offset 2 the width is 8 + 4 -
        // 1 = 11 and the height 16 + 4 + 1 = 21.
        QTest::newRow("bitmap flat vertical") << 0 << 1 << 1 << "1"
                                              << ""
                                              << ""
                                              << "1 0 0"
                                              << "11x21" << true;
        // In the Standard style the count is the bar's length in pixels and the space its
        // thickness, with twice the offset added to both: 100 + 4 = 104 and 10 + 4 = 14. The
        // bitmaps have no part in it.
        QTest::newRow("standard flat horizontal") << 1 << 0 << 1 << "100"
                                                  << "10"
                                                  << ""
                                                  << "100 10 0"
                                                  << "104x14" << false;
        QTest::newRow("standard flat vertical") << 1 << 1 << 1 << "100"
                                                << "10"
                                                << ""
                                                << "100 10 0"
                                                << "14x104" << false;
        QTest::newRow("standard none") << 1 << 0 << 0 << "5"
                                       << "3"
                                       << "5"
                                       << "5 3 5"
                                       << "7x5" << false;
        // A count below 1 becomes 1, and so do an empty box and one without a number, as the next
        // rows show. The width is then 1 + 2 = 3, and a thickness of 0 leaves a height of 2.
        QTest::newRow("count 0") << 1 << 0 << 0 << "0"
                                 << ""
                                 << ""
                                 << "1 0 0"
                                 << "3x2" << false;
        QTest::newRow("count -5") << 1 << 0 << 0 << "-5"
                                  << ""
                                  << ""
                                  << "1 0 0"
                                  << "3x2" << false;
        QTest::newRow("count empty") << 1 << 0 << 0 << ""
                                     << ""
                                     << ""
                                     << "1 0 0"
                                     << "3x2" << false;
        QTest::newRow("count letters") << 1 << 0 << 0 << "ab"
                                       << ""
                                       << ""
                                       << "1 0 0"
                                       << "3x2" << false;
        // A half goes to the even neighbour, so 2.5 is taken as 2 and gives the width 2 + 2 = 4;
        // rounding halves up would give 3 and a width of 5.
        QTest::newRow("count 2.5 rounds to even") << 1 << 0 << 0 << "2.5"
                                                  << ""
                                                  << ""
                                                  << "2 0 0"
                                                  << "4x2" << false;
        // The space is held within 0 to 255: 300 becomes 255 and the height 255 + 2 = 257, while
        // -4 in the next row becomes 0.
        QTest::newRow("space 300") << 1 << 0 << 0 << "10"
                                   << "300"
                                   << ""
                                   << "10 255 0"
                                   << "12x257" << false;
        QTest::newRow("space -4") << 1 << 0 << 0 << "10"
                                  << "-4"
                                  << ""
                                  << "10 0 0"
                                  << "12x2" << false;
        // The value is limited by the count as taken, so the count has to be read first: 50 with a
        // count of 10 becomes 10, and a negative value becomes 0.
        QTest::newRow("value 50 of 10") << 1 << 0 << 0 << "10"
                                        << ""
                                        << "50"
                                        << "10 0 10"
                                        << "12x2" << false;
        QTest::newRow("value -3") << 1 << 0 << 0 << "10"
                                  << ""
                                  << "-3"
                                  << "10 0 0"
                                  << "12x2" << false;
        // Rounded to the nearest whole number and not cut off: 12.6 becomes 13, within the count
        // of 20.
        QTest::newRow("value 12.6") << 1 << 0 << 0 << "20"
                                    << ""
                                    << "12.6"
                                    << "20 0 13"
                                    << "22x2" << false;
        // 999 x 8 + 1 = 7993 would be the width. It is lowered to 639, one less than the 640
        // columns of the form, while the count stays at 999.
        QTest::newRow("width beyond the display") << 0 << 0 << 0 << "999"
                                                  << "0"
                                                  << ""
                                                  << "999 0 0"
                                                  << "639x17" << true;
        // 262483 pixels: beyond 16 bits before the display limit applies.
        QTest::newRow("width beyond 16 bits") << 0 << 0 << 0 << "999"
                                              << "255"
                                              << ""
                                              << "999 255 0"
                                              << "639x17" << true;
        // The height would be 999 x 16 + 998 x 255 + 3 = 270477 and is lowered to 479, the last
        // row of a form 480 high. The width of one cell is not touched.
        QTest::newRow("height beyond the display") << 0 << 1 << 0 << "999"
                                                   << "255"
                                                   << ""
                                                   << "999 255 0"
                                                   << "9x479" << true;
        QTest::newRow("standard beyond the display") << 1 << 1 << 0 << "999"
                                                     << ""
                                                     << ""
                                                     << "999 0 0"
                                                     << "2x479" << false;
    }
    void validation() {
        QFETCH(int, style);
        QFETCH(int, orientation);
        QFETCH(int, border);
        QFETCH(QString, count);
        QFETCH(QString, space);
        QFETCH(QString, value);
        QFETCH(QString, taken);
        QFETCH(QString, size);
        QFETCH(bool, bitmapsOk);
        addCellBitmaps();
        // The record belongs to no form: the validation works on the record it is handed and takes
        // just the bitmaps from the designer.
        WidgetRecord w;
        SetBarGraphDefaults(w);
        w.Style = static_cast<std::int16_t>(style);
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.BorderStyle = static_cast<std::int16_t>(border);
        // Slot and name are both set, as after a choice in the dialog. ON2 stays unset, and the
        // rows with the Bitmap style still expect success.
        w.BitmapSlot[0] = 0;
        w.BitmapSlot[1] = 1;
        w.BitmapName.set(0, "off.bmp");
        w.BitmapName.set(1, "on1.bmp");
        QCOMPARE(ValidateBarGraphDialog(d(), w, {count, space, value, u"250"}), bitmapsOk);
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(w.Range).arg(w.ParamB).arg(w.Value), taken);
        QCOMPARE(QStringLiteral("%1x%2").arg(w.Width).arg(w.Height), size);
        // The offset follows from the border style: none gives 1, flat 2 and 3-D 3, which is the
        // border's thickness plus one pixel.
        QCOMPARE(w.OffsetX, border + 1);
        QCOMPARE(w.OffsetY, border + 1);
        QCOMPARE(w.BeepDuration, 250);
    }

    // The Bitmap style needs the OFF and ON1 bitmaps in the project; a missing ON2 takes ON1's; a
    // refused validation keeps the size it had.
    void bitmapRule() {
        addCellBitmaps();
        WidgetRecord w;
        SetBarGraphDefaults(w);
        // A size that the rule would not produce, so that an unwanted recalculation to 99 x 17
        // would show.
        w.Width = 50;
        w.Height = 60;
        QVERIFY(!ValidateBarGraphDialog(d(), w, {u"10", u"2", u"", u""}));
        QCOMPARE(w.Width, 50);
        QCOMPARE(w.Height, 60);
        QCOMPARE(w.BeepDuration, 0); // an empty buzzer box keeps the value

        // With OFF alone the validation still refuses; ON1 is needed too.
        w.BitmapSlot[0] = 0;
        w.BitmapName.set(0, "off.bmp");
        QVERIFY(!ValidateBarGraphDialog(d(), w, {u"10", u"2", u"", u""}));
        w.BitmapSlot[1] = 1;
        w.BitmapName.set(1, "on1.bmp");
        QVERIFY(ValidateBarGraphDialog(d(), w, {u"10", u"2", u"", u""}));
        // ON2 takes over both the slot and the name of ON1. The width of 99 below shows that an
        // accepted validation replaces the 50 kept so far.
        QCOMPARE(w.BitmapSlot[2], 1);
        QCOMPARE(w.BitmapName[2], std::string("on1.bmp"));
        QCOMPARE(w.Width, 99);

        // An ON2 of its own is kept: the fallback applies when there is none.
        w.BitmapSlot[2] = 2;
        w.BitmapName.set(2, "on2.bmp");
        QVERIFY(ValidateBarGraphDialog(d(), w, {u"10", u"2", u"", u""}));
        QCOMPARE(w.BitmapName[2], std::string("on2.bmp"));

        // A slot that no longer holds a bitmap.
        w.BitmapSlot[1] = 7;
        // The name still reads on1.bmp and that bitmap is in the project, yet slot 7 is empty and
        // the result is a refusal: the validation goes by the slot. editLooksTheBitmapsUpAgain()
        // shows that the dialog renews the slots from the names when it loads a record.
        QVERIFY(!ValidateBarGraphDialog(d(), w, {u"10", u"2", u"", u""}));
    }

    // ---- the dialog --------------------------------------------------------------------------------

    void newBarGraph() {
        // The text box takes slot 0, so the new bar graph gets slot 1. An identifier of 1 can then
        // not be mistaken for a default of 0.
        ProjectFixture::addWidget(d(), 0, Kind::TextBox);
        frmWid_BarGraph* w = open(true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_BarGraph"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [BarGraph]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("7"));
        QCOMPARE(w->lblWidID->text(), QStringLiteral("1"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("BarGraph_1"));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Bitmap", "1 - Standard"}));
        QCOMPARE(itemsOf(w->ComboWidType), (QStringList{"0 - Bar", "1 - Dot"}));
        QCOMPARE(itemsOf(w->ComboWidOrientation), (QStringList{"0 - Horizontal", "1 - Vertical"}));
        QCOMPARE(itemsOf(w->ComboBorderStyle), (QStringList{"0 - None", "1 - Flat", "2 - 3D"}));
        QCOMPARE(itemsOf(w->ComboBackStyle), (QStringList{"0 - Normal", "1 - Opaque"}));
        QCOMPARE(itemsOf(w->ComboWidBitmap),
                 (QStringList{"0 - OFF (Cold)", "1 - ON1 (Hot1)", "2 - ON2 (Hot2)"}));
        for (QComboBox* c : {w->ComboWidStyle, w->ComboWidType, w->ComboWidOrientation, w->ComboBorderStyle,
                             w->ComboBackStyle, w->ComboWidBitmap})
            QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(w->List->count(), 2);
        QCOMPARE(w->List->item(1)->text(), QStringLiteral("1 - Link To AINx"));
        QStringList frames;
        // Titles are gathered from all group boxes and searched, so other frames in the window and
        // their order do not matter.
        for (const QGroupBox* g : w->findChildren<QGroupBox*>()) frames << g->title();
        QVERIFY(frames.contains(QStringLiteral("BarGraph Functions")));
        QVERIFY(frames.contains(QStringLiteral("BarGraph Bitmaps")));
        QVERIFY(!w->txtWidWidth->isEnabled());
        QVERIFY(!w->txtWidHeight->isEnabled());
        QVERIFY(!w->ComboBackStyle->isEnabled());
        QVERIFY(w->cmdLoad->isEnabled());
        // The size is not computed until Add or Edit, so the boxes start at 0.
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("0"));
        QCOMPARE(w->txtSegCount->text(), QStringLiteral("1"));
        QCOMPARE(w->txtSegSpace->text(), QStringLiteral("0"));
        QCOMPARE(w->txtSimValue->text(), QStringLiteral("0"));
        auto label = [w](const char* name) { return w->findChild<QLabel*>(name)->text(); };
        // The three texts are joined without separators: "0", "255" and "0" read 02550, which is
        // green. The background below is white and the border black.
        QCOMPARE(label("lblForeColorR") + label("lblForeColorG") + label("lblForeColorB"),
                 QStringLiteral("02550"));
        QCOMPARE(label("lblBackColorR") + label("lblBackColorG") + label("lblBackColorB"),
                 QStringLiteral("255255255"));
        QCOMPARE(label("lblBorderColorR") + label("lblBorderColorG") + label("lblBorderColorB"),
                 QStringLiteral("000"));
        QVERIFY(w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());

        // Bitmap style without bitmaps: refused, the boxes show what was taken.
        w->txtSegCount->setText(QStringLiteral("-5"));
        w->txtSimValue->setText(QStringLiteral("9"));
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList{" Please, Load the BarGraph Bitmaps. "});
        QVERIFY(!d().Widget(0, 1).used());
        QCOMPARE(w->txtSegCount->text(), QStringLiteral("1"));
        QCOMPARE(w->txtSegSpace->text(), QStringLiteral("0"));
        QCOMPARE(w->txtSimValue->text(), QStringLiteral("1"));
        QVERIFY(w->cmdAdd->isEnabled());

        // The Standard style needs none.
        w->ComboWidStyle->setCurrentIndex(1);
        w->ComboBorderStyle->setCurrentIndex(1);
        w->txtSegCount->setText(QStringLiteral("100"));
        w->txtSegSpace->setText(QStringLiteral("10"));
        w->txtSimValue->setText(QStringLiteral("40"));
        w->cmdAdd->click();
        // Still the one message from the refused attempt, since the list is not cleared within a
        // test.
        QCOMPARE(ui_.messages().size(), 1);
        // Add fills the record but does not put it on the form: Placed stays 0 and the position 0
        // until the user drops it. The size follows the Standard rule with the flat border: 100 +
        // 4 and 10 + 4.
        const WidgetRecord& r = d().Widget(0, 1);
        QCOMPARE(r.Name, std::string("BarGraph_1"));
        QCOMPARE(r.KindName, std::string("BarGraph"));
        QCOMPARE(r.Kind, Kind::BarGraph);
        QCOMPARE(r.Style, BarGraphStyle::Standard);
        QCOMPARE(r.BorderStyle, 1);
        QCOMPARE(r.Width, 104);
        QCOMPARE(r.Height, 14);
        QCOMPARE(r.Range, 100);
        QCOMPARE(r.ParamB, 10);
        QCOMPARE(r.Value, 40);
        QCOMPARE(r.OffsetX, 2);
        QCOMPARE(r.ForeColor, float(0x00FF00));
        QCOMPARE(r.BackColor, float(White));
        QCOMPARE(r.BorderColor, float(Black));
        QCOMPARE(r.Left, 0);
        QCOMPARE(r.Placed, 0);
        QCOMPARE(r.ObjectID, 1);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("104"));
        // The tree's key is made of the form's number and the widget's slot, here 0 and 1.
        QVERIFY(d().Tree.find("Scr0Wid1"));

        // Cancel frees the slot; Add takes it again; Close hands it to the canvas.
        w->cmdCancel->click();
        QVERIFY(!d().Widget(0, 1).used());
        QVERIFY(!d().Tree.find("Scr0Wid1"));
        w->cmdAdd->click();
        QVERIFY(d().Widget(0, 1).used());
        closeDialog(w);
        // Closing with an added widget starts the placing mode, with slot and kind handed over for
        // the drop on the canvas. A window closed without an added widget must not start it, as
        // fullForm() checks.
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetIndex, 1);
        QCOMPARE(d().PlacingWidgetKind, Kind::BarGraph);
    }

    // Get Bitmap fills the entry chosen in the bitmap list; Add writes the bitmaps, ON2 falling back
    // to ON1, and the chosen entry as the bitmap index.
    void bitmapsThroughThePicker() {
        addCellBitmaps();
        // With a number from the last build the dialog's label has something other than 0 to show
        // for ON1.
        d().BitmapTable[1].Placed = 1;
        d().BitmapTable[1].BitmapID = 4;
        frmWid_BarGraph* w = open(true);
        // The answer is queued before the button is clicked, so it runs while the picker is open.
        // The bitmap goes to the entry currently chosen in the bitmap list, here entry 0.
        pickThroughPicker(d(), w->cmdLoad, 0);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("off.bmp"));
        QCOMPARE(w->lblBitmapWidth->text(), QStringLiteral("8"));
        QCOMPARE(w->lblBitmapHeight->text(), QStringLiteral("16"));
        w->ComboWidBitmap->setCurrentIndex(1);
        // The labels follow the chosen entry, and ON1 has no bitmap yet. Going back to entry 0
        // further down shows that the first choice was kept.
        QVERIFY(w->lblBitmapName->text().isEmpty());
        pickThroughPicker(d(), w->cmdLoad, 1);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("on1.bmp"));
        QCOMPARE(w->lblBitmapID->text(), QStringLiteral("4"));
        pickThroughPicker(d(), w->cmdLoad, -1); // cancelled: nothing changes
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("on1.bmp"));
        w->ComboWidBitmap->setCurrentIndex(0);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("off.bmp"));
        // The entry chosen when Add is clicked becomes the record's BitmapIndex, so ON1 has to be
        // chosen again for the lit cells.
        w->ComboWidBitmap->setCurrentIndex(1);

        w->txtSegCount->setText(QStringLiteral("10"));
        w->txtSegSpace->setText(QStringLiteral("2"));
        w->txtSimValue->setText(QStringLiteral("3"));
        w->ComboWidOrientation->setCurrentIndex(1);
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList());
        const WidgetRecord& r = d().Widget(0, 0);
        // One cell wide, 8 + 2 - 1 = 9, and ten cells high, 181, the same size as the vertical
        // graph of bitmapBarGraph().
        QCOMPARE(r.Width, 9);
        QCOMPARE(r.Height, 181);
        QCOMPARE(r.BitmapIndex, BarGraphBitmap::On1);
        QCOMPARE(r.Value, 3);
        QCOMPARE(r.BitmapName[0], std::string("off.bmp"));
        QCOMPARE(r.BitmapName[1], std::string("on1.bmp"));
        QCOMPARE(r.BitmapName[2], std::string("on1.bmp"));
        QCOMPARE(r.BitmapSlot[0], 0);
        QCOMPARE(r.BitmapSlot[2], 1);
        QCOMPARE(r.ParamA, 0);
        QCOMPARE(r.PreviousState, 0);

        // Dropped on the canvas, it shows three lit cells climbing from the bottom.
        closeDialog(w);
        // The drop is done by hand instead of by mouse. The position matches bitmapBarGraph(), so
        // verticalCells() fits, and Placed must be set because an unplaced widget is not drawn.
        d().Widget(0, 0).Left = 20;
        d().Widget(0, 0).Top = 30;
        d().Widget(0, 0).Placed = VbTrue;
        QCOMPARE(cellColours(draw(d().Widget(0, 0)), verticalCells()), QStringLiteral("111ooooooo"));
    }

    // Edit reloads the bitmaps by name: a removed ON1 refuses the Bitmap style until it is picked
    // again; the size is recomputed and the canvas redrawn.
    void editLooksTheBitmapsUpAgain() {
        addCellBitmaps();
        WidgetRecord& r = bitmapBarGraph();
        r.BitmapSlot[0] = 40; // stale slots: Load looks the names up again
        r.BitmapSlot[1] = 41;
        r.BitmapSlot[2] = 42;
        r.BitmapIndex = 2;
        r.Value = 4;
        // Edit mode works on the designer's current widget, so it must be set before the dialog
        // opens.
        d().CurrentWidget = r.Index;
        frmWid_BarGraph* w = open(false);
        QVERIFY(w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 2);
        QCOMPARE(w->lblBitmapName->text(), QStringLiteral("on2.bmp"));
        QCOMPARE(w->txtSegCount->text(), QStringLiteral("10"));
        QCOMPARE(w->txtSimValue->text(), QStringLiteral("4"));
        w->ComboBorderStyle->setCurrentIndex(2);
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList());
        // The slots now hold the true numbers of the three names, which proves the lookup: 40 and
        // 42 would not have passed the Bitmap rule.
        QCOMPARE(r.BitmapSlot[0], 0);
        QCOMPARE(r.BitmapSlot[2], 2);
        // The border went from none to 3-D, so the offset rises from 1 to 3 and both sides grow by
        // 4: 99 to 103 and 17 to 21.
        QCOMPARE(r.Width, 103);
        QCOMPARE(r.Height, 21);
        QCOMPARE(r.Left, 20); // Edit keeps the position
        QCOMPARE(r.Placed, VbTrue);
        // This looks at the designer's own canvas, not at a surface made by draw(), so it proves
        // that the Edit button itself repainted the form. The point is the bevel's outer top-left
        // corner.
        QCOMPARE(d().Canvas.point(20, 30), Darkest); // redrawn with the 3-D border
        closeDialog(w);
        // The widget already has its place, so closing after Edit does not start the placing mode.
        QVERIFY(!d().Editor.PlacingWidget);

        QCOMPARE(RemoveProjectBitmap(d(), "on1.bmp"), 0);
        // The window was deleted by closeDialog(), and a new one loads the record again, this time
        // without finding ON1. The single message below comes from this second click, as the first
        // Edit gave none.
        w = open(false);
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList{" Please, Load the BarGraph Bitmaps. "});
        QCOMPARE(r.BorderStyle, 2);
        QCOMPARE(r.BitmapName[1], std::string("on1.bmp")); // nothing written
    }

    void fullForm() {
        // All slots of the form are taken, so there is none left to offer. The window still opens
        // after the message, but with its buttons disabled, and closing it must not start placing
        // a widget that was never added.
        for (int i = 0; i < MaxWidgets; ++i) ProjectFixture::addWidget(d(), 0, Kind::TextBox);
        frmWid_BarGraph* w = open(true);
        QCOMPARE(ui_.messages(), QStringList{"The maximum number of Widgets has been reached"});
        QVERIFY(!w->cmdLoad->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);
    }

    // ---- project file ------------------------------------------------------------------------------

    void saveAndOpen() {
        addCellBitmaps();
        // The two graphs differ in style, orientation and type, so the file has to carry both sets
        // of fields.
        WidgetRecord& a = bitmapBarGraph();
        a.Value = 6;
        a.Type = BarGraphType::Dot;
        WidgetRecord& b = standardBarGraph(BarGraphOrientation::Vertical, 150, 20);
        b.Value = 33;
        const QString path = dir_.path() + QStringLiteral("/Bars.pjt");
        QVERIFY(SaveProjectTo(d(), path, QStringLiteral("Bars.pjt")));
        // Copies are made before drawing, because drawing may write to Value, and because the
        // loaded records are compared with the saved state and not with live ones.
        const WidgetRecord savedA = a, savedB = b;
        const QImage before = draw(a).image();

        ScriptedUiHooks ui;
        // A second designer that shares no memory with the first, so what it shows came from the
        // file. It has its own hooks, declared before it so that they outlive it.
        auto other = makeDesigner(dir_.path(), &ui);
        OpenProject(*other, path);
        QCOMPARE(other->ProjectStatus, 0);
        QVERIFY(other->Widget(0, savedA.Index) == savedA);
        QVERIFY(other->Widget(0, savedB.Index) == savedB);
        Surface canvas(240, 240, Canvas);
        DrawBarGraph(*other, canvas, 0, savedA.Index, Kind::BarGraph, 0);
        // Equal pictures need more than equal records: the cells are drawn from bitmaps found by
        // name, so the project's bitmap table must have come back too.
        QCOMPARE(canvas.image(), before);
        // Dot with value 6 lights cell 5 alone, the sixth from the left. This guards against two
        // pictures that agree because both lack their cells.
        QCOMPARE(cellColours(canvas, horizontalCells()), QStringLiteral("ooooo1oooo"));
    }
};

// Supplies main() with the QApplication that the dialogs need. The moc output is included below
// because the test class is declared in a source file.
QTEST_MAIN(tst_BarGraph)
#include "tst_bargraph.moc"
