// The Shape kind: every style's pixels at zoom 1 and 2 (line end points, box corners, rounded corners,
// circle symmetry, fills and borders), pens and line styles, the selected look, the touch zone, the
// guards against flooding the canvas while a Shape is dragged out, its device tables and its dialog
// rules.
#include "WidgetFixtures.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/shape/Wid_Shape.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// As a decimal number this is 11141120, the ForeColor that contractReadsTheRecord expects.
constexpr Color Ink = 0xAA0000;
constexpr Color Border = 0x00AA00;

// Scans the whole canvas rather than the figure's box, so a stray pixel elsewhere changes the
// count.
int count(const Surface& s, Color c) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.point(x, y) == c) ++n;
    return n;
}

// True when the pixels of a colour are mirror images about the vertical and horizontal centre lines
// of the box left..right, top..bottom.
bool mirrored(const Surface& s, Color c, int left, int top, int right, int bottom) {
    // A column x is mirrored to left + right - x: in a box from 10 to 109, column 25 pairs with
    // 94. A canvas without the colour also gives true, so callers compare the bounds first.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (s.point(x, y) != c) continue;
            if (s.point(left + right - x, y) != c || s.point(x, top + bottom - y) != c) return false;
        }
    return true;
}

} // namespace

// Each test places a Shape with shape(), adjusts the record and examines the pixels draw()
// returns, by bounds, by count and by single points. Counts catch holes and stray pixels that the
// bounds alone would miss. The later tests leave the canvas and check the device tables and the
// dialog rules on plain records.
class tst_Shape : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Must outlive d_, which is given a pointer to it; members are destroyed in reverse order of
    // declaration.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // Width and height may be negative, as they are while a Shape is dragged up or left. The
    // result refers to the designer's own record, so changes made through it take effect in the
    // next draw().
    WidgetRecord& shape(int style, int left, int top, int width, int height) {
        WidgetRecord& w = placeWidget(d(), 0, Kind::Shape, left, top, width, height);
        w.Style = static_cast<std::int16_t>(style);
        w.ForeColor = float(Ink);
        w.BorderColor = float(Border);
        // The defaults function is not called here, so the corner size has to be set by hand; with
        // 0 a bevel would turn into a plain rectangle.
        w.OffsetX = ShapeCornerSize;
        w.TouchZone = 0;
        return w;
    }

    // Hands over only the record's index, so w must be a record that shape() returned. The canvas
    // has to be larger than the biggest zoomed figure, which reaches 219,159, so that paint
    // outside a figure can be seen.
    Surface draw(const WidgetRecord& w, int mode = 0, int width = 300, int height = 200) {
        Surface canvas(width, height, Canvas);
        DrawShapeWidget(d(), canvas, 0, w.Index, Kind::Shape, mode);
        return canvas;
    }

