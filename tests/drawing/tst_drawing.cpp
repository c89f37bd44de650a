// Drawing a form on the canvas: the three paths of DrawScreen, the grid, the paint order, the group
// box, the form background by type, style, bitmap and border, the bevel frame and the canvas set-up.
// Widgets are drawn by a test kind registered in d.Kinds: a filled box in the widget's BackColor,
// with a Highlight dot at its top-left corner when selected.
#include "FileClock.h"
#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainCode.h"
#include "resources/BitmapState.h"
#include "widgets/screen/Wid_Screen.h"

#include "../bitmaps/BmpFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Color = Surface::Color;
// Colours hold red in the low byte and blue in the high one. QColor(0, 0, 255) in the bitmap tests
// therefore appears on the canvas as Blue, 0xFF0000.
constexpr Color Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000, Grey = 0x808080, Teal = 0x808000;

// Stands in for the draw procedures of the widget kinds, so a test can tell from one pixel which
// widget was painted last and with which record values.
void DrawTestBox(Designer& d, Surface& canvas, int form, int slot, int kind, int mode) {
    const WidgetRecord& w = d.Widget(form, slot);
    // The slot must hold a placed widget of the kind being painted, or nothing is drawn. The mode
    // must be 0, so the test boxes leave the canvas alone in touch-zone mode.
    if (!w.used() || w.Kind != kind || w.Placed != VbTrue || mode != 0) return;
    const int z = d.ZoomFactor;
    // Box corners are inclusive, hence the - 1 after scaling. Left 10 and width 20 at zoom 2 cover
    // the canvas columns 20 to 59.
    canvas.fillBox(w.Left * z, w.Top * z, (w.Left + w.Width) * z - 1, (w.Top + w.Height) * z - 1,
                   CanvasColor(w.BackColor));
    // The mark is one canvas pixel at any zoom and is set after the fill, which would otherwise
    // cover it.
    if (w.Selected == VbTrue) canvas.pset(w.Left * z, w.Top * z, CanvasColor(d.CanvasColors.Highlight));
}

// Holds a complete designer with a project folder of its own. The folder is declared before the
// designer, so it is destroyed after it and still exists while the designer is taken down.
struct Canvas {
    QTemporaryDir dir;
    std::unique_ptr<Designer> d = std::make_unique<Designer>();

    // A designer with start-up colours and form 0 as a w x h screen in Grey, drawn at `zoom`.
    explicit Canvas(int w = 640, int h = 480, int zoom = 1) {
        // Both folders point to the same temporary directory, but the project folder ends in a
        // slash and the program folder does not.
        d->ProgramFolder = dir.path();
        d->ProjectFolder = dir.path() + QLatin1Char('/');
        SeeFilesAsSavedLongAgo(*d);
        LoadSystemObjectColors(*d);
        ResetCanvasColors(*d);
        d->WidgetDrawOrder = DefaultWidgetDrawOrder;
        d->ZoomFactor = static_cast<std::int16_t>(zoom);
        d->LcdWidth = static_cast<std::int16_t>(w);
        d->LcdHeight = static_cast<std::int16_t>(h);
        d->GridStep = 8;
        form(0, w, h, Layer::Screen, Grey);
        // A descriptor is copied, given the test procedure and set back under its kind, so its
        // other fields stay as they were. Needle is passed over to leave one kind that paints
        // nothing.
        for (const int kind : Kind::Widgets)
            if (kind != Kind::Needle) {
                KindDescriptor k = d->Kinds[kind];
                k.draw = DrawTestBox;
                d->Kinds.set(kind, k);
            }
        // Comes last because it sizes and colours the canvas from the zoom, the LCD size and the
        // canvas colours set above.
        SetupEditorFrame(*d);
    }

    // Fills a form slot as a solid form without touching its border style or its background
    // bitmap. The returned reference lets a test change the record afterwards, and a second call
    // on the same slot replaces the values set here.
    ScreenRecord& form(int f, int w, int h, int type, Color back) {
        auto& s = d->ScreenTable[f];
        s.Name = std::string("Form_").append(std::to_string(f));
        s.Key = ScreenKey(f);
        s.Width = static_cast<std::int16_t>(w);
        s.Height = static_cast<std::int16_t>(h);
        s.Type = static_cast<std::int16_t>(type);
        s.Style = 0;
        s.BackColor = static_cast<float>(back);
        s.BorderColor = static_cast<float>(Red);
        return s;
    }

