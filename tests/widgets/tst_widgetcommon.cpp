// What every widget kind shares: the draw frame (guards, touch zones, selection frame, borders), the
// device table entries with their common rows and commands, the function lists, the dialog lists,
// the reading of typed numbers, the widget text rules and the dialog life cycle without its window.
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/TreeNodes.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetDialogLists.h"
#include "widgets/common/WidgetDraw.h"
#include "widgets/common/WidgetFunctionLists.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/common/WidgetText.h"
#include "widgets/textbox/Wid_TextBox.h"

#include <QTemporaryDir>
#include <QTest>

using namespace WidgetFixtures;

namespace {

// Body marks what a test body painted and Border is the colour borders() gives to the widget. They
// differ, so the pixels of one are not counted for the other.
constexpr Color Body = 0x00AA00;
constexpr Color Border = 0xAA00AA;

// A body drawer for DrawWidgetFrame(). It fills the whole zoomed widget box, so its traces show
// where the frame placed the widget. Returning true lets the frame go on to the selection frame.
bool fillBody(Designer& d, Surface& s, int, WidgetRecord& w) {
    const CanvasBox b = ZoomedWidgetBox(w, d.ZoomFactor);
    s.fillBox(b.left, b.top, b.right, b.bottom, Body);
    return true;
}

// Paints nothing but reports success, so whatever is on the canvas afterwards was painted by the
// frame itself.
bool emptyBody(Designer&, Surface&, int, WidgetRecord&) {
    return true;
}

// Paints like fillBody() but returns false, which tells DrawWidgetFrame() to stop before the
// selection frame.
bool stoppingBody(Designer& d, Surface& s, int form, WidgetRecord& w) {
    fillBody(d, s, form, w);
    return false;
}

// Reads back the list that the last Build...FunctionList() call left in the designer, as a
// QStringList, so that a failed comparison names the entry.
QStringList functionList(const Designer& d) {
    QStringList out;
    for (const auto& e : FunctionListEntries(d)) out << QString::fromStdString(e);
    return out;
}

} // namespace

// Tests the shared widget code without opening a window. The drawing tests paint on a Surface of
// their own and compare it with a second Surface drawn by plain box calls, or with the bounds of
// one colour. The table and list tests compare finished texts. The dialog tests drive
// WidgetDialogCore in its order of calls: startNew() or startLoad(), then checkAdd() or
// checkEdit(), then the commit, then handOff(). They share nothing but the designer that init()
// makes new for each of them.
class tst_WidgetCommon : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The designer gets the address of this object, so it is declared before d_ and destroyed
    // after it.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    Designer& d() { return *d_; }

