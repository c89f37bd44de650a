// The TextBox kind: its drawing in both styles and three states (alignment, margins, clipping,
// borders, zoom), its device tables, and the rules of its dialog (defaults, validation, what Add and
// Edit write).
#include "WidgetFixtures.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetDraw.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/textbox/Wid_TextBox.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// Three distinct colours, so the colour of a pixel tells whether face, text or border painted it.
// The bounds and pixel lists below are taken per colour and would run together if two of these
// were equal.
constexpr Color Face = 0xEEEEEE;
constexpr Color Ink = 0xAA0000;
constexpr Color Border = 0x00AA00;

} // namespace

// Drawing tests change a record held by the designer, render it onto a Surface and compare pixels
// by colour; the dialog tests work on bare WidgetRecords instead. Box edges are inclusive: a box
// at (L, T) of size W x H covers L to L + W and T to T + H, so a 20 x 8 box fills 21 * 9 pixels.
// The pixel counts below follow from that.
class tst_TextBox : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The designer receives the address of this object, so it is declared before d_: members are
    // destroyed in reverse order, and the designer therefore goes first.
    ScriptedUiHooks ui_;
    // Replaced by init(), which Qt Test runs before every test function and every data row, so a
    // zoom factor or LCD width set by one row does not reach the next. Empty until the first
    // init(), so d() must not be called earlier.
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

    // A placed Standard text box in font 0 with the test colours, no border and no margins.
    WidgetRecord& textBox(int left, int top, int width, int height, const std::string& text) {
        // Must stay a reference: the tests go on changing the record after this returns, and
        // draw() reaches it through its index. Changes to a copy would not show up on the canvas.
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, left, top, width, height);
        w.Text = text;
        w.Font = 0;
        w.Style = TextBoxStyle::Standard;
        // The colour fields are floats. A 24-bit colour value fits a float's significand, so the
        // conversion is exact and the drawn pixels can be compared with the integer constants.
        w.BackColor = float(Face);
        w.ForeColor = float(Ink);
        w.BorderColor = float(Border);
        w.TouchZone = 0;
        return w;
    }

    // Renders onto a fresh canvas, so what an earlier call painted cannot affect the counts. Only
    // the index of the record is passed on, so w has to be a record placed in d(). The default
    // canvas also holds the largest zoomed case: the 40 x 20 box at (10, 20) ends at (100, 80)
    // under zoom 2.
    Surface draw(const WidgetRecord& w, int mode = 0, int width = 200, int height = 120) {
        Surface canvas(width, height, Canvas);
        DrawTextBox(d(), canvas, 0, w.Index, Kind::TextBox, mode);
        return canvas;
    }

