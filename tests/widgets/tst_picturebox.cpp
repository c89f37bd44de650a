// The PictureBox kind: its back colour, borders and background bitmap (inset by the border, folded at
// the inner corner, missing-bitmap mark), what the canvas leaves out, zoom, selection and touch zone;
// its device tables; and the rules of its dialog (insets, sizes from the typed values and from the
// background bitmap, the refusal of the bitmap back style without a bitmap, what Add and Edit write).
#include "WidgetFixtures.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/picturebox/Wid_PictureBox.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;
using KindBitmaps::addBitmap;

namespace {

// Red sits in the low byte of a Color, so 0x0000FF is pure red. The four values differ from each
// other because the tests tell face, border, bitmap and mark apart by exact colour alone.
constexpr Color Face = 0xEEEEEE;
constexpr Color Border = 0x00AA00;
constexpr Color Picture = 0x332211;
constexpr Color Red = 0x0000FF; // the missing-bitmap mark

} // namespace

// Each test places a box with pictureBox(), changes the record, and judges the canvas that draw()
// returns or the tables and fields the kind's functions write. The designer is new for every test,
// but the temporary folder lasts as long as this object, so files put there by one test can still
// exist in the next.
class tst_PictureBox : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_, so it is destroyed after it: makeDesigner receives a pointer to these
    // hooks, which must outlive the designer.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    // Valid only once init() has filled d_.
    Designer& d() { return *d_; }

    // The result refers to the record held by the designer, not to a copy, so what a test changes
    // through it shows in the next draw().
    WidgetRecord& pictureBox(int left, int top, int width, int height) {
        WidgetRecord& w = placeWidget(d(), 0, Kind::PictureBox, left, top, width, height);
        SetPictureBoxDefaults(w);
        // The defaults set the size to 128 x 128, so the requested size has to be written again
        // after them.
        w.Width = static_cast<std::int16_t>(width);
        w.Height = static_cast<std::int16_t>(height);
        w.BackColor = float(Face);
        w.BorderColor = float(Border);
        w.TouchZone = 0;
        return w;
    }

    // Only the index of w reaches the drawing function, which looks the record up in the designer;
    // a WidgetRecord built on the stack would not work here. Each call starts on a fresh canvas,
    // so the results of several calls never add up. Mode 0 draws the look, mode 1 the touch zone,
    // and mode 2 leaves the canvas untouched.
    Surface draw(const WidgetRecord& w, int mode = 0, int width = 200, int height = 150) {
        Surface canvas(width, height, Canvas);
        DrawPictureBoxWidget(d(), canvas, 0, w.Index, Kind::PictureBox, mode);
        return canvas;
    }