private slots:
    // Runs before every test function and every data row. It does not set the display size, which
    // is why validation() sets it itself.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
    }

    // ---- outlines ---------------------------------------------------------------------------------

    // A line paints its start point and leaves out its end point, in whichever direction it runs.
    void lines_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("down right") << 1 << 10 << 30 << 10 << "10,20-39,30" << 30 << "10,20"
                                    << "40,30";
        QTest::newRow("down right zoom 2") << 2 << 10 << 30 << 10 << "20,40-79,60" << 60 << "20,40"
                                           << "80,60";
        // Start and end follow the direction of the drag: the line starts at 50,20 and leaves out
        // 20,10, so its columns run from 50 down to 21.
        QTest::newRow("up left") << 1 << 50 << -30 << -10 << "21,10-50,20" << 30 << "50,20"
                                 << "20,10";
        QTest::newRow("up left zoom 2") << 2 << 50 << -30 << -10 << "41,20-100,40" << 60 << "100,40"
                                        << "40,20";
        // With no width, the height gives the number of steps: 15 pixels from row 20 to row 34.
        QTest::newRow("vertical") << 1 << 10 << 0 << 15 << "10,20-10,34" << 15 << "10,20"
                                  << "10,35";
        // Start and end are the same point, and leaving out the end leaves nothing. The empty
        // start text skips the check for a painted start pixel.
        QTest::newRow("zero length") << 1 << 10 << 0 << 0 << "none" << 0 << ""
                                     << "10,20";
    }
    void lines() {
        QFETCH(int, zoom);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, bounds);
        QFETCH(int, pixels);
        QFETCH(QString, start);
        QFETCH(QString, end);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        const Surface s = draw(shape(ShapeStyle::Line, left, 20, width, height));
        QCOMPARE(boundsOf(s, Ink), bounds);
        // A line has one pixel for each step along its longer axis. Going from 10,20 to 40,30
        // takes 30 steps, and at zoom 2 it takes 60, so the line does not get thicker.
        QCOMPARE(count(s, Ink), pixels);
        auto at = [&](const QString& p) {
            const QStringList xy = p.split(',');
            return s.point(xy[0].toInt(), xy[1].toInt());
        };
        if (!start.isEmpty()) QCOMPARE(at(start), Ink);
        QCOMPARE(at(end), Canvas);
    }

    // A rectangle's outline covers both corners and stays one pixel wide at zoom 2.
    void rectangles_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<int>("pixels");
        // Two full rows of 31 pixels and two columns of 9: the 11 rows less the two already
        // counted at the corners, 80 pixels in all.
        QTest::newRow("zoom 1") << 1 << "10,20-40,30" << 2 * 31 + 2 * 9;
        // The sides double to 61 x 21 pixels, while the outline stays one pixel wide: 122 + 38 =
        // 160.
        QTest::newRow("zoom 2") << 2 << "20,40-80,60" << 2 * 61 + 2 * 19;
    }
    void rectangles() {
        QFETCH(int, zoom);
        QFETCH(QString, bounds);
        QFETCH(int, pixels);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = shape(ShapeStyle::Rectangle, 10, 20, 30, 10);
        w.BorderStyle = 1; // no border on an outline style
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Ink), bounds);
        QCOMPARE(count(s, Ink), pixels);
        // Since the record asks for a border, an equal count shows that no border colour was
        // painted.
        QCOMPARE(countNot(s, Canvas), pixels);
        // The first pixel diagonally inside the corner is empty, which proves at either zoom that
        // the outline is one pixel thick and the figure is hollow.
        QCOMPARE(s.point(10 * zoom + 1, 20 * zoom + 1), Canvas);
    }

    // A bevel is a rectangle whose corners are rounded by a 30 x 30 ellipse (60 x 60 at zoom 2); its
    // figure stops one pixel short of the right and bottom coordinates. A circle is centred on
    // (Left, Top) with radius Width. Both are symmetric and hollow.
    void curves_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<QString>("onEdge");    // a painted pixel in the middle of the top edge
        QTest::addColumn<QString>("inside");    // an unpainted pixel inside
        QTest::addColumn<QString>("outCorner"); // the box corner, cut away by the curve
        // The far coordinates are 110 and 80, and the figure ends one pixel before them, at
        // 109,79.
        QTest::newRow("bevel") << ShapeStyle::Bevel << 1 << 10 << 20 << 100 << 60 << "10,20-109,79"
                               << "60,20"
                               << "60,50"
                               << "10,20";
        // The missing last pixel is a canvas pixel and is not doubled: (10 + 100) x 2 - 1 = 219.
        QTest::newRow("bevel zoom 2") << ShapeStyle::Bevel << 2 << 10 << 20 << 100 << 60 << "20,40-219,159"
                                      << "120,40"
                                      << "120,100"
                                      << "20,40";
        // With centre 60,50 and radius 20 the circle runs from 40,30 to 79,69. It is 40 pixels
        // wide, not 41, because the far side stops one pixel short here too.
        QTest::newRow("circle") << ShapeStyle::Circle << 1 << 60 << 50 << 20 << 20 << "40,30-79,69"
                                << "60,30"
                                << "60,50"
                                << "40,30";
        QTest::newRow("circle zoom 2") << ShapeStyle::Circle << 2 << 60 << 50 << 20 << 20 << "80,60-159,139"
                                       << "120,60"
                                       << "120,100"
                                       << "80,60";
        // While being dragged up and left the extents are negative: the same figures.
        QTest::newRow("bevel dragged up")
            << ShapeStyle::Bevel << 1 << 110 << 80 << -100 << -60 << "10,20-109,79"
            << "60,20"
            << "60,50"
            << "10,20";
        // The radius counts by its absolute value, so the circle stays around the same centre.
        QTest::newRow("circle negative radius")
            << ShapeStyle::Circle << 1 << 60 << 50 << -20 << -20 << "40,30-79,69"
            << "60,30"
            << "60,50"
            << "40,30";
    }
    void curves() {
        QFETCH(int, style);
        QFETCH(int, zoom);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, bounds);
        QFETCH(QString, onEdge);
        QFETCH(QString, inside);
        QFETCH(QString, outCorner);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = shape(style, left, top, width, height);
        w.BorderStyle = 1;
        const Surface s = draw(w);
        auto at = [&](const QString& p) {
            const QStringList xy = p.split(',');
            return s.point(xy[0].toInt(), xy[1].toInt());
        };
        QCOMPARE(boundsOf(s, Ink), bounds);
        // Everything painted must be in the ink colour, so the border style set above has no
        // effect on outline styles.
        QCOMPARE(countNot(s, Canvas), count(s, Ink));
        QCOMPARE(at(onEdge), Ink);
        QCOMPARE(at(inside), Canvas);
        QCOMPARE(at(outCorner), Canvas);
        // Splits a text such as "10,20-109,79" into its four numbers. The dash is free to act as a
        // separator because canvas coordinates are never negative.
        const QStringList b = bounds.split(QRegularExpression("[,-]"));
        QVERIFY(mirrored(s, Ink, b[0].toInt(), b[1].toInt(), b[2].toInt(), b[3].toInt()));
    }

    // The straight part of a bevel's edge starts where the corner ellipse ends: 15 pixels in.
    void bevelCornersAreTheCornerSize() {
        WidgetRecord& w = shape(ShapeStyle::Bevel, 10, 20, 100, 60);
        Surface s = draw(w);
        QCOMPARE(s.point(10, 50), Ink); // middle of the left edge
        // The ellipse is 30 pixels wide, so one corner takes up half of it: 10 + 15 = 25.
        QCOMPARE(s.point(25, 20), Ink); // where the top edge starts being straight
        // Two pixels in from the box corner in both directions, and still outside the curve.
        QCOMPARE(s.point(12, 22), Canvas);
        w.OffsetX = 0; // no corner: a plain rectangle one pixel short of the far coordinates
        s = draw(w);
        QCOMPARE(s.point(10, 20), Ink);
        QCOMPARE(s.point(109, 79), Ink);
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("10,20-109,79"));
    }

    // ---- filled forms -----------------------------------------------------------------------------

    void filledForms_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<QString>("centre");
        QTest::newRow("filled bevel")
            << ShapeStyle::FilledBevel << 1 << 10 << 20 << 100 << 60 << "10,20-109,79"
            << "60,50";
        QTest::newRow("filled bevel zoom 2")
            << ShapeStyle::FilledBevel << 2 << 10 << 20 << 100 << 60 << "20,40-219,159"
            << "120,100";
        QTest::newRow("filled circle")
            << ShapeStyle::FilledCircle << 1 << 60 << 50 << 20 << 20 << "40,30-79,69"
            << "60,50";
        QTest::newRow("filled circle zoom 2")
            << ShapeStyle::FilledCircle << 2 << 60 << 50 << 20 << 20 << "80,60-159,139"
            << "120,100";
        // Unlike the bevel and the circle, the filled rectangle includes its far coordinates and
        // ends at 40,30.
        QTest::newRow("filled rectangle")
            << ShapeStyle::FilledRectangle << 1 << 10 << 20 << 30 << 10 << "10,20-40,30"
            << "25,25";
        QTest::newRow("filled rectangle zoom 2")
            << ShapeStyle::FilledRectangle << 2 << 10 << 20 << 30 << 10 << "20,40-80,60"
            << "50,50";
    }
    // Without a border the whole figure is one colour and has no holes; with a flat border the outline
    // turns to the border colour and the inside stays.
    void filledForms() {
        QFETCH(int, style);
        QFETCH(int, zoom);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, bounds);
        QFETCH(QString, centre);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = shape(style, left, top, width, height);
        // Drawn before the border is switched on; the framed drawing further down is measured
        // against this one.
        const Surface plain = draw(w);
        QCOMPARE(boundsOf(plain, Ink), bounds);
        QCOMPARE(countNot(plain, Canvas), count(plain, Ink));
        const QStringList b = bounds.split(QRegularExpression("[,-]"));
        const int l = b[0].toInt(), t = b[1].toInt(), r = b[2].toInt(), bo = b[3].toInt();
        QVERIFY(mirrored(plain, Ink, l, t, r, bo));
        // Every row of the figure is one unbroken run.
        for (int y = t; y <= bo; ++y) {
            // The first and last painted columns are compared with the number of painted pixels. A
            // hole makes the count too small, and a row with no paint fails as well, as it gives 0
            // against -1 - (-1) + 1 = 1.
            int first = -1, last = -1, n = 0;
            for (int x = l; x <= r; ++x)
                if (plain.point(x, y) == Ink) {
                    if (first < 0) first = x;
                    last = x;
                    ++n;
                }
            QCOMPARE(n, last - first + 1);
        }

        // w is the designer's own record, so this is enough to change the next drawing.
        w.BorderStyle = 1;
        const Surface framed = draw(w);
        QCOMPARE(boundsOf(framed, Border), bounds);
        // The border takes over the outermost pixels of the figure and does not enlarge it.
        QCOMPARE(countNot(framed, Canvas), countNot(plain, Canvas));
        const QStringList c = centre.split(',');
        QCOMPARE(framed.point(c[0].toInt(), c[1].toInt()), Ink);
        QCOMPARE(framed.point(c[0].toInt(), t), Border);  // top edge above the centre
        // The next pixel inwards is ink again, so the border stays one pixel thick, at zoom 2 as
        // well.
        QCOMPARE(framed.point(c[0].toInt(), t + 1), Ink); // and just inside it
        QVERIFY(mirrored(framed, Border, l, t, r, bo));
    }

    // The flood fill starts inside the figure only: a filled bevel with no width or dragged to the
    // left, and a filled circle of radius 0, never flood the canvas.
    void fillsNeverLeakWhileDragging() {
        // A drag from 60 to the left by 50: the figure covers columns 10 to 59 and rows 20 to 59.
        WidgetRecord& w = shape(ShapeStyle::FilledBevel, 60, 20, -50, 40);
        Surface s = draw(w);
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("10,20-59,59"));
        // A point far from the figure, which a flood fill started outside the outline would have
        // reached.
        QCOMPARE(s.point(200, 100), Canvas);
        QCOMPARE(s.point(35, 40), Ink); // the brush still fills it
        // With either side at 0 the bevel has no inside and paints nothing.
        w.Width = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Width = 50;
        w.Height = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        // A second Shape, but draw(c) passes only its index, so the first one does not appear on
        // the canvas.
        WidgetRecord& c = shape(ShapeStyle::FilledCircle, 60, 50, 0, 0);
        QCOMPARE(countNot(draw(c), Canvas), 0);
        // Radius 0 paints nothing with a border either; not even a single border pixel is left at
        // the centre.
        c.BorderStyle = 1;
        QCOMPARE(countNot(draw(c), Canvas), 0);
    }

    // ---- pens -------------------------------------------------------------------------------------

    // Dashes of 18 on and 6 off, dots of 3 on and 3 off, counted from the start point; a thick pen is a
    // 3 x 3 square on every pixel and always solid; the pen never grows with the zoom.
    void pens_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("drawType");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<int>("pixels");
        // The 30 pixels take one full dash of 18, a gap of 6, and the first 6 pixels of the next
        // dash, which reach the end at column 39.
        QTest::newRow("dashed") << 1 << 1 << 0 << "10,20-39,20" << 18 + 6;
        // Five dots of 3 fit into 30 pixels. The last one covers 34 to 36 and the gap after it
        // takes up the rest, so the bounds stop at 36.
        QTest::newRow("dotted") << 1 << 2 << 0 << "10,20-36,20" << 15;
        // The square around every pixel adds one pixel on each side: columns 10 to 39 grow to 9 to
        // 40, which is 32 columns in 3 rows.
        QTest::newRow("thick") << 1 << 0 << 1 << "9,19-40,21" << 32 * 3;
        QTest::newRow("thick dashed is solid") << 1 << 1 << 1 << "9,19-40,21" << 32 * 3;
        // The line itself covers 20 to 79 and the pen adds one pixel at each end, giving 62
        // columns but still only 3 rows.
        QTest::newRow("thick zoom 2") << 2 << 0 << 1 << "19,39-80,41" << 62 * 3;
        // Only width 0 gives the thin pen; a value the dialog does not offer, such as 5, is
        // treated like 1.
        QTest::newRow("other widths are thick") << 1 << 0 << 5 << "9,19-40,21" << 32 * 3;
    }
    void pens() {
        QFETCH(int, zoom);
        QFETCH(int, drawType);
        QFETCH(int, drawWidth);
        QFETCH(QString, bounds);
        QFETCH(int, pixels);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        // A level line at row 20, so the pattern can be read directly from the columns.
        WidgetRecord& w = shape(ShapeStyle::Line, 10, 20, 30, 0);
        w.DrawType = static_cast<std::int16_t>(drawType);
        w.DrawWidth = static_cast<std::int16_t>(drawWidth);
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Ink), bounds);
        QCOMPARE(count(s, Ink), pixels);
    }

    void dashedOutlines() {
        WidgetRecord& w = shape(ShapeStyle::Rectangle, 10, 20, 100, 60);
        w.DrawType = 1;
        const Surface s = draw(w);
        // The pattern starts at the rectangle's top left corner: 18 pixels on from 10 to 27, 6 off
        // from 28 to 33, and the next dash begins at 34.
        for (int x = 10; x < 28; ++x) QCOMPARE(s.point(x, 20), Ink);
        for (int x = 28; x < 34; ++x) QCOMPARE(s.point(x, 20), Canvas);
        QCOMPARE(s.point(34, 20), Ink);
        // This circle has radius 100 around 10,20, so part of it falls off the canvas. The checks
        // therefore compare only the dashed count with the solid one and name no exact numbers.
        w.Style = ShapeStyle::Circle;
        const Surface c = draw(w);
        QVERIFY(count(c, Ink) > 0);
        w.DrawType = 0;
        QVERIFY(count(draw(w), Ink) > count(c, Ink));
    }

    // The canvas pen the Shape set up is given back: the next drawing starts from a plain pen.
    void penIsGivenBack() {
        // A filled style with a dotted, thick pen makes the drawing change the canvas's pen width,
        // line style and fill style, all of which are checked afterwards.
        WidgetRecord& w = shape(ShapeStyle::FilledCircle, 60, 50, 20, 20);
        w.DrawType = 2;
        w.DrawWidth = 1;
        Surface canvas(300, 200, Canvas);
        DrawShapeWidget(d(), canvas, 0, w.Index, Kind::Shape, 0);
        QCOMPARE(canvas.drawWidth(), 1);
        QVERIFY(canvas.drawStyle() == Surface::DrawStyle::Solid);
        QVERIFY(canvas.fillStyle() == Surface::FillStyle::Transparent);
        w.Style = 9; // an unknown style draws nothing and still gives the pen back
        Surface other(300, 200, Canvas);
        DrawShapeWidget(d(), other, 0, w.Index, Kind::Shape, 0);
        QCOMPARE(countNot(other, Canvas), 0);
        QCOMPARE(other.drawWidth(), 1);
        QVERIFY(other.drawStyle() == Surface::DrawStyle::Solid);
    }

    // ---- selection, touch zone, guards -------------------------------------------------------------

    // A selected Shape is drawn whole in the highlight colour with a solid pen and gets no selection
    // frame; a filled form's border keeps its own colour.
    void selectedLook() {
        WidgetRecord& line = shape(ShapeStyle::Line, 10, 20, 30, 0);
        line.DrawType = 1;
        line.Selected = VbTrue;
        Surface s = draw(line);
        // All 30 pixels are there, although the record asks for dashes, which would leave 24.
        QCOMPARE(count(s, Highlight), 30);
        // No further pixels are painted, so there is no selection frame.
        QCOMPARE(countNot(s, Canvas), 30);
        line.Name.clear();

        WidgetRecord& box = shape(ShapeStyle::FilledRectangle, 10, 20, 30, 10);
        box.BorderStyle = 1;
        box.DrawType = 2;
        box.Selected = VbTrue;
        s = draw(box);
        QCOMPARE(boundsOf(s, Border), QStringLiteral("10,20-40,30"));
        // The same 80 pixels as a solid rectangle of this size; the dotted draw type would leave
        // gaps.
        QCOMPARE(count(s, Border), 2 * 31 + 2 * 9); // solid, not dotted
        // The highlight fills only the inside, one pixel in from the border on each side.
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("11,21-39,29"));
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("none"));
    }

    // The touch zone is the stored box grown by the offset, whatever the style: for a circle it starts
    // at the centre less the offset.
    void touchZone() {
        WidgetRecord& w = shape(ShapeStyle::Circle, 60, 50, 20, 20);
        w.TouchZone = 1;
        w.TouchZoneOffset = 3;
        Surface s = draw(w, 1);
        // The stored box starts at the centre 60,50 and is 20 x 20, so the zone runs from 60 - 3 =
        // 57 to 60 + 20 + 3 = 83 across and from 47 to 73 down. It does not surround the circle as
        // drawn, which spans 40 to 79.
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("57,47-83,73"));
        QCOMPARE(countNot(s, Canvas), 27 * 27);
        d().ZoomFactor = 2;
        s = draw(w, 1);
        // The offset is zoomed together with the box: (60 - 3) x 2 = 114 and (60 + 20 + 3) x 2 =
        // 166.
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("114,94-166,146"));
        // A style that draws no figure still has its touch zone, because the zone depends only on
        // the stored box.
        w.Style = 9;
        QCOMPARE(boundsOf(draw(w, 1), TouchZone), QStringLiteral("114,94-166,146"));
        w.TouchZone = 0;
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
        w.TouchZone = 1;
        QCOMPARE(countNot(draw(w, 2), Canvas), 0);
    }

    void drawsOnlyPlacedShapes() {
        WidgetRecord& w = shape(ShapeStyle::FilledRectangle, 10, 20, 30, 10);
        Surface s(300, 200, Canvas);
        // Here the kind passed in does not match the record, whose own kind is Shape.
        DrawShapeWidget(d(), s, 0, w.Index, Kind::Image, 0);
        QCOMPARE(countNot(s, Canvas), 0);
        w.Placed = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Placed = VbTrue;
        // Now the other way round: draw() passes Shape, but the record says Image. Placed has to
        // be set again first, or the drawing would stop for that reason and prove nothing about
        // the kind.
        w.Kind = Kind::Image;
        QCOMPARE(countNot(draw(w), Canvas), 0);
    }

    // ---- device tables ----------------------------------------------------------------------------

    // Every property of the contract carries its record field; the byte slot takes them from here.
    void contractReadsTheRecord() {
        WidgetRecord& w = shape(ShapeStyle::FilledBevel, 10, 20, 30, 40);
        w.DrawType = 2;
        w.DrawWidth = 1;
        w.BorderStyle = 1;
        w.OffsetY = 0;
        w.BorderColor = 123;
        w.TouchZone = 1;
        w.TouchZoneOffset = 3;
        w.SoundEvent = 4;
        w.NotifyHostEvent = 1;
        w.BeepDuration = 90;
        w.FunctionCode = 0;
        for (int i = 0; i < 8; ++i)
            w.FunctionByte[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
        // The property called Shape carries the Style field, here 4 for the filled bevel. OffsetX
        // is the corner size 30 that shape() stored, and ForeColor is Ink in decimal.
        QCOMPARE(ContractReads(d(), ShapeContract, 0, w.Index), (QStringList{"Left=10",
                                                                             "Top=20",
                                                                             "Width=30",
                                                                             "Height=40",
                                                                             "Shape=4",
                                                                             "DrawType=2",
                                                                             "DrawWidth=1",
                                                                             "BorderStyle=1",
                                                                             "OffsetX=30",
                                                                             "OffsetY=0",
                                                                             "ForeColor=11141120",
                                                                             "BorderColor=123",
                                                                             "TouchZone=1",
                                                                             "TouchZoneOffset=3",
                                                                             "SoundEvent=4",
                                                                             "NotifyHostEvent=1",
                                                                             "BeepDuration=90",
                                                                             "FunctionCode=0",
                                                                             "FunctionByte0=1",
                                                                             "FunctionByte1=2",
                                                                             "FunctionByte2=3",
                                                                             "FunctionByte3=4",
                                                                             "FunctionByte4=5",
                                                                             "FunctionByte5=6",
                                                                             "FunctionByte6=7",
                                                                             "FunctionByte7=8"}));
        // Compares addresses: the kind table must refer to this contract itself, not to an equal
        // one.
        QVERIFY(d().Kinds[Kind::Shape].contract == &ShapeContract);
    }

    void propertyTable() {
        BuildObjectPropertyTable(d(), Kind::Shape);
        // The rows keep the order of the contract rather than that of their leading number:
        // OffsetX with 18 stands before ForeColor with 14. The two lists have to change together.
        const QStringList expected{"2,Left,1,0",           "4,Top,1,0",
                                   "6,Width,1,0",          "8,Height,1,0",
                                   "10,Shape,0,0",         "11,DrawType,0,2",
                                   "12,DrawWidth,0,2",     "13,BorderStyle,0,2",
                                   "18,OffsetX,0,0",       "19,OffsetY,0,0",
                                   "14,ForeColor,1,2",     "16,BorderColor,1,2",
                                   "20,TouchZone,0,0",     "21,TouchZoneOffset,0,2",
                                   "22,SoundEvent,0,2",    "23,NotifyHostEvent,0,2",
                                   "33,BeepDuration,0,2",  "24,FunctionCode,0,2",
                                   "25,FunctionByte0,0,2", "26,FunctionByte1,0,2",
                                   "27,FunctionByte2,0,2", "28,FunctionByte3,0,2",
                                   "29,FunctionByte4,0,2", "30,FunctionByte5,0,2",
                                   "31,FunctionByte6,0,2", "32,FunctionByte7,0,2"};
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
    }

    void commandTable() {
        // Old text in every entry, so that the check at the end proves the unused ones are
        // cleared.
        d().ObjectCommandTable.fill("left over");
        BuildObjectCommandTable(d(), Kind::Shape);
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0"}));
        // A Shape has only the four general commands and none of its own, so entries 4 to 64 have
        // to be empty.
        for (std::size_t i = 4; i < 65; ++i) QVERIFY(d().ObjectCommandTable[i].empty());
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        WidgetRecord w;
        // Values of an earlier Shape, which the defaults must overwrite.
        w.Style = 4;
        w.Width = 7;
        w.DrawType = 2;
        SetShapeDefaults(w);
        QCOMPARE(w.Style, 0);
        // A new Shape starts with no size at all, while a PictureBox starts at 128 x 128.
        QCOMPARE(w.Width, 0);
        QCOMPARE(w.Height, 0);
        QCOMPARE(w.DrawType, 0);
        QCOMPARE(w.DrawWidth, 0);
        QCOMPARE(w.BorderStyle, 0);
        QCOMPARE(w.ForeColor, 65280.0f);
        QCOMPARE(w.BorderColor, 0.0f);
    }

    void validation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // The record held 11 x 22 before.
        QTest::newRow("typed") << 1 << "100"
                               << "50" << 100 << 50;
        // A fraction of exactly one half goes to the even neighbour: 12.5 becomes 12 and 13.5
        // becomes 14.
        QTest::newRow("rounded half to even") << 1 << "12.5"
                                              << "13.5" << 12 << 14;
        QTest::newRow("empty keeps") << 1 << ""
                                     << "" << 11 << 22;
        // A number broken off in the middle, such as "1e", is refused as a whole; its leading 1 is
        // not used.
        QTest::newRow("not a number keeps") << 1 << "abc"
                                            << "1e" << 11 << 22;
        // Each side has its own limit: the width stops at 480 and the height at 272.
        QTest::newRow("capped at the display") << 1 << "5000"
                                               << "300" << 480 << 272;
        // For a line the sign holds the direction, so it must survive the dialog.
        QTest::newRow("line keeps negative") << 0 << "-20"
                                             << "-5" << -20 << -5;
        QTest::newRow("line zero") << 0 << "0"
                                   << "0" << 0 << 0;
        // The other styles have no direction, so negative input is raised to 0.
        QTest::newRow("rectangle not negative") << 1 << "-20"
                                                << "-5" << 0 << 0;
        QTest::newRow("filled bevel not negative") << 4 << "-20"
                                                   << "30" << 0 << 30;
        // A circle has only a radius, so the width is copied to the height and the typed 7 is
        // ignored.
        QTest::newRow("circle height follows width") << 3 << "40"
                                                     << "7" << 40 << 40;
        // The empty width keeps 11, and the height follows that instead of keeping its own 22 or
        // taking the typed 7.
        QTest::newRow("circle kept width") << 5 << ""
                                           << "7" << 11 << 11;
        QTest::newRow("circle not negative") << 3 << "-9"
                                             << "" << 0 << 0;
        // Upwards a line is limited by the display too, so 99999 becomes 480. Downwards the only
        // limit is the 16-bit field, whose lowest value is -32768; without the clamp the number
        // would wrap around.
        QTest::newRow("beyond 16 bits") << 0 << "99999"
                                        << "-99999" << 480 << -32768;
    }
    void validation() {
        QFETCH(int, style);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, w);
        QFETCH(int, h);
        // Needed for the two rows that expect the cap at 480 or 272, as init() leaves the display
        // size alone in this class.
        d().LcdWidth = 480;
        d().LcdHeight = 272;
        WidgetRecord r;
        r.Style = static_cast<std::int16_t>(style);
        r.Width = 11;
        r.Height = 22;
        r.BeepDuration = 100;
        ValidateShapeDialog(d(), r, width, height, u"");
        QCOMPARE(r.Width, w);
        QCOMPARE(r.Height, h);
        // An empty buzzer field keeps the old duration, just as an empty size keeps the old size.
        QCOMPARE(r.BeepDuration, 100);
        // Later calls on the same record: the duration is held between 0 and 255, so 300 becomes
        // 255 and -5 becomes 0.
        ValidateShapeDialog(d(), r, u"", u"", u"300");
        QCOMPARE(r.BeepDuration, 255);
        ValidateShapeDialog(d(), r, u"", u"", u"-5");
        QCOMPARE(r.BeepDuration, 0);
    }

    void writtenFields() {
        WidgetRecord work;
        SetShapeDefaults(work);
        work.Style = 5;
        work.Width = 40;
        work.Height = 40;
        work.DrawType = 2;
        work.DrawWidth = 1;
        work.BorderStyle = 1;
        work.BorderColor = 3;
        // A corner size in the working copy that must not reach the target: Add writes the fixed
        // ShapeCornerSize instead.
        work.OffsetX = 7;
        work.Range = 9; // not a Shape field
        WidgetRecord target;
        // OffsetY has no use in a Shape and is written as 0 by Add and Edit alike, so an old value
        // is planted before each call.
        target.OffsetY = 55;
        WriteShapeFields(work, target, true);
        QCOMPARE(target.OffsetX, ShapeCornerSize);
        QCOMPARE(target.OffsetY, 0);
        QCOMPARE(target.Style, 5);
        QCOMPARE(target.Width, 40);
        QCOMPARE(target.Height, 40);
        QCOMPARE(target.DrawType, 2);
        QCOMPARE(target.DrawWidth, 1);
        QCOMPARE(target.BorderStyle, 1);
        QCOMPARE(target.ForeColor, 65280.0f);
        QCOMPARE(target.BorderColor, 3.0f);
        // Only the Shape's own fields are carried over, so the 9 in the working copy stays behind.
        QCOMPARE(target.Range, 0);
        // A corner size that differs from both the constant and the working copy's 7, so the check
        // can tell which of the three values ended up in the target.
        target.OffsetX = 12;
        target.OffsetY = 55;
        WriteShapeFields(work, target, false); // Edit keeps the corner size
        QCOMPARE(target.OffsetX, 12);
        QCOMPARE(target.OffsetY, 0);
    }
};

// Runs under a QCoreApplication only, which means that drawing a Shape must not need a GUI
// application. The moc include has to follow because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(tst_Shape)
#include "tst_shape.moc"
