// The Button kind: its drawing in every style and state (3-D key, coloured box, bitmaps, label
// placement and clipping, the "Clear" blend and its take-back, zoom), its device tables and actions,
// and the rules of its dialog (defaults, validation by style, what Add and Edit write).
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/Project.h"
#include "resources/Bitmap.h"
#include "resources/BitmapState.h"
#include "widgets/button/Wid_Button.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/common/WidgetTables.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// These colours are chosen to differ from one another, so the colour of a pixel tells which field
// it was drawn from. A new one must not repeat an existing value, or the bounds and pixel counts
// below would mix two sources. The face and disabled text colours go into the Designer in init(),
// the ones from LabelInk to Border into each record in button().
constexpr Color ActiveFace = 0x707070;
constexpr Color DisabledFace = 0x505050;
constexpr Color DisabledText = 0x909090;
constexpr Color LabelInk = 0xAA0000;
constexpr Color Released = 0x00AA00; // ExtraColorA
constexpr Color Pressed = 0x0000AA;  // ExtraColorB
constexpr Color PressedInk = 0xAA00AA;
constexpr Color Border = 0x00AAAA;
// Expected where a bitmap cannot be drawn. The tests find it over (10, 20)-(42, 52), which is 33 x
// 33 pixels from the corner of a Button of only 4 x 3, so the mark does not follow the Button's
// size.
constexpr Color MissingMark = 0x0000FF;
// The three bytes of each bitmap colour differ, so a bitmap that came back with red and blue
// exchanged would not match.
constexpr Color UpPixels = 0x112233;
constexpr Color DownPixels = 0x445566;
constexpr Color DisablePixels = 0x778899;

// The pixels of (x0, y0)-(x1, y1), a row per string, one letter per colour ('?' for any other).
QStringList art(const Surface& s, int x0, int y0, int x1, int y1) {
    // A map keeps only the first of two equal keys, so two test colours with the same value would
    // silently share a letter. The label colours have no letter and show as '?'.
    const std::map<Color, QChar> letters = {{Canvas, '.'},       {Lightest, 'W'},  {Light, 'l'},
                                            {Dark, 'd'},         {Darkest, 'D'},   {ActiveFace, 'F'},
                                            {DisabledFace, 'G'}, {Highlight, 'H'}, {Border, 'b'},
                                            {Released, 'r'},     {Pressed, 'p'}};
    QStringList rows;
    // Both corners are included: (2, 3)-(8, 7) gives 5 strings of 7 letters.
    for (int y = y0; y <= y1; ++y) {
        QString row;
        for (int x = x0; x <= x1; ++x) {
            const auto it = letters.find(s.point(x, y));
            row += it == letters.end() ? QChar('?') : it->second;
        }
        rows << row;
    }
    return rows;
}

