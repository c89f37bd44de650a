// The Needle kind: the needle at both ends of its scale and in the middle, at zoom 1 and 2, thick
// lines, the background bitmap, the selection and touch zone only in the gauge style, the dial preview
// of the dialog, its device tables and the dialog's validation.
#include "WidgetFixtures.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/needle/Wid_Needle.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// Colours are written blue, green, red from the high byte down, so 0x0000FF is red and Cyan below
// is 0xFFFF00. Surface::toQRgb turns this order into Qt's.
constexpr Color Ink = 0x0000FF;   // red needle
constexpr Color Gauge = 0x00AA00; // background bitmap
constexpr Color Cyan = 0xFFFF00;
constexpr Color Green = 0x00FF00;

// The pixels of lines drawn with the surface's own line rule.
QString linePixels(std::initializer_list<std::array<int, 4>> lines, int width = 300, int height = 300) {
    // The reference surface must have the size of the one under test, because lines are compared
    // pixel by pixel and may be cut off at the edges. Surface::line leaves out its end pixel, and
    // drawing the expectation with the same routine keeps that rule out of the tests.
    Surface ref(width, height, Canvas);
    for (const auto& l : lines) ref.line(l[0], l[1], l[2], l[3], Ink);
    return pixelsOf(ref, Ink);
}

// The pixels of a dial mark from the preview's centre to `end`, but for the centre, which the needle
// covers.
QString markPixels(QPoint end) {
    Surface ref(128, 128, Canvas);
    ref.line(64, 64, end.x(), end.y(), Ink);
    // The needle is painted after the marks and starts at the same centre, so that pixel never
    // shows the mark's colour. Drawing the mark in Ink here does no harm, since pixelsOf gives
    // positions and not colours.
    ref.pset(64, 64, Canvas);
    return pixelsOf(ref, Ink);
}

} // namespace

// The drawing tests place a record with needle(), change its fields, render it with draw() on a
// blank canvas and compare pixel positions or bounds with lines worked out by hand. The dialog
// tests mostly work on a loose WidgetRecord, since the functions they call take the record itself.
class tst_Needle : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_, so it is destroyed after the Designer, which was given its address.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // A placed Needle Only at (100, 120), length 80, angles 45 and 45, pivot 0, 0.
    WidgetRecord& needle(int form = 0) {
        // The result refers to the record inside the form, so a test's later changes to it are
        // what draw() shows. RangeB holds MinAngle, Range holds MaxAngle and ParamA holds the
        // needle's length.
        WidgetRecord& w = placeWidget(d(), form, Kind::Needle, 100, 120, 80, 80);
        w.Style = NeedleStyle::NeedleOnly;
        w.Type = NeedleType::NormalLine;
        w.RangeB = 45;
        w.Range = 45;
        w.ParamA = 80;
        w.ForeColor = float(Ink);
        w.TouchZone = 0;
        return w;
    }

    // Only w.Index is passed on; the drawing code looks the record up in the given form of d(). A
    // record that was not placed there cannot be drawn this way. Mode 0 draws the widget, mode 1
    // its touch zone.
    Surface draw(const WidgetRecord& w, int mode = 0, int form = 0) {
        Surface canvas(300, 300, Canvas);
        DrawNeedleWidget(d(), canvas, form, w.Index, Kind::Needle, mode);
        return canvas;
    }

    // The file is written to the resource folder first and then added to the project by name. A
    // failed QVERIFY or QCOMPARE in here leaves only this helper: the calling test runs on, though
    // it is already marked as failed.
    void addBitmap(const QString& name, int width, int height, Color color) {
        QDir().mkpath(d().ResFolder());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Surface::toQRgb(color));
        QVERIFY(image.save(d().ResFolder() + name, "BMP"));
        QCOMPARE(AddProjectBitmap(d(), name), BitmapStatusCode::Success);
    }

