// The NumberBox kind: the symbols it shows for a value (numbers with point, sign and leading zeros,
// times and dates), the row of bitmaps on the canvas, its device tables, the size and values its dialog
// computes, and the dialog itself (lists, Get Bitmap, the bitmap rule and its stand-ins, Add, Edit and
// the bitmap entry it keeps).
#include "WidgetFixtures.h"
#include "core/DrawScreen.h"
#include "core/Project.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/WidgetDraw.h"
#include "widgets/common/WidgetTables.h"
#include "widgets/common/frmDialogRegistry.h"
#include "widgets/numberbox/Wid_NumberBox.h"
#include "widgets/numberbox/frmWid_NumberBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace WidgetFixtures;
using namespace BitmapKindFixtures;

namespace {

// Letters of the symbols: digits, B blank, P point, + plus / AM, - minus / PM.
QString symbolText(const std::vector<int>& row) {
    // Values outside the table become '?', so an unexpected symbol shows up in the compared text
    // instead of being dropped and shortening the row.
    QString out;
    for (const int s : row) {
        if (s >= 0 && s <= 9)
            out += QChar('0' + s);
        else
            out += s == NumberBoxSymbol::Blank   ? 'B'
                   : s == NumberBoxSymbol::Point ? 'P'
                   : s == NumberBoxSymbol::Plus  ? '+'
                   : s == NumberBoxSymbol::Minus ? '-'
                                                 : '?';
    }
    return out;
}

// Symbol bitmaps of the drawing tests: digits 4 x 6 in greys, blank 4 x 6, point 2 x 6, plus 3 x 6,
// minus 5 x 6, each of its own colour.
constexpr int SymbolWidths[NumberBoxSymbol::Count] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 3, 5};
// readRow turns a pixel back into a symbol through these colours, so each of the fourteen must
// differ from the others and from the canvas and mark colours. Digit n is 0x0A0A0A times n + 1,
// from 0x0A0A0A for 0 to 0x646464 for 9; the + 1 keeps digit 0 from being plain black.
Color symbolColour(int symbol) {
    if (symbol <= 9) return 0x0A0A0A * std::uint32_t(symbol + 1);
    return symbol == NumberBoxSymbol::Blank   ? 0xAAAA00
           : symbol == NumberBoxSymbol::Point ? 0x00AAAA
           : symbol == NumberBoxSymbol::Plus  ? 0x00CC00
                                              : 0xCC00CC;
}

} // namespace

