// The Slider kind: the thumb along the groove in both orientations and at both ends of the range,
// the groove's and thumb's 3-D edges, tick marks and their rounding, the Graphical style's bitmaps,
// the value lowered to the range, its device tables, and the dialog's validation (sizes, insets,
// thumb sizes, step, simulated value, bitmaps).
#include "WidgetFixtures.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/slider/Wid_Slider.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// These colours differ from one another, so a check can find one part of the slider by its colour
// alone. Thumb is also the colour of the ticks, because both are drawn in the record's ForeColor.
constexpr Color Back = 0xEEEEEE;
constexpr Color Thumb = 0xAA0000;
constexpr Color TrackColor = 0x00AA00;
constexpr Color ThumbBitmapColor = 0x0000AA;

// The x of every pixel of a colour in row y.
} // namespace

// Qt Test runs each private slot as a test, once for each row when a function of the same name
// ending in _data exists. Most drawing tests build a record with standard(), change a few fields,
// render it with draw() and then look for colours at expected canvas coordinates. The dialog tests
// skip the canvas and compare record fields after validation. Rectangles are written as
// left,top-right,bottom with both ends included.
class tst_Slider : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_ because members are destroyed in reverse order: the designer is given a
    // pointer to this object, which therefore outlives it.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    // Valid only once init() has filled d_, which Qt Test does before it enters a test function.
    Designer& d() { return *d_; }

    // A placed Standard slider at (10, 20) with insets 1, Range 100, no border and no ticks.
    WidgetRecord& standard(int orientation, int thumbWidth, int thumbHeight) {
        // The size is passed as 0 because it depends on the orientation and the thumb, and is set
        // further down. The returned reference is the designer's own record, so later changes by a
        // test are seen by the next draw.
        WidgetRecord& w = placeWidget(d(), 0, Kind::Slider, 10, 20, 0, 0);
        w.Style = SliderStyle::Standard;
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.OffsetX = w.OffsetY = 1;
        w.ParamX = static_cast<std::int16_t>(thumbWidth);
        w.ParamY = static_cast<std::int16_t>(thumbHeight);
        w.Range = 100;
        w.ParamB = 10;
        w.ParamC = 0;
        w.BorderStyle = 0;
        w.TouchZone = 0;
        // The colour fields are floats. A 24-bit colour fits a float's mantissa exactly, so no
        // colour is altered by the conversion.
        w.BackColor = float(Back);
        w.ForeColor = float(Thumb);
        // Along the travel the box holds two insets of 1, the range and the thumb: 2 + 100 + 10 =
        // 112 for a thumb 10 wide. Across it there are the insets, the thumb and 8 pixels for the
        // ticks: 2 + 20 + 8 = 30. The 8 pixels are kept even with ticks off, so switching ParamC
        // on in a test does not call for a new size.
        if (orientation == SliderOrientation::Horizontal) {
            w.Width = static_cast<std::int16_t>(2 + 100 + thumbWidth);
            w.Height = static_cast<std::int16_t>(2 + thumbHeight + 8);
        } else {
            w.Width = static_cast<std::int16_t>(2 + thumbWidth + 8);
            w.Height = static_cast<std::int16_t>(2 + 100 + thumbHeight);
        }
        return w;
    }

    // Each call starts from a fresh canvas, so nothing of an earlier drawing remains. Only the
    // record's index is passed on, so w must be a record placed in the designer. Drawing may also
    // change that record although the parameter is const here, as valueIsLoweredToTheRange()
    // checks.
    Surface draw(const WidgetRecord& w, int mode = 0, int width = 300, int height = 300) {
        Surface canvas(width, height, Canvas);
        DrawSliderWidget(d(), canvas, 0, w.Index, Kind::Slider, mode);
        return canvas;
    }

    // The image is saved first because the project is then asked to add it by name. The order of
    // calls matters: the first bitmap added takes table entry 0, the next entry 1, and tests use
    // these numbers. A failing QVERIFY or QCOMPARE in here leaves only this helper; the calling
    // test is marked as failed but runs on.
    void addBitmap(const QString& name, int width, int height, Color color) {
        QDir().mkpath(d().ResFolder());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Surface::toQRgb(color));
        QVERIFY(image.save(d().ResFolder() + name, "BMP"));
        QCOMPARE(AddProjectBitmap(d(), name), BitmapStatusCode::Success);
    }