private slots:
    // No dialogs are registered here: the contracts and touch codes that commonRows() reads are
    // already in the Kinds table of a new designer.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
    }

    // ---- draw frame -------------------------------------------------------------------------------

    void guardsPaintNothing_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("mode");
        // The guards have to hold in both drawing modes, objects (0) and touch zones (1), so each
        // broken condition is listed twice. The first number selects the case of the switch in
        // guardsPaintNothing().
        for (int mode : {0, 1}) {
            const QByteArray m = mode == 0 ? " objects" : " touch zones";
            QTest::newRow("free slot" + m) << 0 << mode;
            QTest::newRow("other kind" + m) << 1 << mode;
            QTest::newRow("not placed" + m) << 2 << mode;
            QTest::newRow("placed flag 1" + m) << 3 << mode;
            QTest::newRow("form outside" + m) << 4 << mode;
            QTest::newRow("slot outside" + m) << 5 << mode;
        }
        // Change 6 falls to the default case and leaves the widget intact, so the mode alone is
        // what stops these rows from painting.
        QTest::newRow("mode 2") << 6 << 2;
        QTest::newRow("mode -1") << 6 << -1;
    }
    // Starts from a placed and selected widget that would paint, breaks one condition and expects
    // an untouched canvas. The widget is selected so that a stray selection frame would be noticed
    // as well.
    void guardsPaintNothing() {
        QFETCH(int, change);
        QFETCH(int, mode);
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, 10, 10, 30, 20);
        w.Selected = VbTrue;
        int form = 0, slot = w.Index, kind = Kind::TextBox;
        switch (change) {
        case 0:
            // A slot counts as free when its name is empty. The other fields still describe a
            // placed widget, and they must not be enough to paint it.
            w.Name.clear();
            break;
        case 1:
            kind = Kind::Button;
            break;
        case 2:
            w.Placed = 0;
            break;
        case 3:
            // The value 1 does not count as placed, so the guard may not be written as a plain
            // test for non-zero.
            w.Placed = 1;
            break;
        case 4:
            form = 64;
            break;
        case 5:
            slot = 64;
            // Slots run from 0 to 63, so 64 is the first number outside. The guard must stop it
            // before the record is read.
            break;
        default:
            break;
        }
        Surface canvas(100, 100, Canvas);
        DrawWidgetFrame(d(), canvas, form, slot, kind, mode, fillBody);
        // One painted pixel is enough to fail, whatever its colour.
        QCOMPARE(countNot(canvas, Canvas), 0);
    }

    // The frame draws the form it is given, not the current form.
    void drawsTheFormGiven() {
        const int form = ProjectFixture::addForm(d());
        WidgetRecord& w = placeWidget(d(), form, Kind::TextBox, 5, 6, 10, 10);
        // The current form is set to 0, which has no widget, so drawing by CurrentScreen would
        // paint nothing. The expected box is 5 + 10 = 15 and 6 + 10 = 16.
        d().CurrentScreen = 0;
        Surface canvas(50, 50, Canvas);
        DrawWidgetFrame(d(), canvas, form, w.Index, Kind::TextBox, 0, fillBody);
        QCOMPARE(boundsOf(canvas, Body), QStringLiteral("5,6-15,16"));
    }

    // The zone is the widget box grown by the offset on every side and then multiplied by the
    // zoom. For the 30 x 40 widget at 10,20 with offset 2 and zoom 2 that gives (10 - 2) x 2 = 16,
    // (20 - 2) x 2 = 36, (40 + 2) x 2 = 84 and (60 + 2) x 2 = 124.
    void touchZone_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("touch");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<Color>("colour");
        QTest::newRow("offset 0, zoom 1") << 1 << 0 << 1 << false << "10,20-40,60" << TouchZone;
        QTest::newRow("offset 3, zoom 1") << 1 << 3 << 1 << false << "7,17-43,63" << TouchZone;
        QTest::newRow("offset 0, zoom 2") << 2 << 0 << 1 << false << "20,40-80,120" << TouchZone;
        QTest::newRow("offset 2, zoom 2") << 2 << 2 << 1 << false << "16,36-84,124" << TouchZone;
        // A selected widget has its zone in the highlight colour instead of the zone colour; the
        // box follows the same rule.
        QTest::newRow("selected") << 1 << 1 << 1 << true << "9,19-41,61" << Highlight;
        QTest::newRow("touch off") << 1 << 1 << 0 << false << "none" << TouchZone;
        // A touch value of 2 paints no zone, just as 0 does. The value has to be exactly 1.
        QTest::newRow("touch 2") << 1 << 1 << 2 << false << "none" << TouchZone;
    }
    // Checks the zone twice: by its bounds and by comparing all painted pixels with a plain filled
    // box. The bounds alone would not notice a hole in the zone.
    void touchZone() {
        QFETCH(int, zoom);
        QFETCH(int, offset);
        QFETCH(int, touch);
        QFETCH(bool, selected);
        QFETCH(QString, zone);
        QFETCH(Color, colour);
        d().ZoomFactor = static_cast<std::int16_t>(zoom);
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, 10, 20, 30, 40);
        w.TouchZone = static_cast<std::int16_t>(touch);
        w.TouchZoneOffset = static_cast<std::int16_t>(offset);
        w.Selected = selected ? VbTrue : 0;
        Surface canvas(200, 200, Canvas);
        DrawWidgetFrame(d(), canvas, 0, w.Index, Kind::TextBox, 1, fillBody);
        QCOMPARE(boundsOf(canvas, colour), zone);
        // Nothing but the filled zone: no body, no selection frame.
        Surface expected(200, 200, Canvas);
        const CanvasBox b = ZoomedTouchBox(w, zoom);
        // For "none" the expected canvas stays blank, so the counts below require that nothing at
        // all was painted.
        if (zone != QStringLiteral("none")) expected.fillBox(b.left, b.top, b.right, b.bottom, colour);
        QCOMPARE(pixelsOf(canvas, colour), pixelsOf(expected, colour));
        QCOMPARE(countNot(canvas, Canvas), countNot(expected, Canvas));
    }

    // The box may begin left of and above the canvas: 2 - 5 = -3 and 3 - 5 = -2. It is not cut at
    // 0, and its far corner is 2 + 10 + 5 = 17 and 3 + 10 + 5 = 18. Zoom 2 doubles all four
    // numbers, the negative ones too.
    void touchBoxLeavesTheCanvasToTheLeft() {
        WidgetRecord w;
        w.Left = 2;
        w.Top = 3;
        w.Width = 10;
        w.Height = 10;
        w.TouchZoneOffset = 5;
        QCOMPARE(ZoomedTouchBox(w, 1), (CanvasBox{-3, -2, 17, 18}));
        QCOMPARE(ZoomedTouchBox(w, 2), (CanvasBox{-6, -4, 34, 36}));
    }

    // Uses the extreme 16-bit values. 2 x 32767 x 32767 is 2147352578 and still fits into 32 bits,
    // so the widget box is exact. The touch box adds the offset as a third 32767, which gives
    // 3221028867 and no longer fits.
    void zoomedBoxesDoNotOverflow() {
        WidgetRecord w;
        w.Left = 32767;
        w.Top = -32768;
        w.Width = 32767;
        w.Height = 32767;
        const CanvasBox b = ZoomedWidgetBox(w, 32767);
        QCOMPARE(b.left, 32767 * 32767);
        QCOMPARE(b.right, 2 * 32767 * 32767);
        QCOMPARE(b.top, -32768 * 32767);
        w.Top = 32767;
        w.TouchZoneOffset = 32767;
        const CanvasBox t = ZoomedTouchBox(w, 32767);
        // The offset is as large as the position, so the left edge is (32767 - 32767) x 32767 = 0.
        QCOMPARE(t.left, 0);
        QCOMPARE(t.right, 2147483647); // 3 x 32767 x 32767 is held at the 32-bit limit, never wrapped
        QCOMPARE(t.bottom, 2147483647);
    }

    void selectionFrameAtZoom2() {
        d().ZoomFactor = 2;
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, 10, 20, 30, 40);
        w.Selected = VbTrue;
        Surface canvas(200, 200, Canvas);
        DrawWidgetFrame(d(), canvas, 0, w.Index, Kind::TextBox, 0, emptyBody);
        Surface expected(200, 200, Canvas);
        // The frame is two nested boxes, the second one pixel inside the first. The position
        // follows the zoom, 10 to 20 and 40 to 80, but the thickness stays at two pixels.
        expected.box(20, 40, 80, 120, Highlight);
        expected.box(21, 41, 79, 119, Highlight);
        QCOMPARE(pixelsOf(canvas, Highlight), pixelsOf(expected, Highlight));
        QCOMPARE(countNot(canvas, Canvas), countNot(expected, Canvas));
    }

    void selectionFrameOverTheBody() {
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, 10, 10, 20, 20);
        Surface canvas(100, 100, Canvas);
        DrawWidgetFrame(d(), canvas, 0, w.Index, Kind::TextBox, 0, fillBody);
        QCOMPARE(boundsOf(canvas, Highlight), QStringLiteral("none")); // not selected
        w.Selected = VbTrue;
        // Drawn again on the same canvas: the frame comes after the body and covers its edge. It
        // is two pixels thick, so the body shows again at 12,12.
        DrawWidgetFrame(d(), canvas, 0, w.Index, Kind::TextBox, 0, fillBody);
        QCOMPARE(canvas.point(10, 10), Highlight);
        QCOMPARE(canvas.point(29, 29), Highlight);
        QCOMPARE(canvas.point(12, 12), Body);
        // A body that stops leaves the frame out.
        Surface other(100, 100, Canvas);
        DrawWidgetFrame(d(), other, 0, w.Index, Kind::TextBox, 0, stoppingBody);
        QCOMPARE(boundsOf(other, Highlight), QStringLiteral("none"));
        QCOMPARE(boundsOf(other, Body), QStringLiteral("10,10-30,30"));
    }

    // A wide pen left on the canvas by an earlier drawing neither thickens the frame nor is lost.
    void framePenIsPlainAndGivenBack() {
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, 10, 10, 20, 20);
        w.Selected = VbTrue;
        Surface canvas(100, 100, Canvas);
        // Both settings would change the frame if it used the pen it finds. They have to be back
        // afterwards, because later drawing on the same surface relies on them.
        canvas.setDrawWidth(5);
        canvas.setDrawStyle(Surface::DrawStyle::Dot);
        DrawWidgetFrame(d(), canvas, 0, w.Index, Kind::TextBox, 0, emptyBody);
        QCOMPARE(boundsOf(canvas, Highlight), QStringLiteral("10,10-30,30"));
        // 13,13 lies just inside a frame two pixels thick; a pen of width 5 would have covered it.
        QCOMPARE(canvas.point(13, 13), Canvas);
        QCOMPARE(canvas.drawWidth(), 5);
        QCOMPARE(canvas.drawStyle(), Surface::DrawStyle::Dot);
    }

    void borders() {
        WidgetRecord w;
        w.Left = 10;
        w.Top = 10;
        w.Width = 20;
        w.Height = 10;
        w.BorderColor = float(Border);
        Surface none(60, 60, Canvas);
        // A new record has no border style, so nothing is painted although a border colour is set.
        DrawWidgetBorder(d(), none, w);
        QCOMPARE(countNot(none, Canvas), 0);

        w.BorderStyle = WidgetBorder::Flat;
        Surface flat(60, 60, Canvas);
        DrawWidgetBorder(d(), flat, w);
        Surface box(60, 60, Canvas);
        box.box(10, 10, 30, 20, Border);
        // Comparing the coloured pixels and then all changed pixels proves both that the box is
        // complete and that no other colour was used.
        QCOMPARE(pixelsOf(flat, Border), pixelsOf(box, Border));
        QCOMPARE(countNot(flat, Canvas), countNot(box, Canvas));

        w.BorderStyle = WidgetBorder::Bevel;
        Surface bevel(60, 60, Canvas);
        DrawWidgetBorder(d(), bevel, w);
        // The bevel is two rings: dark shades at the top left and light ones at the bottom right.
        // The far corner lies at 10 + 20 = 30 and 10 + 10 = 20, and the inner ring is one pixel
        // further in.
        QCOMPARE(bevel.point(10, 10), Darkest);
        QCOMPARE(bevel.point(11, 11), Dark);
        QCOMPARE(bevel.point(30, 20), Lightest);
        QCOMPARE(bevel.point(29, 19), Light);
        QCOMPARE(bevel.point(12, 12), Canvas);
    }

    // ---- tables -----------------------------------------------------------------------------------

    void entryTexts() {
        // The entries are plain comma lists without blanks. The text is compared exactly, so the
        // order of the numbers and the spelling of the name both count.
        QCOMPARE(PropertyEntry(2, "Left", 1, 0), std::string("2,Left,1,0"));
        QCOMPARE(CommandEntry(113, "Set_ObjectProperty", 5, 0), std::string("113,Set_ObjectProperty,5,0"));
    }

    // The table has 65 entries, 0 to 64. It is first filled with "old" to show that a writer
    // leaves no earlier text behind the entries it adds.
    void writerEmptiesAndStopsAt65() {
        ObjectTable t;
        t.fill("old");
        {
            ObjectTableWriter w(t);
            w.add("a");
            QCOMPARE(w.count(), 1);
        }
        QCOMPARE(CountTableEntries(t), 1);
        QCOMPARE(t[1], std::string());
        QCOMPARE(t[64], std::string());
        // A second writer starts at entry 0 again. Of the 70 texts the first 65 are kept, so the
        // last entry holds "64" and the texts 65 to 69 are dropped without an error.
        ObjectTableWriter w(t);
        for (int i = 0; i < 70; ++i) w.add(std::to_string(i));
        QCOMPARE(w.count(), 65);
        QCOMPARE(t[64], std::string("64"));
    }

    void commonRows_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("block");
        // Builds the expected end of a kind's property list from its codes. The codes are not in
        // rising order: for the TextBox the list runs 22 to 25, then 36 and 37, then 26 for
        // FunctionCode and 27 to 34 for the eight bytes. The access numbers default to the values
        // that suit every kind except the Button.
        auto block = [](int tz, int tzo, int se, int nh, QStringList own, int beep, int fc, int tzAccess = 0,
                        int tzoAccess = 2, int nhAccess = 2) {
            QStringList b{QStringLiteral("%1,TouchZone,0,%2").arg(tz).arg(tzAccess),
                          QStringLiteral("%1,TouchZoneOffset,0,%2").arg(tzo).arg(tzoAccess),
                          QStringLiteral("%1,SoundEvent,0,2").arg(se),
                          QStringLiteral("%1,NotifyHostEvent,0,%2").arg(nh).arg(nhAccess)};
            b << own << QStringLiteral("%1,BeepDuration,0,2").arg(beep)
              << QStringLiteral("%1,FunctionCode,0,2").arg(fc);
            // The eight function bytes follow FunctionCode without a gap, so their codes need no
            // arguments of their own.
            for (int i = 0; i < 8; ++i) b << QStringLiteral("%1,FunctionByte%2,0,2").arg(fc + 1 + i).arg(i);
            return b;
        };
        QTest::newRow("TextBox") << 1 << block(22, 23, 24, 25, {"36,SpecialEvent,0,2"}, 37, 26);
        // The Button has access numbers of its own: 2 for TouchZone and 0 for both TouchZoneOffset
        // and NotifyHostEvent.
        QTest::newRow("Button") << 2 << block(27, 28, 29, 30, {"31,ToggleEvent,0,2"}, 45, 34, 2, 0, 0);
        // A kind without an event of its own has a block that is one row shorter, 14 rows instead
        // of 15. commonRows() therefore counts back from the end by the size of the block.
        QTest::newRow("Needle") << 3 << block(24, 25, 26, 27, {}, 42, 28);
        QTest::newRow("NumberBox") << 4 << block(45, 46, 47, 48, {}, 62, 49);
        QTest::newRow("Slider") << 5 << block(34, 35, 36, 37, {"38,MoveEvent,0,2"}, 53, 39);
        QTest::newRow("Chart") << 6 << block(40, 41, 42, 43, {}, 53, 44);
        QTest::newRow("BarGraph") << 7 << block(32, 33, 34, 35, {}, 48, 39);
        QTest::newRow("PictureBox") << 8 << block(25, 26, 27, 28, {"29,SketchEvent,0,2"}, 39, 30);
        QTest::newRow("Image") << 9 << block(15, 16, 17, 18, {"28,SpecialEvent,0,2"}, 29, 19);
        QTest::newRow("Shape") << 10 << block(20, 21, 22, 23, {}, 33, 24);
    }
    // The listed rows of every kind begin with the four of the head and end with the touch and
    // function block at the codes of the kind's descriptor.
    void commonRows() {
        QFETCH(int, kind);
        QFETCH(QStringList, block);
        const DeviceContract* contract = d().Kinds[kind].contract;
        QVERIFY(contract);
        QStringList got;
        for (const PropertyRow& r : contract->properties) got << QString::fromStdString(PropertyEntryOf(r));
        QCOMPARE(got.mid(0, 4), (QStringList{"2,Left,1,0", "4,Top,1,0", "6,Width,1,0", "8,Height,1,0"}));
        QCOMPARE(got.mid(got.size() - block.size()), block);
        const TouchBlockCodes codes = d().Kinds[kind].touch;
        QCOMPARE(block[0].section(QLatin1Char(','), 0, 0).toInt(), codes.TouchZone);
        // The last eight rows are the function bytes, so the ninth from the end is FunctionCode.
        // The codes of the rows and those of the touch descriptor must agree, since they are kept
        // in two places.
        QCOMPARE(block[block.size() - 9].section(QLatin1Char(','), 0, 0).toInt(), codes.FunctionCode);
    }

    void commonCommands() {
        QStringList got;
        for (const CommandRow& r : CommonCommandRows) got << QString::fromStdString(CommandEntryOf(r));
        // The order is part of the check: 115 stands before 114.
        QCOMPARE(got, (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                                   "115,Redraw_Object,3,0", "114,Redraw_Form,2,0"}));
    }

    // The contract's field readers read the record of the object they are asked for.
    void contractRowsReadTheirFields() {
        WidgetRecord& w = d().Widget(2, 5);
        w.Style = 1;
        w.Value = 2;
        w.Text = "Hi";
        w.BackColor = 255.0f;
        w.FunctionByte[7] = 9;
        // A name that is not in the contract gives an empty row without a reader, so the names
        // used below have to match the contract exactly.
        auto row = [](std::string_view name) {
            for (const PropertyRow& r : TextBoxContract.properties)
                if (r.name == name) return r;
            return PropertyRow{};
        };
        QCOMPARE(row("Style").field(d(), 2, 5).number, 1);
        QCOMPARE(row("State").field(d(), 2, 5).number, 0); // the slot starts the module at 0
        QCOMPARE(row("Text").field(d(), 2, 5).text, std::string("Hi"));
        // The colour is stored as a float and read as a whole number.
        QCOMPARE(row("BackColor").field(d(), 2, 5).number, 255);
        QCOMPARE(row("FunctionByte7").field(d(), 2, 5).number, 9);
        // Slot 64 is one past the last. The reader answers 0 instead of reaching outside the
        // table.
        QCOMPARE(row("Style").field(d(), 2, 64).number, 0); // no such slot
        for (const PropertyRow& r : TextBoxContract.properties) QVERIFY2(r.field, r.name.data());
    }

    // ---- function lists ---------------------------------------------------------------------------

    void functionLists() {
        BuildButtonFunctionList(d());
        const QStringList button = functionList(d());
        // The entries are numbered from 0 to 17, and the empty entry 18 marks the end of the list.
        QCOMPARE(button.size(), 18);
        QCOMPARE(button.first(), QStringLiteral("0 - None"));
        QCOMPARE(button[1], QStringLiteral("1 - LoadAndShow Screen/Window"));
        QCOMPARE(button[10], QStringLiteral("10 - Increase PWMx Value"));
        QCOMPARE(button[17], QStringLiteral("17 - Send RS232 Packet"));
        QVERIFY(d().ObjectFunctionList[18].empty());

        BuildFunctionCodeList(d());
        QCOMPARE(functionList(d()), (QStringList{"0 - None", "1 - Link To AINx"}));
        // The list just built is shorter than the Button's before it. What is left over has to be
        // emptied, or old functions would still be offered.
        QVERIFY(d().ObjectFunctionList[17].empty());
        BuildSliderFunctionList(d());
        QCOMPARE(functionList(d()), (QStringList{"0 - None", "1 - Link To PWMx"}));
        BuildDefaultFunctionList(d());
        QCOMPARE(functionList(d()), QStringList{"0 - None"});
        QVERIFY(d().ObjectFunctionList[1].empty());
    }

    // ---- dialog lists -----------------------------------------------------------------------------

    void dialogLists() {
        const QStringList tz = TouchZoneOffsetEntries();
        QCOMPARE(tz.size(), 9);
        // The first entry is written with a capital P and the others with a small one; the texts
        // are compared as they stand.
        QCOMPARE(tz[0], QStringLiteral("0 Pixel"));
        QCOMPARE(tz[1], QStringLiteral("1 pixel"));
        QCOMPARE(tz[8], QStringLiteral("8 pixel"));
        const QStringList sound = SoundEventEntries();
        // Numbers 0 to 25 make 26 entries, and the number in the text equals the position in the
        // list.
        QCOMPARE(sound.size(), 26);
        QCOMPARE(sound[1], QStringLiteral("1 - Buzzer"));
        QCOMPARE(sound[12], QStringLiteral("12 - DTMF*"));
        QCOMPARE(sound[13], QStringLiteral("13 - DTMF#"));
        QCOMPARE(sound[14], QStringLiteral("14 - CLICK16A"));
        QCOMPARE(sound[25], QStringLiteral("25 - SWITCH"));
        QCOMPARE(FunctionByteEntries(), (QStringList{"Byte 0", "Byte 1", "Byte 2", "Byte 3", "Byte 4",
                                                     "Byte 5", "Byte 6", "Byte 7"}));
        QCOMPARE(NotifyHostEntries(Kind::TextBox), (QStringList{"0 - None", "1 - OnPress"}));
        QCOMPARE(NotifyHostEntries(Kind::Button),
                 (QStringList{"0 - None", "1 - OnChange", "2 - OnPressAndHold"}));
        QCOMPARE(NotifyHostEntries(Kind::Slider), (QStringList{"0 - None", "1 - OnRelease", "2 - OnChange"}));
        // The description of a kind's own event carries what the dialog needs for it: object name,
        // label, entries and the record field to be written. A kind without such an event, like
        // the BarGraph below, gives nothing, so callers have to test the result.
        const auto special = OwnEventListOf(Kind::TextBox);
        QVERIFY(special);
        QCOMPARE(special->objectName, QStringLiteral("ComboSpecialEvent"));
        QCOMPARE(special->label, QStringLiteral("Special"));
        QCOMPARE(special->entries, (QStringList{"0 - None", "1 - HighLight", "2 - Invert"}));
        QVERIFY(special->field == &WidgetRecord::SpecialEvent);
        QCOMPARE(OwnEventListOf(Kind::Image)->entries, (QStringList{"0 - None", "1 - Play"}));
        QCOMPARE(OwnEventListOf(Kind::Button)->label, QStringLiteral("Toggle State"));
        QCOMPARE(OwnEventListOf(Kind::Slider)->label, QStringLiteral("Move Thumb"));
        QCOMPARE(OwnEventListOf(Kind::PictureBox)->label, QStringLiteral("Sketch"));
        QVERIFY(!OwnEventListOf(Kind::BarGraph));
        QCOMPARE(WidgetDialogCaption(Kind::TextBox), QStringLiteral("Object Properties [TextBox]"));
        QCOMPARE(WidgetDialogCaption(Kind::Chart), QStringLiteral("Object Properties [Graph]"));
        QCOMPARE(FunctionFrameCaption(Kind::TextBox), QStringLiteral("TextBox Functions"));
    }

    // ---- typed numbers ----------------------------------------------------------------------------

    void typedNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("int16"); // -99999: nothing
        QTest::addColumn<int>("beep");  // -99999: nothing
        QTest::addColumn<int>("fbyte"); // -99999: nothing
        // Lies outside the 16-bit range, so it cannot be mistaken for a number that was read.
        const int none = -99999;
        QTest::newRow("empty") << "" << none << none << none;
        QTest::newRow("blank") << " " << none << none << none;
        QTest::newRow("abc") << "abc" << none << none << none;
        QTest::newRow("12abc") << "12abc" << none << none << none;
        // The three readers treat a value outside their range differently: the 16-bit reader
        // accepts -5, the beep duration is raised to 0 and the function byte is refused.
        QTest::newRow("-5") << "-5" << -5 << 0 << none;
        QTest::newRow("300") << "300" << 300 << 255 << none;
        QTest::newRow("12.6") << "12.6" << 13 << 13 << 13;
        // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
        QTest::newRow("12.5 to even") << "12.5" << 12 << 12 << 12;
        QTest::newRow("13.5 to even") << "13.5" << 14 << 14 << 14;
        // The function byte judges the typed number before rounding: 255.6 is below 256, so it is
        // accepted and held at 255, while 256 is refused. In the same way -0.4 is refused although
        // it would round to 0.
        QTest::newRow("255.6") << "255.6" << 256 << 255 << 255;
        QTest::newRow("256") << "256" << 256 << 255 << none;
        QTest::newRow("-0.4") << "-0.4" << 0 << 0 << none;
        QTest::newRow("40000 clamped") << "40000" << 32767 << 255 << none;
        QTest::newRow("-1e9 clamped") << "-1e9" << -32768 << 0 << none;
        // The number is too large for a double, so it is treated like text and not clamped like
        // 40000.
        QTest::newRow("1e400 not a number") << "1e400" << none << none << none;
    }
    // Turns a missing result into the marker of the data rows, so one comparison covers both the
    // value and the fact that there is none.
    void typedNumbers() {
        QFETCH(QString, text);
        QFETCH(int, int16);
        QFETCH(int, beep);
        QFETCH(int, fbyte);
        auto value = [](std::optional<std::int16_t> v) { return v ? int(*v) : -99999; };
        QCOMPARE(value(ReadTypedInt16(text)), int16);
        QCOMPARE(value(ReadBeepDuration(text)), beep);
        QCOMPARE(value(ReadFunctionByteValue(text)), fbyte);
    }

    // ---- widget text ------------------------------------------------------------------------------

    void textConversions() {
        // A line break typed in the box is stored as CR LF. The next check feeds in the other
        // forms, among them the Unicode line and paragraph separators, and an existing CR LF must
        // not be doubled.
        QCOMPARE(WidgetTextFromBox(u"AB\nC"), std::optional<std::string>("AB\r\nC"));
        QCOMPARE(WidgetTextFromBox(QString::fromUtf16(u"A\u2029B\u2028C\r\nD\rE")),
                 std::optional<std::string>("A\r\nB\r\nC\r\nD\r\nE"));
        QCOMPARE(WidgetTextFromBox(QString::fromUtf16(u"\u20AC\u00A0")),
                 std::optional<std::string>("\x80\xA0"));
        // Omega has no byte in the single-byte text of a widget. The whole conversion then gives
        // nothing, while AcceptedTextInsert() merely drops such a character.
        QVERIFY(!WidgetTextFromBox(QString::fromUtf16(u"A\u03A9")));
        // On the way back CR LF, a lone LF and a lone CR all become one LF.
        QCOMPARE(WidgetTextToBox("AB\r\nC\nD\rE"), QStringLiteral("AB\nC\nD\nE"));
        QCOMPARE(WidgetTextToBox("\x80"), QString::fromUtf16(u"\u20AC"));
    }

    // The second column is the length already taken up, out of a limit of 63. A line break counts
    // as two, because it is stored as CR LF.
    void acceptedInsert_data() {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<int>("rest");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("fits") << "abc" << 10 << "abc";
        QTest::newRow("cut at 63") << "abcdef" << 60 << "abc";
        QTest::newRow("full") << "a" << 63 << "";
        QTest::newRow("break needs two") << "\n" << 62 << "";
        // One for a, two for the break and one for b make 4, and 59 + 4 = 63 just fits.
        QTest::newRow("break fits") << "a\nb" << 59 << "a\nb";
        // After a the length is 62 and the break would need two more. The text ends there; b is
        // not taken, although it alone would still fit.
        QTest::newRow("stops before break") << "a\nb" << 61 << "a";
        QTest::newRow("crlf is one break") << "a\r\nb" << 0 << "a\nb";
        QTest::newRow("unholdable dropped") << QString::fromUtf16(u"a\u03A9b") << 0 << "ab";
        // The emoji consists of two UTF-16 units, and both have to go.
        QTest::newRow("surrogates dropped") << QString::fromUtf16(u"a\U0001F600b") << 0 << "ab";
    }
    void acceptedInsert() {
        QFETCH(QString, inserted);
        QFETCH(int, rest);
        QFETCH(QString, accepted);
        QCOMPARE(AcceptedTextInsert(inserted, rest), accepted);
    }

    void textStatistics() {
        TestFont f = blockFont(2);
        QCOMPARE(f.load(d()), 2);
        // An empty text still counts as one line, and NOC is 1, but it has no width and no height.
        QCOMPARE(MeasureWidgetText(d(), 2, 4, ""), (WidgetTextStats{1, 1, 0, 0}));
        // AB, a line break and A: NOL 2, NOC 6, TW the wider line (3 + 1 + 5), TH 2 x 4.
        QCOMPARE(MeasureWidgetText(d(), 2, 4, "AB\r\nA"), (WidgetTextStats{2, 6, 9, 8}));
        // NOC is the number of stored characters plus one: 2 for this text, and 6 for the five of
        // AB, CR, LF and A. The gap of 1 is added between two characters and not after the last,
        // so the width is 3.
        QCOMPARE(MeasureWidgetText(d(), 2, 4, "A"), (WidgetTextStats{1, 2, 3, 4}));
    }

    void fontDescriptions() {
        // Slot 0 stands for no font, which is why the test font is loaded into slot 1.
        QCOMPARE(FontSlotDescription(d(), 0), QStringLiteral("None"));
        TestFont f = blockFont(1);
        f.face = "Verdana";
        QCOMPARE(f.load(d()), 1);
        QCOMPARE(FontSlotDescription(d(), 1), QStringLiteral("Verdana,4,1bpp"));
        // ColorDepth is a code and not the number of bits: the value 1 reads as 2bpp.
        d().FontTable[1].ColorDepth = 1;
        QCOMPARE(FontSlotDescription(d(), 1), QStringLiteral("Verdana,4,2bpp"));
        // A removed font keeps its face name in the table but is no longer there.
        d().FontTable[1].FileTitle.clear();
        QCOMPARE(FontSlotDescription(d(), 1), QStringLiteral("None"));
        // Slot numbers without a font, including a negative one, give "None" as well, so callers
        // need no check of their own.
        QCOMPARE(FontSlotDescription(d(), 8), QStringLiteral("None"));
        QCOMPARE(FontSlotDescription(d(), -1), QStringLiteral("None"));
    }

    // ---- dialog life cycle without the window -----------------------------------------------------

    void newTakesTheFirstFreeSlot() {
        // The two buttons take slots 0 and 1, so the dialog starts on slot 2 and the name follows
        // it as TextBox_2.
        ProjectFixture::addWidget(d(), 0, Kind::Button);
        ProjectFixture::addWidget(d(), 0, Kind::Button);
        WidgetDialogCore core(d(), Kind::TextBox);
        // Leftovers in the working copy, set before startNew(). It has to put them back to the
        // defaults: touch off, beep 100 and function bytes 0.
        core.work().TouchZone = 1;
        core.work().BeepDuration = 5;
        core.work().FunctionByte[3] = 7;
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        QCOMPARE(core.slot(), 2);
        QCOMPARE(core.form(), 0);
        QCOMPARE(core.work().Name, std::string("TextBox_2"));
        QCOMPARE(core.work().TouchZone, 0);
        QCOMPARE(core.work().BeepDuration, 100);
        QCOMPARE(core.work().FunctionByte[3], 0);
        QCOMPARE(core.phase(), WidgetDialogPhase::Adding);
    }

    // The ID is the slot plus 64 for each layer step. For slot 5 that is 5, then 5 + 64 = 69, then
    // 5 + 128 = 133.
    void objectIdByLayer_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("id");
        QTest::newRow("screen") << 0 << 5;
        QTest::newRow("Window1") << 1 << 69;
        QTest::newRow("Window2") << 2 << 133;
    }
    void objectIdByLayer() {
        QFETCH(int, layer);
        QFETCH(int, id);
        const int form = ProjectFixture::addForm(d(), layer);
        for (int i = 0; i < 5; ++i) ProjectFixture::addWidget(d(), form, Kind::Shape);
        d().CurrentScreen = static_cast<std::int16_t>(form);
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        QCOMPARE(core.objectId(), id);
        // checkAdd() comes before commitAdd(), because it settles the slot and may refuse. The
        // empty argument means that no fields particular to the kind are written.
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.commitAdd({});
        QCOMPARE(d().Widget(form, 5).ObjectID, id);
        QCOMPARE(d().Widget(form, 5).TreeKey, WidgetKey(form, 5));
    }

    // All 64 slots are taken, so startNew() fails and the core goes to the phase Full instead of
    // Adding.
    void fullForm() {
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Shape);
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::MaxWidgets);
        QCOMPARE(core.phase(), WidgetDialogPhase::Full);
        QCOMPARE(WidgetDialogMessage(WidgetDialogStatus::MaxWidgets),
                 QStringLiteral("The maximum number of Widgets has been reached"));
    }

    // The slot is free because it has no name, but its other fields hold old values. Add resets
    // position, selection, the placed flag and the spare field, and writes the common fields.
    // Range belongs to the kind, and without a writer for it the 77 stays.
    void addWritesCommonFieldsOnly() {
        WidgetRecord& old = d().Widget(0, 0);
        old.Range = 77; // a field the kind does not use keeps what the slot held
        old.Left = 50;
        old.Selected = VbTrue;
        old.Placed = VbTrue;
        old.AddedSpare = 9;
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        core.work().TouchZone = 1;
        core.work().TouchZoneOffset = 4;
        core.work().SoundEvent = 3;
        core.work().NotifyHostEvent = 1;
        core.work().FunctionCode = 0;
        core.work().FunctionByte[7] = 200;
        core.work().FunctionByte[8] = 99; // beyond the eight bytes: not written
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.commitAdd({});
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.Name, std::string("TextBox_0"));
        QCOMPARE(r.KindName, std::string("TextBox"));
        QCOMPARE(r.Kind, 1);
        QCOMPARE(r.Index, 0);
        QCOMPARE(r.Left, 0);
        QCOMPARE(r.Top, 0);
        QCOMPARE(r.Selected, 0);
        QCOMPARE(r.Placed, 0);
        QCOMPARE(r.AddedSpare, 0);
        QCOMPARE(r.TouchZone, 1);
        QCOMPARE(r.TouchZoneOffset, 4);
        QCOMPARE(r.SoundEvent, 3);
        QCOMPARE(r.NotifyHostEvent, 1);
        QCOMPARE(r.BeepDuration, 100);
        QCOMPARE(r.FunctionByte[7], 200);
        QCOMPARE(r.FunctionByte[8], 0);
        QCOMPARE(r.Range, 77);
        QVERIFY(d().Tree.contains("Scr0Wid0"));
        QVERIFY(d().ProjectChanged);
    }

    // Add into a slot that something else took since New: the form's next free slot.
    void addMovesToTheNextFreeSlot() {
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        QCOMPARE(core.slot(), 0);
        ProjectFixture::addWidget(d(), 0, Kind::Button); // takes slot 0
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        // checkAdd() itself moved the core to slot 1, so the commit that follows writes there and
        // the button in slot 0 is left alone.
        QCOMPARE(core.slot(), 1);
        core.commitAdd({});
        QCOMPARE(d().Widget(0, 0).Kind, Kind::Button);
        // The name was chosen by startNew() and still carries the 0 of the first slot, while the
        // tree key follows the slot that is really used.
        QCOMPARE(d().Widget(0, 1).Name, std::string("TextBox_0"));
        QCOMPARE(d().Widget(0, 1).TreeKey, std::string("Scr0Wid1"));
    }

    // Two ways in which Add can fail after a good start: the form has filled up, or it has been
    // removed. Both are found by checkAdd(), before anything is written.
    void addWhenTheFormFilledOrWent() {
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        for (int i = 0; i < 64; ++i) ProjectFixture::addWidget(d(), 0, Kind::Shape);
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::MaxWidgets);

        const int form = ProjectFixture::addForm(d());
        d().CurrentScreen = static_cast<std::int16_t>(form);
        WidgetDialogCore other(d(), Kind::TextBox);
        QCOMPARE(other.startNew(), WidgetDialogStatus::Ok);
        // A form without a name counts as removed, just like a widget without one.
        d().ScreenTable[form].Name.clear();
        QCOMPARE(other.checkAdd(), WidgetDialogStatus::FormGone);
    }

    // Add writes on the form the dialog started on, whichever form is current when it is clicked.
    void addWritesOnItsOwnForm() {
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        const int form = ProjectFixture::addForm(d());
        // The current form changes between the start and Add. The core keeps the form it started
        // on, so the widget has to appear on form 0.
        d().CurrentScreen = static_cast<std::int16_t>(form);
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.commitAdd({});
        QVERIFY(d().Widget(0, 0).used());
        QVERIFY(!d().Widget(form, 0).used());
        // Its form is not the current one: it is not handed to the canvas.
        QCOMPARE(core.handOff(), WidgetHandOff::FormNotCurrent);
        QVERIFY(!d().Editor.PlacingWidget);
    }

    // Names are compared with regard to case, so "same" is accepted beside "Same". An empty name
    // is ignored and the last one stays.
    void duplicateNames() {
        ProjectFixture::addWidget(d(), 0, Kind::Button, "Same");
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        core.setName("Same");
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::DuplicateName);
        core.setName("same");
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.setName("");
        QCOMPARE(core.work().Name, std::string("same"));
    }

    void cancelAndAddAgain() {
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.commitAdd({});
        const int nodes = d().Tree.count();
        // Cancel undoes the Add: it clears the name, which frees the slot, and removes the tree
        // node. The phase goes back to Adding, so the same dialog can add again into slot 0.
        QCOMPARE(core.cancel(), WidgetDialogStatus::Ok);
        QVERIFY(!d().Widget(0, 0).used());
        QCOMPARE(d().Widget(0, 0).TreeKey, std::string("Scr0Wid0")); // the other fields stay
        QCOMPARE(d().Tree.count(), nodes - 1);
        QCOMPARE(core.phase(), WidgetDialogPhase::Adding);
        // Nothing is left to place after Cancel, so closing the dialog now would not start the
        // placing.
        QCOMPARE(core.handOff(), WidgetHandOff::None);
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.commitAdd({});
        QCOMPARE(core.slot(), 0);
        QCOMPARE(d().Tree.count(), nodes);
        QCOMPARE(core.handOff(), WidgetHandOff::Placing);
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetIndex, 0);
        QCOMPARE(d().PlacingWidgetKind, Kind::TextBox);
        QCOMPARE(core.handOff(), WidgetHandOff::None); // once
    }

    void cancelAndHandOffNeedTheirWidget() {
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startNew(), WidgetDialogStatus::Ok);
        QCOMPARE(core.checkAdd(), WidgetDialogStatus::Ok);
        core.commitAdd({});
        // Deleted and the slot reused by a widget of the same name but another kind.
        WidgetRecord& r = d().Widget(0, 0);
        // The name still matches, so the kind is the sole difference. Cancel must not remove a
        // widget that the dialog did not add, and the hand-off must not place it.
        r.Kind = Kind::Button;
        QCOMPARE(core.cancel(), WidgetDialogStatus::WidgetGone);
        QVERIFY(r.used());
        QVERIFY(d().Tree.contains("Scr0Wid0"));
        QCOMPARE(core.handOff(), WidgetHandOff::WidgetGone);
        QVERIFY(!d().Editor.PlacingWidget);
    }

    void loadAndEdit() {
        WidgetRecord& w = placeWidget(d(), 0, Kind::TextBox, 30, 40, 50, 60);
        w.Value = 2;
        w.ObjectID = 17;
        w.Selected = VbTrue;
        ProjectFixture::addWidget(d(), 0, Kind::Button, "Taken");
        // startLoad() takes the widget to edit from the current form and slot of the designer.
        d().CurrentWidget = w.Index;
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startLoad(), WidgetDialogStatus::Ok);
        QCOMPARE(core.objectId(), 17);
        QCOMPARE(core.phase(), WidgetDialogPhase::Editing);
        // The unchanged name is its own.
        QCOMPARE(core.checkEdit(), WidgetDialogStatus::Ok);
        core.setName("Taken");
        QCOMPARE(core.checkEdit(), WidgetDialogStatus::DuplicateName);
        core.setName("Renamed");
        QCOMPARE(core.checkEdit(), WidgetDialogStatus::Ok);
        // Left is changed in the working copy to show that Edit does not write the position: the
        // record keeps 30. Width is written by the callback passed to commitEdit(), so there the
        // 99 arrives.
        core.work().Left = 1;
        core.work().Width = 99;
        // The callback gets the working copy, the record and a flag that is false for Edit and
        // copies the fields of the kind. The common fields, the name among them, are written by
        // the core itself.
        core.commitEdit([](const WidgetRecord& work, WidgetRecord& target, bool adding) {
            QVERIFY(!adding);
            target.Width = work.Width;
        });
        QCOMPARE(w.Name, std::string("Renamed"));
        QCOMPARE(w.Width, 99);
        QCOMPARE(w.Left, 30);
        QCOMPARE(w.Value, 2);
        QCOMPARE(w.ObjectID, 17);
        QCOMPARE(w.Selected, VbTrue);
        // A new name has to reach the tree node and the name label of the main window, not the
        // record alone.
        QCOMPARE(d().Tree.find("Scr0Wid0")->Text, std::string("Renamed"));
        QCOMPARE(d().Main.lblWidName, QStringLiteral("Renamed"));
        // A second Edit knows the new name as its own.
        QCOMPARE(core.checkEdit(), WidgetDialogStatus::Ok);
        // The widget is deleted meanwhile: Edit does nothing.
        w.Name.clear();
        QCOMPARE(core.checkEdit(), WidgetDialogStatus::WidgetGone);
    }

    // A widget of another kind and a free slot get the same answer, and the core stays in the
    // phase Idle, so no edit can follow.
    void loadOfAnotherKind() {
        WidgetRecord& b = placeWidget(d(), 0, Kind::Button, 0, 0, 10, 10);
        d().CurrentWidget = b.Index;
        WidgetDialogCore core(d(), Kind::TextBox);
        QCOMPARE(core.startLoad(), WidgetDialogStatus::NotThisKind);
        d().CurrentWidget = 5; // a free slot
        QCOMPARE(core.startLoad(), WidgetDialogStatus::NotThisKind);
        QCOMPARE(core.phase(), WidgetDialogPhase::Idle);
    }

    // The working copy lives on from one dialog of the kind to the next.
    void workingCopyOutlivesTheDialog() {
        {
            // The first core is destroyed at the end of this block. The second one for the same
            // kind still finds 42, while the Image has a working copy of its own with 0. That is
            // why startNew() has to reset what the last dialog left.
            WidgetDialogCore core(d(), Kind::Slider);
            core.work().ParamB = 42;
        }
        WidgetDialogCore core(d(), Kind::Slider);
        QCOMPARE(core.work().ParamB, 42);
        WidgetDialogCore other(d(), Kind::Image);
        QCOMPARE(other.work().ParamB, 0);
    }
};

// No widget is created in these tests, so an application object without a GUI is enough. A test
// that opens a real dialog does not belong in this class.
QTEST_GUILESS_MAIN(tst_WidgetCommon)
#include "tst_widgetcommon.moc"
