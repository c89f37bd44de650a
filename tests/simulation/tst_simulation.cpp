// The simulation of a form: scripted touches (press, drag, release) on every kind that reacts, with
// the drawn pixels and the touch state after each step; the touch zones and the order widgets are
// tried in; the zoom; window forms over the backdrop; the first picture; closing (the design comes back
// as it was), reopening and Run while the window is open; the window opened from the main window.
#include "AllKindsFixture.h"
#include "MainWindowFixture.h"
#include "ProjectFixture.h"
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/Project.h"
#include "core/QtWindowRegistry.h"
#include "editor/Simulation.h"
#include "editor/frmSimulation.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/image/Wid_Image.h"
#include "widgets/slider/Wid_Slider.h"
#include "widgets/textbox/Wid_TextBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace WidgetFixtures;
using KindBitmaps::addBitmap;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr Color Released = 0x00C000; // faces of the Simple Button
constexpr Color Pressed = 0xC00000;
constexpr Color Face = 0xDDDDDD; // text box face
constexpr Color ThumbFace = 0x0000AA;
constexpr Color Groove = 0xEEEEEE;
constexpr Color FormBack = 0x404080;

// A simulation of `form` as Run starts it, with its target box drawn.
struct Run {
    Designer& d;
    Simulation sim;
    Surface box;

    // What Run sets before the window loads.
    static Designer& started(Designer& designer, int form) {
        designer.SimulatedScreen = static_cast<std::int16_t>(form);
        designer.Editor.SimulationRunning = true;
        return designer;
    }

    Run(Designer& designer, int form) : d(designer), sim(started(designer, form)), box(0, 0) {
        const QRect window = sim.windowRect();
        const QSize size = window.isEmpty() ? sim.screenSize() : window.size();
        box.setBackColor(CanvasColor(d.CanvasColors.BackColor));
        box.resize(size.width(), size.height());
        sim.drawForm(box);
    }
    SimulationBox target() const { return sim.target(); }
    void press(double x, double y) { sim.mouseDown(target(), box, x, y); }
    void move(double x, double y) { sim.mouseMove(box, x, y); }
    void release() { sim.mouseUp(box); }
    void click(double x, double y) {
        press(x, y);
        release();
    }
    Color at(int x, int y) const { return box.point(x, y); }
};

} // namespace

class tst_Simulation : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // A Simple-style Button at (left, top), 40 x 20, green when released and red when pressed.
    WidgetRecord& button(int form, int left, int top, int type) {
        WidgetRecord& w = placeWidget(d(), form, Kind::Button, left, top, 40, 20);
        w.Style = ButtonStyle::Simple;
        w.Type = static_cast<std::int16_t>(type);
        w.ToggleEvent = 1;
        w.Text.clear();
        w.BorderStyle = 0;
        w.ExtraColorA = float(Released);
        w.ExtraColorB = float(Pressed);
        return w;
    }

    WidgetRecord& textBox(int left, int top, int specialEvent, int style = TextBoxStyle::Standard) {
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, left, top, 40, 20);
        w.Style = static_cast<std::int16_t>(style);
        w.SpecialEvent = static_cast<std::int16_t>(specialEvent);
        w.Text.clear();
        w.BorderStyle = 0;
        w.BackColor = float(Face);
        w.ForeColor = float(Black);
        return w;
    }

    // A Standard slider with its box at (left, top), width x height, range 100, no insets, thumb 10 x 10.
    WidgetRecord& slider(int left, int top, int width, int height, int orientation) {
        WidgetRecord& w = placeWidget(d(), 0, Kind::Slider, left, top, width, height);
        SetSliderDefaults(w);
        w.Width = static_cast<std::int16_t>(width);
        w.Height = static_cast<std::int16_t>(height);
        w.Style = SliderStyle::Standard;
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.OffsetX = w.OffsetY = 0;
        w.ParamX = w.ParamY = 10;
        w.BackColor = float(Groove);
        w.ForeColor = float(ThumbFace);
        w.TouchZoneOffset = 4;
        return w;
    }