private slots:
    // Runs before each test function and before each data row, so zoom, display size, bitmap table
    // and records changed by one row do not reach the next. The directory is the same for the
    // whole run.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
    }

    // ---- Standard style ---------------------------------------------------------------------------

    // The thumb face (its inside, within the two-pixel 3-D edges) at both ends and the middle of the
    // travel. Horizontal: thumb 10 x 20, groove x 11..121; vertical: thumb 20 x 10, groove y 21..131.
    void thumbAlongTheTravel_data() {
        // The face is the thumb without its edges. Horizontally the thumb starts at 10 + 1 +
        // value, so value 50 gives 61 and a face from 63. Vertically it starts at 20 + 1 + (100 -
        // value), so value 0 gives 121 and a face from 123. At zoom 2 the thumb's corners are
        // doubled but the edges still take two pixels: 22 to 42 leaves 24 to 40.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("face");
        QTest::newRow("horizontal 0") << 0 << 1 << 0 << "13,23-19,39";       // thumb 11,21-21,41
        QTest::newRow("horizontal middle") << 0 << 1 << 50 << "63,23-69,39"; // 61..71
        QTest::newRow("horizontal range") << 0 << 1 << 100 << "113,23-119,39";
        QTest::newRow("vertical 0") << 1 << 1 << 0 << "13,123-29,129"; // at the bottom: 121..131
        QTest::newRow("vertical middle") << 1 << 1 << 50 << "13,73-29,79";
        QTest::newRow("vertical range") << 1 << 1 << 100 << "13,23-29,29";    // at the top: 21..31
        QTest::newRow("horizontal 0 zoom 2") << 0 << 2 << 0 << "24,44-40,80"; // 22,42-42,82
        QTest::newRow("horizontal range zoom 2") << 0 << 2 << 100 << "224,44-240,80";
        QTest::newRow("vertical 0 zoom 2") << 1 << 2 << 0 << "24,244-60,260"; // 22,242-62,262
        QTest::newRow("vertical range zoom 2") << 1 << 2 << 100 << "24,44-60,60";
    }
    void thumbAlongTheTravel() {
        QFETCH(int, orientation);
        QFETCH(int, zoom);
        QFETCH(int, value);
        QFETCH(QString, face);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        const bool horizontal = orientation == 0;
        // The thumb sizes are swapped with the orientation so that the long side always lies
        // across the groove.
        WidgetRecord& w = standard(orientation, horizontal ? 10 : 20, horizontal ? 20 : 10);
        w.Value = value;
        // With ticks off, the thumb's face is the only thing in this colour, so the bounds of the
        // colour are the bounds of the face.
        QCOMPARE(boundsOf(draw(w), Thumb), face);
    }

    // The thumb stands out: light on its top and left edges, dark on its right and bottom ones; the
    // groove is sunken, its outer top and left edges keeping the fill colour.
    void grooveAndThumbEdges() {
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 10, 20);
        const Surface s = draw(w);
        // Thumb 11,21-21,41.
        QCOMPARE(s.point(11, 21), Lightest);
        // Row 40 is the last light one on the left edge. The corner below it, 11,41, belongs to
        // the dark bottom edge, just as the corner 21,21 belongs to the dark right edge. The order
        // in which the edges are drawn decides this.
        QCOMPARE(s.point(11, 40), Lightest);
        QCOMPARE(s.point(12, 22), Light);
        QCOMPARE(s.point(21, 21), Darkest);
        QCOMPARE(s.point(11, 41), Darkest);
        QCOMPARE(s.point(21, 41), Darkest);
        QCOMPARE(s.point(20, 22), Dark);
        QCOMPARE(s.point(20, 40), Dark);
        // Groove 11,29-121,33, seen right of the thumb.
        QCOMPARE(rowsIn(s, 60, Darkest), (QList<int>{29, 31}));
        // The groove is five rows high and centred on the thumb: the thumb's middle is row 31, and
        // two rows on either side give 29 to 33. From the top they are fill, dark edge, fill,
        // light edge and lightest edge.
        QCOMPARE(s.point(60, 30), Dark);
        QCOMPARE(s.point(60, 31), Darkest);
        QCOMPARE(s.point(60, 32), Light);
        QCOMPARE(s.point(60, 33), Lightest);
        // The right edge is light over its full height, including the top corner, where it wins
        // over the top row's fill colour.
        QCOMPARE(s.point(121, 29), Lightest);
        QCOMPARE(s.point(120, 32), Light);
        QCOMPARE(s.point(121, 33), Lightest);
        // One pixel beyond the groove to the right, above and below must be background again,
        // which fixes the groove's outer size.
        QCOMPARE(s.point(122, 31), Back);
        QCOMPARE(s.point(60, 28), Back);
        QCOMPARE(s.point(60, 34), Back);
        // The background fills the widget box 10,20-122,50.
        QCOMPARE(boundsOf(s, Back), QStringLiteral("10,20-122,50"));
    }

    // At zoom 2 the edges stay one canvas pixel wide.
    void edgesStayOnePixelAtZoom2() {
        // The record keeps its unzoomed numbers; the zoom is applied when drawing, so it has to be
        // set before draw().
        d().ZoomFactor = 2;
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 10, 20);
        const Surface s = draw(w);
        // Groove 22,58-242,66; thumb 22,42-42,82.
        QCOMPARE(rowsIn(s, 120, Darkest), (QList<int>{58, 60, 61, 62, 63, 64}));
        // The groove is now nine rows high instead of five. All four extra rows go to the fill
        // between the edges, rows 60 to 64, while each edge keeps its single row.
        QCOMPARE(rowsIn(s, 120, Dark), (QList<int>{59}));
        QCOMPARE(rowsIn(s, 120, Light), (QList<int>{65}));
        QCOMPARE(rowsIn(s, 120, Lightest), (QList<int>{66}));
        // Row 50 crosses the thumb above the groove, which starts at row 58, so the groove's edges
        // cannot be mistaken for the thumb's.
        QCOMPARE(columnsIn(s, 50, Lightest), (QList<int>{22}));
        QCOMPARE(columnsIn(s, 50, Light), (QList<int>{23}));
        QCOMPARE(columnsIn(s, 50, Darkest), (QList<int>{42}));
        QCOMPARE(columnsIn(s, 50, Dark), (QList<int>{41}));
    }

    // Drawing lowers a value beyond the range to the range, in the record; below 0 nothing is held.
    void valueIsLoweredToTheRange() {
        // The value 150 is drawn as 100, with the thumb at 11 + 100 = 111 and its face from 113.
        // The record then reads 100, so a draw has a lasting effect. The value -5 is taken as it
        // is: the thumb starts at 11 - 5 = 6, left of the widget's box at 10, and the record stays
        // unchanged.
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 10, 20);
        w.Value = 150;
        QCOMPARE(boundsOf(draw(w), Thumb), QStringLiteral("113,23-119,39"));
        QCOMPARE(w.Value, 100);
        w.Value = -5;
        QCOMPARE(boundsOf(draw(w), Thumb), QStringLiteral("8,23-14,39"));
        QCOMPARE(w.Value, -5);
    }

    // Ticks: Range / TickFrequency rounded halves to even, counted from the start; each four pixels
    // long, four below the thumb (horizontal) or right of it (vertical). Thumb 10 wide: the first tick
    // lies at 10 + 1 + 5 = 16.
    void ticks_data() {
        // The number of ticks after the first is 100 / frequency, rounded, and they lie one
        // frequency apart. For 40 this is 2.5, rounded to 2, giving 16, 56 and 96. For 60 it is
        // 1.67, rounded to 2, and the last tick falls on 136, outside the box that ends at 122.
        // Zero and negative frequencies must still give the first tick.
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("every 10") << 10 << QList<int>{16, 26, 36, 46, 56, 66, 76, 86, 96, 106, 116};
        QTest::newRow("2.5 rounds to 2") << 40 << QList<int>{16, 56, 96};
        QTest::newRow("1.67 rounds to 2, beyond the range") << 60 << QList<int>{16, 76, 136};
        QTest::newRow("0 in a record: one tick") << 0 << QList<int>{16};
        QTest::newRow("negative: one tick") << -3 << QList<int>{16};
    }
    void ticks() {
        QFETCH(int, frequency);
        QFETCH(QList<int>, columns);
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 10, 20);
        // ParamC switches the ticks on and ParamB is their spacing in units of the range.
        w.ParamC = 1;
        w.ParamB = static_cast<std::int16_t>(frequency);
        w.Value = 100; // the thumb out of the way of the first tick
        const Surface s = draw(w);
        // Thumb bottom 41; ticks from 20 + 1 + 20 + 4 = 45 to 48.
        QCOMPARE(columnsIn(s, 44, Thumb), QList<int>());
        // These rows lie below the thumb's bottom edge, so anything in the thumb's colour here is
        // a tick. The empty rows 44 and 49 on either side prove the length of exactly four pixels.
        for (int y = 45; y <= 48; ++y) QCOMPARE(columnsIn(s, y, Thumb), columns);
        QCOMPARE(columnsIn(s, 49, Thumb), QList<int>());
    }

    // Ticks stand level with the thumb's centre, not its edge. At value 0 the thumb covers 121 to
    // 131 and its centre is 126, the last tick; at value 100 it covers 21 to 31 with its centre at
    // 26, the first.
    void ticksVertical() {
        WidgetRecord& w = standard(SliderOrientation::Vertical, 20, 10);
        w.ParamC = 1;
        w.ParamB = 50;
        w.Value = 0;
        const Surface s = draw(w);
        // x from 10 + 1 + 20 + 4 = 35 to 38; y = 5 + 21 + 50 i.
        for (int x = 35; x <= 38; ++x) QCOMPARE(rowsIn(s, x, Thumb), (QList<int>{26, 76, 126}));
        QCOMPARE(rowsIn(s, 39, Thumb), QList<int>());
        QCOMPARE(rowsIn(s, 34, Thumb), QList<int>());
    }

    // A thumb of odd width puts the tick on a half pixel, rounded to the even neighbour.
    void tickRounding_data() {
        // The first tick lies at (left + 1 + 17 / 2) times the zoom. Left 9 gives 18.5 and left 10
        // gives 19.5, which both go to the even neighbour, 18 and 20. At zoom 2 the result is 18.5
        // * 2 = 37, and not 36, which shows that rounding comes after the zoom.
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("first");
        QTest::newRow("18.5 to 18") << 9 << 1 << 18;
        QTest::newRow("19.5 to 20") << 10 << 1 << 20;
        QTest::newRow("zoom 2: 37 exactly") << 9 << 2 << 37;
    }
    void tickRounding() {
        QFETCH(int, left);
        QFETCH(int, zoom);
        QFETCH(int, first);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 17, 20);
        // Replaces the 10 set by standard(), so it has to follow that call.
        w.Left = static_cast<std::int16_t>(left);
        w.ParamC = 1;
        w.ParamB = 200; // 0.5 rounds to 0: the first tick only
        w.Value = 100;
        const Surface s = draw(w);
        // The top of the tick in canvas pixels: 45 at zoom 1 and 90 at zoom 2. Value 100 keeps the
        // thumb far to the right, so both this row and the column of the first tick hold only the
        // tick in that colour.
        const int y = zoom * (20 + 1 + 20 + 4);
        QCOMPARE(columnsIn(s, y, Thumb), QList<int>{first});
        // Eight canvas pixels long at zoom 2.
        QCOMPARE(rowsIn(s, first, Thumb).size(), 4 * zoom);
    }

    // The border's bounds equal the widget's box, so it is drawn within the box and does not
    // enlarge it. Style 2 is a sunken edge, darkest at the top left and lightest at the bottom
    // right.
    void borders() {
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 10, 20);
        w.BorderStyle = 1;
        w.BorderColor = float(0x3300CC);
        Surface s = draw(w);
        QCOMPARE(boundsOf(s, 0x3300CC), QStringLiteral("10,20-122,50"));
        QCOMPARE(s.point(11, 50), Color(0x3300CC));
        w.BorderStyle = 2;
        // A new canvas replaces the old one, so no pixel of the flat border can be taken for the
        // 3-D one.
        s = draw(w);
        QCOMPARE(s.point(10, 20), Darkest);
        QCOMPARE(s.point(122, 50), Lightest);
    }

    // ---- Graphical style --------------------------------------------------------------------------

    // The track at the widget's corner, the inactive thumb at the offsets plus the value (horizontal)
    // or plus Range - value (vertical); the active thumb is never drawn.
    void graphical_data() {
        // Horizontally the thumb's left is 10 + 5 + value, so 15 gives 30. Vertically its top is
        // 20 + 3 + (30 - value), so 0 gives 53 and 30 gives 23. At zoom 2 the position doubles,
        // (10 + 5 + 30) * 2 = 90, but the bitmap keeps its four pixels, 90 to 93. A bitmap covers
        // exactly its width, unlike the Standard thumb, whose right edge lies at left plus width.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("thumb");
        QTest::newRow("horizontal 0") << 0 << 1 << 0 << "15,23-18,26";
        QTest::newRow("horizontal middle") << 0 << 1 << 15 << "30,23-33,26";
        QTest::newRow("horizontal range") << 0 << 1 << 30 << "45,23-48,26";
        QTest::newRow("vertical 0") << 1 << 1 << 0 << "15,53-18,56";
        QTest::newRow("vertical range") << 1 << 1 << 30 << "15,23-18,26";
        QTest::newRow("horizontal range zoom 2") << 0 << 2 << 30 << "90,46-93,49";
    }
    void graphical() {
        QFETCH(int, orientation);
        QFETCH(int, zoom);
        QFETCH(int, value);
        QFETCH(QString, thumb);
        addBitmap(QStringLiteral("track.bmp"), 60, 40, TrackColor);
        addBitmap(QStringLiteral("thumb.bmp"), 4, 4, ThumbBitmapColor);
        addBitmap(QStringLiteral("active.bmp"), 4, 4, White);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        // The box has the size of the track bitmap. Range is 30 so that the thumb stays on the
        // track at both ends in either orientation.
        WidgetRecord& w = placeWidget(d(), 0, Kind::Slider, 10, 20, 60, 40);
        w.Style = SliderStyle::Graphical;
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.Range = 30;
        w.OffsetX = 5;
        w.OffsetY = 3;
        w.Value = value;
        // The name's position decides its role: 0 is the track, 1 the inactive thumb and 2 the
        // active one. The active bitmap is white, a colour used by nothing else here, so a single
        // white pixel would show that it had been drawn.
        w.BitmapName.set(0, "track.bmp");
        w.BitmapName.set(1, "thumb.bmp");
        w.BitmapName.set(2, "active.bmp");
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, ThumbBitmapColor), thumb);
        QCOMPARE(boundsOf(s, White), QStringLiteral("none"));
        // The widget's corner is clear of the thumb in all rows, so the track must show there.
        QCOMPARE(s.point(10 * zoom, 20 * zoom), TrackColor);
    }

    // Style 2 is neither Standard nor Graphical. Unselected, such a slider leaves the canvas
    // untouched; selected, it gets the frame around its box but no background.
    void otherStyleDrawsOnlyTheSelectionFrame() {
        WidgetRecord& w = standard(SliderOrientation::Horizontal, 10, 20);
        w.Style = 2;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-122,50"));
        QCOMPARE(boundsOf(s, Back), QStringLiteral("none"));
        w.TouchZone = 0;
        // The record is still selected, yet in mode 1 with a touch zone of 0 not even the frame
        // appears.
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
    }

    // ---- tables -----------------------------------------------------------------------------------

    void propertyTable() {
        // The table is filled with junk first to prove that the builder also clears the entries it
        // does not use. Without this, leftovers from the kind built before would go unnoticed.
        d().ObjectPropertyTable.fill("stale");
        BuildObjectPropertyTable(d(), Kind::Slider);
        const QStringList expected{
            "2,Left,1,0",
            "4,Top,1,0",
            "6,Width,1,0",
            "8,Height,1,0",
            "10,Style,0,0",
            "11,Orientation,0,0",
            "12,TickStyle,0,0",
            "13,BorderStyle,0,0",
            "14,Range,1,0",
            "16,Change,0,0",
            "17,TickFrequency,0,0",
            "18,ThumbWidth,0,0",
            "19,ThumbHeight,0,0",
            "20,OffsetX/ThumbPosX,0,0",
            "21,OffsetY/ThumbPosY,0,0",
            "48,Value,1,2",
            "52,ThumbBitmapIndex,0,2",
            "22,TrackBitmapID,1,2",
            "24,InactiveThumbBitmapID,1,2",
            "26,ActiveThumbBitmapID,1,2",
            "28,BackColor,1,2",
            "30,ForeColor,1,2",
            "32,BorderColor,1,2",
            "34,TouchZone,0,0",
            "35,TouchZoneOffset,0,2",
            "36,SoundEvent,0,2",
            "37,NotifyHostEvent,0,2",
            "38,MoveEvent,0,2",
            "53,BeepDuration,0,2",
            "39,FunctionCode,0,2",
            "40,FunctionByte0,0,2",
            "41,FunctionByte1,0,2",
            "42,FunctionByte2,0,2",
            "43,FunctionByte3,0,2",
            "44,FunctionByte4,0,2",
            "45,FunctionByte5,0,2",
            "46,FunctionByte6,0,2",
            "47,FunctionByte7,0,2",
        };
        // The comparison includes the order, which is not the order of the leading numbers: 48 and
        // 52 come before 22, and 53 before 39.
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        // The slider has 38 properties in entries 0 to 37, so 38 is the first that must be empty.
        // Entry 64 checks that the clearing reaches much further.
        QVERIFY(d().ObjectPropertyTable[38].empty());
        QVERIFY(d().ObjectPropertyTable[64].empty());
    }

    void commandTable() {
        d().ObjectCommandTable.fill("stale");
        BuildObjectCommandTable(d(), Kind::Slider);
        // Again the order counts: 115 stands before 114, and the slider's own command comes after
        // the shared ones.
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "132,Slider_Value,4,0"}));
    }

    // What the contract carries into the slot: record fields, the bitmaps' device numbers from the
    // last build (0 without one), and 0 for the module's own value and thumb state.
    void contractReads() {
        addBitmap(QStringLiteral("track.bmp"), 60, 12, TrackColor);
        // Sets up the table entry as a build would leave it, with the bitmap placed and numbered
        // 7, so no build has to run.
        d().BitmapTable[0].Placed = 1;
        d().BitmapTable[0].BitmapID = 7;
        WidgetRecord& w = standard(SliderOrientation::Vertical, 20, 10);
        w.BitmapName.set(0, "track.bmp");
        // This name is not in the project, so its device number must read as 0 rather than fail or
        // repeat the track's.
        w.BitmapName.set(1, "unknown.bmp");
        // Deliberately not 0: the expected Value=0 shows that the record's value is not what the
        // contract reports.
        w.Value = 55;
        w.ParamC = 1;
        w.ParamA = 3;
        const QStringList reads = ContractReads(d(), SliderContract, 0, w.Index);
        // Only the listed reads are checked, in any order; others may be present. The expected
        // text is passed as the message, so a failure names the property that is wrong.
        for (const char* expected :
             {"Orientation=1", "TickStyle=1", "Range=100", "Change=3", "ThumbWidth=20", "Value=0",
              "ThumbBitmapIndex=0", "TrackBitmapID=7", "InactiveThumbBitmapID=0", "MoveEvent=0"})
            QVERIFY2(reads.contains(QLatin1String(expected)), expected);
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        WidgetRecord w;
        // The slots and one name are filled beforehand because a fresh record might already hold
        // the defaults. Only a used record shows that they are really reset.
        w.BitmapSlot.fill(7);
        w.BitmapName.set(1, "old.bmp");
        d().ObjectColors.ActiveButtonFace = float(0x123123);
        SetNewSliderDefaults(d(), w);
        QCOMPARE(w.Style, SliderStyle::Graphical);
        QCOMPARE(w.Orientation, SliderOrientation::Horizontal);
        QCOMPARE(w.BorderStyle, 0);
        QCOMPARE(w.ParamC, 0);
        QCOMPARE(w.Range, 100);
        // ParamA is the change step, ParamB the tick frequency, and ParamX and ParamY are the
        // thumb's width and height.
        QCOMPARE(w.ParamA, 1);
        QCOMPARE(w.ParamB, 10);
        QCOMPARE(w.ParamX, 32);
        QCOMPARE(w.ParamY, 16);
        QCOMPARE(w.BackColor, float(0x123123));
        QCOMPARE(w.ForeColor, 0.0f);
        QCOMPARE(w.BorderColor, 0.0f);
        QCOMPARE(w.TouchZone, 1);
        QCOMPARE(w.NotifyHostEvent, 1);
        QCOMPARE(w.MoveEvent, 1);
        QCOMPARE(w.Value, 0);
        for (int i = 0; i < 3; ++i) {
            // Slot -1 together with an empty name stands for no bitmap chosen.
            QCOMPARE(w.BitmapSlot[std::size_t(i)], -1);
            QVERIFY(w.BitmapName[i].empty());
        }
    }

    // Standard style: insets from the border, thumb at least 4 x 4, size from range, thumb, insets
    // and the 8-pixel tick band; the step at most half the range and at least 1.
    void standardValidation_data() {
        // The inset is 1 plus the border's width: 1 without a border, 2 for a flat one and 3 for a
        // 3-D one. In the first row the width is 2 * 3 + 100 + 10 = 116 and the height 2 * 3 + 20
        // + 8 = 34. The inputs are strings because they stand for the text boxes of the dialog.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("thumbX");
        QTest::addColumn<QString>("thumbY");
        QTest::addColumn<QList<int>>("expected"); // offset, width, height, thumb w, thumb h, range, change
        QTest::newRow("3-D border with ticks") << 0 << 2 << 1 << "100"
                                               << "1"
                                               << "10"
                                               << "20" << QList<int>{3, 116, 34, 10, 20, 100, 1};
        QTest::newRow("vertical, no border") << 1 << 0 << 0 << "50"
                                             << "1"
                                             << "20"
                                             << "10" << QList<int>{1, 22, 62, 20, 10, 50, 1};
        // In a vertical slider the tick band widens the box: 2 * 2 + 20 + 8 = 32, and the height
        // is 2 * 2 + 50 + 10 = 64.
        QTest::newRow("vertical with ticks, flat") << 1 << 1 << 1 << "50"
                                                   << "1"
                                                   << "20"
                                                   << "10" << QList<int>{2, 32, 64, 20, 10, 50, 1};
        QTest::newRow("thumb below 4") << 0 << 0 << 0 << "100"
                                       << "1"
                                       << "2"
                                       << "3" << QList<int>{1, 106, 6, 4, 4, 100, 1};
        // Thumb sizes are held to 4 to 255 before the widget's size is worked out: 300 becomes 255
        // and the width 2 + 100 + 255 = 357, while -4 becomes 4 and the height 2 + 4 = 6.
        QTest::newRow("thumb above 255") << 0 << 0 << 0 << "100"
                                         << "1"
                                         << "300"
                                         << "-4" << QList<int>{1, 357, 6, 255, 4, 100, 1};
        QTest::newRow("change 80 of 100") << 0 << 0 << 0 << "100"
                                          << "80"
                                          << "10"
                                          << "10" << QList<int>{1, 112, 12, 10, 10, 100, 50};
        // Half of this range is below 1, so the lower limit of 1 has to win over the limit of half
        // the range.
        QTest::newRow("range 1 keeps a step of 1") << 0 << 0 << 0 << "1"
                                                   << "80"
                                                   << "10"
                                                   << "10" << QList<int>{1, 13, 12, 10, 10, 1, 1};
        QTest::newRow("range 0 becomes 1") << 0 << 0 << 0 << "0"
                                           << "1"
                                           << "10"
                                           << "10" << QList<int>{1, 13, 12, 10, 10, 1, 1};
        QTest::newRow("empty range keeps 100") << 0 << 0 << 0 << ""
                                               << "1"
                                               << "10"
                                               << "10" << QList<int>{1, 112, 12, 10, 10, 100, 1};
        // Text that is not a number leaves the record's field as it was, here the defaults of 100
        // for the range and 1 for the step.
        QTest::newRow("non-numeric range keeps 100") << 0 << 0 << 0 << "abc"
                                                     << "x"
                                                     << "10"
                                                     << "10" << QList<int>{1, 112, 12, 10, 10, 100, 1};
        // Two limits meet here: half of 999 would allow the step of 300, but 255 is the most it
        // can be. The width, 2 + 999 + 10 = 1011, is cut to 639, one less than the display, while
        // the range itself stays 999.
        QTest::newRow("change above 255") << 0 << 0 << 0 << "999"
                                          << "300"
                                          << "10"
                                          << "10" << QList<int>{1, 639, 12, 10, 10, 999, 255};
        // Width 2 + 628 + 10 = 640 is the display's width and stays; one more gives 639.
        QTest::newRow("as wide as the display") << 0 << 0 << 0 << "628"
                                                << "1"
                                                << "10"
                                                << "10" << QList<int>{1, 640, 12, 10, 10, 628, 1};
        QTest::newRow("one wider than the display") << 0 << 0 << 0 << "629"
                                                    << "1"
                                                    << "10"
                                                    << "10" << QList<int>{1, 639, 12, 10, 10, 629, 1};
        // The height follows the same rule: 2 + 500 + 10 = 512 exceeds the display and becomes
        // 479.
        QTest::newRow("taller than the display") << 1 << 0 << 0 << "500"
                                                 << "1"
                                                 << "10"
                                                 << "10" << QList<int>{1, 12, 479, 10, 10, 500, 1};
    }
    void standardValidation() {
        QFETCH(int, orientation);
        QFETCH(int, border);
        QFETCH(int, ticks);
        QFETCH(QString, range);
        QFETCH(QString, change);
        QFETCH(QString, thumbX);
        QFETCH(QString, thumbY);
        QFETCH(QList<int>, expected);
        WidgetRecord w;
        SetNewSliderDefaults(d(), w);
        w.Style = SliderStyle::Standard;
        w.Orientation = static_cast<std::int16_t>(orientation);
        w.BorderStyle = static_cast<std::int16_t>(border);
        w.ParamC = static_cast<std::int16_t>(ticks);
        SliderDialogValues values;
        // The texts are, in order, range, change, tick frequency, the two thumb boxes, simulated
        // value and buzzer duration. Swapping two of them would still compile.
        ValidateSliderDialog(d(), w, values, {range, change, "10", thumbX, thumbY, "0", "100"});
        QCOMPARE((QList<int>{w.OffsetX, w.Width, w.Height, w.ParamX, w.ParamY, w.Range, w.ParamA}), expected);
        QCOMPARE(w.OffsetY, w.OffsetX);
        // The corrected thumb sizes are also handed back apart from the record, since in the
        // Graphical style the same two boxes hold a position instead.
        QCOMPARE((QList<int>{values.thumbX, values.thumbY}), (QList<int>{w.ParamX, w.ParamY}));
        // Validating again with the corrected boxes gives the same.
        const WidgetRecord first = w;
        ValidateSliderDialog(d(), w, values,
                             {QString::number(w.Range), QString::number(w.ParamA), "10",
                              QString::number(values.thumbX), QString::number(values.thumbY), "0", ""});
        // The whole record is compared, so a field that drifted with each validation would be
        // found. The buzzer text is empty the second time and so keeps the 100 of the first.
        QCOMPARE(w, first);
    }

    // The tick frequency, the simulated value and the buzzer are held within their ranges.
    void numberBoxes_data() {
        // Frequency is held to 1 to 255, the value to 0 to the range of 100, and the buzzer to 0
        // to 255 after rounding, so 12.6 gives 13. Empty or non-numeric text keeps the values the
        // record already has, 10, 33 and 100.
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("beep");
        QTest::addColumn<QList<int>>("expected"); // frequency, value, beep
        QTest::newRow("in range") << "25"
                                  << "40"
                                  << "12.6" << QList<int>{25, 40, 13};
        QTest::newRow("value above the range") << "0"
                                               << "500"
                                               << "300" << QList<int>{1, 100, 255};
        QTest::newRow("negative") << "-4"
                                  << "-7"
                                  << "-5" << QList<int>{1, 0, 0};
        QTest::newRow("above 255") << "256"
                                   << "100"
                                   << "255" << QList<int>{255, 100, 255};
        QTest::newRow("empty and text keep") << ""
                                             << "abc"
                                             << "" << QList<int>{10, 33, 100};
    }
    void numberBoxes() {
        QFETCH(QString, frequency);
        QFETCH(QString, value);
        QFETCH(QString, beep);
        QFETCH(QList<int>, expected);
        WidgetRecord w;
        SetNewSliderDefaults(d(), w);
        w.Style = SliderStyle::Standard;
        w.Value = 33;
        w.BeepDuration = 100;
        // The thumb boxes are passed empty below, so valid sizes are given here beforehand.
        SliderDialogValues values{10, 10, false};
        ValidateSliderDialog(d(), w, values, {"100", "1", frequency, "", "", value, beep});
        QCOMPARE((QList<int>{w.ParamB, int(w.Value), w.BeepDuration}), expected);
    }

    // Graphical style: the track bitmap gives the size and the thumb boxes the thumb's place; the
    // active thumb defaults to the inactive one; without both bitmaps nothing is ready.
    void graphicalValidation() {
        // Added in this order, the three bitmaps take table entries 0, 1 and 2, the numbers put
        // into BitmapSlot further down.
        addBitmap(QStringLiteral("track.bmp"), 200, 40, TrackColor);
        addBitmap(QStringLiteral("thumb.bmp"), 10, 40, ThumbBitmapColor);
        addBitmap(QStringLiteral("wide.bmp"), 640, 480, TrackColor);
        WidgetRecord w;
        SetNewSliderDefaults(d(), w);
        w.BorderStyle = 2;
        SliderDialogValues values;
        // The fourth and fifth texts, 5 and 3, are the thumb's position in this style. They differ
        // from the border's inset of 3 in x, so it can be seen which of the two ends up in
        // OffsetX.
        const SliderDialogTexts texts{"100", "80", "10", "5", "3", "0", ""};

        ValidateSliderDialog(d(), w, values, texts);
        QVERIFY(!values.bitmapsReady);
        QCOMPARE(w.OffsetX, 3); // insets from the border only
        QCOMPARE(w.Width, 0);

        // Slot and name are set together, as both describe the same choice.
        w.BitmapSlot[0] = 0;
        w.BitmapName.set(0, "track.bmp");
        ValidateSliderDialog(d(), w, values, texts);
        QVERIFY(!values.bitmapsReady); // no thumb yet

        w.BitmapSlot[1] = 1;
        w.BitmapName.set(1, "thumb.bmp");
        ValidateSliderDialog(d(), w, values, texts);
        QVERIFY(values.bitmapsReady);
        QCOMPARE((QList<int>{w.Width, w.Height, w.OffsetX, w.OffsetY}), (QList<int>{200, 40, 5, 3}));
        QCOMPARE(w.ParamA, 80); // no step limit in this style
        // The thumb boxes went into the offsets, so the Standard style's thumb size keeps its
        // defaults.
        QCOMPARE((QList<int>{w.ParamX, w.ParamY}), (QList<int>{32, 16}));
        // No active thumb was chosen, so slot and name are both copied from the inactive one.
        QCOMPARE(w.BitmapSlot[2], 1);
        QCOMPARE(w.BitmapName[2], std::string("thumb.bmp"));

        // A track as large as the display, after the display was made smaller.
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        w.BitmapSlot[0] = 2;
        w.BitmapName.set(0, "wide.bmp");
        ValidateSliderDialog(d(), w, values, texts);
        // A bitmap of 640 x 480 does not fit the smaller display, so the size is cut to one less
        // than each of its sides, 320 and 240.
        QCOMPARE((QList<int>{w.Width, w.Height}), (QList<int>{319, 239}));

        // A bitmap no longer in the project is not usable.
        w.BitmapSlot[1] = -1;
        // The name is still thumb.bmp at this point; the slot of -1 alone makes the bitmaps count
        // as not ready.
        ValidateSliderDialog(d(), w, values, texts);
        QVERIFY(!values.bitmapsReady);
    }

    // The dialog edits a working copy, and WriteSliderFields() carries over only what belongs to a
    // slider. The numeric fields hold largely different values so that a mix-up between two of
    // them would show.
    void writtenFields() {
        WidgetRecord work;
        SetNewSliderDefaults(d(), work);
        work.Style = SliderStyle::Standard;
        work.Orientation = 1;
        work.ParamA = 7;
        work.ParamB = 9;
        work.ParamC = 1;
        work.ParamX = 12;
        work.ParamY = 14;
        work.OffsetX = 2;
        work.OffsetY = 3;
        work.Width = 50;
        work.Height = 60;
        work.Value = 44;
        work.MoveEvent = 0;
        work.BitmapSlot[2] = 4;
        work.BitmapName.set(2, "a.bmp");
        // Text and Type get different values in the two records; the target must keep its own,
        // which proves that the record is not copied as a whole.
        work.Text = "not a slider's";
        work.Type = 9;
        WidgetRecord target;
        target.Text = "kept";
        target.Type = 3;
        WriteSliderFields(work, target);
        QCOMPARE((QList<int>{target.Style, target.Orientation, target.ParamA, target.ParamB, target.ParamC,
                             target.ParamX, target.ParamY, target.OffsetX, target.OffsetY, target.Width,
                             target.Height, int(target.Value), target.MoveEvent, target.BitmapSlot[2]}),
                 (QList<int>{1, 1, 7, 9, 1, 12, 14, 2, 3, 50, 60, 44, 0, 4}));
        QCOMPARE(target.BitmapName[2], std::string("a.bmp"));
        QCOMPARE(target.Text, std::string("kept"));
        QCOMPARE(target.Type, 3);
    }
};

// Supplies main() with an application object and runs the class. The moc output is included after
// it because a class with Q_OBJECT declared in a source file needs its generated code in the same
// translation unit.
QTEST_MAIN(tst_Slider)
#include "tst_slider.moc"