private slots:
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        // Every expected text position rests on this font: A is 3 pixels wide, B is 5, a gap of 1
        // separates them, a line is 4 high, and "x" is a single pixel. "AB" is thus 3 + 1 + 5 = 9
        // wide. A failed check here makes Qt Test skip the test function, rather than run it
        // without the font.
        QCOMPARE(blockFont(0).load(d()), 0);
    }

    // ---- drawing ----------------------------------------------------------------------------------

    void leftAlignedWithFlatBorder() {
        // The one pixel of "x" marks the text origin exactly: 10 + 2, 20 + 2.
        WidgetRecord& w = textBox(10, 20, 40, 12, "x");
        w.BorderStyle = 1;
        w.OffsetX = w.OffsetY = 2;
        const Surface s = draw(w);
        QCOMPARE(pixelsOf(s, Ink), QStringLiteral("12,22"));
        // The expected outline is drawn on a second surface, so the whole set of border pixels is
        // compared and a gap in a side would fail, which a comparison of bounds would miss.
        Surface border(200, 120, Canvas);
        border.box(10, 20, 50, 32, Border);
        QCOMPARE(pixelsOf(s, Border), pixelsOf(border, Border));
        // The visible face ends one pixel inside the border, while face, border and text together
        // still fill the full 41 x 13 box.
        QCOMPARE(boundsOf(s, Face), QStringLiteral("11,21-49,31"));
        QCOMPARE(countNot(s, Canvas), 41 * 13);
    }

    // The ink column holds the inclusive bounds of the text. Zoom scales the box and the margins
    // but not the glyphs: "AB" stays 9 x 4 under zoom 2. Its size is subtracted before the
    // scaling, so right alignment gives (40 - 9 - 2) x 2 = 58 from the zoomed left edge at 20,
    // which is 78.
    void alignment_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ink");
        // "AB" is 9 x 4 pixels in a 40 x 20 box at (10, 20).
        QTest::newRow("left") << 0 << 1 << 2 << "AB"
                              << "12,22-20,25";
        // Centring works on both axes and ignores the margin: 31 is 40 - 9 and 16 is 20 - 4. Left
        // and right alignment keep the text at the top margin.
        QTest::newRow("centre") << 1 << 1 << 2 << "AB"
                                << "25,28-33,31"; // 10 + 31 div 2, 20 + 16 div 2
        QTest::newRow("right") << 2 << 1 << 2 << "AB"
                               << "39,22-47,25"; // 10 + 40 - 9 - 2
        QTest::newRow("left zoom 2") << 0 << 2 << 2 << "AB"
                                     << "24,44-32,47";
        QTest::newRow("centre zoom 2") << 1 << 2 << 2 << "AB"
                                       << "51,56-59,59"; // 20 + 62 div 2, 40 + 32 div 2
        QTest::newRow("right zoom 2") << 2 << 2 << 2 << "AB"
                                      << "78,44-86,47"; // 20 + 29 x 2
        // The height of both lines counts: 20 + (20 - 8) div 2 = 26, and the ink ends at 26 + 8 -
        // 1 = 33. The wider first line sets the horizontal bounds.
        QTest::newRow("two lines centred") << 1 << 1 << 1 << "AB\r\nA"
                                           << "25,26-33,33";
        QTest::newRow("unknown alignment as left") << 7 << 1 << 2 << "AB"
                                                   << "12,22-20,25";
    }
    void alignment() {
        QFETCH(int, alignment);
        QFETCH(int, zoom);
        QFETCH(int, margin);
        QFETCH(QString, text);
        QFETCH(QString, ink);
        // The record keeps unzoomed coordinates and margins; the zoom belongs to the designer and
        // is applied while drawing.
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = textBox(10, 20, 40, 20, text.toStdString());
        w.Alignment = static_cast<std::int16_t>(alignment);
        w.OffsetX = w.OffsetY = static_cast<std::int16_t>(margin);
        QCOMPARE(boundsOf(draw(w), Ink), ink);
    }

    // A text wider than the box counts as W - 2 ox wide: every alignment starts it at L + ox, and it is
    // cut at the box's right edge.
    void wideTextIsCutAtTheRightEdge_data() {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << 0;
        QTest::newRow("centre") << 1;
        QTest::newRow("right") << 2;
    }
    void wideTextIsCutAtTheRightEdge() {
        QFETCH(int, alignment);
        // Ten B at a pitch of 6, less the last gap, make 10 x 6 - 1 = 59, against a box only 30
        // wide. Without the width limit, centring or right alignment would start the text left of
        // the box.
        WidgetRecord& w = textBox(10, 20, 30, 4, "BBBBBBBBBB"); // 59 pixels wide
        w.Alignment = static_cast<std::int16_t>(alignment);
        const Surface s = draw(w);
        // B at 10, 16, 22, 28, 34 and 40; the last one keeps only its column on the edge.
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("10,20-40,23"));
        QCOMPARE(s.point(39, 21), Face);
        QCOMPARE(s.point(40, 21), Ink);
        QCOMPARE(s.point(41, 21), Canvas);
    }

    void tallTextIsCutAtTheBottomEdge() {
        // The edge row itself is still drawn, so the first line keeps rows 20, 21 and 22 of its
        // four. The second line would start at 24 and vanishes entirely.
        WidgetRecord& w = textBox(10, 20, 30, 2, "A\r\nA");
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("10,20-12,22")); // clip y = 20 + 2
    }

    // Inverted swaps the record's own two colours, whereas highlighted ignores them and takes the
    // fixed pair.
    void states_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<Color>("face");
        QTest::addColumn<Color>("ink");
        QTest::newRow("normal") << 0 << Face << Ink;
        QTest::newRow("highlighted") << 1 << ObjHighlight << ObjHighlightText;
        QTest::newRow("inverted") << 2 << Ink << Face;
    }
    void states() {
        QFETCH(int, state);
        QFETCH(Color, face);
        QFETCH(Color, ink);
        WidgetRecord& w = textBox(10, 20, 20, 8, "x");
        w.OffsetX = w.OffsetY = 1;
        w.Value = state;
        const Surface s = draw(w);
        // An exact pixel list rather than bounds: it shows that the text colour occurs nowhere
        // else, which matters in the inverted state, where text and face trade colours.
        QCOMPARE(pixelsOf(s, ink), QStringLiteral("11,21"));
        QCOMPARE(s.point(10, 20), face);
        QCOMPARE(s.point(30, 28), face);
        QCOMPARE(countNot(s, Canvas), 21 * 9);
    }

    // An unknown state paints neither face nor text; the border still comes.
    void unknownStatePaintsOnlyTheBorder() {
        WidgetRecord& w = textBox(10, 20, 20, 8, "AB");
        // One past the last known state, which is 2.
        w.Value = 3;
        w.BorderStyle = 1;
        const Surface s = draw(w);
        Surface border(200, 120, Canvas);
        border.box(10, 20, 30, 28, Border);
        QCOMPARE(countNot(s, Canvas), countNot(border, Canvas));
        QCOMPARE(pixelsOf(s, Border), pixelsOf(border, Border));
    }

    // The bevel is two pixels deep and lies inside the box: the outer ring is Darkest at the top
    // left and Lightest at the bottom right, the inner ring Dark and Light. The face shows from
    // the third pixel on.
    void bevelBorderOverTheFace() {
        WidgetRecord& w = textBox(10, 20, 20, 8, "");
        w.BorderStyle = 2;
        const Surface s = draw(w);
        QCOMPARE(s.point(10, 20), Darkest);
        QCOMPARE(s.point(11, 21), Dark);
        QCOMPARE(s.point(30, 28), Lightest);
        QCOMPARE(s.point(29, 27), Light);
        QCOMPARE(s.point(15, 24), Face);
        QCOMPARE(boundsOf(s, Ink), QStringLiteral("none"));
    }

    void emptyStandardIsFaceOnly() {
        WidgetRecord& w = textBox(10, 20, 20, 8, "");
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Face), QStringLiteral("10,20-30,28"));
        QCOMPARE(countNot(s, Canvas), 21 * 9);
    }

    // Static text starts at the position plus its margins, with the sum scaled: (10 + 2) x 2 = 24
    // and (20 + 3) x 2 = 46. The glyphs keep their size here too.
    void staticStyle_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("ink");
        QTest::newRow("zoom 1") << 1 << "12,23-20,26";
        QTest::newRow("zoom 2") << 2 << "24,46-32,49";
    }
    void staticStyle() {
        QFETCH(int, zoom);
        QFETCH(QString, ink);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = textBox(10, 20, 40, 20, "AB");
        w.Style = TextBoxStyle::Static;
        w.OffsetX = 2;
        w.OffsetY = 3;
        // Alignment, state and border play no part.
        w.Alignment = 2;
        w.Value = 2;
        w.BorderStyle = 1;
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Ink), ink);
        // Only the solid glyphs are painted, 3 x 4 for A and 5 x 4 for B, 32 pixels in all. The
        // gap between them stays canvas, so this style has no face.
        QCOMPARE(countNot(s, Canvas), 4 * 3 + 4 * 5);
    }

    void staticIsCutAtTheBox() {
        WidgetRecord& w = textBox(10, 20, 9, 3, "ABA");
        w.Style = TextBoxStyle::Static;
        // clip x = 10 + 9, clip y = 20 + 3: the second A, which starts at 20, is left out.
        QCOMPARE(boundsOf(draw(w), Ink), QStringLiteral("10,20-18,23"));
    }

    void emptyStaticPaintsOnlyItsSelection() {
        WidgetRecord& w = textBox(10, 20, 0, 0, "");
        w.Style = TextBoxStyle::Static;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Width = 10;
        w.Height = 10;
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-20,30"));
        // The list is separated by spaces, so its length is the number of highlighted pixels.
        // Splitting an empty string would still give one element; the bounds check above makes
        // sure there are pixels to count.
        QCOMPARE(pixelsOf(s, Highlight).split(' ').size(), countNot(s, Canvas)); // nothing but the frame
    }

    // The selection frame is two pixels thick and painted last, over face and text, so (12, 22) is
    // the first pixel at the top left where the face shows again.
    void selectionFrameOverTheTextBox() {
        WidgetRecord& w = textBox(10, 20, 20, 8, "x");
        w.OffsetX = w.OffsetY = 1;
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(s.point(10, 20), Highlight);
        QCOMPARE(s.point(11, 21), Highlight); // the inner frame covers the text's first pixel
        QCOMPARE(s.point(29, 27), Highlight);
        QCOMPARE(s.point(12, 22), Face);
    }

    // Mode 1 paints the zone, which is the box grown by the offset on all four sides: 10 - 2, 20 -
    // 2, 30 + 2, 28 + 2. Its 25 x 13 pixels are the whole painted area. Mode 3 leaves the canvas
    // untouched.
    void touchZoneMode() {
        WidgetRecord& w = textBox(10, 20, 20, 8, "AB");
        w.TouchZone = 1;
        w.TouchZoneOffset = 2;
        const Surface s = draw(w, 1);
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("8,18-32,30"));
        QCOMPARE(countNot(s, Canvas), 25 * 13);
        QCOMPARE(countNot(draw(w, 3), Canvas), 0);
    }

    // First only the kind argument differs from the record, then record and argument agree on
    // Button; neither may paint. Both calls share one surface, so a stray pixel from the first
    // would also fail the second check.
    void drawsOnlyTextBoxes() {
        WidgetRecord& w = textBox(10, 20, 20, 8, "AB");
        Surface s(200, 120, Canvas);
        DrawTextBox(d(), s, 0, w.Index, Kind::Button, 0);
        QCOMPARE(countNot(s, Canvas), 0);
        w.Kind = Kind::Button;
        DrawTextBox(d(), s, 0, w.Index, Kind::Button, 0);
        QCOMPARE(countNot(s, Canvas), 0);
    }

    // ---- device tables ----------------------------------------------------------------------------

    void propertyTable() {
        // Filled with junk first, so that the empty tail checked below proves the build clears the
        // slots it does not use, instead of leaving entries from another kind behind.
        d().ObjectPropertyTable.fill("left over");
        BuildObjectPropertyTable(d(), Kind::TextBox);
        // The order of the entries is compared as well, and it does not follow the leading
        // numbers: 35 and 64 come before 14. A new property has to be added at its place in the
        // sequence, and the start of the empty range below moves with it.
        const QStringList expected{"2,Left,1,0",
                                   "4,Top,1,0",
                                   "6,Width,1,0",
                                   "8,Height,1,0",
                                   "10,Style,0,0",
                                   "11,Alignment,0,2",
                                   "12,Font,0,2",
                                   "13,BorderStyle,0,0",
                                   "20,OffsetX,0,0",
                                   "21,OffsetY,0,0",
                                   "35,State,0,2",
                                   "64,Text,3,1",
                                   "14,BackColor,1,2",
                                   "16,ForeColor,1,2",
                                   "18,BorderColor,1,2",
                                   "22,TouchZone,0,0",
                                   "23,TouchZoneOffset,0,2",
                                   "24,SoundEvent,0,2",
                                   "25,NotifyHostEvent,0,2",
                                   "36,SpecialEvent,0,2",
                                   "37,BeepDuration,0,2",
                                   "26,FunctionCode,0,2",
                                   "27,FunctionByte0,0,2",
                                   "28,FunctionByte1,0,2",
                                   "29,FunctionByte2,0,2",
                                   "30,FunctionByte3,0,2",
                                   "31,FunctionByte4,0,2",
                                   "32,FunctionByte5,0,2",
                                   "33,FunctionByte6,0,2",
                                   "34,FunctionByte7,0,2"};
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        for (std::size_t i = 30; i < 65; ++i) QVERIFY(d().ObjectPropertyTable[i].empty());
        QVERIFY(d().Kinds[Kind::TextBox].contract == &TextBoxContract);
    }

    void commandTable() {
        d().ObjectCommandTable.fill("left over");
        BuildObjectCommandTable(d(), Kind::TextBox);
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "124,TextBox_Clear,2,0",
                              "125,TextBox_State,3,0", "126,TextBox_Text,2,0", "127,TextBox_Number,8,0"}));
        // Eight commands fill slots 0 to 7, so slot 8 has to be cleared of the junk.
        QVERIFY(d().ObjectCommandTable[8].empty());
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        WidgetRecord w;
        w.Name = "TextBox_3";
        // Starts away from the default, so the 0 expected below can only come from
        // SetTextBoxDefaults and not from a fresh record. The caption is taken from Name, which
        // therefore has to be set before the call.
        w.BorderStyle = 2;
        w.Value = 1;
        SetTextBoxDefaults(w);
        QCOMPARE(w.Style, 0);
        QCOMPARE(w.Alignment, 0);
        QCOMPARE(w.Font, 0);
        QCOMPARE(w.Width, 128);
        QCOMPARE(w.Height, 32);
        QCOMPARE(w.OffsetX, 0);
        QCOMPARE(w.OffsetY, 0);
        QCOMPARE(w.BackColor, float(White));
        QCOMPARE(w.ForeColor, float(Black));
        QCOMPARE(w.BorderColor, float(Black));
        QCOMPARE(w.BorderStyle, 0);
        QCOMPARE(w.SpecialEvent, 0);
        QCOMPARE(w.Text, std::string("TextBox_3"));
    }

    // For the standard style, a size that is unreadable or rounds to 0 or less becomes the default
    // 128 or 32, and a larger one is capped at the LCD size minus 1. The margin follows the
    // border: 1 without one, 2 for flat, 3 for 3D. Static ignores the typed sizes, measures the
    // text and sets the margins to 0.
    void validation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lcdWidth");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("margin");
        QTest::newRow("typed") << 0 << 0 << "100"
                               << "30"
                               << "AB" << 640 << 100 << 30 << 1;
        QTest::newRow("flat") << 0 << 1 << "100"
                              << "30"
                              << "AB" << 640 << 100 << 30 << 2;
        QTest::newRow("3D") << 0 << 2 << "100"
                            << "30"
                            << "AB" << 640 << 100 << 30 << 3;
        QTest::newRow("unknown border keeps margins") << 0 << 4 << "100"
                                                      << "30"
                                                      << "AB" << 640 << 100 << 30 << 7;
        QTest::newRow("width 0") << 0 << 0 << "0"
                                 << "30"
                                 << "AB" << 640 << 128 << 30 << 1;
        QTest::newRow("width -5") << 0 << 0 << "-5"
                                  << "30"
                                  << "AB" << 640 << 128 << 30 << 1;
        QTest::newRow("width empty") << 0 << 0 << ""
                                     << "30"
                                     << "AB" << 640 << 128 << 30 << 1;
        QTest::newRow("width abc") << 0 << 0 << "abc"
                                   << "30"
                                   << "AB" << 640 << 128 << 30 << 1;
        QTest::newRow("width 0.4 rounds to 0") << 0 << 0 << "0.4"
                                               << "30"
                                               << "AB" << 640 << 128 << 30 << 1;
        // Halves round to the even neighbour, so 12.5 gives 12, not 13.
        QTest::newRow("width 12.5 to even") << 0 << 0 << "12.5"
                                            << "30"
                                            << "AB" << 640 << 12 << 30 << 1;
        QTest::newRow("width 700") << 0 << 0 << "700"
                                   << "30"
                                   << "AB" << 640 << 639 << 30 << 1;
        QTest::newRow("width 640") << 0 << 0 << "640"
                                   << "30"
                                   << "AB" << 640 << 639 << 30 << 1;
        // The cap has to come before the value is narrowed: 99999 wrapped into 16 signed bits
        // would be -31073 and end as the default 128 instead of 639.
        QTest::newRow("width beyond 16 bits") << 0 << 0 << "99999"
                                              << "30"
                                              << "AB" << 640 << 639 << 30 << 1;
        QTest::newRow("height 0") << 0 << 0 << "100"
                                  << "0"
                                  << "AB" << 640 << 100 << 32 << 1;
        QTest::newRow("height abc") << 0 << 0 << "100"
                                    << "abc"
                                    << "AB" << 640 << 100 << 32 << 1;
        QTest::newRow("height 480") << 0 << 0 << "100"
                                    << "480"
                                    << "AB" << 640 << 100 << 479 << 1;
        QTest::newRow("static measured") << 1 << 2 << "100"
                                         << "30"
                                         << "AB" << 640 << 9 << 4 << 0;
        // The wider line "BB" gives 5 + 1 + 5 = 11, and two lines of 4 give 8.
        QTest::newRow("static two lines") << 1 << 0 << ""
                                          << ""
                                          << "AB\r\nBB" << 640 << 11 << 8 << 0;
        QTest::newRow("static empty") << 1 << 1 << "100"
                                      << "30"
                                      << "" << 640 << 0 << 0 << 0;
        // "BBBB" measures 4 x 6 - 1 = 23, so the LCD cap applies to measured sizes too: 20 - 1 =
        // 19.
        QTest::newRow("static wider than lcd") << 1 << 0 << ""
                                               << ""
                                               << "BBBB" << 20 << 19 << 4 << 0;
    }
    void validation() {
        QFETCH(int, style);
        QFETCH(int, border);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, text);
        QFETCH(int, lcdWidth);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, margin);
        d().LcdWidth = static_cast<std::int16_t>(lcdWidth);
        WidgetRecord r;
        r.Style = static_cast<std::int16_t>(style);
        r.BorderStyle = static_cast<std::int16_t>(border);
        r.Text = text.toStdString();
        // Sizes that no row expects, so a field left unwritten shows up as a failure. The margins
        // start at 7 for the same reason, except in the unknown border row, which expects them to
        // survive.
        r.Width = 55;
        r.Height = 66;
        r.OffsetX = r.OffsetY = 7;
        r.BeepDuration = 100;
        // The unreadable buzzer text must leave BeepDuration at 100, unlike an unreadable width or
        // height, which falls back to a default.
        ValidateTextBoxDialog(d(), r, width, height, u"abc");
        QCOMPARE(r.Width, w);
        QCOMPARE(r.Height, h);
        QCOMPARE(r.OffsetX, margin);
        QCOMPARE(r.OffsetY, margin);
        QCOMPARE(r.BeepDuration, 100);
    }

    // A readable duration is rounded and held within 0 to 255: 300 becomes 255, -5 becomes 0 and
    // 12.6 becomes 13.
    void validationReadsTheBuzzer() {
        WidgetRecord r;
        r.BeepDuration = 100;
        ValidateTextBoxDialog(d(), r, u"", u"", u"300");
        QCOMPARE(r.BeepDuration, 255);
        ValidateTextBoxDialog(d(), r, u"", u"", u"-5");
        QCOMPARE(r.BeepDuration, 0);
        ValidateTextBoxDialog(d(), r, u"", u"", u"12.6");
        QCOMPARE(r.BeepDuration, 13);
    }

    void writtenFields() {
        WidgetRecord work;
        work.Name = "T";
        SetTextBoxDefaults(work);
        work.Style = 1;
        work.Alignment = 2;
        work.Font = 3;
        work.BorderStyle = 2;
        work.OffsetX = 3;
        work.OffsetY = 3;
        work.BackColor = 1;
        work.ForeColor = 2;
        work.BorderColor = 3;
        work.SpecialEvent = 2;
        // Set only in the source, so the 0 found in the target shows that the fields are copied
        // selectively and not as a whole record.
        work.Range = 5; // not a text box field
        WidgetRecord target;
        target.Value = 2;
        WriteTextBoxFields(work, target, false);
        QCOMPARE(target.Value, 2); // Edit keeps the state
        QCOMPARE(target.Range, 0);
        QCOMPARE(target.Text, std::string("T"));
        QCOMPARE(target.Width, 128);
        QCOMPARE(target.Style, 1);
        QCOMPARE(target.Alignment, 2);
        QCOMPARE(target.Font, 3);
        QCOMPARE(target.BorderStyle, 2);
        QCOMPARE(target.OffsetX, 3);
        QCOMPARE(target.BorderColor, 3.0f);
        QCOMPARE(target.SpecialEvent, 2);
        WriteTextBoxFields(work, target, true);
        QCOMPARE(target.Value, 0); // Add starts in the normal state
    }
};

// Runs the tests without a GUI application, so no display is needed; the drawing under test goes
// to in-memory Surface objects.
QTEST_GUILESS_MAIN(tst_TextBox)
#include "tst_textbox.moc"