private slots:
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        d().CanvasColors.BackColor = float(Canvas);
        d().ScreenTable[0].BackColor = float(FormBack);
    }

    // ---- the kinds ------------------------------------------------------------------------------------

    // A momentary Button shows pressed while held and released after; moves change nothing.
    void momentaryButton() {
        WidgetRecord& w = button(0, 100, 50, 0);
        Run run(d(), 0);
        QCOMPARE(run.at(120, 60), Released);

        run.press(110, 55);
        QVERIFY(run.sim.touchActive());
        QCOMPARE(run.sim.touchedWidget(), w.Index);
        QCOMPARE(run.sim.touchedKind(), Kind::Button);
        QVERIFY(run.sim.releasePending());
        QCOMPARE(w.Value, 1);
        QCOMPARE(run.at(120, 60), Pressed);

        run.move(300, 300);
        QCOMPARE(w.Value, 1);

        run.release();
        QVERIFY(!run.sim.touchActive());
        QVERIFY(!run.sim.releasePending());
        QCOMPARE(w.Value, 0);
        QCOMPARE(w.PreviousState, 0);
        QCOMPARE(run.at(120, 60), Released);
    }

    // A latching Button toggles on each press; the release changes nothing.
    void latchingButton() {
        WidgetRecord& w = button(0, 100, 50, 1);
        Run run(d(), 0);
        const QList<int> values = {1, 0, 1};
        for (int expected : values) {
            run.press(101, 51);
            QVERIFY(!run.sim.releasePending());
            QCOMPARE(w.Value, expected);
            run.release();
            QCOMPARE(w.Value, expected);
            QCOMPARE(run.at(120, 60), expected ? Pressed : Released);
        }
    }

    // The "Clear" style tints the screen under it while pressed and takes the tint back on release.
    void clearButtonBlendsWhileHeld() {
        WidgetRecord& w = button(0, 100, 50, 0);
        w.Style = ButtonStyle::Clear;
        w.ParamA = 1;       // 50 %
        w.BackColor = 0.0f; // black
        Run run(d(), 0);
        QCOMPARE(run.at(120, 60), FormBack);
        run.press(120, 60);
        QCOMPARE(run.at(120, 60), Color(0x202040));
        run.release();
        QCOMPARE(run.at(120, 60), FormBack);
        QCOMPARE(w.PreviousState, 0);
    }

    // PreviousState: a press in a window layer's box sets it before the Button is drawn (0 for a
    // momentary press; for a latching one 1 when it releases and 0 when it latches); on a screen the
    // press leaves it.
    void buttonPreviousState_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("previous");
        QTest::newRow("screen momentary") << 0 << 0 << 0 << 5;
        QTest::newRow("screen latching") << 0 << 1 << 1 << 5;
        QTest::newRow("window1 momentary") << 1 << 0 << 0 << 0;
        QTest::newRow("window2 latching on") << 2 << 1 << 0 << 0;
        QTest::newRow("window1 latching off") << 1 << 1 << 1 << 1;
    }
    void buttonPreviousState() {
        QFETCH(int, layer);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(int, previous);
        const int form = layer == 0 ? 0 : ProjectFixture::addForm(d(), layer);
        WidgetRecord& w = button(form, 10, 10, type);
        w.Value = value;
        w.PreviousState = 5;
        Run run(d(), form);
        run.press(15, 15);
        QVERIFY(run.sim.touchActive());
        QCOMPARE(int(w.PreviousState), previous);
    }

    // Text boxes: a Standard one with "HighLight" alternates between states 0 and 1, with "Invert"
    // between 0 and 2; another special event takes the touch and changes nothing; a Static one or one
    // without a special event takes no touch.
    void textBoxStates_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("takesTouch");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QList<Color>>("faces");
        QTest::newRow("highlight") << 0 << 1 << true << QList<int>{1, 0, 1}
                                   << QList<Color>{ObjHighlight, Face, ObjHighlight};
        QTest::newRow("invert") << 0 << 2 << true << QList<int>{2, 0, 2} << QList<Color>{Black, Face, Black};
        QTest::newRow("other event") << 0 << 3 << true << QList<int>{0, 0} << QList<Color>{Face, Face};
        QTest::newRow("no event") << 0 << 0 << false << QList<int>{0} << QList<Color>{Face};
        QTest::newRow("static") << 1 << 1 << false << QList<int>{0} << QList<Color>{Canvas};
    }
    void textBoxStates() {
        QFETCH(int, style);
        QFETCH(int, event);
        QFETCH(bool, takesTouch);
        QFETCH(QList<int>, values);
        QFETCH(QList<Color>, faces);
        WidgetRecord& w = textBox(200, 100, event, style);
        d().ScreenTable[0].BackColor = float(Canvas);
        Run run(d(), 0);
        for (int i = 0; i < values.size(); ++i) {
            run.press(210, 110);
            QCOMPARE(run.sim.touchActive(), takesTouch);
            QCOMPARE(int(w.Value), values[i]);
            QCOMPARE(run.at(230, 115), faces[i]);
            run.release();
        }
    }

    // A horizontal slider 100 wide at Left 50 with TouchZoneOffset 4 follows the pointer between
    // Top + 4 and Top + 4 + Height: Value 0 at x = 54, 100 at x = 154; beyond either end, above or
    // below it, or at a negative point it keeps the last value. The thumb is drawn where the value is.
    void horizontalSliderDrag() {
        WidgetRecord& w = slider(50, 200, 100, 20, SliderOrientation::Horizontal);
        Run run(d(), 0);
        run.press(60, 210);
        QVERIFY(run.sim.touchActive());
        QCOMPARE(run.sim.touchedKind(), Kind::Slider);
        QCOMPARE(w.Value, 0); // the press alone moves nothing

        const struct {
            int x, y, value;
        } steps[] = {{54, 204, 0},   {154, 224, 100}, {155, 210, 100}, {104, 210, 50}, {104, 203, 50},
                     {104, 225, 50}, {53, 210, 50},   {-1, 210, 50},   {80, 210, 26}};
        for (const auto& s : steps) {
            run.move(s.x, s.y);
            QVERIFY2(w.Value == s.value,
                     qPrintable(QStringLiteral("at %1,%2: %3").arg(s.x).arg(s.y).arg(w.Value)));
        }
        // Thumb 10 x 10 at Left + Value with two-pixel edges: its face starts two pixels in.
        QCOMPARE(boundsOf(run.box, ThumbFace).section(QLatin1Char(','), 0, 0), QStringLiteral("78"));

        run.release();
        QVERIFY(!run.sim.touchActive());
        run.move(60, 210);
        QCOMPARE(w.Value, 26);
    }

    // Vertical: the value counts up from Top + Height + TouchZoneOffset.
    void verticalSliderDrag() {
        WidgetRecord& w = slider(300, 100, 20, 100, SliderOrientation::Vertical);
        Run run(d(), 0);
        run.press(310, 150);
        for (const auto& [y, value] : {std::pair{204, 0}, std::pair{104, 100}, std::pair{154, 50},
                                       std::pair{205, 50}, std::pair{103, 50}}) {
            run.move(310, y);
            QCOMPARE(int(w.Value), value);
        }
        run.move(325, 154); // dx = 21 is beyond the width
        QCOMPARE(w.Value, 50);
    }

    void sliderWithoutMoveThumb() {
        WidgetRecord& w = slider(50, 200, 100, 20, SliderOrientation::Horizontal);
        w.MoveEvent = 0;
        Run run(d(), 0);
        run.press(60, 210);
        QVERIFY(!run.sim.touchActive());
        run.move(104, 210);
        QCOMPARE(w.Value, 0);
    }

    // An Image that plays: a sequence of 3 frames steps 0, 1, 2, 0 and shows each frame; one frame
    // stays; an animation steps only at the first speed.
    void imageFrames_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("sequence of 3") << 0 << 3 << 1 << QList<int>{1, 2, 0, 1};
        QTest::newRow("one frame") << 0 << 1 << 0 << QList<int>{0, 0};
        QTest::newRow("animation first speed") << 1 << 3 << 0 << QList<int>{1, 2, 0};
        QTest::newRow("animation other speed") << 1 << 3 << 1 << QList<int>{0, 0};
    }
    void imageFrames() {
        QFETCH(int, style);
        QFETCH(int, count);
        QFETCH(int, speed);
        QFETCH(QList<int>, values);
        const QList<Color> colours = {0x111111, 0x222222, 0x333333};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(addBitmap(d(), "f" + std::to_string(i) + ".bmp", 30, 20, colours[i]), i);
        WidgetRecord& w = placeWidget(d(), 0, Kind::Image, 400, 300, 30, 20);
        SetImageDefaults(w);
        w.Left = 400;
        w.Top = 300;
        w.Width = 30;
        w.Height = 20;
        w.SpecialEvent = 1;
        w.Style = static_cast<std::int16_t>(style);
        w.Count = static_cast<std::int16_t>(count);
        w.ParamA = static_cast<std::int16_t>(speed);
        for (int i = 0; i < count; ++i) w.BitmapName.set(i, "f" + std::to_string(i) + ".bmp");
        Run run(d(), 0);
        QCOMPARE(run.at(410, 310), colours[0]);
        for (int value : values) {
            run.click(405, 305);
            QCOMPARE(int(w.Value), value);
            QCOMPARE(run.at(410, 310), colours[value]);
        }
    }

    void imageWithoutPlay() {
        WidgetRecord& w = placeWidget(d(), 0, Kind::Image, 400, 300, 30, 20);
        w.SpecialEvent = 0;
        w.Count = 3;
        Run run(d(), 0);
        run.press(405, 305);
        QVERIFY(!run.sim.touchActive());
    }

    // Kinds that never react, and widgets whose touch is off, take no touch.
    void noReaction() {
        WidgetRecord& off = button(0, 10, 10, 0);
        off.TouchZone = 0;
        WidgetRecord& noToggle = button(0, 100, 10, 0);
        noToggle.ToggleEvent = 0;
        placeWidget(d(), 0, Kind::BarGraph, 200, 10, 40, 20).TouchZone = 1;
        Run run(d(), 0);
        for (const QPoint p : {QPoint(15, 15), QPoint(110, 15), QPoint(210, 15)}) {
            run.press(p.x(), p.y());
            QVERIFY(!run.sim.touchActive());
        }
        QCOMPARE(off.Value, 0);
        QCOMPARE(noToggle.Value, 0);
    }

    // ---- touch zones, order, zoom ----------------------------------------------------------------------

    // The zone is the box grown by TouchZoneOffset, left and top held at 0, both edges included.
    void touchZone_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("hit");
        // Button at (2, 100), 40 x 20, offset 5: zone x 0..50, y 95..125.
        QTest::newRow("left edge") << 0 << 110 << true;
        QTest::newRow("right edge") << 50 << 110 << true;
        QTest::newRow("past right") << 51 << 110 << false;
        QTest::newRow("top edge") << 20 << 95 << true;
        QTest::newRow("above") << 20 << 94 << false;
        QTest::newRow("bottom edge") << 20 << 125 << true;
        QTest::newRow("below") << 20 << 126 << false;
    }
    void touchZone() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, hit);
        button(0, 2, 100, 1).TouchZoneOffset = 5;
        Run run(d(), 0);
        QCOMPARE(run.sim.hitTest(x, y), hit ? 0 : -1);
        run.press(x, y);
        QCOMPARE(run.sim.touchActive(), hit);
    }

    // Overlapping widgets: the lower slot takes the touch, whatever kind the higher one is. A second
    // press while the first is held does nothing.
    void lowerSlotWins() {
        WidgetRecord& first = button(0, 100, 100, 1);
        WidgetRecord& second = textBox(100, 100, 1);
        Run run(d(), 0);
        run.press(110, 110);
        QCOMPARE(run.sim.touchedWidget(), first.Index);
        QCOMPARE(first.Value, 1);
        run.press(110, 110);
        QCOMPARE(first.Value, 1);
        QCOMPARE(second.Value, 0);
        run.release();
        first.TouchZone = 0;
        run.click(110, 110);
        QCOMPARE(second.Value, 1);
    }

    // Nothing reacts once SimulationRunning is off, nor to a negative point.
    void ignoredPresses() {
        WidgetRecord& w = button(0, 0, 0, 1);
        Run run(d(), 0);
        run.press(-1, 5);
        QVERIFY(!run.sim.touchActive());
        d().Editor.SimulationRunning = false;
        run.press(5, 5);
        QVERIFY(!run.sim.touchActive());
        QCOMPARE(w.Value, 0);
    }

    // Box pixels become LCD pixels: rounded, then divided by the zoom dropping the remainder.
    void toLcd_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("lcd");
        QTest::newRow("zoom 2") << 21.0 << 9.0 << 2 << "10,4";
        QTest::newRow("zoom 1") << 21.0 << 9.0 << 1 << "21,9";
        QTest::newRow("rounding halves to even") << 2.5 << 3.5 << 1 << "2,4";
        QTest::newRow("zoom 3") << 8.6 << 2.0 << 3 << "3,0";
        QTest::newRow("negative") << -0.5 << 2.0 << 1 << "none";
        QTest::newRow("zoom 0 counts as 1") << 7.0 << 7.0 << 0 << "7,7";
    }
    void toLcd() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, zoom);
        QFETCH(QString, lcd);
        const auto p = Simulation::toLcd(x, y, zoom);
        QCOMPARE(p ? QStringLiteral("%1,%2").arg(p->x()).arg(p->y()) : QStringLiteral("none"), lcd);
    }

    // At zoom 2 the box is twice the LCD, a press at (21, 9) is tested at LCD (10, 4), and the Button
    // is drawn zoomed.
    void zoomedPress() {
        d().ZoomFactor = 2;
        WidgetRecord& w = button(0, 10, 4, 1);
        w.Width = 0;
        w.Height = 0;
        Run run(d(), 0);
        QCOMPARE(run.box.width(), 2 * d().LcdWidth);
        run.click(19, 9);
        QCOMPARE(w.Value, 0);
        run.click(21, 9);
        QCOMPARE(w.Value, 1);
        w.Width = 40;
        w.Height = 20;
        run.click(21, 9);
        run.click(21, 9);
        QCOMPARE(run.at(20 + 79, 8 + 39), Pressed);
        QCOMPARE(run.at(20 + 81, 8 + 39), FormBack);
    }

    // ---- windows, the first picture, closing --------------------------------------------------------------

    // A window form shows in its layer's box, placed and sized by the zoom; presses there test its
    // widgets from the window's corner.
    void windowForm() {
        d().ZoomFactor = 2;
        const int form = ProjectFixture::addForm(d(), 2); // 200 x 100 at (10, 20)
        d().ScreenTable[form].BackColor = float(FormBack);
        WidgetRecord& w = button(form, 5, 5, 1);
        Run run(d(), form);
        QCOMPARE(run.target(), SimulationBox::Window2);
        QCOMPARE(run.sim.windowRect(), QRect(20, 40, 400, 200));
        QCOMPARE(run.box.width(), 400);
        QCOMPARE(run.at(2, 2), FormBack);
        QCOMPARE(run.at(20, 20), Released);
        run.click(20, 20);
        QCOMPARE(w.Value, 1);
        QCOMPARE(run.at(20, 20), Pressed);
        // The backdrop around the window ignores presses.
        run.sim.mouseDown(SimulationBox::Screen, run.box, 20, 20);
        QVERIFY(!run.sim.touchActive());
        QCOMPARE(w.Value, 1);
    }

    // The first picture shows objects as the module would, even when the canvas shows touch zones, a
    // grid and selections; the editor's selections and canvas limits stay.
    void firstPictureShowsObjects() {
        WidgetRecord& w = button(0, 100, 50, 1);
        w.Selected = VbTrue;
        d().DrawMode = 1;
        d().Editor.ShowGrid = true;
        d().GridStep = 4;
        d().CanvasLimitX = 77;
        Run run(d(), 0);
        QCOMPARE(run.at(100, 50), Released); // no selection frame
        QCOMPARE(run.at(0, 0), FormBack);    // no grid dot
        QCOMPARE(run.at(120, 60), Released); // not the touch zone
        QCOMPARE(w.Selected, VbTrue);
        QCOMPARE(d().CanvasLimitX, 77.0f);
        run.click(110, 55);
        QCOMPARE(run.at(100, 50), Pressed); // redrawn without the frame too
    }

    // Closing gives every touched widget the state it had before the simulation (values set in the
    // dialogs included) and leaves the other widgets and forms alone.
    void closePutsTheStateBack() {
        WidgetRecord& a = button(0, 0, 0, 1);
        a.PreviousState = 1;
        a.BitmapIndex = 2;
        WidgetRecord& s = slider(100, 0, 100, 20, 0);
        s.MoveEvent = 1;
        s.Value = 30;
        WidgetRecord& b = placeWidget(d(), 0, Kind::BarGraph, 300, 0, 40, 20);
        b.Range = 10;
        b.Value = 6;
        b.BitmapIndex = 3;
        b.PreviousState = 2;
        const int other = ProjectFixture::addForm(d(), 0);
        WidgetRecord& c = placeWidget(d(), other, Kind::BarGraph, 100, 0, 40, 20);
        c.Value = 7;
        Run run(d(), 0);
        run.click(5, 5);
        QCOMPARE(a.Value, 1);
        run.press(110, 10);
        run.move(180, 10);
        run.release();
        QCOMPARE(s.Value, 76);
        // A redraw of the canvas meanwhile shows the simulated state.
        DrawScreen(d(), d().Canvas, 0, 0);
        QCOMPARE(d().Canvas.point(5, 5), Pressed);
        run.sim.close();
        QVERIFY(!d().Editor.SimulationRunning);
        QCOMPARE(a.Value, 0);
        QCOMPARE(a.PreviousState, 1);
        QCOMPARE(a.BitmapIndex, 2);
        QCOMPARE(s.Value, 30);
        QCOMPARE(b.Value, 6);
        QCOMPARE(b.PreviousState, 2);
        QCOMPARE(b.BitmapIndex, 3);
        QCOMPARE(c.Value, 7);
        QVERIFY(!d().ProjectChanged);
        // The canvas shows the design again.
        QCOMPARE(d().Canvas.point(5, 5), Released);
    }

    // What the editor changes while the simulation runs is the design: a widget edited after its last
    // touch keeps the edit, so does one edited between two touches, and a widget deleted and added again
    // in its slot is a new widget.
    void editorChangesDuringTheSimulationStay() {
        WidgetRecord& edited = button(0, 0, 0, 1);
        WidgetRecord& moved = button(0, 100, 0, 1);
        WidgetRecord& replaced = button(0, 200, 0, 1);
        WidgetRecord& retouched = button(0, 300, 0, 1);
        Run run(d(), 0);
        for (int x : {5, 105, 205, 305}) run.click(x, 5);
        QCOMPARE(edited.Value, 1);
        QCOMPARE(retouched.Value, 1);

        edited.Value = 0;
        edited.PreviousState = 4;
        emit d().events.widgetChanged(0, edited.Index);
        moved.Left = 110;
        emit d().events.widgetChanged(0, moved.Index);
        const int slot = replaced.Index;
        replaced.Name.clear();
        emit d().events.widgetChanged(0, slot);
        WidgetRecord& added = button(0, 200, 0, 1);
        QCOMPARE(added.Index, slot);
        added.Value = 1;
        // The editor writes the touched widget whole (latched, PreviousState 3); a touch releases it.
        retouched.Value = 1;
        retouched.PreviousState = 3;
        emit d().events.widgetChanged(0, retouched.Index);
        run.click(305, 5);
        QCOMPARE(retouched.Value, 0);

        run.sim.close();
        QCOMPARE(edited.Value, 0);
        QCOMPARE(edited.PreviousState, 4);
        QCOMPARE(moved.Value, 0); // moving changed none of the simulated state
        QCOMPARE(added.Value, 1);
        QCOMPARE(retouched.Value, 1);
        QCOMPARE(retouched.PreviousState, 3);
    }

    // ---- the window
    // -------------------------------------------------------------------------------------------

    // Simulate > Run opens "Simulation Screen" over the current form: PicScreen the LCD's size, the
    // window boxes hidden, presses on the picture acting as touches and shown at once.
    void runOpensTheWindow() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const int slot = ProjectFixture::addWidget(d, 0, Kind::Button, {}, 100, 50);
        WidgetRecord& w = d.Widget(0, slot);
        SetButtonDefaults(w);
        w.Left = 100;
        w.Top = 50;
        w.Style = ButtonStyle::Simple;
        w.Type = 0;
        w.ExtraColorA = float(Released);
        w.ExtraColorB = float(Pressed);
        w.Text.clear();
        w.Placed = VbTrue;

        f.trigger("mnuRun");
        auto* sim = WindowRegistry::of(d).find<frmSimulation>();
        QVERIFY(sim);
        QCOMPARE(sim->objectName(), QStringLiteral("frmSimulation"));
        QCOMPARE(sim->windowTitle(), QStringLiteral("Simulation Screen"));
        QVERIFY(d.Editor.SimulationRunning);
        QCOMPARE(d.SimulatedScreen, d.CurrentScreen);
        QVERIFY(sim->isVisible());
        auto* screen = sim->findChild<QWidget*>(QStringLiteral("PicScreen"));
        QVERIFY(screen);
        QCOMPARE(screen->size(), QSize(d.LcdWidth, d.LcdHeight));
        QCOMPARE(sim->minimumSize(), sim->maximumSize());
        QVERIFY(!sim->findChild<QWidget*>(QStringLiteral("PicWindow"))->isVisible());
        QVERIFY(!sim->findChild<QWidget*>(QStringLiteral("PicChildWindow"))->isVisible());

        const auto shown = [&](int x, int y) {
            return Surface::fromQRgb(screen->grab().toImage().pixel(x, y));
        };
        QCOMPARE(shown(110, 55), Released);
        QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(110, 55));
        QCOMPARE(w.Value, 1);
        QCOMPARE(shown(110, 55), Pressed);
        QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(110, 55));
        QCOMPARE(w.Value, 0);
        QCOMPARE(shown(110, 55), Released);
    }

    // A window form: its box sits in PicScreen at the zoomed position, takes the presses, and the
    // backdrop ignores them. Dragging a slider in it follows the pointer.
    void windowFormInTheWindow() {
        MainWindowFixture f;
        Designer& d = *f.d;
        d.ZoomFactor = 2;
        const int form = ProjectFixture::addForm(d, 1); // 200 x 100 at (10, 20)
        const int slot = ProjectFixture::addWidget(d, form, Kind::Slider, {}, 10, 10);
        WidgetRecord& w = d.Widget(form, slot);
        SetSliderDefaults(w);
        w.Left = 10;
        w.Top = 10;
        w.Width = 100;
        w.Height = 20;
        w.Placed = VbTrue;
        d.CurrentScreen = static_cast<std::int16_t>(form);

        f.trigger("mnuRun");
        auto* sim = WindowRegistry::of(d).find<frmSimulation>();
        QVERIFY(sim);
        auto* screen = sim->findChild<QWidget*>(QStringLiteral("PicScreen"));
        auto* window = sim->findChild<QWidget*>(QStringLiteral("PicWindow"));
        QCOMPARE(screen->size(), QSize(2 * d.LcdWidth, 2 * d.LcdHeight));
        QVERIFY(window->isVisible());
        QCOMPARE(window->geometry(), QRect(20, 40, 400, 200));
        QVERIFY(!sim->findChild<QWidget*>(QStringLiteral("PicChildWindow"))->isVisible());
        QCOMPARE(sim->picture(SimulationBox::Screen).point(5, 5), CanvasColor(d.CanvasColors.BackColor));

        // The slider at LCD (10, 10) of the window: on the backdrop that point is nothing.
        QTest::mousePress(screen, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(!sim->simulation().touchActive());
        QTest::mouseRelease(screen, Qt::LeftButton, {}, QPoint(30, 30));

        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 30));
        QVERIFY(sim->simulation().touchActive());
        QMouseEvent drag(QEvent::MouseMove, QPointF(2 * 44, 30), window->mapToGlobal(QPointF(2 * 44, 30)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drag);
        QCOMPARE(w.Value, 34);
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(88, 30));
        QVERIFY(!sim->simulation().touchActive());
    }

    // Closing the window ends the simulation and gives the form its state back; Run opens it anew with
    // the released picture. Run while it is open draws it again, over the form that is current then.
    void closeReopenAndRunAgain() {
        MainWindowFixture f;
        Designer& d = *f.d;
        const auto addButton = [&](int form) -> WidgetRecord& {
            const int slot = ProjectFixture::addWidget(d, form, Kind::Button, {}, 100, 50);
            WidgetRecord& w = d.Widget(form, slot);
            SetButtonDefaults(w);
            w.Left = 100;
            w.Top = 50;
            w.Style = ButtonStyle::Simple;
            w.Type = 1;
            w.ExtraColorA = float(Released);
            w.ExtraColorB = float(Pressed);
            w.Text.clear();
            w.Placed = VbTrue;
            return w;
        };
        WidgetRecord& w = addButton(0);

        f.trigger("mnuRun");
        QPointer<frmSimulation> sim = WindowRegistry::of(d).find<frmSimulation>();
        QVERIFY(sim);
        QTest::mouseClick(sim->PicScreen, Qt::LeftButton, {}, QPoint(110, 55));
        QCOMPARE(w.Value, 1);
        QVERIFY(sim->close());
        QVERIFY(!d.Editor.SimulationRunning);
        QCOMPARE(w.Value, 0);
        QVERIFY(!WindowRegistry::of(d).find<frmSimulation>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sim);

        f.trigger("mnuRun");
        sim = WindowRegistry::of(d).find<frmSimulation>();
        QVERIFY(sim);
        QVERIFY(d.Editor.SimulationRunning);
        QCOMPARE(sim->picture(SimulationBox::Screen).point(110, 55), Released);

        // Run again on the same form: the record's state, as the editor set it, is drawn anew.
        w.Value = 1;
        f.trigger("mnuRun");
        QCOMPARE(WindowRegistry::of(d).find<frmSimulation>(), sim.data());
        QCOMPARE(sim->picture(SimulationBox::Screen).point(110, 55), Pressed);
        QCOMPARE(w.Value, 1);
        QTest::mouseClick(sim->PicScreen, Qt::LeftButton, {}, QPoint(110, 55));
        QCOMPARE(w.Value, 0);

        // Run on another form: the window moves to it, the form left behind gets its state back.
        const int other = ProjectFixture::addForm(d, 0);
        d.ScreenTable[other].BackColor = float(FormBack);
        WidgetRecord& v = addButton(other);
        v.Left = 300;
        d.CurrentScreen = static_cast<std::int16_t>(other);
        f.trigger("mnuRun");
        QCOMPARE(sim->simulation().form(), other);
        QCOMPARE(w.Value, 1);
        QCOMPARE(sim->picture(SimulationBox::Screen).point(110, 55), FormBack);
        QCOMPARE(sim->picture(SimulationBox::Screen).point(310, 55), Released);
        // The simulation draws its own form even when the editor shows another.
        d.CurrentScreen = 0;
        QTest::mouseClick(sim->PicScreen, Qt::LeftButton, {}, QPoint(310, 55));
        QCOMPARE(v.Value, 1);
        QCOMPARE(sim->picture(SimulationBox::Screen).point(310, 55), Pressed);
        sim->close();
        QCOMPARE(v.Value, 0);
    }

    // A simulation is a preview: on a form holding every kind, each widget with a state of its own and
    // every reacting one touched (pressed, dragged, released), a save meanwhile writes the design, and
    // closing leaves the project's bytes and the canvas as they were before Run, and the project
    // unchanged.
    void simulationLeavesTheDesignAsItWas() {
        MainWindowFixture f;
        Designer& d = *f.d;
        AllKindsFixture::addBitmaps(d);
        const std::vector<int> kinds = AllKindsFixture::drawnKinds(d);
        QCOMPARE(int(kinds.size()), Kind::WidgetCount);
        AllKindsFixture::fillForm(d, 0, 2 * Kind::WidgetCount);
        std::vector<int> used;
        for (int i = 0; i < MaxWidgets; ++i) {
            WidgetRecord& w = d.Widget(0, i);
            if (!w.used()) continue;
            used.push_back(i);
            w.TouchZone = 1;
            w.TouchZoneOffset = 0;
            w.ToggleEvent = 1;
            w.MoveEvent = 1;
            w.SpecialEvent = 1;
            w.PreviousState = 1;
            w.BitmapIndex = 1;
            if (w.Kind == Kind::TextBox) w.Style = TextBoxStyle::Standard;
            if (w.Kind == Kind::Button) w.Type = static_cast<std::int16_t>(i % 2); // momentary, latching
            if (w.Kind == Kind::Image) w.Style = 0;                                // a sequence
            if (w.Kind == Kind::BarGraph) w.Value = 6;
            if (w.Kind == Kind::NumberBox) w.Value = 42;
            if (w.Kind == Kind::TextBox) w.Value = 2;
        }
        DrawScreen(d, d.Canvas, 0, d.DrawMode);
        const QString before = f.dir.filePath(QStringLiteral("before.pjt"));
        QVERIFY(SaveProjectTo(d, before, QStringLiteral("Demo.pjt")));
        d.ProjectChanged = false;
        const QByteArray bytes = ProjectFixture::pack(d);
        const QImage canvas = d.Canvas.image().copy();

        f.trigger("mnuRun");
        QPointer<frmSimulation> sim = WindowRegistry::of(d).find<frmSimulation>();
        QVERIFY(sim);
        std::set<int> reacted;
        for (int i : used) {
            const WidgetRecord& w = d.Widget(0, i);
            const QPoint centre(w.Left + w.Width / 2, w.Top + w.Height / 2);
            const std::int32_t value = w.Value;
            QTest::mousePress(sim->PicScreen, Qt::LeftButton, {}, centre);
            if (w.Kind == Kind::Slider) {
                const QPointF to(w.Left + 2, centre.y());
                QMouseEvent drag(QEvent::MouseMove, to, sim->PicScreen->mapToGlobal(to), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(sim->PicScreen, &drag);
            }
            if (w.Value != value) reacted.insert(w.Kind);
            QTest::mouseRelease(sim->PicScreen, Qt::LeftButton, {}, centre);
        }
        QCOMPARE(reacted, (std::set<int>{Kind::TextBox, Kind::Button, Kind::Slider, Kind::Image}));
        QVERIFY(ProjectFixture::pack(d) != bytes);
        DrawScreen(d, d.Canvas, 0, d.DrawMode);
        QVERIFY(d.Canvas.image() != canvas);
        // A save meanwhile writes the design; the simulation goes on with its state.
        const QString during = f.dir.filePath(QStringLiteral("during.pjt"));
        QVERIFY(SaveProjectTo(d, during, QStringLiteral("Demo.pjt")));
        QCOMPARE(readFile(during), readFile(before));
        QVERIFY(ProjectFixture::pack(d) != bytes);
        d.ProjectChanged = false;

        QVERIFY(sim->close());
        QCOMPARE(ProjectFixture::pack(d), bytes);
        QCOMPARE(d.Canvas.image(), canvas);
        QVERIFY(!d.ProjectChanged);
    }

    // Closing the project closes the simulation with it.
    void closeProjectClosesTheSimulation() {
        MainWindowFixture f;
        Designer& d = *f.d;
        f.trigger("mnuRun");
        QVERIFY(WindowRegistry::of(d).find<frmSimulation>());
        d.ProjectChanged = false;
        f.trigger("mnuCloseProject");
        QVERIFY(!WindowRegistry::of(d).find<frmSimulation>());
        QVERIFY(!d.Editor.SimulationRunning);
    }

    void cleanup() {
        if (d_)
            for (QObject* r : d_->events.children()) QMetaObject::invokeMethod(r, "closeAll");
    }
};

QTEST_MAIN(tst_Simulation)
#include "tst_simulation.moc"