private slots:
    // Qt Test calls this before each test and each data row, so a zoom factor, bitmap table or
    // placed needle from one row cannot reach the next. The temporary folder is shared by the
    // whole class.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
    }

    // ---- drawing ----------------------------------------------------------------------------------

    void endOffsets_data() {
        // Angles run counterclockwise from the right and dy counts upwards, so callers must
        // subtract dy to get a canvas row. Results are rounded to the nearest whole pixel: 80 *
        // cos 45 is 56.57, which gives 57.
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("225: lower left, -56.57 to -57") << 225.0 << -57 << -57;
        QTest::newRow("270: straight down") << 270.0 << 0 << -80;
        QTest::newRow("0: right") << 0.0 << 80 << 0;
        QTest::newRow("-45: lower right") << -45.0 << 57 << -57;
        QTest::newRow("90: up") << 90.0 << 0 << 80;
    }
    void endOffsets() {
        QFETCH(double, degrees);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QCOMPARE(NeedleEndOffset(80, degrees), (NeedleOffset{dx, dy}));
    }

    // Value 0 points MinAngle clockwise from straight down, the largest value MaxAngle the other way,
    // the middle of a 270-degree scale straight up.
    void needleOverItsScale_data() {
        QTest::addColumn<int>("minAngle");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        // The direction is 270 - MinAngle - value degrees. For MinAngle 45, value 0 gives 225
        // (lower left), 135 gives 90 (up) and 270 gives -45 (lower right).
        QTest::newRow("value 0") << 45 << 0 << 1 << -57 << -57;
        QTest::newRow("middle") << 45 << 135 << 1 << 0 << 80;
        QTest::newRow("largest value") << 45 << 270 << 1 << 57 << -57;
        QTest::newRow("min 0, value 0: down") << 0 << 0 << 1 << 0 << -80;
        QTest::newRow("min 0, value 270: right") << 0 << 270 << 1 << 80 << 0;
        // The end offset is rounded at zoom 1 and then multiplied, so the needle reaches 2 * 57 =
        // 114 pixels. Rounding 160 * cos 45 = 113.14 after zooming would give 113 and a different
        // line.
        QTest::newRow("value 0 zoom 2") << 45 << 0 << 2 << -57 << -57;
        QTest::newRow("largest value zoom 2") << 45 << 270 << 2 << 57 << -57;
    }
    void needleOverItsScale() {
        QFETCH(int, minAngle);
        QFETCH(int, value);
        QFETCH(int, zoom);
        QFETCH(int, dx);
        QFETCH(int, dy);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = needle();
        w.Left = 60;
        w.Top = 40;
        w.OffsetX = 30;
        w.OffsetY = 40;
        w.RangeB = static_cast<std::int16_t>(minAngle);
        w.Value = value;
        // The pivot is the widget's corner plus its offset, then zoomed: 60 + 30 = 90 and 40 + 40
        // = 80. At zoom 2 the needle starts at (180, 160), and value 0 ends at (66, 274), still on
        // the 300-pixel canvas.
        const int px = zoom * 90, py = zoom * 80;
        QCOMPARE(pixelsOf(draw(w), Ink), linePixels({{px, py, px + zoom * dx, py - zoom * dy}}, 300, 300));
    }

    // Three lines one canvas pixel apart, shifted sideways when the needle is at least as steep as 45
    // degrees, up and down otherwise; the shift is not zoomed.
    void thickLine_data() {
        QTest::addColumn<int>("minAngle");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("sideways");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("down") << 0 << 0 << 1 << true << 0 << -80;
        QTest::newRow("right") << 0 << 270 << 1 << false << 80 << 0;
        // The tie case: both offsets are 57 pixels long, and equal lengths count as steep, so the
        // copies lie left and right.
        QTest::newRow("45 degrees") << 45 << 0 << 1 << true << -57 << -57;
        QTest::newRow("right zoom 2") << 0 << 270 << 2 << false << 80 << 0;
    }
    void thickLine() {
        QFETCH(int, minAngle);
        QFETCH(int, value);
        QFETCH(int, zoom);
        QFETCH(bool, sideways);
        QFETCH(int, dx);
        QFETCH(int, dy);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = needle();
        // Dividing by the zoom keeps the pivot at canvas pixel (100, 100) in every row. Zoom 2
        // then changes the needle's length to 160 pixels but must leave the copies one pixel
        // apart.
        w.Left = 100 / zoom;
        w.Top = 100 / zoom;
        w.Type = NeedleType::ThickLine;
        w.RangeB = static_cast<std::int16_t>(minAngle);
        w.Value = value;
        const int px = 100, py = 100, ex = px + zoom * dx, ey = py - zoom * dy;
        const QString expected =
            sideways ? linePixels({{px - 1, py, ex - 1, ey}, {px, py, ex, ey}, {px + 1, py, ex + 1, ey}})
                     : linePixels({{px, py - 1, ex, ey - 1}, {px, py, ex, ey}, {px, py + 1, ex, ey + 1}});
        QCOMPARE(pixelsOf(draw(w), Ink), expected);
    }

    void otherTypeDrawsNoNeedle() {
        WidgetRecord& w = needle();
        // A type that is neither the normal nor the thick line draws nothing at all; it does not
        // fall back to a thin line.
        w.Type = 2;
        QCOMPARE(countNot(draw(w), Canvas), 0);
    }

    // A needle alone shows its selection only by its colour, and no touch zone.
    void needleOnlySelectedAndTouch() {
        WidgetRecord& w = needle();
        w.Selected = VbTrue;
        w.TouchZone = 1;
        const Surface s = draw(w);
        // The line runs from the pivot (100, 120) by the offset (-57, -57) of value 0 at MinAngle
        // 45, so it ends at (43, 177). The highlight colour replaces the needle's own, which is
        // why no Ink is left.
        QCOMPARE(pixelsOf(s, Highlight), linePixels({{100, 120, 43, 177}}));
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("none"));
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
    }

    // The gauge: its background bitmap at the widget's corner, the needle over it, the selection
    // frame and the touch zone.
    void analogGauge() {
        addBitmap(QStringLiteral("dial.bmp"), 50, 40, Gauge);
        WidgetRecord& w = needle();
        w.Style = NeedleStyle::AnalogGauge;
        w.Width = 50;
        w.Height = 40;
        w.OffsetX = 25;
        w.OffsetY = 30;
        w.ParamA = 20;
        w.BitmapName.set(0, "dial.bmp");
        Surface s = draw(w);
        // The bitmap covers 100 to 149 across and 120 to 159 down, its last pixels being corner +
        // size - 1. The needle starts at (125, 150), and 20 * cos 45 = 14.14 rounds to 14, so it
        // aims at (111, 164), beyond the bitmap's lower edge.
        QCOMPARE(boundsOf(s, Gauge), QStringLiteral("100,120-149,159"));
        QCOMPARE(pixelsOf(s, Ink), linePixels({{125, 150, 111, 164}}));
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("none"));

        w.Selected = VbTrue;
        s = draw(w);
        // The frame, and the needle in the highlight colour.
        for (auto [x, y] : {std::pair{100, 120}, {150, 160}, {101, 121}, {149, 159}, {125, 150}, {112, 163}})
            QCOMPARE(s.point(x, y), Highlight);
        // The frame is two pixels thick: an outer ring from (100, 120) to (150, 160), one past the
        // bitmap at the right and bottom, and an inner ring from (101, 121) to (149, 159). The
        // next pixel inward shows the bitmap again.
        QCOMPARE(s.point(102, 122), Gauge);
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("none"));

        w.TouchZone = 1;
        w.TouchZoneOffset = 2;
        s = draw(w, 1);
        // The zone's outline is the outer frame widened by TouchZoneOffset on each side: 100 - 2 =
        // 98, 120 - 2 = 118, 150 + 2 = 152 and 160 + 2 = 162. Selection changes its colour and not
        // its place.
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("98,118-152,162"));
        w.Selected = 0;
        QCOMPARE(boundsOf(draw(w, 1), TouchZone), QStringLiteral("98,118-152,162"));
        w.TouchZone = 0;
        // TouchZone switches the outline off even though TouchZoneOffset is still 2.
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
    }

    // A gauge whose bitmap name is empty or not in the project draws only its needle; a known bitmap
    // whose file is gone shows the missing-bitmap mark.
    void gaugeWithoutItsBitmap() {
        WidgetRecord& w = needle();
        w.Style = NeedleStyle::AnalogGauge;
        const QString needlePixels = linePixels({{100, 120, 43, 177}});
        for (const char* name : {"", "unknown.bmp"}) {
            w.BitmapName.set(0, name);
            const Surface s = draw(w);
            QCOMPARE(pixelsOf(s, Ink), needlePixels);
            // pixelsOf separates the pixels with spaces, so the spaces plus one are the needle's
            // pixel count. If the whole canvas has no more changed pixels than that, neither a
            // background nor a missing-bitmap mark was drawn.
            QCOMPARE(countNot(s, Canvas), int(needlePixels.count(QLatin1Char(' ')) + 1));
        }

        addBitmap(QStringLiteral("gone.bmp"), 10, 10, Gauge);
        QVERIFY(QFile::remove(d().ResFolder() + QStringLiteral("gone.bmp")));
        w.BitmapName.set(0, "gone.bmp");
        // The mark and the needle are both red. With the pivot at 0, 0 the needle's first pixel
        // would be (100, 120) and satisfy the corner check by itself. From (116, 136) it runs down
        // and left and misses both corners checked.
        w.OffsetX = w.OffsetY = 16;
        const Surface s = draw(w);
        QCOMPARE(s.point(100, 120), Color(0x0000FF)); // the red mark's corners
        QCOMPARE(s.point(132, 152), Color(0x0000FF));
    }

    // The needle of the form it is given, whatever form the editor shows.
    void drawsTheFormItIsGiven() {
        const int form = ProjectFixture::addForm(d(), 0);
        WidgetRecord& w = needle(form);
        d().CurrentScreen = 0;
        QVERIFY(countNot(draw(w, 0, form), Canvas) > 0);
        // The same index is looked up on form 0, where no needle was placed, so nothing appears.
        // Together with the line above, this shows that the form argument decides and not
        // CurrentScreen.
        QCOMPARE(countNot(draw(w, 0, 0), Canvas), 0);
    }

    // ---- dial preview -----------------------------------------------------------------------------

    void preview() {
        WidgetRecord w;
        SetNeedleDefaults(w);
        // The box starts in a colour that the preview does not use, so the check for 0 at (10, 10)
        // shows that the preview clears its background first.
        Surface box(128, 128, 0x445566);
        DrawNeedlePreview(box, w, 0);
        // The needle at value 0 covers the white minimum mark, which ends at (22, 106).
        QCOMPARE(boundsOf(box, 0xFFFFFF), QStringLiteral("none"));
        // The preview's needle is 60 pixels long whatever ParamA says, here the default 80. At 225
        // degrees 60 * cos 45 = 42.43 rounds to 42, which leads from the centre (64, 64) to (22,
        // 106).
        QCOMPARE(pixelsOf(box, Ink), linePixels({{64, 64, 22, 106}}, 128, 128));
        // The green maximum mark ends at (106, 106); its first pixel lies under the needle.
        QCOMPARE(boundsOf(box, Green), QStringLiteral("65,65-105,105"));
        // The dial's cross reaches the edges of the box, so its arms are seen at the top and left
        // border.
        QCOMPARE(box.point(64, 0), Cyan);
        QCOMPARE(box.point(0, 64), Cyan);
        QCOMPARE(box.point(10, 10), Color(0));
        // The circle of radius 60 about the centre.
        Surface circle(128, 128, 0);
        circle.circle(64, 64, 60, Cyan);
        // The scan finds the circle's left edge on row 40, away from the horizontal arm of the
        // cross on row 64. The row lies 24 above the centre and the radius is 60, so the circle
        // crosses it and the loop ends. The black neighbours show that the outline is one pixel
        // wide.
        int left = 0;
        while (circle.point(left, 40) != Cyan) ++left;
        QCOMPARE(box.point(left, 40), Cyan);
        QCOMPARE(box.point(left - 1, 40), Color(0));
        QCOMPARE(box.point(left + 1, 40), Color(0));

        // Drawing again into the same box must remove the old needle. With the needle at 270 - 45
        // - 135 = 90 degrees, the white mark comes into view, except for the centre under the
        // needle and the end pixel that a line leaves out.
        DrawNeedlePreview(box, w, 135);
        QCOMPARE(boundsOf(box, 0xFFFFFF), QStringLiteral("23,65-63,105"));
        QCOMPARE(boundsOf(box, Ink), QStringLiteral("64,5-64,64")); // straight up to (64, 4)
    }

    // The white mark at value 0, MinAngle clockwise from straight down, and the green one MaxAngle the
    // other way; the needle points straight up, clear of both.
    void previewMarksAtItsAngles_data() {
        QTest::addColumn<int>("minAngle");
        QTest::addColumn<int>("maxAngle");
        QTest::addColumn<QPoint>("minEnd");
        QTest::addColumn<QPoint>("maxEnd");
        // The white mark points to 270 - MinAngle and the green one to MaxAngle - 90 degrees, each
        // 60 pixels long. Here that is 240 degrees, offset (-30, -52), and -30 degrees, offset
        // (52, -30), with dy counted upwards.
        QTest::newRow("min 30, max 60") << 30 << 60 << QPoint(34, 116) << QPoint(116, 94);
        QTest::newRow("min 60, max 30") << 60 << 30 << QPoint(12, 94) << QPoint(94, 116);
        // Both marks lie along arms of the cyan cross. Their pixels are complete only if the marks
        // are painted after the cross.
        QTest::newRow("min 0, max 90: over the cross") << 0 << 90 << QPoint(64, 124) << QPoint(124, 64);
        QTest::newRow("min 135, max 10: above the centre") << 135 << 10 << QPoint(22, 22) << QPoint(74, 123);
    }
    void previewMarksAtItsAngles() {
        QFETCH(int, minAngle);
        QFETCH(int, maxAngle);
        QFETCH(QPoint, minEnd);
        QFETCH(QPoint, maxEnd);
        WidgetRecord w;
        SetNeedleDefaults(w);
        w.RangeB = static_cast<std::int16_t>(minAngle);
        w.Range = static_cast<std::int16_t>(maxAngle);
        Surface box(128, 128, 0);
        // This value cancels MinAngle: 270 - minAngle - (180 - minAngle) is 90 degrees in every
        // row.
        DrawNeedlePreview(box, w, 180 - minAngle);
        QCOMPARE(boundsOf(box, Ink), QStringLiteral("64,5-64,64"));
        QCOMPARE(pixelsOf(box, 0xFFFFFF), markPixels(minEnd));
        QCOMPARE(pixelsOf(box, Green), markPixels(maxEnd));
    }

    void previewThickLine() {
        WidgetRecord w;
        SetNeedleDefaults(w);
        w.Type = NeedleType::ThickLine;
        Surface box(128, 128, 0);
        DrawNeedlePreview(box, w, 45); // 180 degrees: left, the copies above and below
        // The needle aims at (4, 64), and its last drawn pixel is at 5; the copies on rows 63 and
        // 65 give the bounds their height.
        QCOMPARE(boundsOf(box, Ink), QStringLiteral("5,63-64,65"));
        DrawNeedlePreview(box, w, 0); // 45 degrees: shifted left and right
        QCOMPARE(pixelsOf(box, Ink),
                 linePixels({{63, 64, 21, 106}, {64, 64, 22, 106}, {65, 64, 23, 106}}, 128, 128));
    }

    // ---- tables -----------------------------------------------------------------------------------

    void propertyTable() {
        // Filling the table first shows that the builder also clears what lies behind its own
        // entries and not just the rows it writes.
        d().ObjectPropertyTable.fill("stale");
        BuildObjectPropertyTable(d(), Kind::Needle);
        // The order is the console's and does not follow the codes: Value, code 37, stands before
        // BGBitmapID, code 22. The slot's head must come first and the touch block last, ending at
        // FunctionCode + 8 = 36.
        const QStringList expected{
            "2,Left,1,0",
            "4,Top,1,0",
            "6,Width,1,0",
            "8,Height,1,0",
            "10,Style,0,0",
            "11,Type,0,0",
            "12,MinAngle,1,0",
            "13,MaxAngle,1,0",
            "14,NeedleLength,0,0",
            "15,NeedlePosX,0,0",
            "16,NeedlePosY,0,0",
            "37,Value,1,2",
            "22,BGBitmapID,1,2",
            "18,DrawColor,1,0",
            "20,ClearColor,1,0",
            "24,TouchZone,0,0",
            "25,TouchZoneOffset,0,2",
            "26,SoundEvent,0,2",
            "27,NotifyHostEvent,0,2",
            "42,BeepDuration,0,2",
            "28,FunctionCode,0,2",
            "29,FunctionByte0,0,2",
            "30,FunctionByte1,0,2",
            "31,FunctionByte2,0,2",
            "32,FunctionByte3,0,2",
            "33,FunctionByte4,0,2",
            "34,FunctionByte5,0,2",
            "35,FunctionByte6,0,2",
            "36,FunctionByte7,0,2",
        };
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        // Index 29 is the first place after the 29 expected entries, and it must no longer hold
        // the old text.
        QVERIFY(d().ObjectPropertyTable[29].empty());
    }

    void commandTable() {
        // As with the properties, old text is put in first so that leftovers behind the five
        // commands would show. The commands keep the contract's order, with 115 before 114.
        d().ObjectCommandTable.fill("stale");
        BuildObjectCommandTable(d(), Kind::Needle);
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "131,Needle_Value,4,0"}));
    }

    // The contract carries the angles, length and pivot from the record, the background's device
    // number, 0 for the value, and the dialog's mark in byte 17 under no property code.
    void contractReads() {
        addBitmap(QStringLiteral("dial.bmp"), 10, 10, Gauge);
        d().BitmapTable[0].Placed = 1;
        // The device number differs from the bitmap's table index, 0, so the expected BGBitmapID=4
        // shows that the ID is looked up in the table and the index is not passed on.
        d().BitmapTable[0].BitmapID = 4;
        WidgetRecord& w = needle();
        w.RangeB = 30;
        w.Range = 60;
        // A value other than 0 is needed here: the contract must still give Value=0, which shows
        // that the setting in the record does not reach the device.
        w.Value = 90;
        w.ParamC = 1;
        w.BitmapName.set(0, "dial.bmp");
        const QStringList reads = ContractReads(d(), NeedleContract, 0, w.Index);
        for (const char* expected :
             {"MinAngle=30", "MaxAngle=60", "NeedleLength=80", "Value=0", "BGBitmapID=4", "DrawColor=255"})
            QVERIFY2(reads.contains(QLatin1String(expected)), expected);
        QCOMPARE(NeedleContract.unlisted[0].code, 17);
        QCOMPARE(NeedleContract.unlisted[0].field(d(), 0, w.Index).number, 1);
        QCOMPARE(NeedleContract.unlisted[1].code, 39);
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        WidgetRecord w;
        // The touch zone and bitmap slot get other values beforehand, because the defaults must
        // overwrite them, the slot with -1 for no bitmap. A fresh record alone could not show
        // that.
        w.TouchZone = 1;
        w.BitmapSlot[0] = 3;
        SetNeedleDefaults(w);
        QCOMPARE((QList<int>{w.Style, w.Type, w.RangeB, w.Range, w.ParamA, w.OffsetX, w.OffsetY, int(w.Value),
                             w.TouchZone, w.BitmapSlot[0]}),
                 (QList<int>{0, 0, 45, 45, 80, 0, 0, 0, 0, -1}));
        QCOMPARE(w.ForeColor, 255.0f);
        QCOMPARE(w.BackColor, 0.0f);
        // The scale is the full circle less both angles: 360 - 45 - 45 = 270.
        QCOMPARE(NeedleValueSpan(w.RangeB, w.Range), 270);
    }

    void validation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("texts");   // min, max, length, pivot x, pivot y
        QTest::addColumn<QList<int>>("expected"); // min, max, length, pivot x, pivot y, width, height
        QTest::newRow("defaults") << 0 << QStringList{"45", "45", "80", "0", "0"}
                                  << QList<int>{45, 45, 80, 0, 0, 80, 80};
        // Angles are limited to 0 through 180, so 200 becomes 180 and -10 becomes 0. Empty texts
        // keep what the record already holds.
        QTest::newRow("angles above 180 and below 0")
            << 0 << QStringList{"200", "-10", "80", "", ""} << QList<int>{180, 0, 80, 0, 0, 80, 80};
        // A length outside 1 to 128 becomes 128 and not the nearest limit, so 0 and -5 give the
        // longest needle too. Width and height of a needle alone follow its length.
        QTest::newRow("length 0") << 0 << QStringList{"", "", "0", "", ""}
                                  << QList<int>{45, 45, 128, 0, 0, 128, 128};
        QTest::newRow("length -5") << 0 << QStringList{"", "", "-5", "", ""}
                                   << QList<int>{45, 45, 128, 0, 0, 128, 128};
        QTest::newRow("length 129") << 0 << QStringList{"", "", "129", "", ""}
                                    << QList<int>{45, 45, 128, 0, 0, 128, 128};
        QTest::newRow("length 1") << 0 << QStringList{"", "", "1", "", ""}
                                  << QList<int>{45, 45, 1, 0, 0, 1, 1};
        QTest::newRow("pivot forced to 0 alone")
            << 0 << QStringList{"", "", "", "300", "7"} << QList<int>{45, 45, 80, 0, 0, 80, 80};
        // A gauge keeps its pivot, limited to 0 through 255, where a needle alone gets 0, 0. Its
        // size comes from the bitmap.
        QTest::newRow("pivot 300 on a gauge")
            << 1 << QStringList{"", "", "", "300", "-2"} << QList<int>{45, 45, 80, 255, 0, 320, 240};
        QTest::newRow("text keeps") << 0 << QStringList{"abc", "x", "y", "z", "w"}
                                    << QList<int>{45, 45, 80, 0, 0, 80, 80};
    }
    void validation() {
        QFETCH(int, style);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, expected);
        addBitmap(QStringLiteral("wide.bmp"), 480, 272, Gauge);
        // The screen is smaller than the 480 x 272 bitmap both ways, so a gauge's size must be cut
        // to 320 x 240.
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        WidgetRecord w;
        SetNeedleDefaults(w);
        w.Style = static_cast<std::int16_t>(style);
        w.BitmapSlot[0] = 0;
        w.BitmapName.set(0, "wide.bmp");
        const bool fromBitmap =
            ValidateNeedleDialog(d(), w, {texts[0], texts[1], texts[2], texts[3], texts[4], ""});
        // The return value says whether the size was taken from the bitmap. That holds for the
        // gauge only, although a needle alone has the same bitmap set in this test.
        QCOMPARE(fromBitmap, style == 1);
        QCOMPARE((QList<int>{w.RangeB, w.Range, w.ParamA, w.OffsetX, w.OffsetY, w.Width, w.Height}),
                 expected);
    }

    // Without a usable bitmap a gauge keeps its size and says so.
    void gaugeWithoutBitmapKeepsItsSize() {
        WidgetRecord w;
        SetNeedleDefaults(w);
        w.Style = NeedleStyle::AnalogGauge;
        w.Width = 33;
        w.Height = 44;
        // The defaults leave the bitmap slot at -1, so there is no size to take and the call
        // returns false. The other texts are still applied: the pivot becomes 5, 6 and the beep
        // duration 300 is cut to 255.
        QVERIFY(!ValidateNeedleDialog(d(), w, {"", "", "", "5", "6", "300"}));
        QCOMPARE((QList<int>{w.Width, w.Height, w.OffsetX, w.OffsetY, w.BeepDuration}),
                 (QList<int>{33, 44, 5, 6, 255}));
    }

    void valueHeldWithinTheScale_data() {
        QTest::addColumn<int>("minAngle");
        QTest::addColumn<int>("maxAngle");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 45 << 45 << 100 << 100;
        // The largest value is 360 - MinAngle - MaxAngle, here 180, so 200 is pulled back to it.
        // With both angles at 180 nothing is left of the scale, and 0 is the one value allowed.
        QTest::newRow("beyond a narrowed scale") << 90 << 90 << 200 << 180;
        QTest::newRow("both angles 180") << 180 << 180 << 5 << 0;
        QTest::newRow("negative") << 45 << 45 << -3 << 0;
    }
    void valueHeldWithinTheScale() {
        QFETCH(int, minAngle);
        QFETCH(int, maxAngle);
        QFETCH(int, value);
        QFETCH(int, expected);
        WidgetRecord w;
        w.RangeB = static_cast<std::int16_t>(minAngle);
        w.Range = static_cast<std::int16_t>(maxAngle);
        w.Value = value;
        ClampNeedleValue(w);
        QCOMPARE(int(w.Value), expected);
    }

    void writtenFields() {
        WidgetRecord work;
        SetNeedleDefaults(work);
        // From RangeB on, the values all differ, so a field copied into the wrong place would show
        // in the lists below.
        work.Style = 1;
        work.Type = 1;
        work.RangeB = 10;
        work.Range = 20;
        work.ParamA = 30;
        work.OffsetX = 4;
        work.OffsetY = 5;
        work.Width = 60;
        work.Height = 70;
        work.Value = 8;
        work.BitmapSlot[0] = 2;
        work.BitmapName.set(0, "dial.bmp");
        work.ParamC = 9;
        WidgetRecord added, edited;
        edited.ParamC = 6;
        WriteNeedleFields(work, added, true);
        WriteNeedleFields(work, edited, false);
        // ParamC is not copied from the working record, whose 9 appears in neither result. Adding
        // sets it to 1, and editing leaves the record's own value, here 6.
        QCOMPARE(added.ParamC, 1);
        QCOMPARE(edited.ParamC, 6);
        for (const WidgetRecord* r : {&added, &edited}) {
            QCOMPARE((QList<int>{r->Style, r->Type, r->RangeB, r->Range, r->ParamA, r->OffsetX, r->OffsetY,
                                 r->Width, r->Height, int(r->Value), r->BitmapSlot[0]}),
                     (QList<int>{1, 1, 10, 20, 30, 4, 5, 60, 70, 8, 2}));
            QCOMPARE(r->BitmapName[0], std::string("dial.bmp"));
        }
    }
};

// QTEST_MAIN supplies main with an application object and runs the private slots. The moc output
// has to be included after the class, because a class with Q_OBJECT is declared in this source
// file.
QTEST_MAIN(tst_Needle)
#include "tst_needle.moc"
