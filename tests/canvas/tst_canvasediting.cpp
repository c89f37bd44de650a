// The canvas editor as a state machine: pointer conversion and clamping, placing and dropping a new
// widget, dragging out a Shape, selecting, Move and the Adjust modes with their previews, the rubber
// band and group members, the pointer and control states of each state, and the guard against an
// editor state that names no widget.
#include "CanvasFixture.h"

#include "core/Arrange.h"

#include <QTest>

using namespace CanvasTest;

namespace {

// Left, top, width and height as one value, so a single QCOMPARE covers the whole geometry of a
// widget and a failure shows all four numbers. Width and height can be negative: a line drawn up
// and to the left keeps its signed extent.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

// Copies the fields, so the result does not follow later changes of the widget.
Box boxOf(const WidgetRecord& w) {
    return {w.Left, w.Top, w.Width, w.Height};
}

// QCOMPARE picks this overload up through the type of its argument when a comparison fails.
// QTest::toString allocates the text and the test framework releases it, so a pointer to a local
// or static buffer must not be returned here.
char* toString(const Box& b) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3, %4)").arg(b.left).arg(b.top).arg(b.width).arg(b.height));
}

// True when the 1-pixel rectangle outline (x1, y1)-(x2, y2) is drawn in `colour`: its four corners and
// the middle of each side.
bool outlineAt(const Fixture& f, int x1, int y1, int x2, int y2, Color colour) {
    // The middles are whole pixels: (30, 40)-(70, 60) gives mx = 50 and my = 50. Corners passed in
    // the other order sample the same pixels, because the sums do not depend on it.
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // The first element fixes the type as std::pair<int, int>; the plain braces after it convert
    // to that. Pixels between the eight samples are not looked at, and neither is the inside, so
    // tests that care about a filled or second outline check a further pixel themselves.
    for (auto [x, y] :
         {std::pair{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}, {mx, y1}, {mx, y2}, {x1, my}, {x2, my}})
        if (f.at(x, y) != colour) return false;
    return true;
}

// The canvas shows exactly the last full drawing.
bool showsStoredPicture(const Fixture& f) {
    // An outline, a rubber band or a selection mark drawn over the form makes the two images
    // differ, so equality also means that no temporary drawing is left behind.
    return f.d->Canvas.image() == f.d->Canvas.picture();
}

} // namespace

// These let the types travel through test data columns and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace and before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(CanvasControlStates)
Q_DECLARE_METATYPE(CanvasMousePointer)

class TestCanvasEditing : public QObject {
    Q_OBJECT
private slots:
    // ---- pointer position ---------------------------------------------------------------------------