private slots:
    // Qt Test runs this before every test function and again before each data row, so zoom,
    // bitmaps and records never carry over from one row to the next.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        // The display size is the upper limit for sizes in the dialog rules; the validation rows
        // count on 480 x 272.
        d().LcdWidth = 480;
        d().LcdHeight = 272;
    }

    // ---- drawing ----------------------------------------------------------------------------------

    void backColourAndBorders_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("face");
        // Bounds are written as left,top-right,bottom with both ends included. A box at 10,20 of
        // size 30 x 10 therefore reaches 40,30.
        QTest::newRow("none") << 1 << 0 << "10,20-40,30";
        QTest::newRow("flat") << 1 << 1 << "11,21-39,29";
        QTest::newRow("3-D") << 1 << 2 << "12,22-38,28";
        QTest::newRow("none zoom 2") << 2 << 0 << "20,40-80,60";
        // The border does not grow with the zoom: the box covers 20,40 to 80,60 and the face
        // begins one pixel inside it, at 21,41.
        QTest::newRow("flat zoom 2") << 2 << 1 << "21,41-79,59";
        // A border style outside 0 to 2 is drawn as no border, so the face fills the whole box.
        QTest::newRow("unknown border") << 1 << 3 << "10,20-40,30";
    }
    void backColourAndBorders() {
        QFETCH(int, zoom);
        QFETCH(int, border);
        QFETCH(QString, face);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = pictureBox(10, 20, 30, 10);
        w.BorderStyle = static_cast<std::int16_t>(border);
        const Surface s = draw(w);
        const int l = 10 * zoom, t = 20 * zoom, r = 40 * zoom, b = 30 * zoom;
        // The far edges belong to the box, hence the + 1: at zoom 1 that is 31 x 11 = 341 pixels,
        // at zoom 2 it is 61 x 21 = 1281. An exact count also shows that nothing is painted
        // outside the box.
        QCOMPARE(countNot(s, Canvas), (r - l + 1) * (b - t + 1));
        QCOMPARE(boundsOf(s, Face), face);
        if (border == 1) {
            QCOMPARE(s.point(l, t), Border);
            QCOMPARE(s.point(r, b), Border);
        } else if (border == 2) {
            // The 3-D border follows the object colours and ignores BorderColor.
            QCOMPARE(s.point(l, t), Darkest);
            // The 3-D border is two rings of one pixel: darkest outside and dark inside at the top
            // left, lightest outside and light inside at the bottom right.
            QCOMPARE(s.point(l + 1, t + 1), Dark);
            QCOMPARE(s.point(r, b), Lightest);
            QCOMPARE(s.point(r - 1, b - 1), Light);
            QCOMPARE(boundsOf(s, Border), QStringLiteral("none"));
        }
    }

    // The background bitmap starts one inset inside the box: 0 without a border, 1 inside the flat
    // border, 2 inside the 3-D one.
    void bitmapInsideTheBorder_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("picture");
        // A bitmap of 4 x 3 pixels with its corner at 10,20 ends at 13,22, as the last pixel is
        // included.
        QTest::newRow("none") << 0 << "10,20-13,22";
        QTest::newRow("flat") << 1 << "11,21-14,23";
        QTest::newRow("3-D") << 2 << "12,22-15,24";
    }
    void bitmapInsideTheBorder() {
        QFETCH(int, border);
        QFETCH(QString, picture);
        // addBitmap returns the slot it filled; the first bitmap of a new designer goes to slot 0.
        QCOMPARE(addBitmap(d(), "p.bmp", 4, 3, Picture), 0);
        WidgetRecord& w = pictureBox(10, 20, 30, 10);
        w.BorderStyle = static_cast<std::int16_t>(border);
        // The inset is stored in the record and normally comes from the dialog rule, which does
        // not run here. The border numbers 0, 1 and 2 happen to equal their insets, so one value
        // serves for both.
        w.OffsetX = w.OffsetY = static_cast<std::int16_t>(border);
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        w.BitmapName.set(0, "p.bmp");
        w.BitmapSlot[0] = 5; // the drawing goes by the name
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Picture), picture);
        // The bitmap replaces face pixels and adds none: the painted area stays the 31 x 11 box.
        QCOMPARE(countNot(s, Canvas), 31 * 11);
    }

    // A bitmap larger than the inner area piles up on the inner corner's column and row instead of
    // covering the border.
    void largeBitmapIsFoldedInside() {
        QCOMPARE(addBitmap(d(), "big.bmp", 40, 40, Picture), 0);
        // The box covers 10,20 to 22,28, so inside the flat border 11 x 7 pixels remain for a
        // bitmap of 40 x 40.
        WidgetRecord& w = pictureBox(10, 20, 12, 8);
        w.BorderStyle = 1;
        w.OffsetX = w.OffsetY = 1;
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        w.BitmapName.set(0, "big.bmp");
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Picture), QStringLiteral("11,21-21,27"));
        QCOMPARE(s.point(22, 28), Border);
        // A point on the right border beside the bitmap: without the fold, the bitmap's row 21
        // would run over it.
        QCOMPARE(s.point(22, 21), Border);
        QCOMPARE(countNot(s, Canvas), 13 * 9);
    }

    // With the bitmap back style and no bitmap (none chosen, not in the project, or its file gone)
    // the missing-bitmap mark is drawn at the inset corner over the filled, framed box.
    void missingBitmapMark_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("no name") << "";
        QTest::newRow("not in the project") << "gone.bmp";
        QTest::newRow("file missing") << "nofile.bmp";
    }
    void missingBitmapMark() {
        QFETCH(QString, name);
        // The file is written and then deleted while the project still lists the bitmap. This
        // keeps the row with the missing file distinct from the row whose name the project does
        // not know.
        QCOMPARE(addBitmap(d(), "nofile.bmp", 4, 4, Picture), 0);
        QVERIFY(QFile::remove(d().ResFolder() + QStringLiteral("nofile.bmp")));
        WidgetRecord& w = pictureBox(10, 20, 60, 50);
        w.BorderStyle = 2;
        w.OffsetX = w.OffsetY = 2;
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        w.BitmapName.set(0, name.toStdString());
        const Surface s = draw(w);
        // The mark is 33 x 33 pixels and starts at the box corner plus the inset of 2: 12 + 32 =
        // 44 and 22 + 32 = 54. The box of 60 x 50 is large enough to show it whole.
        QCOMPARE(boundsOf(s, Red), QStringLiteral("12,22-44,54"));
        QCOMPARE(s.point(13, 22), Red);
        QCOMPARE(s.point(28, 38), Red); // on the diagonal
        // This point is 8 across and 18 down from the mark's corner, so it lies off the diagonals:
        // the mark is made of lines and the face shows between them.
        QCOMPARE(s.point(20, 40), Face);
        QCOMPARE(s.point(10, 20), Darkest);
    }

    // The solid-colour back style draws no bitmap, and the module's drawing settings change nothing.
    void whatTheCanvasLeavesOut() {
        QCOMPARE(addBitmap(d(), "p.bmp", 4, 3, Picture), 0);
        WidgetRecord& w = pictureBox(10, 20, 30, 10);
        // The name alone must have no effect: the back style is still the default 0, solid colour.
        w.BitmapName.set(0, "p.bmp");
        // The whole image is kept as the reference, so the comparison at the end catches a change
        // in any pixel, not only in the colours the test names.
        const QImage plain = draw(w).image();
        QCOMPARE(boundsOf(draw(w), Picture), QStringLiteral("none"));
        w.ForeColor = 255;
        w.DrawType = 2;
        w.DrawWidth = 1;
        w.Font = 3;
        w.SketchEvent = 1;
        QCOMPARE(draw(w).image(), plain);
    }

    // At zoom 2 the bitmap is drawn 1:1 at the zoomed inset corner and folded at the zoomed inner corner.
    void bitmapAtZoom2() {
        QCOMPARE(addBitmap(d(), "big.bmp", 40, 40, Picture), 0);
        d().ZoomFactor = 2;
        WidgetRecord& w = pictureBox(10, 20, 30, 10);
        w.BorderStyle = 1;
        w.OffsetX = w.OffsetY = 1;
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        w.BitmapName.set(0, "big.bmp");
        const Surface s = draw(w);
        // The left edge is (10 + 1) x 2 = 22 and the bitmap's 40 columns end at 61, short of the
        // clip column (10 + 30 - 1) x 2 = 78. Only the rows are folded, at 58.
        QCOMPARE(boundsOf(s, Picture), QStringLiteral("22,42-61,58")); // clip row (20 + 10 - 1) x 2
        QCOMPARE(s.point(80, 60), Border);
    }

    // The bitmap starts at the box corner and would cover it, so highlight pixels there prove that
    // the frame is drawn after the bitmap. The frame is two pixels thick: 10,20 and 11,21 belong
    // to it, while 12,22 shows the bitmap again.
    void selectionFrameOverTheBitmap() {
        QCOMPARE(addBitmap(d(), "p.bmp", 20, 20, Picture), 0);
        WidgetRecord& w = pictureBox(10, 20, 30, 30);
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        w.BitmapName.set(0, "p.bmp");
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(s.point(10, 20), Highlight);
        QCOMPARE(s.point(11, 21), Highlight);
        QCOMPARE(s.point(12, 22), Picture);
        // The box ends at 40,50, so this is the inner one of the frame's two pixels at the bottom
        // right corner.
        QCOMPARE(s.point(39, 49), Highlight);
    }

    // Touch zones show only the zone, never the look.
    void touchZone() {
        QCOMPARE(addBitmap(d(), "p.bmp", 4, 3, Picture), 0);
        WidgetRecord& w = pictureBox(10, 20, 30, 10);
        w.BackStyle = PictureBoxBackStyle::Bitmap;
        w.BitmapName.set(0, "p.bmp");
        // With the touch zone switched off, mode 1 paints nothing at all, although the box has a
        // face and a bitmap.
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
        w.TouchZone = 1;
        w.TouchZoneOffset = 2;
        const Surface s = draw(w, 1);
        // The offset widens the box on all four sides: 10 - 2, 20 - 2, 40 + 2 and 30 + 2. That
        // gives 35 x 15 pixels, both ends included.
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("8,18-42,32"));
        QCOMPARE(countNot(s, Canvas), 35 * 15);
        QCOMPARE(countNot(draw(w, 2), Canvas), 0);
        w.Selected = VbTrue;
        // A selected box gets its frame around the zone in this mode, not around the box itself.
        QCOMPARE(boundsOf(draw(w, 1), Highlight), QStringLiteral("8,18-42,32"));
    }

    void drawsOnlyPlacedPictureBoxes() {
        WidgetRecord& w = pictureBox(10, 20, 30, 10);
        Surface s(200, 150, Canvas);
        // The kind passed in must match the record. This call bypasses draw(), which passes
        // PictureBox in every case.
        DrawPictureBoxWidget(d(), s, 0, w.Index, Kind::Shape, 0);
        QCOMPARE(countNot(s, Canvas), 0);
        // A record with Placed at 0 counts as absent, whatever its other fields hold.
        w.Placed = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
    }

    // ---- device tables ----------------------------------------------------------------------------

    // Every property of the contract carries its record field; the background bitmap's device ID is
    // the one the last build gave the bitmap of that name, 0 before.
    void contractReadsTheRecord() {
        // Most fields get values of their own, so a contract entry that read a neighbouring field
        // would show up in the list.
        WidgetRecord& w = pictureBox(10, 20, 30, 40);
        w.BackStyle = 1;
        w.DrawType = 2;
        w.DrawWidth = 1;
        w.Font = 5;
        w.BorderStyle = 2;
        w.OffsetX = w.OffsetY = 2;
        w.BackColor = 1;
        w.ForeColor = 2;
        w.BorderColor = 3;
        w.TouchZone = 1;
        w.TouchZoneOffset = 4;
        w.SoundEvent = 6;
        w.NotifyHostEvent = 1;
        w.SketchEvent = 1;
        w.BeepDuration = 77;
        for (int i = 0; i < 8; ++i)
            w.FunctionByte[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(10 + i);
        // The order of the list is part of the check, and the lines below pick BGBitmapID by its
        // position 11. A property inserted before it moves that index.
        QCOMPARE(
            ContractReads(d(), PictureBoxContract, 0, w.Index),
            (QStringList{"Left=10",           "Top=20",           "Width=30",          "Height=40",
                         "BackStyle=1",       "DrawType=2",       "DrawWidth=1",       "Font=5",
                         "BorderStyle=2",     "OffsetX=2",        "OffsetY=2",         "BGBitmapID=0",
                         "BackColor=1",       "ForeColor=2",      "BorderColor=3",     "TouchZone=1",
                         "TouchZoneOffset=4", "SoundEvent=6",     "NotifyHostEvent=1", "SketchEvent=1",
                         "BeepDuration=77",   "FunctionCode=0",   "FunctionByte0=10",  "FunctionByte1=11",
                         "FunctionByte2=12",  "FunctionByte3=13", "FunctionByte4=14",  "FunctionByte5=15",
                         "FunctionByte6=16",  "FunctionByte7=17"}));
        // The kind table must point at this very object; an equal copy would not pass.
        QVERIFY(d().Kinds[Kind::PictureBox].contract == &PictureBoxContract);
        QCOMPARE(addBitmap(d(), "p.bmp", 4, 3, Picture), 0);
        w.BitmapName.set(0, "p.bmp");
        // The bitmap is now in the project and the name matches, yet the ID stays 0 until its
        // table entry is marked as placed and has an ID.
        QCOMPARE(ContractReads(d(), PictureBoxContract, 0, w.Index)[11], QStringLiteral("BGBitmapID=0"));
        // These two fields stand for the result of a build. The record's BitmapSlot is still -1
        // from the defaults, so the 17 can only be found through the name.
        d().BitmapTable[0].Placed = 1;
        d().BitmapTable[0].BitmapID = 17;
        QCOMPARE(ContractReads(d(), PictureBoxContract, 0, w.Index)[11], QStringLiteral("BGBitmapID=17"));
    }

    void propertyTable() {
        // Filled beforehand to prove that the builder clears the entries it does not use.
        d().ObjectPropertyTable.fill("left over");
        BuildObjectPropertyTable(d(), Kind::PictureBox);
        // The rows follow the order of the contract, not their leading number: BGBitmapID with 23
        // comes before BackColor with 15. A new property has to be added both here and in
        // contractReadsTheRecord.
        const QStringList expected{"2,Left,1,0",
                                   "4,Top,1,0",
                                   "6,Width,1,0",
                                   "8,Height,1,0",
                                   "10,BackStyle,0,2",
                                   "11,DrawType,0,2",
                                   "12,DrawWidth,0,2",
                                   "13,Font,0,2",
                                   "14,BorderStyle,0,0",
                                   "21,OffsetX,0,0",
                                   "22,OffsetY,0,0",
                                   "23,BGBitmapID,1,2",
                                   "15,BackColor,1,2",
                                   "17,ForeColor,1,2",
                                   "19,BorderColor,1,2",
                                   "25,TouchZone,0,0",
                                   "26,TouchZoneOffset,0,2",
                                   "27,SoundEvent,0,2",
                                   "28,NotifyHostEvent,0,2",
                                   "29,SketchEvent,0,2",
                                   "39,BeepDuration,0,2",
                                   "30,FunctionCode,0,2",
                                   "31,FunctionByte0,0,2",
                                   "32,FunctionByte1,0,2",
                                   "33,FunctionByte2,0,2",
                                   "34,FunctionByte3,0,2",
                                   "35,FunctionByte4,0,2",
                                   "36,FunctionByte5,0,2",
                                   "37,FunctionByte6,0,2",
                                   "38,FunctionByte7,0,2"};
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        // The 30 properties fill entries 0 to 29; everything after them up to 64 must have lost
        // its old text.
        for (std::size_t i = 30; i < 65; ++i) QVERIFY(d().ObjectPropertyTable[i].empty());
    }

    void commandTable() {
        BuildObjectCommandTable(d(), Kind::PictureBox);
        // The first four commands are the ones the Shape kind has too, with 115 ahead of 114; the
        // PictureBox's own commands follow from 140 on.
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "140,PictureBox_Clear,2,0",
                              "141,PictureBox_Bitmap,10,0", "142,PictureBox_Line,10,0",
                              "143,PictureBox_Rectangle,12,0", "144,PictureBox_Circle,9,0",
                              "145,PictureBox_SetPixel,6,0", "146,PictureBox_GetPixel,6,2",
                              "147,PictureBox_CopyArea,8,0", "148,PictureBox_PasteArea,8,0",
                              "149,PictureBox_Print,6,0", "150,PictureBox_Picture,268,0"}));
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        WidgetRecord w;
        // Leftovers from an earlier edit: the defaults must clear the bitmap and the inset as
        // well, not just set sizes and colours.
        w.BitmapName.set(0, "old.bmp");
        w.BitmapSlot[0] = 3;
        w.OffsetX = 2;
        SetPictureBoxDefaults(w);
        QCOMPARE(w.Width, 128);
        QCOMPARE(w.Height, 128);
        QCOMPARE(w.BackStyle, 0);
        // Colours are stored as float, which holds every 24-bit value exactly: 16777215 is
        // 0xFFFFFF, white, and 65280 is 0x00FF00, green.
        QCOMPARE(w.BackColor, 16777215.0f);
        QCOMPARE(w.ForeColor, 65280.0f);
        QCOMPARE(w.BorderColor, 0.0f);
        QCOMPARE(w.BorderStyle, 0);
        QCOMPARE(w.OffsetX, 0);
        // Slot -1 means no bitmap, since 0 is a valid slot.
        QCOMPARE(w.BitmapSlot[0], -1);
        QVERIFY(w.BitmapName[0].empty());
    }

    void validation_data() {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("backStyle");
        QTest::addColumn<QString>("bitmap");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("inset");
        // The record held 50 x 60 before; the display is 480 x 272; wide.bmp is 100 x 50, huge.bmp
        // 479 x 271.
        QTest::newRow("typed") << 0 << 0 << ""
                               << "100"
                               << "40" << 100 << 40 << 0;
        // The smallest size is 1, so zero and negative input are raised to it instead of being
        // refused.
        QTest::newRow("0 and -5 give 1") << 1 << 0 << ""
                                         << "0"
                                         << "-5" << 1 << 1 << 1;
        QTest::newRow("capped at the display") << 2 << 0 << ""
                                               << "999"
                                               << "300" << 480 << 272 << 2;
        // Input that is no number counts like an empty field: the height keeps its 60.
        QTest::newRow("empty keeps") << 0 << 0 << ""
                                     << ""
                                     << "abc" << 50 << 60 << 0;
        // A bitmap found in the project overrides the typed width of 200.
        QTest::newRow("bitmap, no border") << 0 << 1 << "wide.bmp"
                                           << "200"
                                           << "" << 100 << 50 << 0;
        // The box has to hold the bitmap and the border on both sides: 100 + 2 x 1 = 102 and 50 +
        // 2 x 1 = 52.
        QTest::newRow("bitmap, flat") << 1 << 1 << "wide.bmp"
                                      << "200"
                                      << "" << 102 << 52 << 1;
        QTest::newRow("bitmap, 3-D") << 2 << 1 << "wide.bmp"
                                     << "200"
                                     << "" << 104 << 54 << 2;
        // The size follows the chosen bitmap even if the back style does not show it.
        QTest::newRow("bitmap under solid colour") << 2 << 0 << "wide.bmp"
                                                   << "200"
                                                   << "" << 104 << 54 << 2;
        // The cap comes after the border is added: 479 + 2 = 481 becomes 480, and 271 + 2 = 273
        // becomes 272.
        QTest::newRow("bitmap capped") << 1 << 1 << "huge.bmp"
                                       << ""
                                       << "" << 480 << 272 << 1;
        // A name the project does not hold cannot give a size, so the typed rule applies again:
        // 200 is taken and the empty height keeps 60.
        QTest::newRow("bitmap gone from the project") << 1 << 1 << "gone.bmp"
                                                      << "200"
                                                      << "" << 200 << 60 << 1;
    }
    void validation() {
        QFETCH(int, border);
        QFETCH(int, backStyle);
        QFETCH(QString, bitmap);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, inset);
        QCOMPARE(addBitmap(d(), "wide.bmp", 100, 50, Picture), 0);
        QCOMPARE(addBitmap(d(), "huge.bmp", 479, 271, Picture), 1);
        WidgetRecord r;
        r.BorderStyle = static_cast<std::int16_t>(border);
        r.BackStyle = static_cast<std::int16_t>(backStyle);
        r.Width = 50;
        r.Height = 60;
        r.BitmapName.set(0, bitmap.toStdString());
        r.BitmapSlot[0] = 1; // remembered slot: stale for wide.bmp and gone.bmp
        ValidatePictureBoxDialog(d(), r, width, height, u"");
        QCOMPARE(r.Width, w);
        QCOMPARE(r.Height, h);
        QCOMPARE(r.OffsetX, inset);
        QCOMPARE(r.OffsetY, inset);
        // The slot is looked up again by name, so wide.bmp ends with slot 0 although the record
        // remembered 1.
        QCOMPARE(int(r.BitmapSlot[0]), FindBitmapSlot(d(), bitmap.toStdString()));
    }

    void validationReadsTheBuzzer() {
        WidgetRecord r;
        // The same record goes through all three calls: 300 is capped at 255, -5 is raised to 0,
        // and the text that is no number leaves that 0 in place.
        r.BeepDuration = 100;
        ValidatePictureBoxDialog(d(), r, u"", u"", u"300");
        QCOMPARE(r.BeepDuration, 255);
        ValidatePictureBoxDialog(d(), r, u"", u"", u"-5");
        QCOMPARE(r.BeepDuration, 0);
        ValidatePictureBoxDialog(d(), r, u"", u"", u"x");
        QCOMPARE(r.BeepDuration, 0);
    }

    // The bitmap back style needs a bitmap the project holds; the solid colour needs none.
    void bitmapBackStyleNeedsABitmap() {
        QCOMPARE(addBitmap(d(), "p.bmp", 4, 3, Picture), 0);
        WidgetRecord r;
        r.BackStyle = PictureBoxBackStyle::SolidColor;
        // An empty optional means there is no objection; otherwise it carries the message text.
        QVERIFY(!PictureBoxBitmapProblem(d(), r));
        r.BackStyle = PictureBoxBackStyle::Bitmap;
        QCOMPARE(PictureBoxBitmapProblem(d(), r).value_or(QString()),
                 QStringLiteral("The Back Style \"1 - Bitmap\" needs a BackGround Bitmap. Please, use \"Get "
                                "Bitmap\", or choose the Back Style \"0 - Solid Color\"."));
        r.BitmapName.set(0, "gone.bmp");
        // When a name was chosen but the project lacks it, the message has to say which one.
        QVERIFY(PictureBoxBitmapProblem(d(), r).value_or(QString()).contains(QStringLiteral("gone.bmp")));
        r.BitmapName.set(0, "p.bmp");
        QVERIFY(!PictureBoxBitmapProblem(d(), r));
    }

    void writtenFields() {
        WidgetRecord work;
        SetPictureBoxDefaults(work);
        work.BackStyle = 1;
        work.DrawType = 2;
        work.DrawWidth = 1;
        work.Font = 4;
        work.BorderStyle = 2;
        work.OffsetX = work.OffsetY = 2;
        work.SketchEvent = 1;
        work.BitmapName.set(0, "p.bmp");
        work.BitmapSlot[0] = 3;
        work.Style = 6; // not a PictureBox field
        WidgetRecord target;
        // An old value in the target: Add must reset it to 0, while Style, which is set only in
        // the working copy, must not come across.
        target.Value = 5;
        WritePictureBoxFields(work, target, true);
        QCOMPARE(target.Width, 128);
        QCOMPARE(target.BackStyle, 1);
        QCOMPARE(target.DrawType, 2);
        QCOMPARE(target.DrawWidth, 1);
        QCOMPARE(target.Font, 4);
        QCOMPARE(target.BorderStyle, 2);
        QCOMPARE(target.OffsetX, 2);
        QCOMPARE(target.OffsetY, 2);
        QCOMPARE(target.SketchEvent, 1);
        QCOMPARE(target.BackColor, 16777215.0f);
        QCOMPARE(target.ForeColor, 65280.0f);
        QCOMPARE(target.Value, 0);
        QCOMPARE(target.BitmapName[0], std::string("p.bmp"));
        QCOMPARE(target.BitmapSlot[0], 3);
        QCOMPARE(target.Style, 0);
    }
};

// The guiless main creates only a QCoreApplication, so the drawing under test has to manage
// without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_PictureBox)
#include "tst_picturebox.moc"
