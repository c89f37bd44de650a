// The canvas view's mouse wiring: tracking on, the four events handed to the editor, a press or
// release where no move came first, the click after the release, and the pointer shapes.
#include "CanvasFixture.h"

#include "editor/CanvasView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace CanvasTest;

namespace {

// Sends synthetic Qt mouse events to a canvas view and checks what the editor and the view make of
// them. The fixture attaches the editor and refreshes the view on construction, and its helpers
// all go through one send function, so a test reads as hover, press, drag, release. Each test
// builds its own fixture, so no widget, mode or selection carries over. Results are read from the
// editor's shared state, the drawn pixels and the cursor shape.
struct ViewFixture : Fixture {
    CanvasView view{d->Canvas};
    explicit ViewFixture(int zoom = 1) : Fixture(320, 240, zoom) {
        view.setEditor(&edit);
        view.refresh();
    }
    void send(QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // The event can live on the stack because sendEvent delivers it synchronously and takes no
        // ownership. The handlers have run by the time it returns, so a test can check state on
        // the next line.
        QMouseEvent e(type, pos, view.mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
    }
    void hover(QPointF pos) { send(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }
    void down(QPointF pos, Qt::MouseButton b = Qt::LeftButton, Qt::MouseButtons held = Qt::LeftButton) {
        send(QEvent::MouseButtonPress, pos, b, held);
    }
    void dragTo(QPointF pos, Qt::MouseButtons held = Qt::LeftButton) {
        send(QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    // Qt reports the buttons still down after a release, so held defaults to none here, while a
    // press includes its own button.
    void up(QPointF pos, Qt::MouseButton b = Qt::LeftButton, Qt::MouseButtons held = Qt::NoButton) {
        send(QEvent::MouseButtonRelease, pos, b, held);
    }
};

} // namespace

class TestCanvasView : public QObject {
    Q_OBJECT
private slots:
    void tracksTheMouseOnceItHasAnEditor() {
        // The plain fixture is used because ViewFixture attaches the editor in its constructor,
        // which would hide the state before it.
        Fixture f;
        CanvasView view(f.d->Canvas);
        // Without tracking, Qt sends a widget moves only while a button is held, so hovering would
        // go unnoticed.
        QVERIFY(!view.hasMouseTracking());
        QCOMPARE(view.objectName(), QStringLiteral("Pic"));
        view.setEditor(&f.edit);
        QVERIFY(view.hasMouseTracking());
    }

    void placingFollowsTheHoverAndAClickDrops() {
        ViewFixture f(2);
        f.widget(3, Kind::TextBox, 0, 0, 40, 20, 0, false, Green);
        QVERIFY(BeginPlacingWidget(*f.d, 3, Kind::TextBox));
        // The odd pixel shows the rounding down: 61 / 2 gives 30 and 81 / 2 gives 40.
        f.hover({61, 81}); // canvas pixels at zoom 2
        QCOMPARE(f.d->Main.lblMouseX, QStringLiteral("30"));
        QCOMPARE(f.d->Main.lblMouseY, QStringLiteral("40"));
        QCOMPARE(f.at(60, 80), Place);

        f.down({61, 81});
        f.up({61, 81});
        QCOMPARE(f.w(3).Placed, VbTrue);
        QCOMPARE(QPoint(f.w(3).Left, f.w(3).Top), QPoint(30, 40));
        QCOMPARE(f.at(61, 81), Green);
    }

    void pressWithoutAMoveActsWhereItIs() {
        ViewFixture f;
        f.widget(1, Kind::TextBox, 100, 100, 20, 20);
        // Leaves the last reported position off the widget, so the press can only select it by
        // using its own coordinates.
        f.hover({5, 5});
        f.down({110, 110}); // no move reported the pointer there
        QCOMPARE(f.d->CurrentWidget, 1);
        QVERIFY(f.d->Editor.SelectionActive);
        f.up({110, 110});
    }

    void releaseWithoutAMoveEndsTheDragThere() {
        ViewFixture f;
        f.widget(4, Kind::Shape, 0, 0, 40, 20, 1, false);
        QVERIFY(BeginPlacingWidget(*f.d, 4, Kind::Shape));
        f.hover({50, 50});
        f.down({50, 50});
        f.dragTo({60, 60});
        f.up({90, 70}); // the last move was elsewhere
        QCOMPARE(f.w(4).Left, 50);
        // 90 - 50 gives 40 and 70 - 50 gives 20; sizing from the last move at 60, 60 would give 10
        // by 10.
        QCOMPARE(f.w(4).Width, 40);
        QCOMPARE(f.w(4).Height, 20);
        QVERIFY(!f.d->Editor.PlacingWidget);
    }

    void onlyALeftClickOnTheCanvasDrops_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPointF>("releaseAt");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("left") << int(Qt::LeftButton) << QPointF(30, 30) << true;
        QTest::newRow("right") << int(Qt::RightButton) << QPointF(30, 30) << false;
        // The fixture's canvas is 320 wide at zoom 1, so x = 400 lies past its right edge.
        QTest::newRow("released outside the canvas") << int(Qt::LeftButton) << QPointF(400, 30) << false;
    }
    void onlyALeftClickOnTheCanvasDrops() {
        QFETCH(int, button);
        QFETCH(QPointF, releaseAt);
        QFETCH(bool, dropped);
        ViewFixture f;
        f.widget(3, Kind::TextBox, 0, 0, 40, 20, 0, false);
        QVERIFY(BeginPlacingWidget(*f.d, 3, Kind::TextBox));
        const auto b = static_cast<Qt::MouseButton>(button);
        f.hover({30, 30});
        // The button is passed twice because held would otherwise default to left, even for a
        // right press.
        f.down({30, 30}, b, b);
        f.up(releaseAt, b);
        QCOMPARE(f.w(3).Placed, dropped ? VbTrue : VbFalse);
    }

    void pointerFollowsTheState() {
        ViewFixture f;
        f.widget(1, Kind::TextBox, 100, 100, 20, 20);
        f.widget(4, Kind::Shape, 0, 0, 40, 20, 1, false);
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
        const std::pair<int, Qt::CursorShape> modes[] = {
            {1, Qt::SizeAllCursor}, {2, Qt::SizeHorCursor}, {3, Qt::SizeVerCursor}, {4, Qt::SizeFDiagCursor}};
        for (const auto& [mode, shape] : modes) {
            f.d->Editor.MouseEditMode = static_cast<EditMode>(mode);
            f.hover({10, 10});
            QCOMPARE(f.view.cursor().shape(), shape);
        }
        // The loop leaves mode 4 set, so it is cleared before placing starts.
        f.d->Editor.MouseEditMode = EditMode::None;
        QVERIFY(BeginPlacingWidget(*f.d, 4, Kind::Shape));
        f.hover({10, 10});
        QCOMPARE(f.view.cursor().shape(), Qt::CrossCursor);
        f.down({10, 10});
        f.dragTo({40, 40});
        f.up({40, 40});
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
        // A change made elsewhere shows at the next drawing.
        f.d->Editor.MouseEditMode = EditMode::AdjustWidth;
        f.draw();
        QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor); // the view refreshes on the window's signal
        f.view.refresh();
        QCOMPARE(f.view.cursor().shape(), Qt::SizeHorCursor);
    }
};

QTEST_MAIN(TestCanvasView)
#include "tst_canvasview.moc"