    void pointerConversion_data() {
        // x and y are raw canvas pixels and may have fractions; the expected values are form
        // pixels, after the zoom is taken out. The column names must match the QFETCH names below,
        // and the rows stream their values in this order.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("expectedX");
        QTest::addColumn<int>("expectedY");
        // Form 320 x 240; the pointer starts at (5, 6).
        QTest::newRow("inside") << 1 << 10.0 << 20.0 << 10 << 20;
        // 2.5 becomes 2 and 3.5 becomes 4. Rounding halves upwards would give 3 for x, so x is the
        // value that tells the two rules apart.
        QTest::newRow("halves go to the even neighbour") << 1 << 2.5 << 3.5 << 2 << 4;
        // 21 / 2 and 41 / 2 leave 10 and 20: a form pixel covers two canvas pixels, and both of
        // them report the same position.
        QTest::newRow("zoom 2 drops the remainder") << 2 << 21.0 << 41.0 << 10 << 20;
        // 20.5 rounds to 20 and 21.5 to 22, which halve to 10 and 11. Cutting the fraction off
        // first would turn 21.5 into 21 and y into 10.
        QTest::newRow("zoom 2 rounds before dividing") << 2 << 20.5 << 21.5 << 10 << 11;
        QTest::newRow("last column and row") << 1 << 319.0 << 239.0 << 319 << 239;
        // The axes are not clamped one by one: y = 50 lies within the form, yet it becomes 239
        // because x is too far right.
        QTest::newRow("right of the form: both at the corner") << 1 << 400.0 << 50.0 << 319 << 239;
        QTest::newRow("below the form: both at the corner") << 1 << 50.0 << 240.0 << 319 << 239;
        // 639 / 2 gives 319, still the last column of the form, so y keeps its own value of 100 /
        // 2 = 50. One canvas pixel further, in the next row, 640 / 2 = 320 is outside and both go
        // to the corner.
        QTest::newRow("zoom 2 last canvas pixel") << 2 << 639.0 << 100.0 << 319 << 50;
        QTest::newRow("zoom 2 past the form") << 2 << 640.0 << 100.0 << 319 << 239;
        // Negative positions are treated differently from those past the far edges: the event
        // changes nothing, so the start position (5, 6) remains.
        QTest::newRow("left of the canvas: ignored") << 1 << -1.0 << 50.0 << 5 << 6;
        // -0.5 would round to 0 and look like a valid row. The event is ignored all the same, so
        // the sign has to be judged before the rounding.
        QTest::newRow("above the canvas: ignored") << 1 << 50.0 << -0.5 << 5 << 6;
    }
    // The start position goes through the fixture's move(), which multiplies by the zoom, so it is
    // (5, 6) at either zoom. The event under test calls MouseMove directly, because move() takes
    // whole form pixels and could not deliver halves or odd canvas pixels.
    void pointerConversion() {
        QFETCH(int, zoom);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, expectedX);
        QFETCH(int, expectedY);
        Fixture f(320, 240, zoom);
        f.move(5, 6);
        f.edit.MouseMove(0, 0, x, y);
        QCOMPARE(f.mouseX(), float(expectedX));
        QCOMPARE(f.mouseY(), float(expectedY));
        // The labels must agree with the stored position, also for an ignored event, where they
        // keep the text of the earlier move.
        QCOMPARE(f.d->Main.lblMouseX, QString::number(expectedX));
        QCOMPARE(f.d->Main.lblMouseY, QString::number(expectedY));
    }

    void pointerStaysInsideASmallerWindowForm() {
        // A window form smaller than the LCD: its full drawing sets the limits to its own size.
        Fixture f(320, 240);
        auto& s = f.d->ScreenTable[1];
        // Copying form 0 brings its colour and other settings along. The name, key, type and size
        // must then be replaced, or the second form would pass for the first.
        s = f.d->ScreenTable[0];
        s.Name = "Window_1";
        s.Key = ScreenKey(1);
        s.Type = Layer::Window1;
        s.Width = 100;
        s.Height = 50;
        f.d->CurrentScreen = 1;
        // Changing CurrentScreen alone does not move the limits; the drawing does. Without this
        // call the pointer would still be held to 320 x 240 and (150, 20) would be accepted as it
        // is.
        f.draw();
        // x = 150 is past the last column, 99, so both coordinates go to the corner (99, 49),
        // although y = 20 was within the 50 rows.
        f.move(150, 20);
        QCOMPARE(f.mouseX(), 99.0f);
        QCOMPARE(f.mouseY(), 49.0f);
    }

    // ---- placing a new widget -------------------------------------------------------------------------

    void placingOutlineFollowsThePointer_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    // A waiting widget takes the pointer position as its own Left and Top on each move, before it
    // is placed. The test follows two moves and shows that the first outline is gone after the
    // second.
    void placingOutlineFollowsThePointer() {
        QFETCH(int, zoom);
        const int z = zoom;
        Fixture f(320, 240, zoom);
        // The last argument leaves the widget unplaced, so the drawing that follows does not paint
        // it and later pixels inside the outline can be expected in the form's grey.
        f.widget(3, Kind::TextBox, 0, 0, 40, 20, 0, false);
        f.draw();
        QVERIFY(BeginPlacingWidget(*f.d, 3, Kind::TextBox));

        f.move(30, 40);
        QCOMPARE(boxOf(f.w(3)), (Box{30, 40, 40, 20}));
        // The far corner is position plus size, then zoomed: 30 + 40 = 70 and 40 + 20 = 60, so at
        // zoom 2 the outline runs from (60, 80) to (140, 120).
        QVERIFY(outlineAt(f, 30 * z, 40 * z, 70 * z, 60 * z, Place));
        QCOMPARE(f.at(31 * z, 41 * z), Grey); // a single outline, nothing filled

        // The next move erases the outline: only the stored picture and the new outline are shown.
        f.move(100, 100);
        QCOMPARE(f.at(30 * z, 40 * z), Grey);
        QVERIFY(outlineAt(f, 100 * z, 100 * z, 140 * z, 120 * z, Place));
        QCOMPARE(f.w(3).Placed, VbFalse);

        // Pressing and releasing does not drop; nothing is selected either.
        f.press();
        // The fixture's press() and release() send no Click, so the widget still waits here. The
        // drop hangs on the Click event, which the next test sends through clickAt().
        f.release();
        QVERIFY(f.d->Editor.PlacingWidget);
        QVERIFY(!f.d->Editor.SelectionActive);
    }

    // Starts from another widget that is selected in every respect the checks below look at, then
    // drops the new one. Each piece of selection state is set by hand first, so finding it cleared
    // afterwards is the work of the drop and not a start-up value.
    void clickDropsThePlacingWidget() {
        Fixture f;
        f.widget(0, Kind::Button, 10, 10, 30, 30, 3);
        // Green sets the new widget apart from the red one in slot 0 when its pixel is read back.
        f.widget(3, Kind::TextBox, 0, 0, 40, 20, 0, false, Green);
        f.w(0).Selected = VbTrue;
        f.d->Editor.SelectionActive = true;
        MarkWidgetNode(f.d->Tree, f.w(0).TreeKey);
        f.d->Main.lblWidName = QStringLiteral("Button_0");
        f.d->Main.DeleteAllEnabled = true;
        f.d->Editor.MouseEditMode = EditMode::None;
        EnableObjectEditControls(*f.d);
        // objectEditControlsOff() also demands that adding a form is enabled. Switching it off
        // here makes the later check prove that the drop turned it on again.
        f.d->Main.AddFormEnabled = false;
        QVERIFY(BeginPlacingWidget(*f.d, 3, Kind::TextBox));

        f.clickAt(100, 60);
        const auto& w = f.w(3);
        QCOMPARE(boxOf(w), (Box{100, 60, 40, 20}));
        QCOMPARE(w.Placed, VbTrue);
        QVERIFY(!f.d->Editor.PlacingWidget);
        QCOMPARE(f.d->Editor.MouseEditMode, EditMode::None);
        // Dropping counts as a change to the project, unlike a drag that leaves the geometry as it
        // was (see modeDrag).
        QVERIFY(f.d->ProjectChanged);
        // Nothing is highlighted afterwards.
        QCOMPARE(f.w(0).Selected, VbFalse);
        QVERIFY(!f.d->Editor.SelectionActive);
        QVERIFY(!f.marked(f.w(0).TreeKey));
        QVERIFY(f.d->Main.lblWidName.isEmpty());
        QVERIFY(!f.d->Main.DeleteAllEnabled);
        QVERIFY(f.objectEditControlsOff());
        // A full drawing shows the dropped widget and keeps it.
        QCOMPARE(f.at(101, 61), Green);
        // The new widget must be part of the stored picture; if it were only painted over it, the
        // next restore would wipe it.
        QVERIFY(showsStoredPicture(f));
        // The gauge counts it.
        QCOMPARE(f.d->Main.PBWidUsage, 2);
        // A default-constructed CanvasControlStates is the idle state, the same value that the
        // "idle" row of statesOfTheControls expects.
        QCOMPARE(CanvasControlsFor(*f.d), CanvasControlStates{});
    }

    void needleOnlyOutlineIsASquareAroundItsPivot_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("style");
        QTest::newRow("zoom 1 needle only") << 1 << 0;
        QTest::newRow("zoom 2 needle only") << 2 << 0;
        QTest::newRow("zoom 1 other style: the widget's box") << 1 << 1;
    }
    // With style 0 the outline ignores the widget's 60 x 30 size and reaches 4 form pixels to each
    // side of the pointer. At (50, 50) that is 46 to 54 at zoom 1 and, in canvas pixels, 92 to 108
    // at zoom 2. With style 1 it is the ordinary box, to (110, 80).
    void needleOnlyOutlineIsASquareAroundItsPivot() {
        QFETCH(int, zoom);
        QFETCH(int, style);
        const int z = zoom;
        Fixture f(320, 240, zoom);
        f.widget(1, Kind::Needle, 0, 0, 60, 30, style, false);
        QVERIFY(BeginPlacingWidget(*f.d, 1, Kind::Needle));
        f.move(50, 50);
        if (style == 0)
            QVERIFY(outlineAt(f, 50 * z - 4 * z, 50 * z - 4 * z, 50 * z + 4 * z, 50 * z + 4 * z, Place));
        else
            QVERIFY(outlineAt(f, 50 * z, 50 * z, 110 * z, 80 * z, Place));
    }

    // While group selection is active the mouse belongs to the rubber band. A click must not drop
    // a waiting widget and a press must not start a Shape drag, yet the widget stays handed over
    // in both cases.
    void groupSelectionKeepsTheWidgetWaiting() {
        Fixture f;
        f.widget(2, Kind::TextBox, 0, 0, 40, 20, 0, false);
        f.widget(3, Kind::Shape, 0, 0, 40, 20, 1, false);
        f.groupOn();
        QVERIFY(BeginPlacingWidget(*f.d, 2, Kind::TextBox));
        f.clickAt(50, 50);
        QVERIFY(f.d->Editor.PlacingWidget);
        QCOMPARE(f.w(2).Placed, VbFalse);

        // The second hand-over happens while slot 2 is still waiting, and it is accepted: the
        // Shape takes its place as the widget to be dropped.
        QVERIFY(BeginPlacingWidget(*f.d, 3, Kind::Shape));
        f.drag(50, 50, {{80, 90}});
        QVERIFY(!f.d->Editor.ShapeDragActive);
        QCOMPARE(f.w(3).Placed, VbFalse);
        QVERIFY(f.d->Editor.PlacingWidget);
    }

    // Slot 5 lies inside the table but was never filled; 64 and -1 lie just outside it. The
    // refusal must also leave PlacingWidget off, or the next mouse move would work on a slot
    // without a widget.
    void handOverRefusesASlotThatHoldsNoWidget() {
        Fixture f;
        QVERIFY(!BeginPlacingWidget(*f.d, 5, Kind::TextBox));
        QVERIFY(!BeginPlacingWidget(*f.d, 64, Kind::TextBox));
        QVERIFY(!BeginPlacingWidget(*f.d, -1, Kind::TextBox));
        QVERIFY(!f.d->Editor.PlacingWidget);
    }

    // ---- dragging out a Shape ---------------------------------------------------------------------------

    void shapeDragOut_data() {
        // During the drag the box is the press point plus the signed distance to the pointer. The
        // release then settles it by style: boxes and bevels get positive sizes, lines keep their
        // signs, and circles take the absolute horizontal distance for both width and height.
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<QPoint>>("moves"); // after the press at (50, 50)
        QTest::addColumn<Box>("whileDragging");   // after the last move
        QTest::addColumn<Box>("released");
        // The 40 x 20 must match the size that shapeDragOut gives the widget; only the position
        // comes from the press.
        const Box dialog{50, 50, 40, 20}; // at the press, with its dialog's size
        QTest::newRow("box down and right")
            << 1 << QList<QPoint>{{60, 60}, {80, 70}} << Box{50, 50, 30, 20} << Box{50, 50, 30, 20};
        // The pointer gives 20 - 50 = -30 and 30 - 50 = -20. On release the corner moves by those
        // amounts, to 50 - 30 = 20 and 50 - 20 = 30, and the sizes turn positive, so the same area
        // is covered.
        QTest::newRow("box up and left is turned")
            << 6 << QList<QPoint>{{20, 30}} << Box{50, 50, -30, -20} << Box{20, 30, 30, 20};
        // The axes are turned separately: only the height is negative, so Top moves from 50 to 30
        // while Left and the width stay.
        QTest::newRow("bevel up only")
            << 2 << QList<QPoint>{{70, 30}} << Box{50, 50, 20, -20} << Box{50, 30, 20, 20};
        // For a line the signs say which way it runs from its start point, so the release must
        // leave them alone.
        QTest::newRow("line keeps its direction")
            << 0 << QList<QPoint>{{20, 30}} << Box{50, 50, -30, -20} << Box{50, 50, -30, -20};
        // The pointer ends 30 to the left and 40 down. Only the 30 counts: it becomes the radius
        // and is written to the width and the height, while the centre stays at the press point.
        QTest::newRow("circle left: radius is the horizontal distance")
            << 3 << QList<QPoint>{{20, 90}} << Box{50, 50, -30, 40} << Box{50, 50, 30, 30};
        QTest::newRow("filled circle right")
            << 5 << QList<QPoint>{{62, 40}} << Box{50, 50, 12, -10} << Box{50, 50, 12, 12};
        // Without a move no extent has been taken, so the release must not mistake the missing
        // drag for a size of 0 x 0.
        QTest::newRow("no move keeps the dialog's size") << 1 << QList<QPoint>{} << dialog << dialog;
        // A move sets the size from the press point: back at that point it is 0 x 0, whatever the style.
        QTest::newRow("box back to the press point: 0 x 0")
            << 1 << QList<QPoint>{{70, 70}, {50, 50}} << Box{50, 50, 0, 0} << Box{50, 50, 0, 0};
        QTest::newRow("line back to the press point: 0 x 0")
            << 0 << QList<QPoint>{{50, 50}} << Box{50, 50, 0, 0} << Box{50, 50, 0, 0};
        QTest::newRow("circle back to the press point: radius 0")
            << 3 << QList<QPoint>{{30, 60}, {50, 50}} << Box{50, 50, 0, 0} << Box{50, 50, 0, 0};
        QTest::newRow("filled bevel back to the press point: 0 x 0")
            << 4 << QList<QPoint>{{80, 20}, {50, 50}} << Box{50, 50, 0, 0} << Box{50, 50, 0, 0};
        // A zero on one axis is a real extent here: the width is 50 - 50 = 0 and is kept, with no
        // falling back to the 40 of the dialog.
        QTest::newRow("box along one axis stays flat")
            << 1 << QList<QPoint>{{50, 80}} << Box{50, 50, 0, 30} << Box{50, 50, 0, 30};
        QTest::newRow("line along one axis stays flat")
            << 0 << QList<QPoint>{{50, 80}} << Box{50, 50, 0, 30} << Box{50, 50, 0, 30};
    }
    // Plays one whole drag: hand-over, press, moves, release and the Click that follows it. The
    // geometry is read before and after the release, because the signed extent exists only until
    // then.
    void shapeDragOut() {
        QFETCH(int, style);
        QFETCH(QList<QPoint>, moves);
        QFETCH(Box, whileDragging);
        QFETCH(Box, released);
        Fixture f;
        f.widget(4, Kind::Shape, 0, 0, 40, 20, style, false, Green);
        // Turns the object controls on first, so that finding them off at the end shows that
        // finishing the Shape switched them off.
        EnableObjectEditControls(*f.d);
        QVERIFY(BeginPlacingWidget(*f.d, 4, Kind::Shape));
        QCOMPARE(CanvasPointerFor(*f.d), CanvasMousePointer::Cross);

        f.move(50, 50);
        f.press();
        QVERIFY(f.d->Editor.ShapeDragActive);
        // Unlike other widgets, a Shape counts as placed from the press on, not from the click. It
        // has to be, because the drag shows it through its kind's own drawing, which skips
        // unplaced widgets.
        QCOMPARE(f.w(4).Placed, VbTrue);
        QCOMPARE(f.d->Main.PBWidUsage, 1);
        for (const QPoint& p : moves) f.move(p.x(), p.y(), MouseButtons::Left);
        QCOMPARE(boxOf(f.w(4)), whileDragging);
        // Only a line surely paints its start pixel, and the rows with no width are left out of
        // this check.
        if (!moves.isEmpty() && style == 0 && whileDragging.width != 0)
            QCOMPARE(f.at(50, 50), Green); // the kind's own drawing, from the press point

        f.release();
        f.edit.Click(); // after the release the Shape is placed: the click changes nothing
        QCOMPARE(boxOf(f.w(4)), released);
        QVERIFY(!f.d->Editor.ShapeDragActive);
        QVERIFY(!f.d->Editor.PlacingWidget);
        // Were the kind to stay at Shape, the pointer would not return to the arrow and the next
        // widget could be taken for a Shape.
        QCOMPARE(f.d->PlacingWidgetKind, 0);
        QCOMPARE(f.d->Editor.MouseEditMode, EditMode::None);
        QVERIFY(f.objectEditControlsOff());
        QVERIFY(f.d->Main.lblWidName.isEmpty());
        QVERIFY(showsStoredPicture(f));
        QCOMPARE(CanvasPointerFor(*f.d), CanvasMousePointer::Arrow);
        QCOMPARE(CanvasControlsFor(*f.d), CanvasControlStates{});
    }

    // The extent follows the pointer only while the left button is the sole one held, so the
    // button value is compared as a whole and not tested for a bit. Until such a move comes, the
    // box keeps the press point and the 40 x 20 it had.
    void shapeDragNeedsTheLeftButtonAlone() {
        Fixture f;
        f.widget(4, Kind::Shape, 0, 0, 40, 20, 1, false);
        QVERIFY(BeginPlacingWidget(*f.d, 4, Kind::Shape));
        f.move(50, 50);
        f.press();
        f.move(90, 90);                                           // no button
        f.move(80, 80, MouseButtons::Right);                      // another button
        f.move(70, 70, MouseButtons::Left | MouseButtons::Right); // not the left one alone
        QCOMPARE(boxOf(f.w(4)), (Box{50, 50, 40, 20}));
        // A second press during the drag does not move the origin.
        f.move(60, 60, MouseButtons::Left);
        // The pointer is at (60, 60) when this press arrives. Taking it as a new start would put
        // the corner there; instead the box stays at (50, 50) with 60 - 50 = 10 on both sides.
        f.press(MouseButtons::Right);
        QCOMPARE(boxOf(f.w(4)), (Box{50, 50, 10, 10}));
    }

    // Nothing of a finished Shape drag may carry over. If it did, the press at (100, 100) would
    // fix the text box there and the move would stretch it, instead of carrying it along at its 30
    // x 10.
    void afterAShapeTheNextWidgetIsDroppedByAClick() {
        Fixture f;
        f.widget(4, Kind::Shape, 0, 0, 40, 20, 1, false);
        f.widget(5, Kind::TextBox, 0, 0, 30, 10, 0, false);
        QVERIFY(BeginPlacingWidget(*f.d, 4, Kind::Shape));
        f.drag(10, 10, {{40, 40}});
        QVERIFY(BeginPlacingWidget(*f.d, 5, Kind::TextBox));
        f.move(100, 100);
        f.press();
        f.move(120, 130, MouseButtons::Left);
        QVERIFY(!f.d->Editor.ShapeDragActive);
        QCOMPARE(boxOf(f.w(5)), (Box{120, 130, 30, 10})); // the outline followed; no extent taken
        f.release();
        f.edit.Click();
        QCOMPARE(f.w(5).Placed, VbTrue);
        QVERIFY(!f.d->Editor.PlacingWidget);
    }

    // ---- selection
    // ------------------------------------------------------------------------------------------

    void pressSelects_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("expected"); // slot, or -1: the earlier selection (slot 9) stays
        // Slot 2 spans 10 to 60 and slot 5 spans 20 to 70 on both axes, so (30, 30) is in both.
        // (65, 65) is only in slot 5, (70, 70) is its last pixel that counts, and x = 71 misses
        // it.
        QTest::newRow("overlap: the lowest slot wins") << QPoint(30, 30) << 2;
        QTest::newRow("only the later one") << QPoint(65, 65) << 5;
        QTest::newRow("edges included") << QPoint(70, 70) << 5;
        QTest::newRow("beyond the far edge") << QPoint(71, 70) << -1;
        QTest::newRow("an unplaced widget is never hit") << QPoint(205, 5) << 6;
        // The centre is x = 5 and the radius 10, so the hit square starts at |5 - 10| = 5 and is
        // 20 wide, to 25. x = 24 hits; x = 2 does not, although the circle as drawn covers it.
        QTest::newRow("circle: square from |Left - radius|") << QPoint(24, 150) << 7;
        QTest::newRow("circle: not left of |Left - radius|") << QPoint(2, 150) << -1;
        // Left 280 with width -30 and Top 200 with height -20 must be read as 250 to 280 by 180 to
        // 200, or a line with a negative extent could never be hit.
        QTest::newRow("line dragged up and left") << QPoint(260, 190) << 8;
        // The point lies on the left edge of the unplaced Shape in slot 0, so this row too shows
        // that an unplaced widget is passed over.
        QTest::newRow("empty canvas") << QPoint(150, 100) << -1;
    }
    void pressSelects() {
        QFETCH(QPoint, point);
        QFETCH(int, expected);
        Fixture f;
        f.widget(0, Kind::Shape, 150, 5, 100, 100, 1, false); // not placed, covers slot 6
        f.widget(2, Kind::TextBox, 10, 10, 50, 50);
        f.widget(5, Kind::Shape, 20, 20, 50, 50, 6); // painted first, yet slot 2 is hit
        f.widget(6, Kind::Button, 200, 0, 20, 20, 3);
        f.widget(7, Kind::Shape, 5, 150, 10, 10, 3); // circle: centre (5, 150), radius 10 -> 5..25
        f.widget(8, Kind::Shape, 280, 200, -30, -20, 0);
        f.widget(9, Kind::PictureBox, 300, 220, 10, 10);
        // Slot 9 is selected first, so that a press which hits nothing has a selection to keep.
        // The controls are then turned off, and finding them on again means that the second press
        // selected something.
        f.clickAt(305, 225);
        QCOMPARE(f.d->CurrentWidget, 9);
        DisableObjectEditControls(*f.d);

        f.clickAt(point.x(), point.y());
        const int slot = expected < 0 ? 9 : expected;
        QCOMPARE(f.d->CurrentWidget, slot);
        QVERIFY(f.d->Editor.SelectionActive);
        // Exactly one widget may carry the mark, so the earlier selection has to be cleared when
        // the new one is made.
        for (int i : {0, 2, 5, 6, 7, 8, 9}) QCOMPARE(f.w(i).Selected, i == slot ? VbTrue : VbFalse);
        QCOMPARE(f.objectEditControlsOn(), expected >= 0);
    }

    // Selects on the press alone, with no release or Click, and checks what follows from it: the
    // current widget fields, the controls, the labels, the tree marks and the drawing.
    void selectionShowsTheWidget() {
        Fixture f;
        f.widget(0, Kind::TextBox, 5, 5, 10, 10);
        auto& w = f.widget(4, Kind::BarGraph, 40, 30, 60, 25, 1);
        // The id differs from the slot number 4, so the label check below shows which of the two
        // is displayed.
        w.ObjectID = 68;
        // An earlier selection in slot 0 gives the tree a mark that the next press must take away
        // again.
        f.clickAt(5, 5);
        DisableObjectEditControls(*f.d);
        f.d->Editor.CopyAllowed = false;

        f.move(50, 40);
        f.press();
        QCOMPARE(f.d->CurrentWidget, 4);
        QCOMPARE(f.d->CurrentWidgetKind, Kind::BarGraph);
        QCOMPARE(f.d->CurrentWidgetName, std::string("BarGraph_4"));
        QVERIFY(f.d->Editor.CopyAllowed);
        QVERIFY(f.objectEditControlsOn());
        const auto& m = f.d->Main;
        QCOMPARE(m.lblWidName, QStringLiteral("BarGraph_4"));
        QCOMPARE(m.lblWidID, QStringLiteral("68"));
        QCOMPARE(m.lblWidCode, QStringLiteral("7"));
        QCOMPARE(m.lblWidX, QStringLiteral("40"));
        QCOMPARE(m.lblWidY, QStringLiteral("30"));
        QCOMPARE(m.lblObjWidth, QStringLiteral("60"));
        QCOMPARE(m.lblObjHeight, QStringLiteral("25"));
        // The form's node is marked together with that of the widget, while the node of the
        // earlier selection goes back to white.
        QVERIFY(f.marked(ScreenKey(0)));
        QVERIFY(f.marked(w.TreeKey));
        QVERIFY(!f.marked(f.w(0).TreeKey));
        // Only the selected widget is drawn over the stored picture, with its mark; the next restore
        // wipes the mark.
        QVERIFY(!f.d->Editor.DrawSelectedOnly);
        QCOMPARE(f.at(40, 30), Highlight);
        QVERIFY(!showsStoredPicture(f));
        // The widget is still selected after this move. Only the mark on the canvas goes, because
        // the restored picture was stored before the selection.
        f.move(51, 41, MouseButtons::Left);
        QVERIFY(showsStoredPicture(f));
    }

    void pressSelectsOnlyInTheSelectingState_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("mouse edit mode") << 0;
        QTest::newRow("group selection") << 1;
        QTest::newRow("a widget waiting to be dropped") << 2;
    }
    // A press over slot 1 must not select it while an edit mode, group selection or a waiting
    // widget claims the mouse. Slot 0 is picked beforehand, so an unchanged CurrentWidget is
    // distinct from one that was set to slot 1.
    void pressSelectsOnlyInTheSelectingState() {
        QFETCH(int, state);
        Fixture f;
        f.widget(0, Kind::TextBox, 5, 5, 10, 10);
        f.widget(1, Kind::TextBox, 50, 50, 10, 10);
        f.widget(2, Kind::TextBox, 0, 0, 10, 10, 0, false);
        f.clickAt(5, 5);
        if (state == 0) f.d->Editor.MouseEditMode = EditMode::Move;
        if (state == 1) f.groupOn();
        if (state == 2) QVERIFY(BeginPlacingWidget(*f.d, 2, Kind::TextBox));
        f.move(55, 55);
        f.press();
        QCOMPARE(f.w(1).Selected, VbFalse);
        QCOMPARE(f.d->CurrentWidget, 0);
    }

    // ---- Move and Adjust
    // -----------------------------------------------------------------------------------

    void modeDrag_data() {
        // The modes are 1 for Move, 2 for the width, 3 for the height and 4 for both. Each row
        // gives the geometry before and after one drag; a kind or style that cannot be resized
        // expects the same box twice.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Box>("before");
        QTest::addColumn<QList<QPoint>>("moves"); // with the left button, after the press on the widget
        QTest::addColumn<Box>("after");

        const Box tb{20, 30, 40, 20};
        // Measured from the corner (20, 30) of tb, this point gives a width of 90 - 20 = 70 and a
        // height of 80 - 30 = 50. Move puts the corner itself at (90, 80).
        const QList<QPoint> to{{90, 80}};
        QTest::newRow("move: corner to the pointer")
            << Kind::TextBox << 0 << 1 << tb << to << Box{90, 80, 40, 20};
        QTest::newRow("move a circle: centre to the pointer")
            << Kind::Shape << 3 << 1 << Box{50, 50, 10, 10} << to << Box{90, 80, 10, 10};
        QTest::newRow("move a number box") << Kind::NumberBox << 0 << 1 << tb << to << Box{90, 80, 40, 20};
        QTest::newRow("width") << Kind::TextBox << 0 << 2 << tb << to << Box{20, 30, 70, 20};
        QTest::newRow("height") << Kind::TextBox << 0 << 3 << tb << to << Box{20, 30, 40, 50};
        QTest::newRow("both") << Kind::PictureBox << 0 << 4 << tb << to << Box{20, 30, 70, 50};
        QTest::newRow("both on a rectangle shape")
            << Kind::Shape << 1 << 4 << tb << to << Box{20, 30, 70, 50};
        QTest::newRow("button clear") << Kind::Button << 2 << 4 << tb << to << Box{20, 30, 70, 50};
        QTest::newRow("button standard") << Kind::Button << 3 << 2 << tb << to << Box{20, 30, 70, 20};
        QTest::newRow("bar graph standard") << Kind::BarGraph << 1 << 3 << tb << to << Box{20, 30, 40, 50};
        // Resizing depends on the style as well as the kind: buttons of styles 2 and 3 change size
        // in the rows above, these styles do not. The style goes into the row name to keep the
        // names distinct.
        for (int style : {0, 1, 4})
            QTest::addRow("button style %d keeps its size", style)
                << Kind::Button << style << 4 << tb << to << tb;
        QTest::newRow("bar graph style 0 keeps its size") << Kind::BarGraph << 0 << 4 << tb << to << tb;
        for (int kind : {Kind::NumberBox, Kind::Slider, Kind::Needle, Kind::Chart, Kind::Image})
            QTest::addRow("kind %d keeps its size", kind) << kind << 0 << 4 << tb << to << tb;

        const Box circle{50, 50, 10, 10};
        // The pointer is 75 - 50 = 25 to the right of the centre, and that becomes both width and
        // height. The 70 downwards plays no part, so a height drag alone changes nothing on a
        // circle.
        QTest::newRow("circle width: the radius")
            << Kind::Shape << 3 << 2 << circle << QList<QPoint>{{75, 120}} << Box{50, 50, 25, 25};
        QTest::newRow("circle height: the radius stays")
            << Kind::Shape << 5 << 3 << circle << QList<QPoint>{{75, 120}} << circle;
        QTest::newRow("circle both: the horizontal radius")
            << Kind::Shape << 3 << 4 << circle << QList<QPoint>{{75, 120}} << Box{50, 50, 25, 25};
        // Only the width is written, 80 - 20 = 60. The height of -20 holds the line's direction
        // and must come through a width drag untouched.
        QTest::newRow("a line's negative height stays") << Kind::Shape << 0 << 2 << Box{20, 60, 30, -20}
                                                        << QList<QPoint>{{80, 45}} << Box{20, 60, 60, -20};

        // Moves to or beyond the left (top) edge give no size; the last valid one counts.
        QTest::newRow("width: to the left edge")
            << Kind::TextBox << 0 << 2 << tb << QList<QPoint>{{20, 50}} << tb;
        // The first move gives 50 - 20 = 30. The second would give 10 - 20 = -10 and is passed
        // over, so the release still writes 30.
        QTest::newRow("width: beyond it after a valid move")
            << Kind::TextBox << 0 << 2 << tb << QList<QPoint>{{50, 50}, {10, 50}} << Box{20, 30, 30, 20};
        QTest::newRow("height: to the top edge")
            << Kind::TextBox << 0 << 3 << tb << QList<QPoint>{{90, 30}} << tb;
        // The width would be 90 - 20 = 70, but the height is 25 - 30 = -5. The two are accepted
        // together or not at all, so the width does not change either.
        QTest::newRow("both: one side not below 1 is not enough")
            << Kind::TextBox << 0 << 4 << tb << QList<QPoint>{{90, 25}} << tb;
        QTest::newRow("both: no move") << Kind::TextBox << 0 << 4 << tb << QList<QPoint>{} << tb;
        // Move writes the pointer position and keeps no grip offset. modeDrag presses 5 pixels
        // inside the corner, so even a press without a drag shifts the widget from (20, 30) to
        // (25, 35).
        QTest::newRow("move: no move puts the corner at the press point")
            << Kind::TextBox << 0 << 1 << tb << QList<QPoint>{} << Box{25, 35, 40, 20};
    }
    void modeDrag() {
        QFETCH(int, kind);
        QFETCH(int, style);
        QFETCH(int, mode);
        QFETCH(Box, before);
        QFETCH(QList<QPoint>, moves);
        QFETCH(Box, after);
        Fixture f;
        // An earlier drag on another widget leaves a size behind, which this drag must not write.
        f.widget(9, Kind::TextBox, 200, 150, 20, 20);
        f.selectWithMode(9, 4);
        f.drag(200, 150, {{230, 190}});
        QCOMPARE(boxOf(f.w(9)), (Box{200, 150, 30, 40}));
        // A press selects only outside the edit modes, so the mode left on by the first drag must
        // be cleared before selectWithMode can pick slot 1.
        f.d->Editor.MouseEditMode = EditMode::None;

        f.widget(1, kind, before.left, before.top, before.width, before.height, style);
        f.selectWithMode(1, mode);
        // The drag on slot 9 has already set the flag. It is cleared here so that the check below
        // speaks for the second drag alone.
        f.d->ProjectChanged = false;
        // Press inside the widget's box, then drag.
        const QPoint start = kind == Kind::Shape && (style == 3 || style == 5)
                                 ? QPoint(before.left, before.top)
                                 : QPoint(before.left + 5, before.top + 5);
        // A circle's Left and Top are its centre, so it is pressed right there; the other kinds
        // are pressed 5 pixels in from the corner.
        f.move(start.x(), start.y());
        f.press();
        for (const QPoint& p : moves) f.move(p.x(), p.y(), MouseButtons::Left);
        f.release();
        f.edit.Click();
        QCOMPARE(boxOf(f.w(1)), after);
        QCOMPARE(int(f.d->Editor.MouseEditMode), mode); // the mode stays on
        QVERIFY(f.d->Editor.SelectionActive);
        // The flag follows the result and not the gesture: a drag that ends with the same geometry
        // must not mark the project as changed.
        QCOMPARE(f.d->ProjectChanged, after != before);
        // Move refreshes the position labels and the Adjust modes the size labels, so each branch
        // reads the pair that its mode writes.
        if (mode == 1) {
            QCOMPARE(f.d->Main.lblWidX, QString::number(after.left));
            QCOMPARE(f.d->Main.lblWidY, QString::number(after.top));
        } else {
            QCOMPARE(f.d->Main.lblObjWidth, QString::number(after.width));
            QCOMPARE(f.d->Main.lblObjHeight, QString::number(after.height));
        }
        QVERIFY(showsStoredPicture(f));
    }

    void modePreviews_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }
    // Checks what is seen before the release, at two zooms. The preview lives on the canvas only,
    // and the widget record keeps its old box until the button goes up.
    void modePreviews() {
        QFETCH(int, zoom);
        const int z = zoom;
        Fixture f(320, 240, zoom);
        f.widget(1, Kind::TextBox, 20, 30, 40, 20);
        f.selectWithMode(1, 1);

        // Move: a double outline of the widget's size at the pointer.
        f.move(25, 35);
        f.press();
        f.move(100, 90, MouseButtons::Left);
        QVERIFY(outlineAt(f, 100 * z, 90 * z, 140 * z, 110 * z, Highlight));
        // The inner outline lies one canvas pixel further in at either zoom; the 1 is not
        // multiplied. At zoom 2 the two run from (200, 180) and (201, 181).
        QVERIFY(outlineAt(f, 100 * z + 1, 90 * z + 1, 140 * z - 1, 110 * z - 1, Highlight));
        QCOMPARE(f.at(100 * z + 2, 90 * z + 2), Grey);
        QCOMPARE(boxOf(f.w(1)), (Box{20, 30, 40, 20})); // written on release only
        // Without the left button nothing is drawn.
        f.move(110, 90);
        // The outline stays where the last left-button move drew it, at x = 100, though the
        // pointer has moved on to 110.
        QVERIFY(outlineAt(f, 100 * z, 90 * z, 140 * z, 110 * z, Highlight));
        f.release();
        // The release goes by the pointer and not by the last outline, so the corner lands at x =
        // 110. The rest of the test counts from there.
        QCOMPARE(boxOf(f.w(1)), (Box{110, 90, 40, 20}));

        // Adjust Both: from the widget's corner to the pointer.
        f.d->Editor.MouseEditMode = EditMode::AdjustBoth;
        f.move(115, 95);
        f.press();
        f.move(150, 130, MouseButtons::Left);
        // The fixed corner is the widget's own (110, 90), not the press point (115, 95), so the
        // size is 40 x 40 and not 35 x 35.
        QVERIFY(outlineAt(f, 110 * z, 90 * z, 150 * z, 130 * z, Highlight));
        QVERIFY(outlineAt(f, 110 * z + 1, 90 * z + 1, 150 * z - 1, 130 * z - 1, Highlight));
        // A move above the top edge wipes the outline and draws none.
        f.move(150, 80, MouseButtons::Left);
        QVERIFY(showsStoredPicture(f));
        f.release();
        // The last move, to y = 80, gave a height of 80 - 90 = -10 and was not taken. The release
        // writes the last valid size: 150 - 110 = 40 and 130 - 90 = 40.
        QCOMPARE(boxOf(f.w(1)), (Box{110, 90, 40, 40}));
    }

    // The raw event at (500, 500) is past the form, so the pointer goes to the corner (319, 239).
    // The size is then 319 - 200 = 119 by 239 - 100 = 139, and the widget ends on the last column
    // and row.
    void adjustStopsAtTheFormsEdges() {
        Fixture f(320, 240);
        f.widget(1, Kind::TextBox, 200, 100, 40, 20);
        f.selectWithMode(1, 4);
        f.move(205, 105);
        f.press();
        f.edit.MouseMove(MouseButtons::Left, 0, 500, 500);
        f.release();
        const auto& w = f.w(1);
        QCOMPARE(w.Left + w.Width, 319);
        QCOMPARE(w.Top + w.Height, 239);
    }

    // ---- rubber band and group
    // --------------------------------------------------------------------------------

    void rubberBandTakesTheWidgetsWhollyInside_data() {
        // The three drags span the same rectangle, (5, 5) to (200, 150), from different corners.
        // One set of expectations therefore serves them all, and the band must be put in order
        // before widgets are compared with it.
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("down and right") << QPoint(5, 5) << QPoint(200, 150);
        QTest::newRow("up and left") << QPoint(200, 150) << QPoint(5, 5);
        QTest::newRow("down and left") << QPoint(200, 5) << QPoint(5, 150);
    }
    void rubberBandTakesTheWidgetsWhollyInside() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        Fixture f;
        f.widget(0, Kind::TextBox, 10, 20, 40, 20);
        f.widget(1, Kind::Button, 100, 90, 30, 30, 3);
        // Its right edge is 180 + 40 = 220, past the band's 200, so it stays out although most of
        // its height lies within.
        f.widget(2, Kind::TextBox, 180, 140, 40, 20);         // partly outside
        f.widget(3, Kind::TextBox, 50, 50, 20, 20, 0, false); // not placed
        // The signed extent has to be read as 90 to 150 by 60 to 100.
        f.widget(4, Kind::Shape, 150, 100, -60, -40, 0);      // a line, wholly inside
        // For the group a circle counts as 30 to 40 by 120 to 130, which differs from the square
        // around the centre that a press tests.
        f.widget(5, Kind::Shape, 30, 120, 10, 10, 3);         // a circle, by its centre and centre + radius
        f.groupOn();
        DisableObjectEditControls(*f.d);

        f.move(from.x(), from.y());
        f.press();
        QCOMPARE(f.d->GroupSelection.RubberBand, VbTrue);
        // A stop on the way, so that the outline checked next is not the first one drawn in this
        // drag.
        f.move(100, 100, MouseButtons::Left);
        f.move(to.x(), to.y(), MouseButtons::Left);
        // The band, from the press to the pointer, in the place colour.
        QVERIFY(outlineAt(f, 5, 5, 200, 150, Place));
        f.release();
        f.edit.Click();

        const auto& g = f.d->GroupSelection;
        QCOMPARE(g.RubberBand, VbFalse);
        QCOMPARE(g.Screen, 0);
        QList<int> members;
        for (int i = 0; i < MaxWidgets; ++i)
            if (g.Members[i]) members << i;
        QCOMPARE(members, (QList<int>{0, 1, 4, 5}));
        QVERIFY(std::all_of(g.Members.begin(), g.Members.end(), [](auto m) { return m == 0 || m == 1; }));
        // The group box bounds the members.
        QCOMPARE(g.X, 10);
        QCOMPARE(g.Y, 20);
        QCOMPARE(g.Width, 150 - 10);
        QCOMPARE(g.Height, 130 - 20);
        QVERIFY(f.d->Main.MoveButtonsEnabled && f.d->Main.StraightMoveButtonsEnabled);
        QVERIFY(showsStoredPicture(f));
        QVERIFY(outlineAt(f, 10, 20, 150, 130, Place)); // the group box, drawn by the full drawing
        QVERIFY(!CanvasControlsFor(*f.d).objectToolbar);
        QVERIFY(!CanvasControlsFor(*f.d).tree);
    }

    // The band's bounds are inclusive: a widget ending exactly on its right or bottom edge joins the
    // group, one pixel further does not.
    void rubberBandBoundsAreInclusive_data() {
        // The band runs from (10, 30) to (100, 100) and the widget starts at its corner. Width 90
        // ends on 10 + 90 = 100 and height 70 on 30 + 70 = 100, so 91 and 71 are the first sizes
        // to fall out.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("member");
        QTest::newRow("on the right edge") << 90 << 20 << true;
        QTest::newRow("past the right edge") << 91 << 20 << false;
        QTest::newRow("on the bottom edge") << 20 << 70 << true;
        QTest::newRow("past the bottom edge") << 20 << 71 << false;
    }
    void rubberBandBoundsAreInclusive() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, member);
        Fixture f;
        f.widget(0, Kind::TextBox, 10, 30, width, height);
        f.groupOn();
        DisableObjectEditControls(*f.d);
        f.move(10, 30);
        f.press();
        f.move(100, 100, MouseButtons::Left); // the band is (10, 30) to (100, 100)
        f.release();
        f.edit.Click();
        QCOMPARE(f.d->GroupSelection.Members[0] == 1, member);
    }

    // With nothing inside, the group box is the band itself, 160 - 100 = 60 by 130 - 100 = 30,
    // rather than being emptied or fitted to a widget.
    void rubberBandWithoutMembersKeepsTheBand() {
        Fixture f;
        f.widget(0, Kind::TextBox, 10, 20, 40, 20);
        f.groupOn();
        f.drag(100, 100, {{160, 130}});
        const auto& g = f.d->GroupSelection;
        QCOMPARE((Box{g.X, g.Y, g.Width, g.Height}), (Box{100, 100, 60, 30}));
        QVERIFY(std::all_of(g.Members.begin(), g.Members.end(), [](auto m) { return m == 0; }));

        // A press and release without a move: a band of no size at the press point.
        f.drag(40, 50, {});
        // g is a reference, so it shows the state after the second drag. The old band must not
        // remain when the new one has no size.
        QCOMPARE((Box{g.X, g.Y, g.Width, g.Height}), (Box{40, 50, 0, 0}));
    }

    // Members from an earlier band stay in the group, and the box grows to hold both: from 10 to
    // 200 + 20 = 220 across and from 10 to 150 + 20 = 170 down, which is 210 x 160.
    void secondBandAddsMembers() {
        Fixture f;
        f.widget(0, Kind::TextBox, 10, 10, 20, 20);
        f.widget(1, Kind::TextBox, 200, 150, 20, 20);
        f.groupOn();
        f.drag(5, 5, {{40, 40}});
        f.drag(190, 140, {{230, 180}});
        const auto& g = f.d->GroupSelection;
        QCOMPARE(g.Members[0], 1);
        QCOMPARE(g.Members[1], 1);
        QCOMPARE((Box{g.X, g.Y, g.Width, g.Height}), (Box{10, 10, 210, 160}));
    }

    // The band takes slots 0 and 1, whose common box is 40 to 120 by 30 to 80. Alignment moves
    // that box as one piece, so the members keep their distances and the widget outside stays put.
    void groupAlignmentMovesTheMembersTaken() {
        Fixture f;
        f.widget(0, Kind::TextBox, 40, 30, 20, 20);
        f.widget(1, Kind::TextBox, 100, 60, 20, 20);
        f.widget(2, Kind::TextBox, 150, 150, 20, 20); // outside the band
        f.groupOn();
        f.drag(30, 20, {{130, 90}});
        GroupAlignLeft(*f.d);
        QCOMPARE(f.w(0).Left, 0);
        // The group moves left by its own X of 40, so slot 1 goes from 100 to 60 instead of to the
        // edge.
        QCOMPARE(f.w(1).Left, 60);
        QCOMPARE(f.w(2).Left, 150);
        QCOMPARE(f.d->GroupSelection.X, 0);
        GroupAlignBottom(*f.d);
        // The group is 50 high and its bottom goes to the last row, 239, so its top is 189. Slot 1
        // sat 30 lower and gets 219; with its height of 20 it ends on 239.
        QCOMPARE(f.w(0).Top, 239 - 50);
        QCOMPARE(f.w(1).Top, 239 - 50 + 30);
    }

    // ---- pointer and control states
    // ---------------------------------------------------------------------------

    void statesOfTheControls_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("group");
        QTest::addColumn<int>("placing"); // 0 none, 1 a widget, 2 a Shape armed, 3 a Shape dragged
        QTest::addColumn<CanvasControlStates>("expected");
        QTest::addColumn<CanvasMousePointer>("pointer");
        using S = CanvasControlStates;
        using P = CanvasMousePointer;
        QTest::newRow("idle") << 0 << false << 0 << S{} << P::Arrow;
        QTest::newRow("move") << 1 << false << 0 << S{false, false, false, false, true} << P::SizeAll;
        QTest::newRow("adjust width") << 2 << false << 0 << S{false, false, false, false, true} << P::SizeWE;
        QTest::newRow("adjust height") << 3 << false << 0 << S{false, false, false, false, true} << P::SizeNS;
        QTest::newRow("adjust both") << 4 << false << 0 << S{false, false, false, false, true} << P::SizeNWSE;
        QTest::newRow("group") << 0 << true << 0 << S{false, false, false, true, false} << P::Arrow;
        QTest::newRow("placing") << 0 << false << 1 << S{false, false, true, true, true} << P::Arrow;
        QTest::newRow("shape armed") << 0 << false << 2 << S{false, false, true, true, true} << P::Cross;
        QTest::newRow("shape dragged") << 0 << false << 3 << S{false, false, true, true, true} << P::Cross;
    }
    // The pointer and control states are worked out from the editor state at the time of the call,
    // so a bare Designer with a few fields set is enough and no canvas or widget is needed.
    void statesOfTheControls() {
        QFETCH(int, mode);
        QFETCH(bool, group);
        QFETCH(int, placing);
        QFETCH(CanvasControlStates, expected);
        QFETCH(CanvasMousePointer, pointer);
        Designer d;
        d.Editor.MouseEditMode = static_cast<EditMode>(mode);
        d.GroupSelection.Active = group ? VbTrue : VbFalse;
        // The row's number turns into three settings: any value but 0 means that a widget is
        // waiting, 2 and 3 make it a Shape, and 3 adds the running drag.
        d.Editor.PlacingWidget = placing;
        d.PlacingWidgetKind = placing >= 2 ? Kind::Shape : 0;
        d.Editor.ShapeDragActive = placing == 3;
        QCOMPARE(CanvasControlsFor(d), expected);
        QCOMPARE(CanvasPointerFor(d), pointer);
    }

    // ---- editor states that name nothing
    // -------------------------------------------------------------------------

    void editorStateOutsideTheTables_data() {
        // One index is out of range per row, just above or just below the table, while the other
        // is valid. The last row is in range on both, but its slot holds no widget.
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("slot");
        QTest::newRow("form 64") << 64 << 0;
        QTest::newRow("form -1") << -1 << 0;
        QTest::newRow("slot 64") << 0 << 64;
        QTest::newRow("slot -1") << 0 << -1;
        QTest::newRow("a free slot") << 0 << 7;
    }
    // Drives the handlers with an editor state that points at nothing and expects them to drop
    // that state and to leave the one real widget, in slot 0, as it was.
    void editorStateOutsideTheTables() {
        QFETCH(int, form);
        QFETCH(int, slot);
        Fixture f;
        f.widget(0, Kind::TextBox, 10, 10, 20, 20);
        const WidgetRecord before = f.w(0);

        // A widget said to wait to be dropped: the canvas forgets it.
        for (int kind : {0, Kind::Shape}) {
            // The fields are set directly because BeginPlacingWidget refuses such slots. Kind 0
            // goes the way of a widget dropped by a click and Shape the way of a drag, so both
            // paths meet the bad index.
            f.d->CurrentScreen = static_cast<std::int16_t>(form);
            f.d->Editor.PlacingWidget = true;
            f.d->PlacingWidgetIndex = static_cast<std::int16_t>(slot);
            f.d->PlacingWidgetKind = static_cast<std::int16_t>(kind);
            f.move(20, 20);
            f.press();
            f.move(30, 30, MouseButtons::Left);
            f.release();
            f.edit.Click();
            QVERIFY(!f.d->Editor.PlacingWidget);
            QVERIFY(!f.d->Editor.ShapeDragActive);
        }
        // A shape drag in progress on a slot that went away.
        f.d->Editor.PlacingWidget = true;
        f.d->PlacingWidgetKind = Kind::Shape;
        // Set by hand, as a press would never get this far with such a slot. The release alone has
        // to end the drag.
        f.d->Editor.ShapeDragActive = true;
        f.release();
        QVERIFY(!f.d->Editor.PlacingWidget);

        // A mode on a selection that names no widget.
        f.d->Editor.SelectionActive = true;
        f.d->CurrentWidget = static_cast<std::int16_t>(slot);
        f.d->CurrentWidgetKind = Kind::TextBox;
        // Nothing is checked inside the loop: a write to the wrong widget shows up in the
        // comparison at the end of the test.
        for (int mode = 1; mode <= 4; ++mode) {
            f.d->Editor.MouseEditMode = static_cast<EditMode>(mode);
            f.move(20, 20);
            f.press();
            f.move(60, 60, MouseButtons::Left);
            f.release();
            f.edit.Click();
        }
        // Selection and rubber band on a form outside the table find nothing.
        f.d->Editor.MouseEditMode = EditMode::None;
        f.d->Editor.SelectionActive = false;
        f.clickAt(15, 15);
        f.groupOn();
        f.drag(0, 0, {{100, 100}});
        // The band (0, 0) to (100, 100) encloses slot 0, which spans 10 to 30, so it joins the
        // group when form 0 is current. The rows with a form outside the table skip this check.
        if (validForm(form)) QCOMPARE(f.d->GroupSelection.Members[0], form == 0 ? 1 : 0);
        f.d->CurrentScreen = 0;
        f.d->GroupSelection.Active = VbFalse;
        WidgetRecord after = f.w(0);
        // In the rows with form 0 the click at (15, 15) selects slot 0 as it should, so the mark
        // is left out of the comparison. Any other difference is a failure.
        after.Selected = before.Selected;
        QCOMPARE(after, before);
    }
};

// The guiless main creates no GUI application, so the tests run without a display and draw into
// the Designer's own canvas. The moc file is included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCanvasEditing)
#include "tst_canvasediting.moc"