    // Position and size are in form pixels; the zoom is applied when drawing. Selected is left as
    // it was, and the widget counts as placed unless the caller resets it through the returned
    // reference.
    WidgetRecord& widget(int f, int slot, int kind, int left, int top, int width, int height, Color back) {
        auto& w = d->Widget(f, slot);
        w.Name = std::string(1, 'W').append(std::to_string(slot));
        w.Kind = static_cast<std::int16_t>(kind);
        w.Index = static_cast<std::int16_t>(slot);
        w.Left = static_cast<std::int16_t>(left);
        w.Top = static_cast<std::int16_t>(top);
        w.Width = static_cast<std::int16_t>(width);
        w.Height = static_cast<std::int16_t>(height);
        w.BackColor = static_cast<float>(back);
        w.Placed = VbTrue;
        return w;
    }

    void draw(int form = 0, int mode = 0) { DrawScreen(*d, d->Canvas, form, mode); }
    // Takes canvas pixels, so a test at zoom 2 must scale its form coordinates before asking.
    Color at(int x, int y) const { return d->Canvas.point(x, y); }
    Color canvasBack() const { return CanvasColor(d->CanvasColors.BackColor); }

    // A BMP file in the project's res folder.
    QString bitmap(const QString& name, int w, int h, const QColor& colour) const {
        // The folder may not exist yet, and saving an image does not create it.
        QDir(dir.path()).mkpath(QStringLiteral("res"));
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = dir.filePath(QStringLiteral("res/") + name);
        // The format is named explicitly, so the content is BMP however the file name is spelled,
        // as with "back.BMP".
        image.save(path, "BMP");
        return path;
    }
};