// Packs red into the lowest byte and blue into the third, so rgb(255, 0, 7) is 0x0700FF. The parts
// are not clamped: a value outside 0 to 255 would spill into its neighbour.
Color rgb(int r, int g, int b) {
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. init() runs before every row, so no test sees the records, zoom or tables of
// another. Most drawing tests follow one path: button() places a record, the test changes its
// fields through the returned reference, draw() paints it on a new canvas, and the fixture helpers
// turn the canvas into text to compare.
class tst_Button : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every Designer is given a pointer to these hooks. They are declared before d_ because
    // members are destroyed in reverse order, so the Designer goes first and never holds a
    // dangling pointer.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    // Valid only once init() has filled d_, so it must not be used from a _data slot that runs
    // before the first init().
    Designer& d() { return *d_; }

    // A placed Button in font 0 with the test colours, released, no touch zone.
    WidgetRecord& button(int style, int left, int top, int width, int height, const std::string& text = {}) {
        // The record lives in form 0 of the Designer, and the tests go on changing it through the
        // reference. A copy would not do, since draw() passes on only the Index and the drawing
        // looks the record up again.
        WidgetRecord& w = placeWidget(d(), 0, Kind::Button, left, top, width, height);
        w.Style = static_cast<std::int16_t>(style);
        w.Text = text;
        w.Font = 0;
        // The record keeps colours as float. A float holds whole numbers exactly up to 2^24, so a
        // 24-bit colour survives the conversion without loss.
        w.ForeColor = float(LabelInk);
        w.ExtraColorA = float(Released);
        w.ExtraColorB = float(Pressed);
        w.ExtraColorC = float(PressedInk);
        w.BorderColor = float(Border);
        w.TouchZone = 0;
        return w;
    }

    // Each call starts from a canvas filled with back, so nothing adds up between two calls. The
    // record does carry over: in the "Clear" style the drawing updates its PreviousState, in spite
    // of the const reference here. Tests that need several draws over the same pixels call
    // DrawButton themselves.
    Surface draw(const WidgetRecord& w, int mode = 0, Color back = Canvas) {
        Surface canvas(160, 100, back);
        DrawButton(d(), canvas, 0, w.Index, Kind::Button, mode);
        return canvas;
    }

    // Three bitmaps of 4 x 3 pixels, each of one colour, in the project.
    void addBitmaps() {
        // QImage::save does not create folders, so the folder has to exist before the loop.
        QDir().mkpath(d().ResFolder());
        const std::pair<const char*, Color> files[] = {
            {"up.bmp", UpPixels}, {"down.bmp", DownPixels}, {"off.bmp", DisablePixels}};
        for (const auto& [name, colour] : files) {
            // RGB32 has no alpha and BMP is stored without loss, so the pixels read back are
            // exactly the colour filled in.
            QImage image(4, 3, QImage::Format_RGB32);
            image.fill(Surface::toQRgb(colour));
            // A failing check leaves only this helper, not the test that called it: the test is
            // marked as failed but runs on, perhaps without its bitmaps.
            QVERIFY(image.save(d().ResFolder() + QString::fromLatin1(name), "BMP"));
            // The order of adding matters: up.bmp gets slot 0 of the bitmap table, down.bmp slot 1
            // and off.bmp slot 2. slotValues() and saveAndOpen() count on those numbers.
            QCOMPARE(AddProjectBitmap(d(), std::string(name)), BitmapStatusCode::Success);
        }
    }

private slots:
    // Builds a new Designer for every test row. The colours are set after makeDesigner(), and font
    // 0 is loaded because button() puts its labels in that font. The folder is the same for all
    // tests, so files written by one are still there for the next.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        d().ObjectColors.ActiveButtonFace = float(ActiveFace);
        d().ObjectColors.DisableButtonFace = float(DisabledFace);
        d().ObjectColors.DisableText = float(DisabledText);
        QCOMPARE(blockFont(0).load(d()), 0);
    }

    // ---- "Standard" -------------------------------------------------------------------------------

    void standardKey_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("pixels");
        // The box (2, 3)-(8, 7): lines leave out their end points, and the two bottom-right corner
        // pixels are set on their own.
        QTest::newRow("released") << 0 << QStringList{"WWWWWWD", "WlllldD", "WlFFFdD", "WdddddD", "DDDDDDD"};
        // Pressing exchanges the edges pair by pair, Lightest with Darkest and Light with Dark,
        // and leaves the face alone. The disabled key does the opposite: it keeps the released
        // edges and changes only the face.
        QTest::newRow("pressed") << 1 << QStringList{"DDDDDDW", "DddddlW", "DdFFFlW", "DlllllW", "WWWWWWW"};
        QTest::newRow("disabled") << 2 << QStringList{"WWWWWWD", "WlllldD", "WlGGGdD", "WdddddD", "DDDDDDD"};
    }
    void standardKey() {
        QFETCH(int, state);
        QFETCH(QStringList, pixels);
        // Lines run from Left to Left + Width inclusive, so a Button of 6 x 4 covers 7 x 5 pixels.
        // The count at the end proves that nothing is painted outside them.
        WidgetRecord& w = button(ButtonStyle::Standard, 2, 3, 6, 4);
        w.Value = state;
        const Surface s = draw(w);
        QCOMPARE(art(s, 2, 3, 8, 7), pixels);
        QCOMPARE(countNot(s, Canvas), 7 * 5);
    }

    // The edges stay one pixel wide at zoom 2; the box doubles.
    void standardKeyAtZoom2() {
        // The corner (2, 3) goes to (4, 6) and the far corner (8, 7) to (16, 14), hence 13 x 9
        // pixels. Two edges of one pixel on each side leave the face from 4 + 2 to 16 - 2 and from
        // 6 + 2 to 14 - 2.
        d().ZoomFactor = 2;
        WidgetRecord& w = button(ButtonStyle::Standard, 2, 3, 6, 4);
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, ActiveFace), QStringLiteral("6,8-14,12"));
        QCOMPARE(s.point(4, 6), Lightest);
        QCOMPARE(s.point(5, 7), Light);
        QCOMPARE(s.point(16, 14), Darkest);
        QCOMPARE(s.point(15, 13), Dark);
        QCOMPARE(countNot(s, Canvas), 13 * 9);
    }

    // A state other than 0, 1 and 2 draws no face, only the label.
    void standardUnknownStateDrawsOnlyTheLabel() {
        // The state picks one of three faces and has no default. The label is still drawn, in the
        // normal ink and without the shift of a pressed key.
        WidgetRecord& w = button(ButtonStyle::Standard, 10, 20, 20, 8, "x");
        w.Value = 5;
        const Surface s = draw(w);
        QCOMPARE(pixelsOf(s, LabelInk), QStringLiteral("19,22")); // 10 + 9, 20 + 2
        QCOMPARE(countNot(s, Canvas), 1);
    }

    // ---- label ------------------------------------------------------------------------------------

    void label_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("margin");
        QTest::addColumn<Color>("ink");
        QTest::addColumn<QString>("bounds");
        // Buttons at (10, 20); "BBBBB" is 29 x 4 pixels, "BBBBBI" 31 x 4.
        QTest::newRow("17.5 rounds to 18, 2.5 to 2")
            << 3 << 0 << 64 << 9 << "BBBBB" << 0 << 3 << LabelInk << "28,22-56,25";
        // Half of what is left beside the text is rounded half to even: (64 - 31) / 2 = 16.5 gives
        // 16, so the label starts at 26, and (11 - 4) / 2 = 3.5 gives 4, so it starts at 24. Plain
        // rounding up would fail here, and plain truncation would fail in the row before.
        QTest::newRow("16.5 rounds to 16, 3.5 to 4")
            << 3 << 0 << 64 << 11 << "BBBBBI" << 0 << 3 << LabelInk << "26,24-56,27";
        // The same label as in the first row, with 2 added to both coordinates after centring: 28
        // + 2 and 22 + 2. Only the "Standard" style moves its label like this.
        QTest::newRow("standard pressed moves by 2, 2")
            << 3 << 1 << 64 << 9 << "BBBBB" << 0 << 3 << LabelInk << "30,24-58,27";
        QTest::newRow("standard disabled")
            << 3 << 2 << 64 << 9 << "BBBBB" << 0 << 3 << DisabledText << "28,22-56,25";
        // The "Simple" style shows a press by colour: the ink comes from ExtraColorC instead of
        // ForeColor, and the label stays where it is.
        QTest::newRow("simple pressed does not move")
            << 4 << 1 << 64 << 9 << "BBBBB" << 0 << 0 << PressedInk << "28,22-56,25";
        QTest::newRow("simple disabled")
            << 4 << 2 << 64 << 9 << "BBBBB" << 0 << 0 << DisabledText << "28,22-56,25";
        QTest::newRow("bitmap and label pressed does not move")
            << 1 << 1 << 64 << 9 << "BBBBB" << 0 << 2 << LabelInk << "28,22-56,25";
        // With Alignment 1 the label is not centred but starts at ParamX and ParamY from the
        // corner: 10 + 5 and 20 + 1.
        QTest::newRow("placed at the label position")
            << 3 << 0 << 64 << 9 << "BBBBB" << 1 << 3 << LabelInk << "15,21-43,24";
        QTest::newRow("placed and pressed")
            << 3 << 1 << 64 << 9 << "BBBBB" << 1 << 3 << LabelInk << "17,23-45,26";
        // As wide as the Button or wider: W - 2 OffsetX wide, so it starts OffsetX from the left edge
        // and is cut at Left + Width.
        QTest::newRow("wider than the button")
            << 3 << 0 << 30 << 9 << "BBBBBBBB" << 0 << 3 << LabelInk << "13,22-40,25";
        // The text counts as 30 - 2 x 3 = 24 pixels wide, so it starts at (30 - 24) / 2 = 3 from
        // the left edge, and the press adds 2. The right end does not move with it: the cut stays
        // at 10 + 30 = 40, and that column is still drawn.
        QTest::newRow("wider, pressed")
            << 3 << 1 << 30 << 9 << "BBBBBBBB" << 0 << 3 << LabelInk << "15,24-40,27";
        // The boundary case: a text of 29 in a width of 29 already follows the rule for wider
        // texts. It starts at 13 rather than 10 and loses its end at 10 + 29 = 39.
        QTest::newRow("exactly as wide")
            << 3 << 0 << 29 << 9 << "BBBBB" << 0 << 3 << LabelInk << "13,22-39,25";
        // As high as the Button: H - 2 OffsetY high; cut at Top + Height.
        QTest::newRow("as high as the button")
            << 4 << 0 << 64 << 4 << "BBBBB" << 0 << 1 << LabelInk << "28,21-56,24";
    }
    void label() {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(int, margin);
        QFETCH(Color, ink);
        QFETCH(QString, bounds);
        WidgetRecord& w = button(style, 10, 20, width, height, text.toStdString());
        w.Value = state;
        // ParamX and ParamY are set in every row, also where Alignment is 0, so the centred rows
        // prove as well that the label position is then ignored.
        w.Alignment = static_cast<std::int16_t>(alignment);
        w.ParamX = 5;
        w.ParamY = 1;
        w.OffsetX = w.OffsetY = static_cast<std::int16_t>(margin);
        // Each ink is used for nothing else in its row, so its bounds are those of the visible
        // part of the label, whatever face lies behind it.
        QCOMPARE(boundsOf(draw(w), ink), bounds);
    }

    void emptyLabelDrawsOnlyTheFace_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("bitmap and label") << 1;
        QTest::newRow("standard") << 3;
        QTest::newRow("simple") << 4;
    }
    void emptyLabelDrawsOnlyTheFace() {
        QFETCH(int, style);
        // The empty text must neither fail nor stop the drawing: no pixel of label ink appears,
        // yet the style still paints something.
        WidgetRecord& w = button(style, 10, 20, 64, 40, "");
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, LabelInk), QStringLiteral("none"));
        QVERIFY(countNot(s, Canvas) > 0);
    }

    // The label is placed from the zoomed corner and drawn 1:1, cut at the zoomed box.
    void labelAtZoom2() {
        // The offset is rounded before it is zoomed: 17.5 becomes 18 and then 36. Zooming first
        // would give 35 and move the label by a pixel. Likewise 2.5 becomes 2 and then 4, not 5.
        d().ZoomFactor = 2;
        WidgetRecord& w = button(ButtonStyle::Standard, 10, 20, 64, 9, "BBBBB");
        QCOMPARE(boundsOf(draw(w), LabelInk), QStringLiteral("56,44-84,47")); // 20 + 18 x 2, 40 + 2 x 2
    }

    // ---- "Simple" ---------------------------------------------------------------------------------

    void simpleBox_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("border");
        QTest::addColumn<QStringList>("pixels");
        // The box of 3 x 2 covers 4 x 3 pixels, as with the key. Released takes ExtraColorA and
        // pressed ExtraColorB from the record, while disabled takes the face colour that all
        // Buttons of the Designer share.
        QTest::newRow("released") << 0 << 0 << QStringList{"rrrr", "rrrr", "rrrr"};
        QTest::newRow("pressed") << 1 << 0 << QStringList{"pppp", "pppp", "pppp"};
        QTest::newRow("disabled") << 2 << 0 << QStringList{"GGGG", "GGGG", "GGGG"};
        QTest::newRow("released, flat border") << 0 << 1 << QStringList{"bbbb", "brrb", "bbbb"};
        QTest::newRow("pressed, flat border") << 1 << 1 << QStringList{"bbbb", "bppb", "bbbb"};
        QTest::newRow("disabled, flat border") << 2 << 1 << QStringList{"bbbb", "bGGb", "bbbb"};
        // Unlike the fill, the border has no colour of its own per state, but it too is left out
        // when the state is unknown.
        QTest::newRow("unknown state") << 3 << 1 << QStringList{"....", "....", "...."};
    }
    void simpleBox() {
        QFETCH(int, state);
        QFETCH(int, border);
        QFETCH(QStringList, pixels);
        WidgetRecord& w = button(ButtonStyle::Simple, 2, 3, 3, 2, "x");
        w.Value = state;
        w.BorderStyle = static_cast<std::int16_t>(border);
        // Repeats the margins that validation gives this style, 1 with a flat border and 0
        // without. The border itself is one pixel wide whatever the margin: saveAndOpen() has
        // margins of 2 and its fill still starts one pixel in.
        w.OffsetX = w.OffsetY = static_cast<std::int16_t>(border);
        w.Alignment = 1; // the label's pixel off the box, so the box shows whole
        w.ParamX = 40;
        const Surface s = draw(w);
        QCOMPARE(art(s, 2, 3, 5, 5), pixels);
    }

    // ---- bitmaps ----------------------------------------------------------------------------------

    void bitmapOfTheState_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("state");
        QTest::addColumn<Color>("colour");
        // The state is used directly as the index into BitmapName: 0 up, 1 down, 2 disable.
        QTest::newRow("up") << 0 << 0 << UpPixels;
        QTest::newRow("down") << 0 << 1 << DownPixels;
        QTest::newRow("disable") << 0 << 2 << DisablePixels;
        QTest::newRow("with label, down") << 1 << 1 << DownPixels;
        // Only entries 0 to 2 are given a name below, so state 3 finds nothing to draw.
        QTest::newRow("no such entry") << 0 << 3 << MissingMark;
        // 256 would become 0 if the state were cut to a byte, and up.bmp would appear instead of
        // the mark.
        QTest::newRow("beyond the entries") << 0 << 256 << MissingMark;
        QTest::newRow("negative state") << 1 << -1 << MissingMark;
    }
    void bitmapOfTheState() {
        QFETCH(int, style);
        QFETCH(int, state);
        QFETCH(Color, colour);
        addBitmaps();
        WidgetRecord& w = button(style, 10, 20, 4, 3);
        w.BitmapName.set(0, "up.bmp");
        w.BitmapName.set(1, "down.bmp");
        w.BitmapName.set(2, "off.bmp");
        w.Value = state;
        const Surface s = draw(w);
        // A drawn bitmap covers exactly its own 4 x 3 = 12 pixels, without the extra row and
        // column of the line-drawn styles. The mark is larger than the Button, so in that case
        // only its bounds are compared.
        if (colour == MissingMark) {
            QCOMPARE(boundsOf(s, MissingMark), QStringLiteral("10,20-42,52"));
        } else {
            QCOMPARE(boundsOf(s, colour), QStringLiteral("10,20-13,22"));
            QCOMPARE(countNot(s, Canvas), 12);
        }
    }

    void missingBitmapFile() {
        // Two different failures must end in the same mark: first a bitmap that is in the project
        // but whose file is gone, then a name that was never added to the project.
        addBitmaps();
        QVERIFY(QFile::remove(d().ResFolder() + QStringLiteral("down.bmp")));
        WidgetRecord& w = button(ButtonStyle::Bitmap, 10, 20, 4, 3);
        w.BitmapName.set(1, "down.bmp");
        w.Value = 1;
        QCOMPARE(boundsOf(draw(w), MissingMark), QStringLiteral("10,20-42,52"));
        w.BitmapName.set(1, "never.bmp");
        QCOMPARE(boundsOf(draw(w), MissingMark), QStringLiteral("10,20-42,52"));
    }

    void bitmapAtZoom2WithSelection() {
        addBitmaps();
        d().ZoomFactor = 2;
        WidgetRecord& w = button(ButtonStyle::Bitmap, 10, 20, 4, 3);
        w.BitmapName.set(0, "up.bmp");
        w.Selected = VbTrue;
        // The bitmap is not scaled and fills (20, 40)-(23, 42), while the frame follows the zoomed
        // box up to 20 + 8 and 40 + 6. The frame is drawn afterwards and hides the first two
        // columns and rows, which leaves just two pixels of the bitmap.
        const Surface s = draw(w);
        QCOMPARE(boundsOf(s, UpPixels), QStringLiteral("22,42-23,42")); // 1:1, under the frame
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("20,40-28,46"));
    }

    // ---- "Clear" ----------------------------------------------------------------------------------

    void blendAndTakeBack() {
        Surface s(4, 4, rgb(100, 100, 100));
        // State 1 with ratio 1 sets each channel to the mean of pixel and colour, rounded down:
        // (100 + 255) / 2 = 177 and (100 + 0) / 2 = 50.
        BlendButtonRect(s, 1, 1, 2, 2, 1, 1, float(rgb(255, 0, 0)));
        QCOMPARE(s.point(1, 1), rgb(177, 50, 50));
        QCOMPARE(s.point(2, 2), rgb(177, 50, 50));
        QCOMPARE(s.point(3, 3), rgb(100, 100, 100)); // width x height pixels from (x, y)
        QCOMPARE(s.point(0, 0), rgb(100, 100, 100));
        // State 0 reverses the mean as 2p - a: 2 x 177 - 255 = 99 and 2 x 50 - 0 = 100. The half
        // lost in rounding down is not recovered, so red ends one lower than it began.
        BlendButtonRect(s, 1, 1, 2, 2, 0, 1, float(rgb(255, 0, 0)));
        QCOMPARE(s.point(1, 1), rgb(99, 100, 100)); // the odd sum loses one
        // Taken back from pixels that were never blended: |2p - a| in 8 bits.
        Surface t(1, 1, rgb(10, 200, 0));
        // Worked per channel: |2 x 10 - 255| = 235; |2 x 200 - 0| = 400, of which the low 8 bits
        // are 144; |2 x 0 - 7| = 7. The result is neither clamped to 255 nor to 0.
        BlendButtonRect(t, 0, 0, 1, 1, 0, 1, float(rgb(255, 0, 7)));
        QCOMPARE(t.point(0, 0), rgb(235, 144, 7));
    }

    void blendThatChangesNothing_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("ratio");
        // Each row spoils one argument and keeps the other valid. Ratio -1 is paired with state 0
        // so that the take-back is shown to check the ratio too, not only the blend.
        QTest::newRow("ratio 0") << 1 << 0;
        QTest::newRow("ratio 2") << 1 << 2;
        QTest::newRow("ratio -1") << 0 << -1;
        QTest::newRow("state 2") << 2 << 1;
        QTest::newRow("state -1") << -1 << 1;
    }
    void blendThatChangesNothing() {
        QFETCH(int, state);
        QFETCH(int, ratio);
        Surface s(4, 4, rgb(100, 100, 100));
        BlendButtonRect(s, 0, 0, 4, 4, state, ratio, float(rgb(255, 0, 0)));
        QCOMPARE(countNot(s, rgb(100, 100, 100)), 0);
    }

    void blendStaysOnTheCanvas() {
        Surface s(4, 4, rgb(0, 0, 0));
        // The rectangle runs from -2 to 1 in both directions, so only the four pixels from (0, 0)
        // to (1, 1) lie on the canvas.
        BlendButtonRect(s, -2, -2, 4, 4, 1, 1, float(rgb(200, 0, 0)));
        QCOMPARE(pixelsOf(s, rgb(100, 0, 0)), QStringLiteral("0,0 1,0 0,1 1,1"));
        // 3 + 32767 no longer fits in 16 bits, so the far edge must be worked out in a wider type
        // before it is cut to the canvas. Only (3, 3) remains.
        BlendButtonRect(s, 3, 3, 32767, 32767, 1, 1, float(rgb(200, 0, 0)));
        QCOMPARE(s.point(3, 3), rgb(100, 0, 0));
        // A width of 0 and a negative height draw nothing, which keeps the total at 4 + 1 = 5
        // changed pixels.
        BlendButtonRect(s, 0, 0, 0, 4, 1, 1, float(rgb(200, 0, 0)));
        BlendButtonRect(s, 0, 0, 4, -1, 1, 1, float(rgb(200, 0, 0)));
        QCOMPARE(countNot(s, rgb(0, 0, 0)), 5);
    }

    // What DrawButton does in the "Clear" style for each state and PreviousState.
    void clearTransitions_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("previous");
        QTest::addColumn<Color>("pixel");
        QTest::addColumn<int>("previousAfter");
        const Color plain = rgb(100, 100, 100);
        QTest::newRow("released") << 0 << 0 << plain << 0;
        // PreviousState stands for whether the canvas carries the blend. Here it says so although
        // the canvas is plain, so the take-back works on unblended pixels: |2 x 100 - 255| = 55
        // and 2 x 100 - 0 = 200. It is then cleared, so that the next draw does not take back
        // twice.
        QTest::newRow("released after a press: takes back") << 0 << 1 << rgb(55, 200, 200) << 0;
        QTest::newRow("pressed: blends") << 1 << 0 << rgb(177, 50, 50) << 1;
        QTest::newRow("pressed, blended already") << 1 << 1 << plain << 1;
        // Disabled neither blends nor takes back, and it leaves PreviousState as it was. A blend
        // made by an earlier press therefore stays on record for a later release.
        QTest::newRow("disabled") << 2 << 0 << plain << 0;
        QTest::newRow("disabled after a press") << 2 << 1 << plain << 1;
    }
    void clearTransitions() {
        QFETCH(int, state);
        QFETCH(int, previous);
        QFETCH(Color, pixel);
        QFETCH(int, previousAfter);
        const Color plain = rgb(100, 100, 100);
        // The label is there to show that this style does not draw it: any ink would raise the
        // count of changed pixels above 5 x 4 = 20.
        WidgetRecord& w = button(ButtonStyle::Clear, 10, 20, 5, 4, "BB");
        w.ParamA = 1;
        w.BackColor = float(rgb(255, 0, 0));
        w.Value = state;
        w.PreviousState = static_cast<std::int16_t>(previous);
        const Surface s = draw(w, 0, plain);
        // Width x height pixels from the Button's corner; no face and no label.
        QCOMPARE(s.point(10, 20), pixel);
        QCOMPARE(s.point(14, 23), pixel);
        QCOMPARE(countNot(s, plain), pixel == plain ? 0 : 20);
        QCOMPARE(w.PreviousState, previousAfter);
    }

    // A press and its release as the simulation draws them, over the same canvas: the lossy
    // take-back leaves odd channels one lower.
    void pressAndRelease() {
        WidgetRecord& w = button(ButtonStyle::Clear, 10, 20, 5, 4);
        w.ParamA = 1;
        w.BackColor = float(rgb(255, 0, 0));
        // All the draws share this canvas. draw() would not do here, because it starts from a
        // plain canvas each time and there would be no blend left to take back.
        Surface canvas(40, 40, rgb(100, 100, 100));
        w.Value = 1;
        DrawButton(d(), canvas, 0, w.Index, Kind::Button, 0);
        QCOMPARE(canvas.point(12, 22), rgb(177, 50, 50));
        // The first draw set PreviousState to 1, and that alone stops a second blend, which would
        // have turned red from 177 into (177 + 255) / 2 = 216.
        DrawButton(d(), canvas, 0, w.Index, Kind::Button, 0); // a redraw does not blend again
        QCOMPARE(canvas.point(12, 22), rgb(177, 50, 50));
        w.Value = 0;
        w.PreviousState = 1;
        DrawButton(d(), canvas, 0, w.Index, Kind::Button, 0);
        QCOMPARE(canvas.point(12, 22), rgb(99, 100, 100));
        // The first pixel beyond the 5 x 4 box, which ends at (14, 23), has kept its colour
        // through all three draws.
        QCOMPARE(canvas.point(15, 24), rgb(100, 100, 100));
        QCOMPARE(w.PreviousState, 0);
    }

    // A ratio of 0, or one the dialog does not offer, never changes the canvas; PreviousState still
    // follows the state.
    void clearWithoutBlend_data() {
        QTest::addColumn<int>("ratio");
        QTest::newRow("0 %") << 0;
        QTest::newRow("ratio 7") << 7;
    }
    void clearWithoutBlend() {
        QFETCH(int, ratio);
        WidgetRecord& w = button(ButtonStyle::Clear, 10, 20, 5, 4);
        // ParamA holds the ratio. BackColor is not set here, since no colour is mixed in.
        w.ParamA = static_cast<std::int16_t>(ratio);
        w.Value = 1;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        QCOMPARE(w.PreviousState, 1);
        w.Value = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        QCOMPARE(w.PreviousState, 0);
    }

    void clearAtZoom2BlendsTheZoomedBox() {
        d().ZoomFactor = 2;
        WidgetRecord& w = button(ButtonStyle::Clear, 10, 20, 5, 4);
        w.ParamA = 1;
        w.BackColor = float(rgb(255, 0, 0));
        w.Value = 1;
        // Here the size is zoomed and nothing is added to it: 10 x 8 pixels from (20, 40), which
        // end at 29 and 47. A line-drawn box would reach 30 and 48.
        QCOMPARE(boundsOf(draw(w, 0, rgb(100, 100, 100)), rgb(177, 50, 50)), QStringLiteral("20,40-29,47"));
    }

    // Released as the editor shows it, a "Clear" Button is invisible but for its selection frame and
    // its touch zone; touch-zone mode leaves PreviousState alone.
    void clearInTheEditor() {
        WidgetRecord& w = button(ButtonStyle::Clear, 10, 20, 5, 4, "BB");
        w.ParamA = 1;
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Selected = VbTrue;
        Surface s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-15,24"));
        // pixelsOf() lists the pixels separated by spaces, so the number of parts is the number of
        // frame pixels. If it equals the number of all changed pixels, the frame is the only thing
        // drawn.
        QCOMPARE(pixelsOf(s, Highlight).split(' ').size(), countNot(s, Canvas));
        w.Selected = 0;
        w.TouchZone = 1;
        // The zone grows by the offset on every side of the box (10, 20)-(15, 24), which gives (9,
        // 19)-(16, 25).
        w.TouchZoneOffset = 1;
        w.Value = 1;
        // Mode 1 draws touch zones instead of faces. The state is pressed, so an ordinary draw
        // would have set PreviousState to 1; that it is still 0 shows the blend was not reached.
        s = draw(w, 1);
        QCOMPARE(boundsOf(s, TouchZone), QStringLiteral("9,19-16,25"));
        QCOMPARE(w.PreviousState, 0);
        w.TouchZone = 0;
        QCOMPARE(countNot(draw(w, 1), Canvas), 0);
    }

    // ---- guards and other styles ------------------------------------------------------------------

    void unknownStyleDrawsOnlyTheSelection() {
        // Style 5 is the first number after the five known ones. It must not fall back to another
        // style's face or label, but the Button has to stay visible when selected.
        WidgetRecord& w = button(5, 10, 20, 6, 4, "x");
        QCOMPARE(countNot(draw(w), Canvas), 0);
        w.Selected = VbTrue;
        const Surface s = draw(w);
        QCOMPARE(pixelsOf(s, Highlight).split(' ').size(), countNot(s, Canvas));
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-16,24"));
    }

    void drawsOnlyPlacedButtons() {
        WidgetRecord& w = button(ButtonStyle::Standard, 10, 20, 6, 4);
        Surface s(160, 100, Canvas);
        // Each of the three calls breaks one condition: a kind other than the record's, a record
        // that is not placed, and a mode other than 0 and 1. The record would otherwise show a
        // full key, so a blank canvas means that every guard held.
        DrawButton(d(), s, 0, w.Index, Kind::TextBox, 0);
        w.Placed = 0;
        DrawButton(d(), s, 0, w.Index, Kind::Button, 0);
        w.Placed = VbTrue;
        DrawButton(d(), s, 0, w.Index, Kind::Button, 2);
        QCOMPARE(countNot(s, Canvas), 0);
        // Ties the function tested here to the one the Designer calls for this kind through its
        // table.
        QVERIFY(d().Kinds[Kind::Button].draw == DrawButton);
    }

    // ---- device tables and actions ----------------------------------------------------------------

    void propertyTable() {
        // The table is filled with rubbish first, so that the check of the tail shows the builder
        // blanks the entries it does not use.
        d().ObjectPropertyTable.fill("left over");
        BuildObjectPropertyTable(d(), Kind::Button);
        // The order of the rows counts, and it is not the order of the codes: 46 stands between 11
        // and 12. A row with 1 as its third part takes up two codes, which is why Left, Top, Width
        // and Height are 2, 4, 6 and 8 and Style follows at 10.
        const QStringList expected{"2,Left,1,0",
                                   "4,Top,1,0",
                                   "6,Width,1,0",
                                   "8,Height,1,0",
                                   "10,Style,0,0",
                                   "11,Type,0,0",
                                   "46,BorderStyle,0,2",
                                   "12,Font,0,2",
                                   "13,Alignment,0,2",
                                   "15,OffsetX,0,0",
                                   "16,OffsetY,0,0",
                                   "14,AlphaBlendingRatio,0,0",
                                   "32,LabelPositionX,0,2",
                                   "33,LabelPositionY,0,2",
                                   "43,State,0,2",
                                   "64,Label,3,1",
                                   "17,UpBitmapID,1,2",
                                   "19,DownBitmapID,1,2",
                                   "21,DisableBitmapID,1,2",
                                   "23,LabelColor,1,2",
                                   "25,AlphaBlendingColor,1,2",
                                   "47,BorderColor,1,2",
                                   "49,InactiveBGColor,1,2",
                                   "51,ActiveBGColor,1,2",
                                   "27,TouchZone,0,2",
                                   "28,TouchZoneOffset,0,0",
                                   "29,SoundEvent,0,2",
                                   "30,NotifyHostEvent,0,0",
                                   "31,ToggleEvent,0,2",
                                   "45,BeepDuration,0,2",
                                   "34,FunctionCode,0,2",
                                   "35,FunctionByte0,0,2",
                                   "36,FunctionByte1,0,2",
                                   "37,FunctionByte2,0,2",
                                   "38,FunctionByte3,0,2",
                                   "39,FunctionByte4,0,2",
                                   "40,FunctionByte5,0,2",
                                   "41,FunctionByte6,0,2",
                                   "42,FunctionByte7,0,2"};
        QCOMPARE(entries(d().ObjectPropertyTable), expected);
        // The 39 rows above fill entries 0 to 38, so the blank part starts at 39. A new property
        // moves this start.
        for (std::size_t i = 39; i < 65; ++i) QVERIFY(d().ObjectPropertyTable[i].empty());
        QVERIFY(d().Kinds[Kind::Button].contract == &ButtonContract);
    }

    // What each row of the device contract carries into the Button's slot: every property has its
    // value, the state starts released, a bitmap ID is the number the last build gave the bitmap (0
    // for none), and the pressed label colour goes along under no property code.
    void slotValues() {
        addBitmaps();
        // Only down.bmp gets an ID. up.bmp is in the project without one and the third name is
        // empty, so both come out as 0, while down.bmp comes out as 12.
        d().BitmapTable[1].Placed = 1;
        d().BitmapTable[1].BitmapID = 12;
        WidgetRecord& w = button(ButtonStyle::Simple, 10, 20, 30, 40, "Go");
        w.Type = 1;
        w.BorderStyle = 1;
        w.Font = 3;
        w.Alignment = 1;
        w.OffsetX = 4;
        w.OffsetY = 5;
        w.ParamA = 1;
        w.ParamX = 6;
        w.ParamY = 7;
        // Set to pressed on purpose: code 43 is still expected to be 0.
        w.Value = 1;
        w.BitmapName.set(0, "up.bmp");
        w.BitmapName.set(1, "down.bmp");
        w.ForeColor = 1001;
        w.BackColor = 1002;
        w.BorderColor = 1003;
        w.ExtraColorA = 1004;
        w.ExtraColorB = 1005;
        w.ExtraColorC = 1006;
        w.TouchZone = 1;
        w.TouchZoneOffset = 2;
        w.SoundEvent = 3;
        w.NotifyHostEvent = 2;
        w.ToggleEvent = 1;
        w.BeepDuration = 90;
        w.FunctionCode = 17;
        // 200 to 207 lie above 127, so a value passed through a signed byte would come back
        // negative.
        for (int i = 0; i < 8; ++i) w.FunctionByte[std::size_t(i)] = static_cast<std::int16_t>(200 + i);
        // Keyed by property code. Code 64, the label, has no number and is expected as 0; its text
        // is compared separately at the end. Code 53 is the row outside the listed properties.
        const std::map<int, std::int64_t> expected{
            {2, 10},   {4, 20},   {6, 30},   {8, 40},    {10, 4},    {11, 1},    {46, 1},    {12, 3},
            {13, 1},   {15, 4},   {16, 5},   {14, 1},    {32, 6},    {33, 7},    {43, 0},    {64, 0},
            {17, 0},   {19, 12},  {21, 0},   {23, 1001}, {25, 1002}, {47, 1003}, {49, 1004}, {51, 1005},
            {27, 1},   {28, 2},   {29, 3},   {30, 2},    {31, 1},    {45, 90},   {34, 17},   {35, 200},
            {36, 201}, {37, 202}, {38, 203}, {39, 204},  {40, 205},  {41, 206},  {42, 207},  {53, 1006}};
        std::map<int, std::int64_t> actual;
        for (const PropertyRow& row : ButtonContract.properties) {
            QVERIFY2(row.field, row.name.data());
            actual[row.code] = row.field(d(), 0, w.Index).number;
        }
        // The pressed label colour is the one row the property table does not show. It is added to
        // the map under its own code, so a single comparison covers the listed and the unlisted
        // rows, and a missing or extra code fails too.
        QCOMPARE(ButtonContract.unlisted.size(), std::size_t(1));
        const PropertyRow& extra = ButtonContract.unlisted[0];
        QCOMPARE(extra.width, PropertyWidth::Word);
        actual[extra.code] = extra.field(d(), 0, w.Index).number;
        QCOMPARE(actual, expected);
        // Index 15 is the place of Label in the list that propertyTable() checks, not its code.
        // Inserting a property before it shifts this index.
        QCOMPARE(ButtonContract.properties[15].field(d(), 0, w.Index).text, std::string("Go"));
    }

    void commandTable() {
        d().ObjectCommandTable.fill("left over");
        BuildObjectCommandTable(d(), Kind::Button);
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping, so the commas would otherwise split the list into several macro arguments.
        QCOMPARE(
            entries(d().ObjectCommandTable),
            (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0", "115,Redraw_Object,3,0",
                         "114,Redraw_Form,2,0", "129,Button_State,3,0", "163,Button_Label,2,0"}));
        QVERIFY(d().ObjectCommandTable[6].empty());
    }

    void actions() {
        BuildFunctionCodeList(d());
        BuildButtonFunctionList(d());
        // Each text starts with its own index in the list, so the position of an entry and the
        // function code it names agree. An action inserted in the middle would break that.
        const std::vector<std::string> expected{"0 - None",
                                                "1 - LoadAndShow Screen/Window",
                                                "2 - LoadAndShow Next Screen",
                                                "3 - LoadAndShow Previous Screen",
                                                "4 - View Window",
                                                "5 - Hide Window",
                                                "6 - Increase Brightness",
                                                "7 - Decrease Brightness",
                                                "8 - Increase Volume",
                                                "9 - Decrease Volume",
                                                "10 - Increase PWMx Value",
                                                "11 - Decrease PWMx Value",
                                                "12 - Set DOx Value",
                                                "13 - Set PWMx Value",
                                                "14 - Mute",
                                                "15 - Beep",
                                                "16 - Sleep",
                                                "17 - Send RS232 Packet"};
        QCOMPARE(FunctionListEntries(d()), expected);
        QVERIFY(d().ObjectFunctionList[18].empty());
    }

    // ---- dialog rules -----------------------------------------------------------------------------

    void defaults() {
        WidgetRecord w;
        // The record starts out dirty, because a fresh one could pass without SetButtonDefaults()
        // doing anything. The text, the slot and the names at 0 to 2 have to be replaced.
        w.Name = "Button_3";
        w.Text = "left over";
        w.BitmapSlot[1] = 4;
        w.BitmapName.set(2, "old.bmp");
        w.BitmapName.set(3, "kept.bmp");
        SetButtonDefaults(w);
        QCOMPARE(w.Width, 64);
        QCOMPARE(w.Height, 64);
        QCOMPARE(w.Style, ButtonStyle::Bitmap);
        QCOMPARE(w.Type, 0);
        QCOMPARE(w.Font, 0);
        QCOMPARE(w.Alignment, 0);
        QCOMPARE(w.ParamX, 0);
        QCOMPARE(w.ParamY, 0);
        QCOMPARE(w.OffsetX, 0);
        QCOMPARE(w.OffsetY, 0);
        QCOMPARE(w.Text, std::string());
        QCOMPARE(w.ForeColor, 0.0f);
        QCOMPARE(w.BackColor, float(White));
        QCOMPARE(w.ParamA, 0);
        QCOMPARE(w.BorderStyle, 0);
        QCOMPARE(w.BorderColor, 0.0f);
        QCOMPARE(w.ExtraColorA, float(White));
        QCOMPARE(w.ExtraColorB, float(rgb(0, 255, 255)));
        QCOMPARE(w.ExtraColorC, float(White));
        // A slot of -1 together with an empty name means that no bitmap is chosen. Only the three
        // entries a Button uses are reset, so the name in entry 3 survives.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.BitmapSlot[std::size_t(i)], -1);
            QCOMPARE(w.BitmapName[i], std::string());
        }
        QCOMPARE(w.BitmapName[3], std::string("kept.bmp"));
        QCOMPARE(w.TouchZone, 1);
        QCOMPARE(w.NotifyHostEvent, 1);
        QCOMPARE(w.ToggleEvent, 1);
    }

    // The columns give the dialog's input first and then the record expected afterwards. The
    // result ok is true only where a bitmap style has both an Up and a Down bitmap. It is no
    // verdict on the typed size: "standard typed" returns false although its 100 x 30 is taken
    // over.
    void validation_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("bitmaps"); // Up, Down, Disable slots
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("disable"); // the Disable entry's slot afterwards
        // Slot 0 is 80 x 40, slot 1 60 x 60, slot 2 10 x 10; the display 320 x 240.
        QTest::newRow("bitmap: size of Up") << 0 << 0 << "0 1 2"
                                            << "100"
                                            << "30" << 80 << 40 << 0 << true << 2;
        // An empty Disable entry is filled from Up in style 0 but from Down in style 1, as the row
        // "with label: empty Disable takes Down" shows. The typed size is empty and not missed,
        // since these styles take the size of the Up bitmap.
        QTest::newRow("bitmap: empty Disable takes Up") << 0 << 0 << "0 1 -1"
                                                        << ""
                                                        << "" << 80 << 40 << 0 << true << 0;
        QTest::newRow("with label: margins 2") << 1 << 0 << "0 1 2"
                                               << ""
                                               << "" << 80 << 40 << 2 << true << 2;
        QTest::newRow("with label: empty Disable takes Down") << 1 << 0 << "0 1 -1"
                                                              << ""
                                                              << "" << 80 << 40 << 2 << true << 1;
        // Without a usable Down bitmap the size falls back to 64 x 64, neither that of Up nor the
        // one typed. The margins are still set by style, and the Disable entry stays as it was.
        QTest::newRow("bitmap: no Down") << 0 << 0 << "0 -1 2"
                                         << "100"
                                         << "30" << 64 << 64 << 0 << false << 2;
        QTest::newRow("bitmap: no Up") << 1 << 0 << "-1 1 -1"
                                       << ""
                                       << "" << 64 << 64 << 2 << false << -1;
        // Slot 7 is inside the table but has no file name, so it counts as no bitmap, as does a
        // slot number beyond the table.
        QTest::newRow("bitmap: Up slot free") << 0 << 0 << "7 1 -1"
                                              << ""
                                              << "" << 64 << 64 << 0 << false << -1;
        QTest::newRow("bitmap: Down slot outside the table") << 0 << 0 << "0 600 -1"
                                                             << ""
                                                             << "" << 64 << 64 << 0 << false << -1;
        QTest::newRow("standard typed") << 3 << 0 << "-1 -1 -1"
                                        << "100"
                                        << "30" << 100 << 30 << 3 << false << -1;
        // The size must be smaller than the display, so 320 on 320 is refused and 319 x 239 is the
        // largest accepted. One bad value resets both: the height of 30 would have been fine on
        // its own.
        QTest::newRow("standard as wide as the display") << 3 << 0 << "-1 -1 -1"
                                                         << "320"
                                                         << "30" << 64 << 64 << 3 << false << -1;
        QTest::newRow("standard 319 x 239") << 3 << 0 << "-1 -1 -1"
                                            << "319"
                                            << "239" << 319 << 239 << 3 << false << -1;
        QTest::newRow("standard height empty") << 3 << 0 << "-1 -1 -1"
                                               << "100"
                                               << "" << 64 << 64 << 3 << false << -1;
        QTest::newRow("standard width abc") << 3 << 0 << "-1 -1 -1"
                                            << "abc"
                                            << "30" << 64 << 64 << 3 << false << -1;
        QTest::newRow("standard beyond 16 bits") << 3 << 0 << "-1 -1 -1"
                                                 << "99999"
                                                 << "30" << 64 << 64 << 3 << false << -1;
        // 100.5 and 30.5 both go down to the even neighbour, the same rounding as for the label
        // position.
        QTest::newRow("standard rounds half to even") << 3 << 0 << "-1 -1 -1"
                                                      << "100.5"
                                                      << "30.5" << 100 << 30 << 3 << false << -1;
        QTest::newRow("clear 0 x 50") << 2 << 0 << "-1 -1 -1"
                                      << "0"
                                      << "50" << 64 << 64 << 0 << false << -1;
        QTest::newRow("clear negative") << 2 << 0 << "-1 -1 -1"
                                        << "-20"
                                        << "50" << 64 << 64 << 0 << false << -1;
        QTest::newRow("clear typed") << 2 << 1 << "-1 -1 -1"
                                     << "20"
                                     << "50" << 20 << 50 << 0 << false << -1;
        // For "Simple" the margin equals the border, 1 or 0. "Clear" has a margin of 0 even with
        // BorderStyle 1, and "Standard" always has 3, the two edges and one more pixel.
        QTest::newRow("simple flat") << 4 << 1 << "-1 -1 -1"
                                     << "20"
                                     << "50" << 20 << 50 << 1 << false << -1;
        QTest::newRow("simple no border") << 4 << 0 << "-1 -1 -1"
                                          << "20"
                                          << "50" << 20 << 50 << 0 << false << -1;
        QTest::newRow("standard ignores bitmaps") << 3 << 0 << "0 1 -1"
                                                  << "20"
                                                  << "50" << 20 << 50 << 3 << false << -1;
    }
    void validation() {
        QFETCH(int, style);
        QFETCH(int, border);
        QFETCH(QString, bitmaps);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, margin);
        QFETCH(bool, ok);
        QFETCH(int, disable);
        const std::pair<int, int> sizes[] = {{80, 40}, {60, 60}, {10, 10}};
        for (std::size_t i = 0; i < 3; ++i) {
            // The entries are written straight into the table and no files exist, so validation
            // has to work from the name and size recorded there.
            BitmapRecord& b = d().BitmapTable[i];
            b.FileName = "b" + std::to_string(i) + ".bmp";
            b.Width = static_cast<std::int16_t>(sizes[i].first);
            b.Height = static_cast<std::int16_t>(sizes[i].second);
        }
        d().LcdWidth = 320;
        d().LcdHeight = 240;
        WidgetRecord r;
        r.Style = static_cast<std::int16_t>(style);
        r.BorderStyle = static_cast<std::int16_t>(border);
        // 7 and 9 are not expected in any row, so a field that validation leaves untouched shows
        // up as a mismatch.
        r.Width = r.Height = 7;
        r.OffsetX = r.OffsetY = 9;
        const QStringList picked = bitmaps.split(' ');
        for (int i = 0; i < 3; ++i) {
            const int slot = picked[i].toInt();
            r.BitmapSlot[std::size_t(i)] = static_cast<std::int16_t>(slot);
            // Slots without a table entry of this test get an empty name, so the name and the slot
            // tell the same story before validation starts.
            r.BitmapName.set(i, slot >= 0 && slot < 3 ? "b" + std::to_string(slot) + ".bmp" : std::string());
        }
        // The typed texts go in the order label X, label Y, width, height, beep duration. An empty
        // text for the label position or the beep leaves that field as it is.
        QCOMPARE(ValidateButtonDialog(d(), r, {u"", u"", width, height, u""}), ok);
        QCOMPARE(r.Width, w);
        QCOMPARE(r.Height, h);
        QCOMPARE(r.OffsetX, margin);
        QCOMPARE(r.OffsetY, margin);
        QCOMPARE(int(r.BitmapSlot[2]), disable);
        // The name has to follow the slot when the Disable entry is filled in, since drawing goes
        // by the name.
        QCOMPARE(r.BitmapName[2], disable >= 0 ? "b" + std::to_string(disable) + ".bmp" : std::string());
    }

    void validationReadsOffsetsAndBuzzer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("beep");
        QTest::newRow("99") << "99" << 99 << 99;
        // Numbers are rounded and then held within 0 to 255, so -5 gives 0, 300 gives 255 and 12.6
        // gives 13. Text that is no number keeps the earlier value, unlike the size, which falls
        // back to its default.
        QTest::newRow("-5") << "-5" << 0 << 0;
        QTest::newRow("300") << "300" << 255 << 255;
        QTest::newRow("12.6") << "12.6" << 13 << 13;
        QTest::newRow("abc keeps") << "abc" << 7 << 100;
        QTest::newRow("empty keeps") << "" << 7 << 100;
    }
    void validationReadsOffsetsAndBuzzer() {
        QFETCH(QString, typed);
        QFETCH(int, offset);
        QFETCH(int, beep);
        WidgetRecord r;
        r.Style = ButtonStyle::Standard;
        // The starting values of 7 and 100 differ, so the "keeps" rows show that each field kept
        // its own value.
        r.ParamX = r.ParamY = 7;
        r.BeepDuration = 100;
        ValidateButtonDialog(d(), r, {typed, typed, u"", u"", typed});
        QCOMPARE(r.ParamX, offset);
        QCOMPARE(r.ParamY, offset);
        QCOMPARE(r.BeepDuration, beep);
    }

    void writtenFields() {
        WidgetRecord work;
        SetButtonDefaults(work);
        work.Style = 4;
        work.Type = 1;
        work.Alignment = 1;
        work.Font = 2;
        work.Text = "Go";
        work.ForeColor = 1;
        work.BackColor = 2;
        work.ParamA = 1;
        work.OffsetX = 1;
        work.OffsetY = 1;
        work.ParamX = 5;
        work.ParamY = 6;
        work.BorderStyle = 1;
        work.BorderColor = 3;
        work.ExtraColorA = 4;
        work.ExtraColorB = 5;
        work.ExtraColorC = 6;
        work.ToggleEvent = 0;
        work.BitmapSlot[1] = 3;
        work.BitmapName.set(1, "d.bmp");
        work.Range = 9;       // not a Button field
        work.BitmapIndex = 4; // nor this
        WidgetRecord target;
        // The target stands for a Button that was left pressed. Writing the fields also puts it
        // back to released, and PreviousState with it, so a later draw does not take back a blend
        // for a press that no longer counts.
        target.Value = 1;
        target.PreviousState = 1;
        target.BitmapName.set(2, "old.bmp");
        WriteButtonFields(work, target);
        QCOMPARE(target.Value, 0);
        QCOMPARE(target.PreviousState, 0);
        QCOMPARE(target.Range, 0);
        QCOMPARE(target.BitmapIndex, 0);
        QCOMPARE(target.Style, 4);
        QCOMPARE(target.Type, 1);
        QCOMPARE(target.Alignment, 1);
        QCOMPARE(target.Font, 2);
        QCOMPARE(target.Text, std::string("Go"));
        QCOMPARE(target.ForeColor, 1.0f);
        QCOMPARE(target.BackColor, 2.0f);
        QCOMPARE(target.ParamA, 1);
        QCOMPARE(target.OffsetX, 1);
        QCOMPARE(target.ParamX, 5);
        QCOMPARE(target.ParamY, 6);
        QCOMPARE(target.BorderStyle, 1);
        QCOMPARE(target.BorderColor, 3.0f);
        QCOMPARE(target.ExtraColorA, 4.0f);
        QCOMPARE(target.ExtraColorB, 5.0f);
        QCOMPARE(target.ExtraColorC, 6.0f);
        QCOMPARE(target.ToggleEvent, 0);
        QCOMPARE(target.Width, 64);
        QCOMPARE(target.BitmapSlot[1], 3);
        QCOMPARE(target.BitmapName[1], std::string("d.bmp"));
        QCOMPARE(target.BitmapName[2], std::string()); // all three entries are written
        QCOMPARE(target.BitmapSlot[0], -1);
    }

    // ---- project file -----------------------------------------------------------------------------

    // A form of Buttons in every style is saved and opened again: every record comes back as it was,
    // and the form draws the same.
    void saveAndOpen() {
        addBitmaps();
        d().ObjectColors.ActiveButtonFace = float(ActiveFace);
        for (int style = 0; style <= 4; ++style) {
            // The Buttons stand 30 pixels apart at 4, 34, 64, 94 and 124, one for each style. The
            // even styles have a label with a line break in it, which the project file has to
            // carry unharmed.
            WidgetRecord& w = button(style, 4 + 30 * style, 10, 24, 12, style % 2 ? "AB" : "B\r\nI");
            // The states come out as 0, 1, 1, 0 and 1. The "Clear" Button is pressed with
            // PreviousState already 1, so drawing it changes neither the canvas nor its record,
            // and both canvases can be compared directly.
            w.Value = style == ButtonStyle::Clear ? 1 : style % 3;
            w.PreviousState = style == ButtonStyle::Clear ? 1 : 0;
            w.Type = 1;
            w.Alignment = static_cast<std::int16_t>(style % 2);
            w.ParamA = 1;
            w.ParamX = 3;
            // Like the 255 in FunctionByte below, 250 is above 127 and would turn negative if the
            // file kept it as a signed byte.
            w.ParamY = 250;
            w.OffsetX = w.OffsetY = 2;
            w.BackColor = float(rgb(255, 0, 0));
            w.BorderStyle = 1;
            w.ToggleEvent = 0;
            w.TouchZone = 1;
            w.TouchZoneOffset = 3;
            w.NotifyHostEvent = 2;
            w.SoundEvent = 25;
            w.BeepDuration = 40;
            w.FunctionCode = 17;
            w.FunctionByte[7] = 255;
            const char* names[] = {"up.bmp", "down.bmp", "off.bmp"};
            for (int i = 0; i < 3; ++i) {
                w.BitmapName.set(i, names[i]);
                w.BitmapSlot[std::size_t(i)] = static_cast<std::int16_t>(i);
            }
        }
        const QString path = dir_.filePath(QStringLiteral("Buttons.pjt"));
        QVERIFY(SaveProjectTo(d(), path, QStringLiteral("Buttons.pjt")));

        // The second Designer works in the same folder, where the bitmaps are, and is not given
        // the test colours that init() sets.
        auto b = makeDesigner(dir_.path(), &ui_);
        OpenProject(*b, path);
        QCOMPARE(b->ProjectStatus, 0);
        // All slots are compared, the empty ones too, so a record that turned up in the wrong
        // place would be noticed. This comes before the drawing because a draw may write
        // PreviousState.
        for (int slot = 0; slot < MaxWidgets; ++slot) QVERIFY(b->Widget(0, slot) == d().Widget(0, slot));
        QCOMPARE(b->Widget(0, 2).Kind, Kind::Button);
        QCOMPARE(b->Widget(0, 2).KindName, std::string("Button"));

        Surface before(200, 60, Canvas), after(200, 60, Canvas);
        for (int slot = 0; slot < 5; ++slot) {
            DrawButton(d(), before, 0, slot, Kind::Button, 0);
            DrawButton(*b, after, 0, slot, Kind::Button, 0);
        }
        QCOMPARE(after.image(), before.image());
        // Two blank canvases would also be equal, so the bounds prove that the styles really were
        // drawn. The bitmap starts at the corner of its Button and is 4 x 3 pixels: 4 to 7 and 10
        // to 12.
        QCOMPARE(boundsOf(after, UpPixels), QStringLiteral("4,10-7,12"));
        QCOMPARE(boundsOf(after, DownPixels), QStringLiteral("34,10-37,12"));
        // The key spans 94 to 118 and 10 to 22, and its face lies two pixels inside. This colour
        // was set only in the first Designer, so finding it here shows that it travelled with the
        // project.
        QCOMPARE(boundsOf(after, ActiveFace), QStringLiteral("96,12-116,20"));
        QCOMPARE(boundsOf(after, Pressed), QStringLiteral("125,11-147,21"));
    }
};

// Starts without a GUI application, which is enough because the drawing goes to images in memory.
// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_Button)
#include "tst_button.moc"