// Every test runs on its own Designer, built in init and dropped in cleanup, while the temporary
// directory lives as long as the test object. The helpers build records in which entry i names
// symbol i in slot i, and the tests compare symbol rows as text, painted canvases by pixel, and
// dialogs by their controls and the record they leave behind.
class tst_NumberBox : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared before d_ because the Designer is given a pointer to these hooks: members are
    // destroyed in reverse order, so the Designer goes first.
    ScriptedUiHooks ui_;
    std::unique_ptr<Designer> d_;

    // Valid only between init and cleanup; outside them d_ is null.
    Designer& d() { return *d_; }

    // The one source of the bitmap names: addSymbolBitmaps registers them, numberRecord and
    // chooseRequiredBitmaps refer to them, and the dialog tests expect them back.
    static std::string symbolFile(int symbol) { return "sym" + std::to_string(symbol) + ".bmp"; }

    // The fourteen symbol bitmaps in slots 0..13.
    void addSymbolBitmaps() {
        // Each bitmap must land in the slot equal to its symbol number, because numberRecord
        // writes those slot numbers without looking them up. A failed QCOMPARE leaves only this
        // helper; the calling test runs on, with the failure already recorded.
        for (int i = 0; i < NumberBoxSymbol::Count; ++i)
            QCOMPARE(addBitmap(d(), symbolFile(i), SymbolWidths[i], 6, symbolColour(i)), i);
    }

    // A record with every symbol's bitmap chosen.
    static WidgetRecord numberRecord(int type, int digitCount, int point, int leadingZeros, int value) {
        // digitCount is stored one below the number of digits, so 3 means four digits.
        // leadingZeros is 1 to remove zeros and 0 to keep them. The record belongs to no screen,
        // which is enough for the symbol row and the validation tests but not for drawing, which
        // finds its record by index.
        WidgetRecord w;
        w.Type = static_cast<std::int16_t>(type);
        w.Count = static_cast<std::int16_t>(digitCount);
        w.ParamA = static_cast<std::int16_t>(point);
        w.ParamB = static_cast<std::int16_t>(leadingZeros);
        w.Value = value;
        for (int i = 0; i < NumberBoxSymbol::Count; ++i) {
            w.BitmapSlot[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
            w.BitmapName.set(i, symbolFile(i));
        }
        return w;
    }

    // Puts the box at (10, 20), 36 x 6, on screen 0 and returns the project's own record, so later
    // changes through the reference are seen by drawing and by the dialog.
    WidgetRecord& placedNumberBox(int type, int digitCount, int point, int leadingZeros, int value) {
        WidgetRecord& w = placeWidget(d(), 0, Kind::NumberBox, 10, 20, 36, 6);
        // The fields are copied one by one because assigning the whole record would overwrite the
        // index, the position and the placed state that placeWidget has just set.
        const WidgetRecord r = numberRecord(type, digitCount, point, leadingZeros, value);
        w.Type = r.Type;
        w.Count = r.Count;
        w.ParamA = r.ParamA;
        w.ParamB = r.ParamB;
        w.Value = r.Value;
        w.BitmapSlot = r.BitmapSlot;
        w.BitmapName = r.BitmapName;
        // Off by default, so touchZones can show first that a box without a zone paints nothing in
        // that mode.
        w.TouchZone = 0;
        return w;
    }

    // DrawNumberBox receives the index and not the record, so w has to be a record held by d(); a
    // changed copy would have no effect on the picture. Each call starts from a fresh canvas,
    // which lets the tests count every pixel that differs from the canvas colour.
    Surface draw(const WidgetRecord& w, int mode = 0) {
        Surface canvas(200, 100, Canvas);
        DrawNumberBox(d(), canvas, 0, w.Index, Kind::NumberBox, mode);
        return canvas;
    }

    // Reads a painted row from (x, y) as symbol letters, stepping by each symbol's width; x for the
    // mark (stepping 33), stops at the canvas. Leaves the x after the row in `end`.
    // At a zoom above 1 each symbol starts at the zoomed position of its LCD corner.
    static QString readRow(const Surface& s, int x, int y, int& end, int zoom = 1) {
        // With "B0P05" read from x = 10 the steps are 4, 4, 2, 4 and 4, so `end` is 28. A wrong
        // width or a gap in the painting makes the next probe hit another colour, which ends the
        // row early or changes its letters.
        QString out;
        for (;;) {
            const Color c = s.point(x, y);
            // The mark is tested first because it stands for no symbol: it yields 'x' and is
            // stepped over by its own width, not by the width of the symbol it replaces.
            if (c == MarkRed) {
                out += 'x';
                x += zoom * MissingBitmapMarkWidth;
                continue;
            }
            int symbol = -1;
            for (int i = 0; i < NumberBoxSymbol::Count; ++i)
                if (symbolColour(i) == c) symbol = i;
            // Any colour that belongs to no symbol ends the row, the bare canvas after the last
            // symbol being the usual case. All steps are positive, so the loop moves right until
            // that happens.
            if (symbol < 0) break;
            out += symbolText({symbol});
            x += zoom * SymbolWidths[symbol];
        }
        end = x;
        return out;
    }

    // Fetches the dialog back through the lookup by kind, so the result is null if no NumberBox
    // dialog is open or the one found is of another class. In Edit mode the test must set
    // CurrentWidget beforehand to name the record to load.
    frmWid_NumberBox* open(bool add) {
        OpenNumberBoxDialog(d(), nullptr, add ? DialogMode::Add : DialogMode::Edit);
        return qobject_cast<frmWid_NumberBox*>(OpenWidgetDialogOf(d(), Kind::NumberBox));
    }

    void closeDialog(frmWid_NumberBox* w) {
        // The QPointer turns null when the dialog is destroyed, so the check after flushDeletes
        // proves that Close really deletes the dialog instead of hiding it. The caller's pointer
        // is dangling from here on.
        QPointer<frmWid_NumberBox> guard(w);
        w->cmdClose->click();
        flushDeletes();
        QVERIFY(!guard);
    }

    // The ten digits and the blank chosen in the dialog's working copy (slots 0..10).
    static void chooseRequiredBitmaps(frmWid_NumberBox* w) {
        WidgetRecord& work = w->core().work();
        for (int i = 0; i < NumberBoxSymbol::Required; ++i) {
            work.BitmapSlot[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
            work.BitmapName.set(i, symbolFile(i));
        }
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The messages
    // are cleared here because ui_ outlives the Designer, and the tests compare the complete
    // message list.
    void init() {
        ui_.clear();
        d_ = makeDesigner(dir_.path(), &ui_);
        SetupEditorFrame(d());
    }

    void cleanup() {
        // Dialogs a test left open work on the Designer, so they are closed and their pending
        // deletions carried out before d_ is reset. Resetting first would leave live dialogs
        // referring to a destroyed Designer.
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        flushDeletes();
        d_.reset();
    }

    // ---- the symbols of a value --------------------------------------------------------------------

    void symbols_data() {
        // Expected rows use the letters of symbolText, and digitCount is one below the number of
        // digit positions.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("leadingZeros");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("row");
        constexpr int U = NumberBoxType::UnsignedLong, S = NumberBoxType::SignedLong,
                      M = NumberBoxType::MinusSigned, T = NumberBoxType::Time, D = NumberBoxType::Date;
        // Three positions hold 000. The two leading zeros become blanks, while the last digit
        // stays even when it is 0.
        QTest::newRow("zero, zeros removed") << U << 2 << 0 << 1 << 0 << "BB0";
        QTest::newRow("zeros kept") << U << 2 << 0 << 0 << 7 << "007";
        // 5 in four digits is 0005, and two decimals put the point before the last two. Removal
        // stops at the digit in front of the point, which gives B0P05 and not BBP05.
        QTest::newRow("point, zeros removed") << U << 3 << 2 << 1 << 5 << "B0P05";
        QTest::newRow("point, zeros kept") << U << 3 << 2 << 0 << 5 << "00P05";
        QTest::newRow("zero with point, zeros removed") << U << 3 << 2 << 1 << 0 << "B0P00";
        QTest::newRow("point at 1") << U << 1 << 1 << 1 << 7 << "0P7";
        // A point beyond the digit count is not shown: the leading 0 is removed like any other.
        QTest::newRow("point beyond the digits") << U << 1 << 3 << 1 << 7 << "B7";
        // Count 7 means eight positions, filled with the lowest eight digits: 100000012 loses its
        // leading 1 and shows 00000012, without any overflow sign.
        QTest::newRow("nine digits, the ninth dropped") << U << 7 << 0 << 0 << 100000012 << "00000012";
        QTest::newRow("unsigned shows the magnitude") << U << 3 << 0 << 1 << -25 << "BB25";
        QTest::newRow("unsigned -1234") << U << 3 << 0 << 0 << -1234 << "1234";
        // The magnitude is 2147483648, one more than a 32-bit int can hold, so this row pins the
        // extreme case of taking the sign off. Its lowest eight digits are 47483648.
        QTest::newRow("most negative 32-bit")
            << U << 7 << 0 << 0 << std::numeric_limits<int>::min() << "47483648";
        // Counts outside 0 to 7 are held at the nearest end: 9 shows eight digits as 7 does, and
        // the -2 of the next row shows one digit as 0 does.
        QTest::newRow("digit count above 7") << U << 9 << 0 << 0 << 123 << "00000123";
        QTest::newRow("negative digit count") << U << -2 << 0 << 0 << 45 << "5";
        // The sign takes the first of the four positions and adds none: 0042 becomes BB42 once its
        // zeros are removed, and then +B42.
        QTest::newRow("signed +42") << S << 3 << 0 << 1 << 42 << "+B42";
        QTest::newRow("signed -42") << S << 3 << 0 << 1 << -42 << "-B42";
        QTest::newRow("signed 0") << S << 3 << 0 << 1 << 0 << "+BB0";
        // Zeros are judged on the number before the sign goes in. In 105 the 0 follows a 1, so it
        // stays when the sign covers that 1 and the row is +05; 005 in the next row has a true
        // leading zero and gives +B5.
        QTest::newRow("sign replaces a digit") << S << 2 << 0 << 1 << 105 << "+05";
        QTest::newRow("signed 5") << S << 2 << 0 << 1 << 5 << "+B5";
        // 0005 with two decimals becomes B0P05, and the sign then replaces the first position,
        // giving -0P05.
        QTest::newRow("signed point") << S << 3 << 2 << 1 << -5 << "-0P05";
        // This type leaves the first position alone for a value that is not negative, so 42 reads
        // the same as an unsigned number.
        QTest::newRow("minus-only 42") << M << 3 << 0 << 1 << 42 << "BB42";
        QTest::newRow("minus-only -42") << M << 3 << 0 << 1 << -42 << "-B42";
        // The last digit of a time picks AM or PM and the digits before it are hours and minutes:
        // 12451 is 12, 45 and 1 for PM, and 9300 is 09, 30 and 0 for AM. The next row also shows
        // that the point setting and zero removal have no effect on a time.
        QTest::newRow("time PM") << T << 4 << 0 << 1 << 12451 << "12P45-";
        QTest::newRow("time AM") << T << 4 << 2 << 1 << 9300 << "09P30+";
        // Three positions take the lowest digits of 12451, which are 4, 5 and 1. The row ends
        // before it reaches the hours, so no separator appears.
        QTest::newRow("time short of the separator") << T << 2 << 0 << 0 << 12451 << "45-";
        QTest::newRow("date") << D << 3 << 0 << 0 << 1231 << "12P31";
        // Zero removal is switched on here, yet 0101 keeps both zeros: a date ignores the setting,
        // as a time does.
        QTest::newRow("date zeros kept") << D << 3 << 0 << 1 << 101 << "01P01";
        QTest::newRow("date short of the separator") << D << 1 << 0 << 0 << 1231 << "31";
        // A type outside 0 to 4, on either side, yields an empty row and not a plain number.
        QTest::newRow("unknown type") << 5 << 3 << 0 << 0 << 42 << "";
        QTest::newRow("negative type") << -1 << 3 << 0 << 0 << 42 << "";
    }
    void symbols() {
        QFETCH(int, type);
        QFETCH(int, digitCount);
        QFETCH(int, point);
        QFETCH(int, leadingZeros);
        QFETCH(int, value);
        QFETCH(QString, row);
        // No bitmap is added to the project in this test: the row is worked out from the record
        // alone, and whether the bitmaps exist matters only when it is drawn.
        const WidgetRecord w = numberRecord(type, digitCount, point, leadingZeros, value);
        QCOMPARE(symbolText(NumberBoxSymbolRow(d(), w)), row);
    }

    // The sign position shows a sign only when its bitmap was chosen.
    void signWithoutItsBitmap() {
        // A slot of -1 means no bitmap was chosen. For 42 in four positions the plus is then left
        // out and the removed zero keeps its blank, so +B42 becomes BB42. The two signs are
        // checked separately: with only the plus gone, -42 still shows its minus.
        WidgetRecord w = numberRecord(NumberBoxType::SignedLong, 3, 0, 1, 42);
        w.BitmapSlot[NumberBoxSymbol::Plus] = -1;
        QCOMPARE(symbolText(NumberBoxSymbolRow(d(), w)), QStringLiteral("BB42"));
        w.Value = -42;
        QCOMPARE(symbolText(NumberBoxSymbolRow(d(), w)), QStringLiteral("-B42"));
        w.BitmapSlot[NumberBoxSymbol::Minus] = -1;
        QCOMPARE(symbolText(NumberBoxSymbolRow(d(), w)), QStringLiteral("BB42"));
        w.Type = NumberBoxType::MinusSigned;
        QCOMPARE(symbolText(NumberBoxSymbolRow(d(), w)), QStringLiteral("BB42"));
    }

    // ---- the row on the canvas ---------------------------------------------------------------------

    void drawnRow_data() {
        // Rows start at x = 10. Digits and blanks are 4 wide, the point 2 and the minus, which is
        // also PM, 5; the time row thus ends at 10 + 16 + 2 + 5 = 33.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("end"); // x after the last symbol
        QTest::newRow("number with point") << 0 << 3 << 2 << 5 << "B0P05" << 10 + 4 * 4 + 2;
        QTest::newRow("signed") << 1 << 3 << 0 << -42 << "-B42" << 10 + 5 + 3 * 4;
        QTest::newRow("time") << 3 << 4 << 0 << 12451 << "12P45-" << 10 + 4 * 4 + 2 + 5;
        QTest::newRow("date") << 4 << 3 << 0 << 1231 << "12P31" << 10 + 4 * 4 + 2;
    }
    void drawnRow() {
        QFETCH(int, type);
        QFETCH(int, digitCount);
        QFETCH(int, point);
        QFETCH(int, value);
        QFETCH(QString, row);
        QFETCH(int, end);
        addSymbolBitmaps();
        WidgetRecord& w = placedNumberBox(type, digitCount, point, 1, value);
        const Surface s = draw(w);
        int x = 0;
        // The same text is read along the top and bottom pixel rows, and the pixels just above and
        // below must be canvas. The final count then rules out gaps inside the row and paint
        // anywhere else.
        QCOMPARE(readRow(s, 10, 20, x), row);
        QCOMPARE(x, end);
        QCOMPARE(readRow(s, 10, 25, x), row); // six rows high, from Top
        QCOMPARE(s.point(10, 19), Canvas);
        QCOMPARE(s.point(10, 26), Canvas);
        QCOMPARE(countNot(s, Canvas), (end - 10) * 6);
    }

    // A symbol whose bitmap the project does not hold shows the missing-bitmap mark, and the next
    // symbol follows the mark.
    void missingBitmapAdvancesByTheMark() {
        addSymbolBitmaps();
        WidgetRecord& w = placedNumberBox(NumberBoxType::UnsignedLong, 2, 0, 0, 123);
        // Only the name changes; the slot still points at the bitmap of digit 2. The mark that
        // appears shows that drawing finds its bitmaps by name.
        w.BitmapName.set(2, "gone.bmp");
        const Surface s = draw(w);
        int x = 0;
        QCOMPARE(readRow(s, 10, 20, x), QStringLiteral("1x3"));
        // 10 + 4 for digit 1, 33 for the mark and 4 for digit 3 make 51. The two points checked
        // below are the far corner of the mark, (46, 52), and the first pixel of digit 3 right
        // beside it, at x = 47.
        QCOMPARE(x, 10 + 4 + MissingBitmapMarkWidth + 4);
        QCOMPARE(s.point(14 + 32, 20 + 32), MarkRed);
        QCOMPARE(s.point(14 + 33, 20), symbolColour(3));
    }

    // The selection frame goes around the record's box whatever width the row was painted with;
    // an unknown input type paints the frame alone.
    void selectionFrame() {
        addSymbolBitmaps();
        // Zoom 2 turns the box at (10, 20), 20 x 6, into a frame from (20, 40) to (60, 52).
        d().ZoomFactor = 2;
        WidgetRecord& w = placedNumberBox(NumberBoxType::UnsignedLong, 7, 0, 0, 42);
        w.Width = 20; // narrower than the 32 pixels of the row
        w.Selected = VbTrue;
        Surface s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("20,40-60,52"));
        int x = 0;
        // At zoomed positions, unscaled; read two pixels into each digit, clear of the frame.
        QCOMPARE(readRow(s, 22, 42, x, 2), QStringLiteral("00000042"));
        // Digits start 8 pixels apart, twice their width of 4, but are painted at their own size.
        // Probes at 22, 30 and so on fall inside each digit, and eight of them end at 22 + 64 =
        // 86, well past the frame's right edge.
        QCOMPARE(x, 22 + 2 * 32);
        QCOMPARE(s.point(20 + 4, 42), Canvas); // a digit keeps its own width: the gap shows

        // The row is empty for this type, but the selection is still drawn. The last comparison
        // holds only if every painted pixel has the highlight colour.
        w.Type = 9;
        s = draw(w);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("20,40-60,52"));
        QCOMPARE(countNot(s, Canvas), int(pixelsOf(s, Highlight).split(' ').size()));
    }

    void touchZones() {
        addSymbolBitmaps();
        // A box with no touch zone leaves the touch-zone picture empty. With the zone on, the
        // whole box is filled, edges included: from (10, 20) to (46, 26) is 37 x 7 pixels, one
        // more each way than its 36 x 6 size.
        WidgetRecord& w = placedNumberBox(NumberBoxType::UnsignedLong, 3, 0, 0, 42);
        QCOMPARE(countNot(draw(w, WidgetDrawMode::TouchZones), Canvas), 0);
        w.TouchZone = 1;
        w.Selected = VbTrue;
        const Surface s = draw(w, WidgetDrawMode::TouchZones);
        QCOMPARE(boundsOf(s, Highlight), QStringLiteral("10,20-46,26"));
        QCOMPARE(countNot(s, Canvas), 37 * 7);
        // An unknown mode paints nothing even for a selected box, and neither does a record that
        // is not placed, in the ordinary mode.
        QCOMPARE(countNot(draw(w, -1), Canvas), 0);
        w.Placed = 0;
        QCOMPARE(countNot(draw(w), Canvas), 0);
    }

    // ---- device tables -----------------------------------------------------------------------------

    void tables() {
        // The order of the entries matters as well as their text: contractFields relies on the
        // first 26 running from Left to the last bitmap ID.
        BuildObjectPropertyTable(d(), Kind::NumberBox);
        const QStringList properties{"2,Left,1,0",
                                     "4,Top,1,0",
                                     "6,Width,1,0",
                                     "8,Height,1,0",
                                     "10,Style,0,0",
                                     "11,Type,0,0",
                                     "12,DigitCount,0,0",
                                     "13,DecimalPoint,0,2",
                                     "14,LeadingZeros,0,2",
                                     "15,OffsetX,0,0",
                                     "16,OffsetY,0,0",
                                     "58,Value,2,2",
                                     "17,Digit0BitmapID,1,2",
                                     "19,Digit1BitmapID,1,2",
                                     "21,Digit2BitmapID,1,2",
                                     "23,Digit3BitmapID,1,2",
                                     "25,Digit4BitmapID,1,2",
                                     "27,Digit5BitmapID,1,2",
                                     "29,Digit6BitmapID,1,2",
                                     "31,Digit7BitmapID,1,2",
                                     "33,Digit8BitmapID,1,2",
                                     "35,Digit9BitmapID,1,2",
                                     "37,BlankBitmapID,1,2",
                                     "39,. : / BitmapID,1,2",
                                     "41,+ AM BitmapID,1,2",
                                     "43,- PM BitmapID,1,2",
                                     "45,TouchZone,0,0",
                                     "46,TouchZoneOffset,0,2",
                                     "47,SoundEvent,0,2",
                                     "48,NotifyHostEvent,0,2",
                                     "62,BeepDuration,0,2",
                                     "49,FunctionCode,0,2",
                                     "50,FunctionByte0,0,2",
                                     "51,FunctionByte1,0,2",
                                     "52,FunctionByte2,0,2",
                                     "53,FunctionByte3,0,2",
                                     "54,FunctionByte4,0,2",
                                     "55,FunctionByte5,0,2",
                                     "56,FunctionByte6,0,2",
                                     "57,FunctionByte7,0,2"};
        // Every entry is filled with junk before the table is built again, so the result shows
        // that a build clears what it does not write. The list has forty rows, which makes index
        // 40 the first that must be empty.
        d().ObjectPropertyTable.fill("stale");
        BuildObjectPropertyTable(d(), Kind::NumberBox);
        QCOMPARE(entries(d().ObjectPropertyTable), properties);
        QVERIFY(d().ObjectPropertyTable[40].empty());
        QVERIFY(d().ObjectPropertyTable[64].empty());

        BuildObjectCommandTable(d(), Kind::NumberBox);
        QCOMPARE(entries(d().ObjectCommandTable),
                 (QStringList{"112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0",
                              "115,Redraw_Object,3,0", "114,Redraw_Form,2,0", "130,NumberBox_Value,6,0"}));
    }

    // The contract reads each property from its record field; the simulated value and the bitmap IDs
    // are left to the slot writer.
    // Record fields, the bitmaps' device numbers from the last build in entry order (0 for a name the
    // build did not place), and 0 for the module's own value.
    void contractFields() {
        for (int entry = 0; entry < NumberBoxSymbol::Count; ++entry) {
            const std::string name = "sym" + std::to_string(entry) + ".bmp";
            QCOMPARE(addBitmap(d(), name, 4, 6, 0x101010), entry);
            // Bitmap 5 is the one the build did not place. It keeps its number 105, so a reader
            // that ignored Placed would report 105 where 0 is expected.
            d().BitmapTable[std::size_t(entry)].Placed = entry == 5 ? 0 : 1;
            d().BitmapTable[std::size_t(entry)].BitmapID = std::int16_t(100 + entry);
        }
        WidgetRecord& w = placeWidget(d(), 0, Kind::NumberBox, 3, 4, 5, 6);
        w.Style = 1;
        w.Type = 2;
        w.Count = 3;
        w.ParamA = 4;
        w.ParamB = 1;
        w.OffsetX = 8;
        w.OffsetY = 9;
        w.Value = 123456;
        // The names run backwards, entry k naming bitmap 13 - k, so a lookup by position would
        // give the wrong numbers. Entry 0 names sym13 and reads 113; entry 8 names sym5, the
        // unplaced one, and reads 0.
        for (int entry = 0; entry < NumberBoxSymbol::Count; ++entry)
            w.BitmapName.set(entry, "sym" + std::to_string(NumberBoxSymbol::Count - 1 - entry) + ".bmp");
        // The first 26 reads cover the geometry, the style fields, the value and the fourteen
        // bitmaps; the touch and function properties after them are left out. Value reads 0
        // although the record holds 123456.
        QCOMPARE(ContractReads(d(), NumberBoxContract, 0, w.Index).mid(0, 26),
                 (QStringList{"Left=3",
                              "Top=4",
                              "Width=5",
                              "Height=6",
                              "Style=1",
                              "Type=2",
                              "DigitCount=3",
                              "DecimalPoint=4",
                              "LeadingZeros=1",
                              "OffsetX=8",
                              "OffsetY=9",
                              "Value=0",
                              "Digit0BitmapID=113",
                              "Digit1BitmapID=112",
                              "Digit2BitmapID=111",
                              "Digit3BitmapID=110",
                              "Digit4BitmapID=109",
                              "Digit5BitmapID=108",
                              "Digit6BitmapID=107",
                              "Digit7BitmapID=106",
                              "Digit8BitmapID=0",
                              "Digit9BitmapID=104",
                              "BlankBitmapID=103",
                              ". : / BitmapID=102",
                              "+ AM BitmapID=101",
                              "- PM BitmapID=100"}));
    }

    void registered() {
        // The dialogs have to be registered before the descriptor is read. The other tests open
        // the dialog directly, so this is the one that proves the registered opener leads to the
        // same dialog class.
        RegisterWidgetDialogs(d().Kinds);
        const KindDescriptor& e = d().Kinds[Kind::NumberBox];
        QVERIFY(e.draw == DrawNumberBox);
        QVERIFY(e.contract == &NumberBoxContract);
        QVERIFY(e.setDefaults == SetNumberBoxDefaults);
        QVERIFY(e.openDialog);
        e.openDialog(d(), nullptr, DialogMode::Add);
        QVERIFY(qobject_cast<frmWid_NumberBox*>(OpenWidgetDialogOf(d(), Kind::NumberBox)));
    }

    // ---- dialog rules ------------------------------------------------------------------------------

    void size_data() {
        // countAfter is the digit count the validation leaves in the record, which differs from
        // the given one when the type fixes it or it is out of range.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("digitCount");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("countAfter");
        QTest::addColumn<QString>("size");
        // Digit 0 of 16 x 24, point of 8 x 24.
        QTest::newRow("4 digits") << 0 << 3 << 0 << 3 << "64x24";
        QTest::newRow("4 digits, 0.00") << 0 << 3 << 2 << 3 << "72x24";
        // A time is forced to count 4, five positions: four digits and the AM/PM mark. That makes
        // 5 x 16 + 8 = 88 whatever count was chosen, while a date with count 3 gives 4 x 16 + 8 =
        // 72.
        QTest::newRow("time") << 3 << 3 << 0 << 4 << "88x24";
        QTest::newRow("time from 8 digits") << 3 << 7 << 0 << 4 << "88x24";
        QTest::newRow("date") << 4 << 3 << 0 << 3 << "72x24";
        // 2 x 16 + 8 = 40: the point's width is added whenever decimals are chosen, even with
        // three decimals and only two digits.
        QTest::newRow("2 digits, 0.000") << 0 << 1 << 3 << 1 << "40x24";
        // The sign uses one of the eight positions, so the width is 8 x 16 = 128, the same as for
        // an unsigned number.
        QTest::newRow("signed 8 digits") << 1 << 7 << 0 << 7 << "128x24";
        QTest::newRow("digit count from a file held at 7") << 0 << 12 << 0 << 7 << "128x24";
    }
    void size() {
        QFETCH(int, type);
        QFETCH(int, digitCount);
        QFETCH(int, point);
        QFETCH(int, countAfter);
        QFETCH(QString, size);
        for (int i = 0; i < NumberBoxSymbol::Count; ++i)
            QCOMPARE(addBitmap(d(), symbolFile(i), i == NumberBoxSymbol::Point ? 8 : 16, 24, 0x111111), i);
        WidgetRecord w = numberRecord(type, digitCount, point, 0, 0);
        // The record starts without a size of its own here, so the width and height compared below
        // come from the validation, which writes them into the record it is given.
        QVERIFY(ValidateNumberBoxDialog(d(), w, u"", u""));
        QCOMPARE(w.Count, countAfter);
        QCOMPARE(QStringLiteral("%1x%2").arg(w.Width).arg(w.Height), size);
    }

    // Fractions are rounded to the nearest whole number, and a half goes to the even neighbour, so
    // 2.5 gives 2. Numbers beyond 32 bits stop at the nearest limit, while text that is no number,
    // or too large even for a double, gives 0.
    void simValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("12.6") << "12.6" << 13;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("negative") << "-1234" << -1234;
        QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
        QTest::newRow("exponent beyond 32 bits") << "1e20" << std::numeric_limits<int>::max();
        QTest::newRow("negative exponent beyond 32 bits") << "-1e20" << std::numeric_limits<int>::min();
        QTest::newRow("beyond a double") << "1e999" << 0;
    }
    void simValue() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(ReadNumberBoxSimValue(text), value);
        // The value and the beep duration are taken over before the bitmaps are checked, so a
        // refusal does not mean the record is unchanged: 77 is replaced by the parsed text, and a
        // duration of -5 is raised to 0.
        WidgetRecord w; // no bitmaps: refused, but the value is taken
        w.Value = 77;
        w.BeepDuration = 100;
        QVERIFY(!ValidateNumberBoxDialog(d(), w, text, u"-5"));
        QCOMPARE(w.Value, value);
        QCOMPARE(w.BeepDuration, 0);
    }

    // The digits and the blank are required; a missing point, plus or minus takes the blank's bitmap;
    // the digit 0 and point bitmaps must still be in the project.
    void bitmapRule() {
        addSymbolBitmaps();
        WidgetRecord w = numberRecord(0, 3, 0, 0, 0);
        // A width no calculation here would give; finding it intact after the refusal shows that
        // the size is computed only once the required bitmaps are present.
        w.Width = 11;
        w.BitmapSlot[NumberBoxSymbol::Blank] = -1;
        QVERIFY(!ValidateNumberBoxDialog(d(), w, u"", u""));
        QCOMPARE(w.Width, 11);
        w.BitmapSlot[NumberBoxSymbol::Blank] = NumberBoxSymbol::Blank;
        for (int i = NumberBoxSymbol::Point; i <= NumberBoxSymbol::Minus; ++i) {
            w.BitmapSlot[static_cast<std::size_t>(i)] = -1;
            w.BitmapName.set(i, {});
        }
        QVERIFY(ValidateNumberBoxDialog(d(), w, u"", u""));
        for (int i = NumberBoxSymbol::Point; i <= NumberBoxSymbol::Minus; ++i) {
            QCOMPARE(w.BitmapSlot[static_cast<std::size_t>(i)], NumberBoxSymbol::Blank);
            QCOMPARE(w.BitmapName[i], symbolFile(NumberBoxSymbol::Blank));
        }
        QCOMPARE(w.Width, 16); // four digits, no point

        // The name of entry 0 still belongs to a bitmap in the project, yet the record is refused:
        // this check goes by the slot. The dialog avoids stale slots by looking the names up when
        // it loads a record.
        w.BitmapSlot[0] = 40; // a slot that no longer holds a bitmap
        QVERIFY(!ValidateNumberBoxDialog(d(), w, u"", u""));
    }

    // ---- the dialog --------------------------------------------------------------------------------

    void newNumberBox() {
        // The bitmaps are in the project but none is chosen for the new record, which is why the
        // first Add below is refused.
        addSymbolBitmaps();
        frmWid_NumberBox* w = open(true);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmWid_NumberBox"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Object Properties [NumberBox]"));
        QCOMPARE(w->lblWidCode->text(), QStringLiteral("4"));
        QCOMPARE(w->txtWidName->text(), QStringLiteral("NumberBox_0"));
        QCOMPARE(itemsOf(w->ComboWidStyle), (QStringList{"0 - Bitmap", "1 - Font"}));
        QCOMPARE(itemsOf(w->ComboWidType),
                 (QStringList{"0 - Unsigned Long", "1 - (+/-) Signed Long", "2 - (-) Signed Long",
                              "3 - Time (hh:mm AM/PM)", "4 - Date (mm/dd)"}));
        QCOMPARE(itemsOf(w->ComboWidDigitCount),
                 (QStringList{"0 - 1 Digit", "1 - 2 Digits", "2 - 3 Digits", "3 - 4 Digits", "4 - 5 Digits",
                              "5 - 6 Digits", "6 - 7 Digits", "7 - 8 Digits"}));
        QCOMPARE(itemsOf(w->ComboWidDecPoint),
                 (QStringList{"0 - None", "1 - 0.0", "2 - 0.00", "3 - 0.000", "4 - 0.0000", "5 - 0.00000",
                              "6 - 0.000000", "7 - 0.0000000"}));
        QCOMPARE(itemsOf(w->ComboWidLeadingZeros), (QStringList{"0 - Do Not Remove", "1 - Remove"}));
        QCOMPARE(itemsOf(w->ComboWidBitmap),
                 (QStringList{"0 - Digit 0", "1 - Digit 1", "2 - Digit 2", "3 - Digit 3", "4 - Digit 4",
                              "5 - Digit 5", "6 - Digit 6", "7 - Digit 7", "8 - Digit 8", "9 - Digit 9",
                              "10 - Blank ", "11 - Dec Point (: /)", "12 - Pluse Sign (+ AM)",
                              "13 - Neg Sign (- PM)"}));
        for (QComboBox* c : {w->ComboWidStyle, w->ComboWidType, w->ComboWidDigitCount, w->ComboWidDecPoint,
                             w->ComboWidLeadingZeros, w->ComboWidBitmap})
            QCOMPARE(c->currentIndex(), 0);
        QStringList frames;
        for (const QGroupBox* g : w->findChildren<QGroupBox*>()) frames << g->title();
        QVERIFY(frames.contains(QStringLiteral("NumberBox Functions")));
        QVERIFY(frames.contains(QStringLiteral("Digit Bitmaps")));
        QCOMPARE(w->List->count(), 2);
        QVERIFY(!w->ComboWidStyle->isEnabled());
        QVERIFY(!w->txtWidWidth->isEnabled());
        QVERIFY(!w->txtWidHeight->isEnabled());
        QVERIFY(!w->findChild<QPushButton*>(QStringLiteral("cmdBackColor")));
        QCOMPARE(w->txtSimValue->text(), QStringLiteral("0"));
        QVERIFY(w->lblBitmapName->text().isEmpty());

        // A refused Add shows its message and leaves the first widget entry of the screen unused.
        // The dialog stays open, and the same one is completed further down.
        w->cmdAdd->click();
        QCOMPARE(ui_.messages(), QStringList{" Please, load NumberBox Bitmaps. "});
        QVERIFY(!d().Widget(0, 0).used());

        // Digit 0 through the picker, the other required ones straight into the working copy.
        pickThroughPicker(d(), w->cmdLoad, 0);
        QCOMPARE(w->lblBitmapName->text(), QString::fromStdString(symbolFile(0)));
        chooseRequiredBitmaps(w);
        w->ComboWidType->setCurrentIndex(NumberBoxType::Time);
        // Eight digits are chosen on purpose: Add must cut the count to 4 for a time, both in the
        // stored record and in the list the user sees.
        w->ComboWidDigitCount->setCurrentIndex(7);
        w->txtSimValue->setText(QStringLiteral("12451"));
        w->cmdAdd->click();
        // Still the single message of the refused attempt, so the second Add went through without
        // one.
        QCOMPARE(ui_.messages().size(), 1);
        const WidgetRecord& r = d().Widget(0, 0);
        QCOMPARE(r.KindName, std::string("NumberBox"));
        QCOMPARE(r.Kind, Kind::NumberBox);
        QCOMPARE(r.Type, NumberBoxType::Time);
        QCOMPARE(r.Count, 4);
        QCOMPARE(w->ComboWidDigitCount->currentText(), QStringLiteral("4 - 5 Digits"));
        QCOMPARE(r.Value, 12451);
        QCOMPARE(r.Width, 4 * 5 + 4); // the separator is the blank, as wide as a digit
        QCOMPARE(r.Height, 6);
        QCOMPARE(w->txtWidWidth->text(), QStringLiteral("24"));
        for (int i = NumberBoxSymbol::Point; i <= NumberBoxSymbol::Minus; ++i) {
            QCOMPARE(r.BitmapSlot[static_cast<std::size_t>(i)], NumberBoxSymbol::Blank);
            QCOMPARE(r.BitmapName[i], symbolFile(NumberBoxSymbol::Blank));
        }
        QVERIFY(r.BitmapName[14].empty());
        w->ComboWidBitmap->setCurrentIndex(NumberBoxSymbol::Plus);
        QCOMPARE(w->lblBitmapName->text(), QString::fromStdString(symbolFile(NumberBoxSymbol::Blank)));
        QCOMPARE(w->selectedBitmapEntry(), NumberBoxSymbol::Plus);
        QVERIFY(d().Tree.find("Scr0Wid0"));

        closeDialog(w);
        // Closing after a successful Add leaves the editor waiting for the user to place the new
        // box; fullFormKeepsGetBitmap checks that nothing of the kind starts when no box was
        // added.
        QVERIFY(d().Editor.PlacingWidget);
        QCOMPARE(d().PlacingWidgetKind, Kind::NumberBox);
    }

    // Load shows the bitmap entry the dialog showed when it was last closed; Edit looks the bitmaps up
    // by name again, refuses a removed digit and gives a removed point the blank.
    void editKeepsTheEntryAndChecksTheBitmaps() {
        addSymbolBitmaps();
        WidgetRecord& r = placedNumberBox(NumberBoxType::UnsignedLong, 3, 2, 0, 5);
        r.BitmapSlot[0] = 99; // stale: Load looks the names up again
        // Edit mode loads the record this index names, so it has to be set before the dialog
        // opens.
        d().CurrentWidget = r.Index;
        frmWid_NumberBox* w = open(false);
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 0);
        QCOMPARE(w->ComboWidDecPoint->currentIndex(), 2);
        QCOMPARE(w->txtSimValue->text(), QStringLiteral("5"));
        w->ComboWidBitmap->setCurrentIndex(5);
        w->txtSimValue->setText(QStringLiteral("-77"));
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList());
        QCOMPARE(r.Value, -77);
        // The stale 99 was replaced through the name sym0.bmp, which is in slot 0. Had the slot
        // been kept, the validation would have refused the record.
        QCOMPARE(r.BitmapSlot[0], 0);
        // Four digits and the point: 16 + 2 = 18 replaces the width of 36 set at placing, while
        // the position and the placed state survive the edit.
        QCOMPARE(r.Width, 4 * 4 + 2);
        QCOMPARE(r.Left, 10);
        QCOMPARE(r.Placed, VbTrue);
        closeDialog(w);

        // A new number box starts at entry 0 again.
        w = open(true);
        // The dialog was last closed at entry 5, yet a new box starts at 0. Closing this one in
        // turn makes 0 the remembered entry, which is why the Edit after it also opens at 0; only
        // then is 5 chosen, remembered and shown again.
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 0);
        closeDialog(w);

        w = open(false);
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 0);
        w->ComboWidBitmap->setCurrentIndex(5);
        closeDialog(w);
        w = open(false);
        QCOMPARE(w->ComboWidBitmap->currentIndex(), 5);
        QCOMPARE(w->lblBitmapName->text(), QString::fromStdString(symbolFile(5)));
        closeDialog(w);

        // The point leaves the project: Edit gives it the blank. Then digit 7 leaves: refused.
        QCOMPARE(RemoveProjectBitmap(d(), symbolFile(NumberBoxSymbol::Point)), 0);
        w = open(false);
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList());
        QCOMPARE(r.BitmapName[NumberBoxSymbol::Point], symbolFile(NumberBoxSymbol::Blank));
        QCOMPARE(r.Width, 4 * 5); // the blank is as wide as a digit
        closeDialog(w);
        QCOMPARE(RemoveProjectBitmap(d(), symbolFile(7)), 0);
        w = open(false);
        w->cmdEdit->click();
        QCOMPARE(ui_.messages(), QStringList{" Please, load NumberBox Bitmaps. "});
        // A refused Edit writes nothing back: the record keeps the name of the bitmap that is
        // gone.
        QCOMPARE(r.BitmapName[7], symbolFile(7));
    }

    void fullFormKeepsGetBitmap() {
        // Fills every widget entry of screen 0, so the dialog has nowhere to put a new record. It
        // still opens after the message, with only the bitmap picker usable among the buttons
        // checked here.
        for (int i = 0; i < MaxWidgets; ++i) ProjectFixture::addWidget(d(), 0, Kind::TextBox);
        frmWid_NumberBox* w = open(true);
        QCOMPARE(ui_.messages(), QStringList{"The maximum number of Widgets has been reached"});
        QVERIFY(w->cmdLoad->isEnabled());
        QVERIFY(!w->cmdAdd->isEnabled());
        QVERIFY(!w->cmdEdit->isEnabled());
        QVERIFY(!w->cmdCancel->isEnabled());
        closeDialog(w);
        QVERIFY(!d().Editor.PlacingWidget);
    }

    // ---- project file ------------------------------------------------------------------------------

    void saveAndOpen() {
        addSymbolBitmaps();
        // Five digits of 305 are 00305; one decimal makes it 0030P5, zero removal BB30P5, and the
        // minus takes the first position: -B30P5, the row read back at the end.
        WidgetRecord& a = placedNumberBox(NumberBoxType::SignedLong, 4, 1, 1, -305);
        const QString path = dir_.path() + QStringLiteral("/Numbers.pjt");
        QVERIFY(SaveProjectTo(d(), path, QStringLiteral("Numbers.pjt")));
        const WidgetRecord saved = a;
        const QImage before = draw(a).image();

        ScriptedUiHooks ui;
        // A second Designer with its own hooks, so nothing can be carried over from the first in
        // memory: record and bitmaps have to come from the saved project. Its hooks are declared
        // first and therefore outlive it.
        auto other = makeDesigner(dir_.path(), &ui);
        OpenProject(*other, path);
        QCOMPARE(other->ProjectStatus, 0);
        // Compares the whole record at the same index, so a field lost in the file fails here even
        // if it does not affect the picture.
        QVERIFY(other->Widget(0, saved.Index) == saved);
        Surface canvas(200, 100, Canvas);
        // The draw helper works on d(), so the reopened project is drawn directly, onto a canvas
        // of the same size to make the two images comparable.
        DrawNumberBox(*other, canvas, 0, saved.Index, Kind::NumberBox, 0);
        QCOMPARE(canvas.image(), before);
        int x = 0;
        QCOMPARE(readRow(canvas, 10, 20, x), QStringLiteral("-B30P5"));
    }
};

// Supplies main with the application object that the dialogs need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_NumberBox)
#include "tst_numberbox.moc"