// Columns of grid dots in row 0 of the canvas.
QList<int> gridColumns(const Surface& s, Color grid) {
    // One row is enough because the dots of the grid line up in columns. The colour must not occur
    // in row 0 for another reason, so the callers keep widgets away from it.
    QList<int> xs;
    for (int x = 0; x < s.width(); ++x)
        if (s.point(x, 0) == grid) xs << x;
    return xs;
}

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    // ---- DrawScreen -------------------------------------------------------------------------------

    void paintOrderIsByKind() {
        Canvas c;
        // A Shape in slot 5 and a Button in slot 0 overlap: the Shape is painted first.
        c.widget(0, 0, Kind::Button, 10, 10, 40, 40, Blue);
        // The Button covers 10 to 49 and the Shape 30 to 69 on both axes, so (35, 35) lies in both
        // and (65, 65) in the Shape alone.
        c.widget(0, 5, Kind::Shape, 30, 30, 40, 40, Green);
        // Within one kind the lower slot goes first.
        c.widget(0, 1, Kind::TextBox, 100, 10, 40, 40, Red);
        // The two boxes share columns 120 to 139. At 130 the higher slot must win, and at 105 only
        // the lower one is present.
        c.widget(0, 2, Kind::TextBox, 120, 10, 40, 40, Teal);
        // A kind without a draw procedure draws nothing; neither does a widget not yet placed.
        c.widget(0, 3, Kind::Needle, 200, 10, 20, 20, Red);
        c.widget(0, 4, Kind::Slider, 300, 10, 20, 20, Red).Placed = 0;
        c.draw();
        QCOMPARE(c.at(35, 35), Blue);
        QCOMPARE(c.at(65, 65), Green);
        QCOMPARE(c.at(130, 20), Teal);
        QCOMPARE(c.at(105, 20), Red);
        QCOMPARE(c.at(205, 15), Grey);
        QCOMPARE(c.at(305, 15), Grey);
    }

    void drawsTheFormItIsGiven() {
        Canvas c;
        c.form(1, 640, 480, Layer::Screen, Teal);
        c.widget(1, 0, Kind::Button, 0, 0, 10, 10, Blue);
        c.widget(0, 0, Kind::Button, 0, 0, 20, 20, Green);
        // The current form is deliberately not the one passed in, so a drawing that looked at
        // CurrentScreen would paint the green button.
        c.d->CurrentScreen = 0;
        Surface other(640, 480);
        QSignalSpy changed(&c.d->events, &DesignerEvents::canvasChanged);
        DrawScreen(*c.d, other, 1, 0);
        QCOMPARE(other.point(5, 5), Blue);
        // The point lies outside the 10-pixel button of form 1 but inside the 20-pixel one of form
        // 0, which tells the two forms apart.
        QCOMPARE(other.point(15, 15), Teal);
        QCOMPARE(changed.count(), 0); // only the main canvas announces itself
        c.draw();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(c.at(15, 15), Green);
    }

    void grid_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("last");
        QTest::newRow("640, step 8") << 640 << 8 << 1 << 80 << 632;
        // The number of columns is 640 / 6 cut to 106, and the last is at 105 * 6 = 630. A dot at
        // 636 would still fit on the canvas but is not drawn.
        QTest::newRow("640, step 6") << 640 << 6 << 1 << 106 << 630;
        // The step is scaled but the count is not: 320 / 16 = 20 dots, 32 canvas pixels apart,
        // ending at 19 * 32 = 608.
        QTest::newRow("320, step 16, zoom 2") << 320 << 16 << 2 << 20 << 608;
    }

    void grid() {
        QFETCH(int, width);
        QFETCH(int, step);
        QFETCH(int, zoom);
        Canvas c(width, 240, zoom);
        c.d->Editor.ShowGrid = true;
        c.d->GridStep = static_cast<std::int16_t>(step);
        c.draw();
        const Color grid = CanvasColor(c.d->CanvasColors.Grid);
        const QList<int> xs = gridColumns(c.d->Canvas, grid);
        QTEST(int(xs.size()), "columns");
        QTEST(xs.last(), "last");
        QCOMPARE(xs[1] - xs[0], step * zoom);
        // Single pixels at every zoom, rows as columns.
        QCOMPARE(c.at(1, 0), Grey);
        QCOMPARE(c.at(0, 1), Grey);
        QCOMPARE(c.at(0, step * zoom), grid);
        int rows = 0;
        for (int y = 0; y < c.d->Canvas.height(); ++y) rows += c.at(0, y) == grid ? 1 : 0;
        // Rows follow the same rule as columns, counted in form pixels: step 6 gives 240 / 6 = 40
        // and step 16 gives 15, also at zoom 2.
        QCOMPARE(rows, 240 / step);

        // Drawn in touch-zone mode too; not drawn when the grid is off.
        c.draw(0, 1);
        QCOMPARE(c.at(0, step * zoom), grid);
        c.d->Editor.ShowGrid = false;
        c.draw();
        QCOMPARE(gridColumns(c.d->Canvas, grid).size(), 0);
    }

    void restoreOnlyWhilePlacing() {
        Canvas c;
        // The record is held by reference so that it can be changed after the first drawing, when
        // the stored picture already shows it in blue.
        auto& w = c.widget(0, 0, Kind::Button, 10, 10, 20, 20, Blue);
        c.draw();
        // A widget changed since the last full drawing keeps its old look; transient marks go.
        w.BackColor = static_cast<float>(Green);
        c.d->Canvas.pset(300, 300, Red);
        c.d->Editor.PlacingWidget = true;
        c.draw();
        QCOMPARE(c.at(15, 15), Blue);
        QCOMPARE(c.at(300, 300), Grey);

        c.d->Editor.PlacingWidget = false;
        // A rubber band selects the restoring path just as placing a widget does. The mark is set
        // again because the drawing before it has wiped the first one.
        c.d->GroupSelection.RubberBand = VbTrue;
        c.d->Canvas.pset(300, 300, Red);
        c.draw();
        QCOMPARE(c.at(15, 15), Blue);
        QCOMPARE(c.at(300, 300), Grey);

        // With neither condition left, the form is painted from its records again and the new
        // colour finally shows.
        c.d->GroupSelection.RubberBand = 0;
        c.draw();
        QCOMPARE(c.at(15, 15), Green);
    }

    // Both widgets change after the full drawing, but only the selected one may show it. That
    // separates painting one widget over the stored picture from repainting the form.
    void selectedWidgetOnly() {
        Canvas c;
        auto& a = c.widget(0, 0, Kind::Button, 10, 10, 20, 20, Blue);
        auto& b = c.widget(0, 1, Kind::TextBox, 50, 10, 20, 20, Blue);
        c.draw();
        a.BackColor = static_cast<float>(Green);
        a.Selected = VbTrue;
        b.BackColor = static_cast<float>(Red);
        // The short path needs all of this together: an active selection, a current widget with
        // its kind, and the request flag.
        c.d->Editor.SelectionActive = true;
        c.d->CurrentWidget = 0;
        c.d->CurrentWidgetKind = Kind::Button;
        c.d->Editor.DrawSelectedOnly = true;
        c.d->Canvas.pset(300, 300, Red);
        c.draw();
        // The flag is a request for one drawing. If it stayed set, later changes to the other
        // widgets would not appear.
        QVERIFY(!c.d->Editor.DrawSelectedOnly);
        QCOMPARE(c.at(15, 15), Green);                                    // the selected widget
        QCOMPARE(c.at(10, 10), CanvasColor(c.d->CanvasColors.Highlight)); // with its mark
        QCOMPARE(c.at(55, 15), Blue);                                     // the other as stored
        QCOMPARE(c.at(300, 300), Grey);                                   // transient marks wiped

        // The selection's drawing is not stored: the next restore shows the stored picture.
        c.d->Editor.PlacingWidget = true;
        c.draw();
        QCOMPARE(c.at(15, 15), Blue);
    }

    // Neither number stands for a widget that could be painted over the stored picture.
    void selectedOnlyWithoutAWidgetKind_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("0") << 0;
        QTest::newRow("12") << 12;
    }

    void selectedOnlyWithoutAWidgetKind() {
        QFETCH(int, kind);
        Canvas c;
        auto& a = c.widget(0, 0, Kind::Button, 10, 10, 20, 20, Blue);
        c.draw();
        a.BackColor = static_cast<float>(Green);
        c.d->Editor.SelectionActive = true;
        c.d->CurrentWidgetKind = static_cast<std::int16_t>(kind);
        c.d->Editor.DrawSelectedOnly = true;
        c.d->Canvas.pset(300, 300, Red);
        c.draw();
        // The stored picture comes back with nothing painted on top, so the changed colour does
        // not show. The mark is still wiped and the request is still used up.
        QCOMPARE(c.at(15, 15), Blue);
        QCOMPARE(c.at(300, 300), Grey);
        QVERIFY(!c.d->Editor.DrawSelectedOnly);
    }

    void fullDrawingClearsDrawSelectedOnly() {
        Canvas c;
        // A form selected (kind 11) takes the full path, as does no selection at all.
        c.d->Editor.SelectionActive = true;
        // A selected form has no single widget to repaint, so the request falls through to the
        // full drawing.
        c.d->CurrentWidgetKind = Kind::Form;
        c.d->Editor.DrawSelectedOnly = true;
        c.d->Canvas.pset(300, 300, Red);
        c.draw();
        QVERIFY(!c.d->Editor.DrawSelectedOnly);
        QCOMPARE(c.at(300, 300), Grey);

        // A widget kind alone does not count: without an active selection it takes the full
        // drawing, which must use up the request as well.
        c.d->Editor.SelectionActive = false;
        c.d->CurrentWidgetKind = Kind::Button;
        c.d->Editor.DrawSelectedOnly = true;
        c.draw();
        QVERIFY(!c.d->Editor.DrawSelectedOnly);
    }

    void groupBox_data() {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1") << 1;
        QTest::newRow("zoom 2") << 2;
    }

    void groupBox() {
        QFETCH(int, zoom);
        Canvas c(320, 240, zoom);
        c.form(1, 320, 240, Layer::Screen, Grey);
        auto& g = c.d->GroupSelection;
        g.Active = VbTrue;
        // The box belongs to the form given here, which is what the second drawing, of form 1,
        // depends on.
        g.Screen = 0;
        g.X = 10;
        g.Y = 20;
        g.Width = 30;
        g.Height = 40;
        // A widget under the box: the box is drawn over the widgets.
        c.widget(0, 0, Kind::Button, 0, 0, 100, 100, Blue);
        c.draw();
        const Color place = CanvasColor(c.d->CanvasColors.Place);
        QCOMPARE(c.at(10 * zoom, 20 * zoom), place);
        // The far corner is inclusive: 10 + 30 = 40 and 20 + 40 = 60 in form pixels, which is
        // canvas point (80, 120) at zoom 2.
        QCOMPARE(c.at(40 * zoom, 60 * zoom), place);
        QCOMPARE(c.at(25 * zoom, 20 * zoom), place);
        QCOMPARE(c.at(10 * zoom + 1, 20 * zoom + 1), Blue); // an outline, one pixel wide
        // The extra pixel is not scaled, since the outline stays one canvas pixel wide at any
        // zoom.
        QCOMPARE(c.at(40 * zoom + 1, 60 * zoom), Blue);

        // Only on the form where the group was made.
        c.draw(1);
        QCOMPARE(c.at(10 * zoom, 20 * zoom), Grey);
    }

    // ---- the form background ------------------------------------------------------------------------

    void screenSolid() {
        Canvas c;
        // A stray pixel from an earlier drawing must be covered by the form's solid fill.
        c.d->Canvas.pset(5, 5, Red);
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Grey);
        QCOMPARE(c.at(5, 5), Grey);
        QCOMPARE(c.at(639, 479), Grey);
    }

    // The picture needs both the valid mark on the record and a file that is found; either one
    // missing gives the plain canvas. An empty file name means that no file is written for the
    // row.
    void background_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("valid");
        QTest::addColumn<QString>("file"); // written under this name; the record names "Back.bmp"
        QTest::addColumn<bool>("picture"); // the bitmap is shown

        QTest::newRow("screen, bitmap") << 0 << 1 << QStringLiteral("Back.bmp") << true;
        QTest::newRow("screen, bitmap named in other case") << 0 << 1 << QStringLiteral("back.BMP") << true;
        QTest::newRow("window1, bitmap") << 1 << 1 << QStringLiteral("Back.bmp") << true;
        QTest::newRow("screen, bitmap not valid") << 0 << 0 << QStringLiteral("Back.bmp") << false;
        QTest::newRow("screen, bitmap missing") << 0 << 1 << QString() << false;
        QTest::newRow("window2, bitmap missing") << 2 << 1 << QString() << false;
    }

    void background() {
        QFETCH(int, type);
        QFETCH(int, valid);
        QFETCH(QString, file);
        QFETCH(bool, picture);
        Canvas c;
        auto& s = c.form(0, 640, 480, type, Grey);
        // Style 1 asks for a bitmap background, where form() has set 0 for a solid one.
        s.Style = 1;
        s.BackgroundBitmap = "Back.bmp";
        s.BackgroundBitmapValid = static_cast<std::int16_t>(valid);
        if (!file.isEmpty()) c.bitmap(file, 100, 50, QColor(0, 0, 255));
        // Set after the canvas was prepared, so this colour and the canvas's own background colour
        // now differ. Teal thus shows that the canvas was repainted from CanvasColors, while
        // backColor() shows that it was cleared around a picture.
        c.d->CanvasColors.BackColor = static_cast<float>(Teal);
        c.d->Canvas.pset(300, 300, Red);
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        if (picture) {
            // At its own size at the top-left; the rest keeps the canvas's background colour.
            QCOMPARE(c.at(0, 0), Blue);
            // The picture is 100 x 50, so this is its last pixel and the next column already
            // belongs to the canvas.
            QCOMPARE(c.at(99, 49), Blue);
            QCOMPARE(c.at(100, 49), c.d->Canvas.backColor());
            QCOMPARE(c.at(300, 300), c.d->Canvas.backColor());
        } else {
            // The plain canvas, never the form's own colour.
            QCOMPARE(c.at(0, 0), Teal);
            QCOMPARE(c.at(300, 300), Teal);
        }
    }

    void unreadableBackgroundBitmap() {
        Canvas c;
        auto& s = c.form(0, 640, 480, Layer::Screen, Grey);
        s.Style = 1;
        s.BackgroundBitmapValid = 1;
        c.d->CanvasColors.BackColor = static_cast<float>(Teal);
        // A BMP cut short: its header promises more rows than the file holds.
        const QString path = c.bitmap(QStringLiteral("Cut.bmp"), 100, 50, QColor(0, 0, 255));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Half the file keeps the header intact, so the failure comes while reading the pixels and
        // not while recognising the format.
        QVERIFY(f.resize(f.size() / 2));
        f.close();
        s.BackgroundBitmap = "Cut.bmp";
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Teal);
        // Not a picture at all.
        c.bitmap(QStringLiteral("Text.bmp"), 1, 1, Qt::black);
        QFile t(c.dir.filePath(QStringLiteral("res/Text.bmp")));
        // The valid bitmap written above is emptied first, so no part of it remains behind the
        // text.
        QVERIFY(t.open(QIODevice::WriteOnly | QIODevice::Truncate));
        t.write("not a picture");
        t.close();
        s.BackgroundBitmap = "Text.bmp";
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Teal);
    }

    void backgroundIsABmpOfTheResFolder() {
        Canvas c;
        auto& s = c.form(0, 640, 480, Layer::Screen, Grey);
        s.Style = 1;
        s.BackgroundBitmapValid = 1;
        c.d->CanvasColors.BackColor = static_cast<float>(Teal);
        // A good bitmap beside the res folder: a name cannot reach it.
        c.bitmap(QStringLiteral("Back.bmp"), 100, 50, QColor(0, 0, 255));
        // The copy is a good bitmap one level above res, exactly where the relative name below
        // leads. Only the place can be the reason for refusing it.
        QVERIFY(QFile::copy(c.dir.filePath(QStringLiteral("res/Back.bmp")),
                            c.dir.filePath(QStringLiteral("outside.bmp"))));
        s.BackgroundBitmap = "../outside.bmp";
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Teal);
        // A PNG is no bitmap, whatever its name.
        QImage png(100, 50, QImage::Format_RGB32);
        png.fill(QColor(0, 0, 255));
        QVERIFY(png.save(c.dir.filePath(QStringLiteral("res/Back.png")), "PNG"));
        s.BackgroundBitmap = "Back.png";
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Teal);
        // A small file declaring a huge picture is not decoded.
        QFile huge(c.dir.filePath(QStringLiteral("res/Huge.bmp")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(BmpFixtures::hugeRle8Bmp());
        huge.close();
        s.BackgroundBitmap = "Huge.bmp";
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Teal);
        // The picture's declared size would show up in the cache if it had been decoded; less than
        // 1 MB shows that it was not.
        QVERIFY(c.d->Bitmaps.Cache.Bytes < 1024 * 1024);
        // The good one by its own name.
        s.BackgroundBitmap = "Back.bmp";
        // Drawn last to show that the form and the folder were usable throughout, and that the
        // refusals before it have not blocked a good name.
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Blue);
    }

    void bitmapIsNotScaled() {
        Canvas c(320, 240, 2);
        auto& s = c.form(0, 320, 240, Layer::Screen, Grey);
        s.Style = 1;
        s.BackgroundBitmap = "Back.bmp";
        s.BackgroundBitmapValid = 1;
        c.bitmap(QStringLiteral("Back.bmp"), 320, 240, QColor(0, 0, 255));
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        // At zoom 2 the canvas is 640 x 480, so a 320 x 240 picture fills its top-left quarter and
        // ends here. Scaled, it would have reached (639, 479).
        QCOMPARE(c.at(319, 239), Blue);
        QCOMPARE(c.at(320, 240), c.d->Canvas.backColor());
    }

    void windowSolid() {
        Canvas c;
        c.form(0, 320, 240, Layer::Window1, Grey);
        // The window is smaller than the canvas. Its own colour fills up to (319, 239), and the
        // rest is repainted in this colour.
        c.d->CanvasColors.BackColor = static_cast<float>(Teal);
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 0);
        QCOMPARE(c.at(0, 0), Grey);
        QCOMPARE(c.at(319, 239), Grey);
        QCOMPARE(c.at(320, 0), Teal);
        QCOMPARE(c.at(0, 240), Teal);
        QCOMPARE(c.at(639, 479), Teal);
    }

    // The number of rings depends on the style and not on the zoom: thick gives three outlines at
    // zoom 1 and at zoom 2. Touch-zone mode draws none, whatever the style.
    void border_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rings"); // outlines drawn, one canvas pixel apart

        QTest::newRow("none") << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("thin") << 1 << 1 << 0 << 0 << 1;
        QTest::newRow("thick") << 2 << 1 << 0 << 0 << 3;
        QTest::newRow("thick, zoom 2") << 2 << 2 << 0 << 0 << 3;
        QTest::newRow("thin, window2") << 1 << 1 << 0 << 2 << 1;
        QTest::newRow("thin, type 3") << 1 << 1 << 0 << 3 << 1;
        QTest::newRow("thick, touch zones") << 2 << 1 << 1 << 0 << 0;
        QTest::newRow("other style") << 3 << 1 << 0 << 0 << 0;
    }

    void border() {
        QFETCH(int, style);
        QFETCH(int, zoom);
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(int, rings);
        Canvas c(200, 100, zoom);
        // Type 3 is not filled with the form's colour, so the canvas's background shows inside its
        // border. Green makes that visible.
        c.d->Canvas.setBackColor(Green);
        auto& s = c.form(0, 200, 100, type, Grey);
        s.BorderStyle = static_cast<std::int16_t>(style);
        c.d->Canvas.setDrawWidth(4); // a pen left wide by a widget does not widen the border
        DrawScreenBackground(*c.d, c.d->Canvas, 0, mode);
        // The border is drawn with a thin pen, so the caller's width has to be put back
        // afterwards.
        QCOMPARE(c.d->Canvas.drawWidth(), 4);
        // The far edge is the last form pixel times the zoom, not the last canvas pixel: 199 * 2 =
        // 398 on a canvas that reaches 399.
        const int x2 = zoom * 199, y2 = zoom * 99;
        const Color inside = mode == 1 ? CanvasColor(c.d->CanvasColors.BackColor) : type == 3 ? Green : Grey;
        // Goes one step past the three rings of the thick border, so a fourth ring would be
        // caught. The two diagonals test opposite corners and the other two points the middle of
        // the top and left edges.
        for (int i = 0; i < 4; ++i) {
            const Color expected = i < rings ? Red : inside;
            QCOMPARE(c.at(i, i), expected);
            QCOMPARE(c.at(x2 - i, y2 - i), expected);
            QCOMPARE(c.at(x2 / 2, i), expected);
            QCOMPARE(c.at(i, y2 / 2), expected);
        }
    }

    void touchZoneMode() {
        Canvas c;
        c.d->Canvas.pset(5, 5, Red);
        // Mode 1 leaves out the form's solid grey and clears the canvas, stray pixel included, to
        // the plain background colour.
        DrawScreenBackground(*c.d, c.d->Canvas, 0, 1);
        QCOMPARE(c.at(5, 5), c.canvasBack());
        QCOMPARE(c.at(0, 0), c.canvasBack());
    }

    void gaugeAndLimits() {
        Canvas c;
        c.form(3, 320, 240, Layer::Window1, Grey);
        // Reset so that the value checked next must come from drawing the background and not from
        // the set-up.
        c.d->Main.PBScrUsage = 0;
        DrawScreenBackground(*c.d, c.d->Canvas, 3, 0);
        QCOMPARE(c.d->Main.PBScrUsage, 2);
        QCOMPARE(c.d->Main.lblScrUsage, QStringLiteral("2"));
        // The limits are the last valid coordinates of the form drawn, 320 - 1 and 240 - 1, and
        // not those of the LCD, which is 640 x 480 here.
        QCOMPARE(c.d->CanvasLimitX, 319.f);
        QCOMPARE(c.d->CanvasLimitY, 239.f);

        // A free form slot draws nothing and changes neither.
        c.d->Canvas.pset(5, 5, Red);
        DrawScreenBackground(*c.d, c.d->Canvas, 7, 0);
        QCOMPARE(c.at(5, 5), Red);
        QCOMPARE(c.d->CanvasLimitX, 319.f);
        QCOMPARE(c.d->Main.lblScrUsage, QStringLiteral("2"));
    }

    // ---- bevel frame and canvas set-up ------------------------------------------------------------

    void bevelFrame_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("zoom");
        // Both give the corners (10, 10) and (30, 20).
        QTest::newRow("zoom 1") << 10 << 10 << 20 << 10 << 1;
        // Position and far corner are scaled: 5 * 2 = 10, (5 + 10) * 2 = 30 and (5 + 5) * 2 = 20.
        // The same pixel checks therefore serve both rows.
        QTest::newRow("zoom 2") << 5 << 5 << 10 << 5 << 2;
    }

    void bevelFrame() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, zoom);
        Canvas c;
        // The frame goes on a small surface of its own; the designer only supplies the system
        // colours.
        Surface s(60, 40, Grey);
        // An unusual width and style are set beforehand to show that they neither affect the frame
        // nor get lost.
        s.setDrawWidth(3);
        s.setDrawStyle(Surface::DrawStyle::Dot);
        DrawBevelFrame(*c.d, s, x, y, w, h, zoom);
        const auto& o = c.d->ObjectColors;
        const Color darkest = CanvasColor(o.Darkest3D), dark = CanvasColor(o.Dark3D);
        const Color lightest = CanvasColor(o.Lightest3D), light = CanvasColor(o.Light3D);
        QCOMPARE(s.point(10, 10), darkest);
        // The dark lines stop one pixel short of the far edges, at x = 29 and y = 19. The corners
        // where they would meet the light lines belong to the light ones.
        QCOMPARE(s.point(29, 10), darkest);
        QCOMPARE(s.point(10, 19), darkest);
        QCOMPARE(s.point(11, 11), dark);
        QCOMPARE(s.point(28, 11), dark);
        QCOMPARE(s.point(11, 18), dark);
        QCOMPARE(s.point(30, 10), lightest);
        QCOMPARE(s.point(30, 20), lightest);
        QCOMPARE(s.point(10, 20), lightest);
        // The inner pair repeats the pattern one pixel further in, with its light lines at x = 29
        // and y = 19.
        QCOMPARE(s.point(29, 11), light);
        QCOMPARE(s.point(29, 19), light);
        QCOMPARE(s.point(11, 19), light);
        // One pixel wide: inside and outside untouched.
        QCOMPARE(s.point(12, 12), Grey);
        QCOMPARE(s.point(28, 18), Grey);
        QCOMPARE(s.point(9, 9), Grey);
        QCOMPARE(s.point(31, 21), Grey);
        // The caller's pen is given back.
        QCOMPARE(s.drawWidth(), 3);
        QCOMPARE(s.drawStyle(), Surface::DrawStyle::Dot);
    }

    void setupEditorFrame() {
        Canvas c(320, 240, 2);
        Designer& d = *c.d;
        d.CanvasColors.BackColor = static_cast<float>(0x123456);
        // The constructor has already run the set-up once; creating the spy here counts just the
        // call below.
        QSignalSpy changed(&d.events, &DesignerEvents::canvasChanged);
        SetupEditorFrame(d);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.Canvas.width(), 640);
        QCOMPARE(d.Canvas.height(), 480);
        QCOMPARE(d.Canvas.backColor(), Color(0x123456));
        QCOMPARE(d.Canvas.point(639, 479), Color(0x123456));
        // The limits stay in form pixels although the canvas is twice as wide, so they are
        // independent of the zoom.
        QCOMPARE(d.CanvasLimitX, 319.f);
        QCOMPARE(d.CanvasLimitY, 239.f);
        QVERIFY(d.Main.FrameImagePath.isEmpty());

        // The frame picture is looked for in the program folder, whatever the case of its name.
        QFile frame(c.dir.filePath(QStringLiteral("FRAMEIMAGE.bmp")));
        QVERIFY(frame.open(QIODevice::WriteOnly));
        // The file is left empty: it only has to exist, because the set-up takes its path, spelled
        // as on disk, without needing a readable picture.
        frame.close();
        SetupEditorFrame(d);
        QCOMPARE(d.Main.FrameImagePath, c.dir.filePath(QStringLiteral("FRAMEIMAGE.bmp")));
        // Not in the project folder.
        d.ProgramFolder = c.dir.filePath(QStringLiteral("res"));
        // The picture still lies in the project folder, but the program folder now points
        // elsewhere. The path found by the previous call must be cleared and not kept.
        SetupEditorFrame(d);
        QVERIFY(d.Main.FrameImagePath.isEmpty());
    }
};

// Starts a QCoreApplication only, so the drawing tests need no display; QImage works without a GUI
// application.
QTEST_GUILESS_MAIN(TestDrawing)
#include "tst_drawing.moc"
