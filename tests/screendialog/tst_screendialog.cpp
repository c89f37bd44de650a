// The screen and window dialog's rules apart from its window: proposals for new forms, the
// validation of sizes, positions and background bitmaps, Add / Edit / Cancel / Close and what they do
// to the tables, the tree and the editor; and the form's device property and command tables.
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "core/ColorHelpers.h"
#include "core/DrawScreen.h"
#include "core/KindRegistry.h"
#include "core/MainWindowState.h"
#include "core/TreeNodes.h"
#include "platform/Ansi.h"
#include "resources/Bitmap.h"
#include "widgets/common/BitmapFacts.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/screen/ScreenDialogModel.h"
#include "widgets/screen/Wid_Screen.h"

#include <QTest>

#include <memory>
#include <string>
#include <vector>

using ProjectFixture::addForm;
using ProjectFixture::addWidget;

namespace {

// Builds the designer that each test works on, with its frame set up and the current form already
// drawn on the canvas. The designer goes on reporting through ui after this returns, so ui must
// outlive it; the tests declare ui first, and destruction in reverse order then takes the designer
// down before it.
std::unique_ptr<Designer> designer(ScriptedUiHooks& ui) {
    auto d = ProjectFixture::makeDesigner({}, &ui);
    SetupEditorFrame(*d);
    DrawScreen(*d, d->Canvas, d->CurrentScreen, d->DrawMode);
    return d;
}

// A bitmap table entry (validation reads only the record, not the file).
void bitmapEntry(Designer& d, int slot, const std::string& name, int width, int height) {
    // The slot is used as an index unchecked, so callers must pass one inside the table; a
    // negative slot would turn into a huge index through the cast.
    BitmapRecord& b = d.BitmapTable[std::size_t(slot)];
    b.FileName = name;
    b.Slot = std::int16_t(slot);
    b.Width = std::int16_t(width);
    b.Height = std::int16_t(height);
    b.Pages = BitmapPagesFor(width, height);
    // An ID of -1 stands for a bitmap that has none yet; BitmapFactsOf shows it as an empty text,
    // which takeBitmapAndFacts checks.
    b.BitmapID = -1;
}

// A dialog state as Add mode proposes it for the layer, on the first free slot.
ScreenDialogState proposal(Designer& d, int layer) {
    ScreenDialogState s;
    // A full table here means the test itself is set up wrongly, so qFatal ends the whole run
    // instead of handing back a half-filled state.
    if (!InitNewScreenDialog(d, s, layer)) qFatal("no free form slot");
    return s;
}

// Turns the numbers of the state back into box texts, as if the user had typed nothing. The order
// is width, height, top, left, with top before left; all four are strings, so a swapped pair would
// still compile.
ScreenBoxTexts boxesOf(const ScreenDialogState& s) {
    return {QString::number(s.Width), QString::number(s.Height), QString::number(s.Top),
            QString::number(s.Left)};
}

// Takes the typed texts in the order of the boxes, so boxes("100", "60", "5", "7") is a 100 x 60
// form at top 5 and left 7.
ScreenBoxTexts boxes(const QString& width, const QString& height, const QString& top, const QString& left) {
    return {width, height, top, left};
}

// Copies a property or command table up to its first empty entry, so that a comparison shows both
// contents and order. Entries behind a gap would go unseen, which is why the callers also check
// that the rest of the table is empty.
std::vector<std::string> tableEntries(const std::array<std::string, 65>& table) {
    std::vector<std::string> v;
    for (const auto& e : table) {
        if (e.empty()) break;
        v.push_back(e);
    }
    return v;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name without that ending. Each test makes its own hooks and designer, so no table,
// tree or message carries over from one test to the next and their order does not matter.
class TestScreenDialog : public QObject {
    Q_OBJECT
private slots:
    void proposals_data();
    void proposals();
    void noFreeSlot();
    void loadForEdit();
    void nameBox();
    void validation_data();
    void validation();
    void borderOffsets();
    void backgroundBitmap_data();
    void backgroundBitmap();
    void bitmapChoiceFollowsItsName();
    void addWritesTheRecordAndTheNode();
    void addRefusals_data();
    void addRefusals();
    void addSkipsASlotFilledMeanwhile();
    void addClearsWidgetsLeftInTheSlot();
    void cancelAndAddAgain();
    void cancelFreesWidgetsAndLeavesTheCanvasForm();
    void cancelOfTheFormOnTheCanvasReturnsToFormZero();
    void cancelOrCloseAfterTheFormWasDeleted();
    void closeAfterAddMakesTheFormCurrent();
    void closeWithoutAddChangesNothing();
    void editChecksTheNameOfTheEditedForm();
    void editRewritesRenamesAndRedraws();
    void editPositionMessage();
    void editOfADeletedForm();
    void takeBitmapAndFacts();
    void propertyTable();
    void commandTable();
    void kindRegistration();
};

// One row for each form type. The layer is passed in as the type, and the expected name joins the
// type's prefix to the free slot number.
void TestScreenDialog::proposals_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Forms 0..4 are used, so the proposal takes slot 5.
    QTest::newRow("screen") << 0 << "Screen_5" << 0 << 640 << 480;
    // The proposed window sizes already satisfy the size rules: at two bytes a pixel, 320 x 240
    // takes 150 KB of the 350 KB buffer, and 128 x 128 on Window2 takes 32 KB of 74 KB.
    QTest::newRow("Window1") << 1 << "Window1_5" << 1 << 320 << 240;
    QTest::newRow("Window2") << 2 << "Window2_5" << 2 << 128 << 128;
}

void TestScreenDialog::proposals() {
    QFETCH(int, layer);
    QFETCH(QString, name);
    ScriptedUiHooks ui;
    auto d = designer(ui);
    // The designer starts with form 0, so four more forms fill slots 1 to 4 and leave 5 as the
    // first free one.
    for (int i = 0; i < 4; ++i) addForm(*d, 1);
    // Two colours that differ from each other and from 0 show that the proposal reads the object
    // colours, and that fill and border are not swapped.
    d->ObjectColors.ActiveButtonFace = 0x123456;
    d->ObjectColors.ActiveWindowFrame = 0xABCDEF;

    ScreenDialogState s;
    s.BitmapSlot[0] = 7; // left from nothing: the proposal starts afresh
    s.BitmapFile[0] = "old.bmp";
    QVERIFY(InitNewScreenDialog(*d, s, layer));
    QCOMPARE(Ansi::toUnicode(s.Name), name);
    QCOMPARE(s.ID, 5);
    QCOMPARE(s.ObjectCode, 11);
    // QTEST compares with the column of the current data row, so the expected type and size need
    // no QFETCH.
    QTEST(int(s.Type), "type");
    QTEST(int(s.Width), "width");
    QTEST(int(s.Height), "height");
    QCOMPARE(s.Left, 0);
    QCOMPARE(s.Top, 0);
    QCOMPARE(s.uiMode, 1);
    QCOMPARE(s.Style, 0);
    QCOMPARE(s.BackStyle, 0);
    QCOMPARE(s.BorderStyle, 0);
    QCOMPARE(s.BackgroundBitmapValid, 0);
    QCOMPARE(s.BackColor, 0x123456);
    QCOMPARE(s.BorderColor, 0xABCDEF);
    QCOMPARE(s.TransparentColor, 0);
    QCOMPARE(s.BitmapSlot[0], -1);
    QVERIFY(s.BitmapFile[0].empty());
    QCOMPARE(s.FormAdded, 0);
    // Add and Edit exclude each other, and later calls go by these flags: Edit on a state in Add
    // mode is refused as not allowed.
    QVERIFY(s.AddMode && !s.EditMode && !s.Full);
    QVERIFY(ui.messages().isEmpty());
}

void TestScreenDialog::noFreeSlot() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    // addForm gives a negative number once the table is full, which ends the loop with every slot
    // taken.
    while (addForm(*d, 1) >= 0) {
    }
    ScreenDialogState s;
    QVERIFY(!InitNewScreenDialog(*d, s, 1));
    QCOMPARE(ui.messages(), QStringList{"The maximum number of Screens and Windows has been reached"});
    // The refusal is kept in the state, so the dialog stays locked after the message has been
    // shown.
    QVERIFY(s.Full);
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::NotAllowed);
    // Still one message: Add on a full state refuses silently, because the user was told when the
    // dialog opened.
    QCOMPARE(ui.messages().size(), 1);
}

// Loading for Edit copies the record into the state, with two exceptions where the record is not
// believed: the ID comes from the slot number, and the bitmap slot from a search for the file
// name.
void TestScreenDialog::loadForEdit() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int f = addForm(*d, 2, "Pop");
    bitmapEntry(*d, 0, "a.bmp", 10, 10);
    bitmapEntry(*d, 1, "back.bmp", 200, 100);
    ScreenRecord& r = d->ScreenTable[f];
    r.ID = 40; // a damaged ID field: the slot still decides
    r.Style = 1;
    r.BorderStyle = 2;
    r.BackStyle = 1;
    r.uiMode = 0;
    // Three different colours, so that a mix-up between fill, border and transparent colour fails
    // the test.
    r.BackColor = 0x0000FF;
    r.BorderColor = 0x00FF00;
    r.TransparentColor = 0xFF0000;
    r.BackgroundBitmap = "back.bmp";
    r.BackgroundBitmapSlot = 9; // stale: looked up again by name
    ScreenDialogState s;
    LoadScreenDialog(*d, s, f);
    QVERIFY(s.EditMode && !s.AddMode);
    // The slot passed in wins over the 40 in the record. With the ID taken from the record, a
    // later Edit would write to another form's slot.
    QCOMPARE(int(s.ID), f);
    QCOMPARE(s.Name, std::string("Pop"));
    QCOMPARE(s.Type, 2);
    QCOMPARE(s.Style, 1);
    QCOMPARE(s.BorderStyle, 2);
    QCOMPARE(s.BackStyle, 1);
    QCOMPARE(s.uiMode, 0);
    // Position and size are the ones the fixture gives a form it adds: left 10, top 20, 200 x 100.
    QCOMPARE(s.Left, 10);
    QCOMPARE(s.Top, 20);
    QCOMPARE(s.Width, 200);
    QCOMPARE(s.Height, 100);
    QCOMPARE(s.BackColor, 0x0000FF);
    QCOMPARE(s.BorderColor, 0x00FF00);
    QCOMPARE(s.TransparentColor, 0xFF0000);
    QCOMPARE(s.BitmapFile[0], std::string("back.bmp"));
    // back.bmp sits in slot 1 of the bitmap table, so the 9 stored in the record must not come
    // through.
    QCOMPARE(s.BitmapSlot[0], 1);
}

// The name box hands over Unicode while the state keeps Windows-1252 bytes. A name that cannot be
// converted sets a flag that blocks Add until a usable name arrives; an empty text changes
// nothing.
void TestScreenDialog::nameBox() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    ScreenDialogState s = proposal(*d, 1);
    SetScreenDialogName(s, QStringLiteral("Main"));
    QCOMPARE(s.Name, std::string("Main"));
    SetScreenDialogName(s, QString()); // an emptied box keeps the last name
    QCOMPARE(s.Name, std::string("Main"));
    SetScreenDialogName(s, QStringLiteral("Caf\u00e9"));
    // The accented e is one byte, E9, in Windows-1252, so the stored name has four characters and
    // not a UTF-8 sequence.
    QCOMPARE(s.Name, std::string("Caf\xe9"));
    SetScreenDialogName(s, QStringLiteral("\u4e2d")); // not a Windows-1252 character
    QVERIFY(s.NameRefused);
    ScreenBoxTexts b = boxesOf(s);
    // The bad character is reported when Add is pressed, not while typing, and the free slot stays
    // free.
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::NameRefused);
    QCOMPARE(ui.messages(), QStringList{"The form name holds a character that a project file cannot keep."});
    QVERIFY(!d->ScreenTable[1].used());
    SetScreenDialogName(s, QStringLiteral("Ok"));
    // A valid name clears the flag, so the same state and the same boxes can be added without
    // opening the dialog again.
    QVERIFY(!s.NameRefused);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    QCOMPARE(d->ScreenTable[1].Name, std::string("Ok"));
}

// The result codes are 0 for accepted, 1 for a background bitmap of the wrong size, 2 for a window
// that leaves the LCD and 3 for a bad size. The rows sit on both sides of each limit, so a changed
// comparison such as < for <= shows up.
void TestScreenDialog::validation_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<QStringList>("typed"); // width, height, top, left
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("shown"); // the boxes afterwards: width, height, top, left

    // 640 x 480 LCD; frame buffers: Window1 350 KB, Window2 74 KB. The working copy starts as
    // proposed (Window1 320 x 240, Window2 128 x 128, at 0, 0).
    const auto row = [](const char* tag, int layer, QStringList typed, int result, QStringList shown) {
        QTest::newRow(tag) << layer << typed << result << shown;
    };
    // Touching the edge is allowed: left 320 + width 320 = 640 and top 240 + height 240 = 480,
    // exactly the LCD. One more pixel in either direction gives 2.
    row("window on the edge", 1, {"320", "240", "240", "320"}, 0, {"320", "240", "240", "320"});
    row("one pixel past the edge", 1, {"320", "240", "240", "321"}, 2, {"320", "240", "240", "321"});
    row("bottom past the edge", 1, {"320", "240", "241", "0"}, 2, {"320", "240", "241", "0"});
    // Width and height must both be even and at least 4; 321 breaks the first rule, while 2 is
    // even but too small.
    row("odd width", 1, {"321", "240", "0", "0"}, 3, {"321", "240", "0", "0"});
    row("width 2", 1, {"2", "240", "0", "0"}, 3, {"2", "240", "0", "0"});
    row("height 3", 1, {"320", "3", "0", "0"}, 3, {"320", "3", "0", "0"});
    row("smallest window", 2, {"4", "4", "0", "0"}, 0, {"4", "4", "0", "0"});
    row("wider than the LCD", 1, {"642", "100", "0", "0"}, 3, {"642", "100", "0", "0"});
    row("higher than the LCD", 1, {"100", "482", "0", "0"}, 3, {"100", "482", "0", "0"});
    // A size may fit the LCD and still fail: 640 x 480 pixels at two bytes each are 614400 bytes,
    // or 600 KB, against the 350 KB of Window1.
    row("LCD size, too big for the buffer", 1, {"640", "480", "0", "0"}, 3, {"640", "480", "0", "0"});
    // 480 x 400 x 2 = 384000 bytes, which is 375 KB. The next row takes 40 lines off and comes to
    // 345600 bytes, or 337.5 KB.
    row("375 KB over 350", 1, {"480", "400", "0", "0"}, 3, {"480", "400", "0", "0"});
    row("337.5 KB within 350", 1, {"480", "360", "0", "0"}, 0, {"480", "360", "0", "0"});
    // 148 x 256 x 2 = 75776 bytes, which is 74 x 1024, so a buffer filled to the last byte is
    // accepted. Two more columns make 75 KB and fail.
    row("exactly 74 KB", 2, {"148", "256", "0", "0"}, 0, {"148", "256", "0", "0"});
    row("75 KB over 74", 2, {"150", "256", "0", "0"}, 3, {"150", "256", "0", "0"});
    row("Window1 size on Window2", 2, {"320", "240", "0", "0"}, 3, {"320", "240", "0", "0"});
    // The limit is applied before the check and written back to the box: 900 becomes 480, and
    // since 480 + 240 is past the bottom edge the result is still 2.
    row("top limited to the LCD", 1, {"320", "240", "900", "0"}, 2, {"320", "240", "480", "0"});
    row("left limited to the LCD", 1, {"320", "240", "0", "999"}, 2, {"320", "240", "0", "640"});
    // A text that is no number, an empty one or a blank leaves the last valid number in place, and
    // the box shows that number again.
    row("not a number keeps the value", 1, {"abc", "", " ", "x1"}, 0, {"320", "240", "0", "0"});
    row("negative becomes 0", 1, {"320", "240", "-5", "-0"}, 0, {"320", "240", "0", "0"});
    // Fractions round to the nearest whole number and exact halves to the even one, so 2.5 becomes
    // 2 but 3.5 becomes 4.
    row("halves to even", 1, {"320", "240", "2.5", "3.5"}, 0, {"320", "240", "2", "4"});
    row("exponent form", 1, {"320", "240", "1e2", "2E1"}, 0, {"320", "240", "100", "20"});
    // 9e4 is 90000, above the 32767 that a signed 16-bit field holds. Such a value is treated like
    // junk and the old one stays, rather than wrapping round to a wrong number.
    row("beyond 16 bits is not a number", 1, {"9e9", "9e4", "1e5", "0"}, 0, {"320", "240", "0", "0"});
    // 10000 fits the field, so it is taken over and shown in plain digits; only then does the size
    // rule refuse it as wider than 640.
    row("fits 16 bits, then the rules", 1, {"1e4", "240", "0", "0"}, 3, {"10000", "240", "0", "0"});
    // A form of type 0 always covers the whole LCD, so whatever was typed is replaced by 640 x 480
    // at 0, 0 and cannot fail on size or position.
    row("screen takes the LCD", 0, {"100", "50", "7", "9"}, 0, {"640", "480", "0", "0"});
    row("screen ignores junk", 0, {"abc", "-3", "900", "999"}, 0, {"640", "480", "0", "0"});
}

// Validation returns its result and also leaves it in the state, and it rewrites both the boxes
// and the numbers. All of these must agree, because Add and Edit store the numbers while the user
// sees the boxes.
void TestScreenDialog::validation() {
    QFETCH(int, layer);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    ScriptedUiHooks ui;
    auto d = designer(ui);
    ScreenDialogState s = proposal(*d, layer);
    ScreenBoxTexts b = boxes(typed[0], typed[1], typed[2], typed[3]);
    QTEST(int(ValidateScreenDialog(*d, s, b)), "result");
    QTEST(int(s.ValidationResult), "result");
    QCOMPARE((QStringList{b.Width, b.Height, b.Top, b.Left}), shown);
    QCOMPARE((QStringList{QString::number(s.Width), QString::number(s.Height), QString::number(s.Top),
                          QString::number(s.Left)}),
             shown);
    QVERIFY(ui.messages().isEmpty()); // validation itself says nothing
}

// Validation also derives the offsets from the border style. They do not simply follow the style
// number: styles 0, 1 and 2 give 0, 1 and 3 in both directions.
void TestScreenDialog::borderOffsets() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int expected[] = {0, 1, 3};
    for (int style = 0; style < 3; ++style) {
        ScreenDialogState s = proposal(*d, 1);
        s.BorderStyle = std::int16_t(style);
        ScreenBoxTexts b = boxesOf(s);
        ValidateScreenDialog(*d, s, b);
        QCOMPARE(int(s.OffsetX), expected[style]);
        QCOMPARE(int(s.OffsetY), expected[style]);
    }
}

// The result and the valid flag answer different questions: whether the form may be stored, and
// whether its bitmap can be used as the background. The rows cover the combinations, among them an
// accepted form without a valid bitmap and a refused form with one.
void TestScreenDialog::backgroundBitmap_data() {
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("bitmap"); // "" none
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("valid");

    // Table: small.bmp 100 x 100, win.bmp 128 x 128, lcd.bmp 640 x 480, empty.bmp 0 x 0.
    QTest::newRow("mismatching bitmap on a window") << 2 << 1 << "small.bmp" << 0 << 1 << 0;
    QTest::newRow("matching bitmap on a window") << 2 << 1 << "win.bmp" << 0 << 0 << 1;
    // A missing bitmap is no error: the form is accepted and only the flag stays 0. A bitmap of 0
    // x 0 pixels, two rows down, counts the same way.
    QTest::newRow("bitmap style without a bitmap") << 2 << 1 << "" << 0 << 0 << 0;
    QTest::newRow("solid colour ignores the bitmap") << 2 << 0 << "small.bmp" << 0 << 0 << 0;
    QTest::newRow("bitmap without pixels") << 2 << 1 << "empty.bmp" << 0 << 0 << 0;
    // Both rules are broken here: 100 x 100 does not match 128 x 128, and left 600 + 128 = 728 is
    // past 640. The position is the one reported.
    QTest::newRow("off the LCD beats the bitmap") << 2 << 1 << "small.bmp" << 600 << 2 << 0;
    // The flag is 1 although the form is refused, so it must not be read as a sign that the whole
    // form is valid.
    QTest::newRow("off the LCD with a good bitmap") << 2 << 1 << "win.bmp" << 600 << 2 << 1;
    QTest::newRow("mismatching bitmap on a screen") << 0 << 1 << "small.bmp" << 0 << 1 << 0;
    QTest::newRow("LCD-sized bitmap on a screen") << 0 << 1 << "lcd.bmp" << 0 << 0 << 1;
}

void TestScreenDialog::backgroundBitmap() {
    QFETCH(int, layer);
    QFETCH(int, style);
    QFETCH(QString, bitmap);
    QFETCH(int, left);
    ScriptedUiHooks ui;
    auto d = designer(ui);
    bitmapEntry(*d, 0, "small.bmp", 100, 100);
    bitmapEntry(*d, 1, "win.bmp", 128, 128);
    bitmapEntry(*d, 2, "lcd.bmp", 640, 480);
    bitmapEntry(*d, 3, "empty.bmp", 0, 0);
    ScreenDialogState s = proposal(*d, layer);
    s.Style = std::int16_t(style);
    // Without a name nothing is taken, so the state keeps the slot -1 of the proposal.
    if (!bitmap.isEmpty()) ScreenDialogTakeBitmap(*d, s, FindBitmapSlot(*d, bitmap.toStdString()));
    ScreenBoxTexts b = boxesOf(s);
    // Only the left box differs from the proposal, so the position can fail only through it.
    b.Left = QString::number(left);
    QTEST(int(ValidateScreenDialog(*d, s, b)), "result");
    QTEST(int(s.BackgroundBitmapValid), "valid");
}

// A bitmap slot is just a place in a table that closes its gaps. The choice must follow the file
// name, or removing another bitmap while the dialog is open would leave the form pointing at the
// wrong entry.
void TestScreenDialog::bitmapChoiceFollowsItsName() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    bitmapEntry(*d, 0, "a.bmp", 10, 10);
    bitmapEntry(*d, 1, "b.bmp", 20, 20);
    bitmapEntry(*d, 2, "win.bmp", 128, 128);
    ScreenDialogState s = proposal(*d, 2);
    s.Style = 1;
    ScreenDialogTakeBitmap(*d, s, 2);
    QCOMPARE(s.BitmapSlot[0], 2);
    QCOMPARE(RemoveProjectBitmap(*d, "a.bmp"), 0); // win.bmp moves down to slot 1
    ScreenBoxTexts b = boxesOf(s);
    // The state was given slot 2, which win.bmp no longer occupies. Add finds it by name in slot 1
    // and still validates it as 128 x 128.
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    const ScreenRecord& r = d->ScreenTable[s.ID];
    QCOMPARE(r.BackgroundBitmap, std::string("win.bmp"));
    QCOMPARE(r.BackgroundBitmapSlot, 1);
    QCOMPARE(r.BackgroundBitmapValid, 1);
}

// Follows one complete Add through the record, the tree and the usage gauge, with a value other
// than the proposed one wherever the dialog offers a choice. It also fixes what Add must leave
// alone: the current form and the canvas.
void TestScreenDialog::addWritesTheRecordAndTheNode() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    bitmapEntry(*d, 0, "win.bmp", 128, 128);
    ScreenRecord& slot = d->ScreenTable[1];
    slot.WidgetCount = 7; // fields without a control keep what the slot held
    slot.uiUpdateRate = 9;
    // A copy of the picture from before the Add; the comparison further down would notice any
    // drawing on the canvas.
    const QImage canvasBefore = d->Canvas.image();

    ScreenDialogState s = proposal(*d, 2);
    SetScreenDialogName(s, QStringLiteral("Popup"));
    s.Style = 1;
    s.BorderStyle = 2;
    s.BackStyle = 1;
    s.uiMode = 0;
    s.BackColor = 0x010203;
    s.BorderColor = 0x040506;
    s.TransparentColor = 0x070809;
    ScreenDialogTakeBitmap(*d, s, 0);
    // The boxes name top before left, so the record must end with Top 10 and Left 20.
    ScreenBoxTexts b = boxes("128", "128", "10", "20");
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);

    const ScreenRecord& r = d->ScreenTable[1];
    QCOMPARE(r.Name, std::string("Popup"));
    QCOMPARE(r.ID, 1);
    QCOMPARE(r.ObjectCode, 11);
    QCOMPARE(r.Type, 2);
    QCOMPARE(r.Left, 20);
    QCOMPARE(r.Top, 10);
    QCOMPARE(r.Width, 128);
    QCOMPARE(r.Height, 128);
    QCOMPARE(r.Style, 1);
    QCOMPARE(r.BorderStyle, 2);
    QCOMPARE(r.BackStyle, 1);
    QCOMPARE(r.uiMode, 0);
    QCOMPARE(r.BackgroundBitmapValid, 1);
    QCOMPARE(r.BackColor, 0x010203);
    QCOMPARE(r.BorderColor, 0x040506);
    QCOMPARE(r.TransparentColor, 0x070809);
    // Border style 2 gives an offset of 3, worked out by the validation inside Add and not entered
    // by the user.
    QCOMPARE(r.OffsetX, 3);
    QCOMPARE(r.OffsetY, 3);
    // The key is made from the slot number, not from the name, so a form can be renamed without
    // losing its tree node.
    QCOMPARE(r.Key, std::string("Scr1"));
    QCOMPARE(r.BackgroundBitmapSlot, 0);
    QCOMPARE(r.BackgroundBitmap, std::string("win.bmp"));
    QCOMPARE(r.WidgetCount, 7);
    QCOMPARE(r.uiUpdateRate, 9);

    const TreeNode* node = d->Tree.find("Scr1");
    QVERIFY(node);
    QCOMPARE(node->Text, std::string("Popup"));
    QCOMPARE(node->ParentKey, std::string(ProjectRootKey));
    QCOMPARE(node->Image, TreeImage::Window2);
    // FormAdded is the memory between the buttons: -1 after a successful Add, 0 otherwise. It is
    // what lets Cancel take the form back and Close select it.
    QCOMPARE(s.FormAdded, -1);
    // The canvas and the current form stay; the form gauge counts the new form.
    QCOMPARE(d->CurrentScreen, 0);
    QCOMPARE(d->Canvas.image(), canvasBefore);
    // Form 0 and the new form make two.
    QCOMPARE(d->Main.lblScrUsage, QStringLiteral("2"));
    // Add works once until Cancel.
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::NotAllowed);
    QVERIFY(ui.messages().isEmpty());
}

// One row for each reason to refuse, with the exact message and the boxes afterwards. The shown
// column also tells how far Add came: the name is checked before validation runs, so only later
// refusals can have corrected a box.
void TestScreenDialog::addRefusals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("shown");

    const QStringList asProposed{"128", "128", "0", "0"};
    QTest::newRow("name in use") << "Screen_0" << 0 << QStringList{"128", "128", "900", "0"}
                                 << " The screen name is already in the list. Please, select different name."
                                 << QStringList{"128", "128", "900", "0"}; // nothing validated
    QTest::newRow("bitmap size")
        << "W" << 1 << asProposed
        << " Invalid BackGround Bitmap! The BackGround bitmap size must be the same as "
           "the Screen or Window."
        << asProposed;
    // With a free name validation does run, so the 900 is cut to 480 here while it stays as typed
    // in the first row.
    QTest::newRow("position") << "W" << 0 << QStringList{"128", "128", "900", "0"}
                              << " Invalid StartUp Position! The Window must be completely visible"
                              << QStringList{"128", "128", "480", "0"};
    QTest::newRow("size") << "W" << 0 << QStringList{"129", "128", "0", "0"}
                          << " The Window width and height must be: W >= 4 and H >= 4, W <= LCDResX and H <= "
                             "LCDResY, W X H <= FrameBuffer, W divisible by 2, H divisible by 2"
                          << QStringList{"129", "128", "0", "0"};
}

// A refused Add must leave no trace: no record, no tree node and no mark in the state that would
// give Cancel something to undo.
void TestScreenDialog::addRefusals() {
    QFETCH(QString, name);
    QFETCH(int, style);
    QFETCH(QStringList, typed);
    ScriptedUiHooks ui;
    auto d = designer(ui);
    bitmapEntry(*d, 0, "small.bmp", 100, 100);
    ScreenDialogState s = proposal(*d, 2);
    SetScreenDialogName(s, name);
    s.Style = std::int16_t(style);
    // The 100 x 100 bitmap is chosen in every row but counts only where the style is 1, so the
    // other rows fail for their own reason alone.
    ScreenDialogTakeBitmap(*d, s, 0);
    ScreenBoxTexts b = boxes(typed[0], typed[1], typed[2], typed[3]);
    QVERIFY(ScreenDialogAdd(*d, s, b) != ScreenDialogOutcome::Done);
    QFETCH(QString, message);
    QCOMPARE(ui.messages(), QStringList{message});
    QTEST((QStringList{b.Width, b.Height, b.Top, b.Left}), "shown");
    QVERIFY(!d->ScreenTable[1].used());
    QVERIFY(!d->Tree.contains("Scr1"));
    QCOMPARE(s.FormAdded, 0);
}

// The slot is proposed when the dialog opens but taken only when Add is pressed. Add therefore has
// to look again, or it would overwrite a form created in between.
void TestScreenDialog::addSkipsASlotFilledMeanwhile() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    ScreenDialogState s = proposal(*d, 1);
    QCOMPARE(s.ID, 1);
    QCOMPARE(addForm(*d, 2, "Pasted"), 1); // a paste took the slot while the dialog was open
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    QCOMPARE(s.ID, 2);
    QCOMPARE(d->ScreenTable[1].Name, std::string("Pasted"));
    // The name keeps the number of the first proposal, because the user has seen it and may have
    // accepted it; ID and key follow the slot really used.
    QCOMPARE(d->ScreenTable[2].Name, std::string("Window1_1"));
    QCOMPARE(d->ScreenTable[2].Key, std::string("Scr2"));

    ScreenDialogState full = proposal(*d, 1);
    // A name of its own keeps a clash with one of the filler forms from deciding the outcome
    // before the search for a slot does.
    SetScreenDialogName(full, QStringLiteral("Unique"));
    while (addForm(*d, 1) >= 0) {
    }
    b = boxesOf(full);
    QCOMPARE(ScreenDialogAdd(*d, full, b), ScreenDialogOutcome::Full);
    QCOMPARE(ui.messages(), QStringList{"The maximum number of Screens and Windows has been reached"});
    // A full table at this point counts as a failed Add, so there is nothing for Cancel to remove.
    QCOMPARE(full.FormAdded, 0);
}

// A slot counts as free when its form name is empty, whatever its widgets hold. Add must clear
// them, or the new form would start with the widgets of the one before.
void TestScreenDialog::addClearsWidgetsLeftInTheSlot() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int f = addForm(*d, 1);
    addWidget(*d, f, Kind::Button);
    addWidget(*d, f, Kind::Shape);
    d->ScreenTable[f].Name.clear(); // freed without its widgets, as older projects may hold it
    d->Tree.remove(d->ScreenTable[f].Key);
    ScreenDialogState s = proposal(*d, 1);
    // The cleared name alone makes the slot free again, so the proposal gets the very slot that
    // still holds the two widgets.
    QCOMPARE(int(s.ID), f);
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    for (int w = 0; w < MaxWidgets; ++w) QVERIFY(!d->Widget(f, w).used());
}

// Cancel undoes the Add but leaves the dialog open in Add mode, so the same state can be added
// again and finds the same slot.
void TestScreenDialog::cancelAndAddAgain() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    ScreenDialogState s = proposal(*d, 1);
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    // The return value tells whether the canvas had to change to another form, not whether a form
    // was removed.
    QVERIFY(!ScreenDialogCancel(*d, s)); // the form was not on the canvas
    QVERIFY(!d->ScreenTable[1].used());
    QCOMPARE(d->ScreenTable[1].Width, 320); // only the name goes
    QVERIFY(!d->Tree.contains("Scr1"));
    QCOMPARE(s.FormAdded, 0);
    QCOMPARE(d->Main.lblScrUsage, QStringLiteral("1"));
    // The first Cancel set FormAdded back to 0, so a second one finds nothing to do and cannot
    // remove anything twice.
    QVERIFY(!ScreenDialogCancel(*d, s)); // nothing to cancel any more

    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    QCOMPARE(s.ID, 1);
    QCOMPARE(d->ScreenTable[1].Key, std::string("Scr1"));
    QVERIFY(d->Tree.contains("Scr1"));
    QVERIFY(ui.messages().isEmpty());
}

// Cancel removes the widgets of the added form together with their tree nodes. Another form on the
// canvas has to come through unchanged, as record and as current form.
void TestScreenDialog::cancelFreesWidgetsAndLeavesTheCanvasForm() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int other = addForm(*d, 0);
    ScreenDialogState s = proposal(*d, 1);
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    // Widgets put on the new form while the dialog stayed open.
    const int w0 = addWidget(*d, s.ID, Kind::Button);
    const int w1 = addWidget(*d, s.ID, Kind::TextBox);
    d->CurrentScreen = std::int16_t(other);
    // A copy and not a reference, since a reference would follow any change and the comparison
    // would always hold.
    const ScreenRecord otherBefore = d->ScreenTable[other];

    QVERIFY(!ScreenDialogCancel(*d, s));
    QVERIFY(!d->ScreenTable[s.ID].used());
    QVERIFY(!d->Widget(s.ID, w0).used());
    QVERIFY(!d->Widget(s.ID, w1).used());
    QVERIFY(!d->Tree.contains(WidgetKey(s.ID, w0)));
    QCOMPARE(d->CurrentScreen, other);
    QCOMPARE(d->ScreenTable[other], otherBefore);
}

// When the cancelled form is the one on the canvas, the editor must not go on pointing at a free
// slot. Cancel moves to form 0 and drops what belonged to the lost form: clipboard, group and
// mouse edit mode.
void TestScreenDialog::cancelOfTheFormOnTheCanvasReturnsToFormZero() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    ScreenDialogState s = proposal(*d, 2);
    s.BackColor = 0x0000FF;
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    // The user went to the new form through the tree and copied it, and made a group there.
    d->CurrentScreen = s.ID;
    d->CurrentWidget = s.ID;
    d->CurrentWidgetKind = Kind::Form;
    d->Editor.SelectionActive = true;
    d->Editor.ClipboardFull = true;
    d->Editor.CopyAllowed = true;
    d->GroupSelection.Active = VbTrue;
    d->GroupSelection.Screen = s.ID;
    d->Editor.MouseEditMode = EditMode::Move;
    // Form 0 gets a colour different from the window's, so the pixel at the end proves which form
    // was drawn.
    d->ScreenTable[0].BackColor = 0x00FF00;
    // The controls are switched on first, so the checks below show that Cancel switches them off
    // and not that they were off all along.
    EnableObjectEditControls(*d);

    QVERIFY(ScreenDialogCancel(*d, s));
    QCOMPARE(d->CurrentScreen, 0);
    QCOMPARE(d->CurrentWidget, 0);
    QCOMPARE(d->CurrentWidgetKind, 11);
    // The selection stays active but now means form 0, as the current widget and the labels show.
    QVERIFY(d->Editor.SelectionActive);
    QVERIFY(!d->Editor.ClipboardFull);
    QVERIFY(!d->Editor.CopyAllowed);
    QCOMPARE(d->Editor.MouseEditMode, EditMode::None);
    QCOMPARE(d->GroupSelection.Active, 0);
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("Screen_0"));
    QCOMPARE(d->Main.lblWidName, QStringLiteral("Screen_0"));
    QCOMPARE(d->Main.lblWidID, QStringLiteral("0"));
    QCOMPARE(d->Main.lblWidCode, QStringLiteral("11"));
    QCOMPARE(d->Tree.find("Scr0")->BackColor, TreeColor::Cyan);
    // The object edit controls are off, Paste with the forgotten clipboard; adding forms is on.
    QVERIFY(!d->Main.ObjectPropertiesEnabled && !d->Main.DeleteEnabled && !d->Main.MoveButtonsEnabled);
    QVERIFY(!d->Main.PasteEnabled);
    QVERIFY(d->Main.AddFormEnabled);
    // Form 0 is drawn: its own colour fills the canvas.
    QCOMPARE(d->Canvas.point(300, 300), Surface::Color(0x00FF00));
}

// The slot number and the key Scr1 both fit again after the paste, so neither is enough to
// recognise the added form. Cancel and Close must notice that another form lives there and leave
// it and its widgets alone.
void TestScreenDialog::cancelOrCloseAfterTheFormWasDeleted() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    ScreenDialogState s = proposal(*d, 1);
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    // Deleted from the main window, then the slot filled by a paste.
    d->ScreenTable[s.ID].Name.clear();
    d->Tree.remove("Scr1");
    QCOMPARE(addForm(*d, 2, "Pasted"), 1);
    const int pastedWidget = addWidget(*d, 1, Kind::Button);

    // Both buttons are tried from the same state. Cancel works on a copy because it resets
    // FormAdded, and Close would then have nothing to check.
    ScreenDialogState c = s;
    QVERIFY(!ScreenDialogCancel(*d, c));
    QCOMPARE(c.FormAdded, 0);
    QCOMPARE(d->ScreenTable[1].Name, std::string("Pasted"));
    QVERIFY(d->Widget(1, pastedWidget).used());
    QVERIFY(d->Tree.contains("Scr1"));

    QVERIFY(!ScreenDialogClose(*d, s));
    QCOMPARE(d->CurrentScreen, 0);
}

// Add leaves the editor where it is; only Close goes to the new form. It selects the form, fills
// the labels, moves the tree mark and draws the window.
void TestScreenDialog::closeAfterAddMakesTheFormCurrent() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int w = addWidget(*d, 0, Kind::Button);
    // The mark is set on a widget of form 0, the form that Close is about to leave.
    d->Widget(0, w).Selected = VbTrue;
    ScreenDialogState s = proposal(*d, 1);
    s.BackColor = 0x0000FF;
    ScreenBoxTexts b = boxes("100", "60", "5", "7");
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    d->Editor.PlacingWidget = false;
    // Switched off beforehand, so that the enabled controls below can only come from Close.
    DisableObjectEditControls(*d);

    QVERIFY(ScreenDialogClose(*d, s));
    QCOMPARE(d->CurrentScreen, 1);
    QCOMPARE(d->CurrentWidget, 1);
    QCOMPARE(d->CurrentWidgetKind, 11);
    QCOMPARE(d->CurrentWidgetName, std::string("Window1_1"));
    QVERIFY(d->Editor.SelectionActive);
    QVERIFY(d->Editor.CopyAllowed);
    QCOMPARE(d->Widget(0, w).Selected, 0); // the widgets of the form left behind lose their marks
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("Window1_1"));
    QCOMPARE(d->Main.lblWidName, QStringLiteral("Window1_1"));
    QCOMPARE(d->Main.lblWidID, QStringLiteral("1"));
    QCOMPARE(d->Main.lblWidCode, QStringLiteral("11"));
    QCOMPARE(d->Main.lblObjWidth, QStringLiteral("100"));
    QCOMPARE(d->Main.lblObjHeight, QStringLiteral("60"));
    QCOMPARE(d->Main.lblWidUsage, QStringLiteral("0"));
    QVERIFY(d->Main.ObjectPropertiesEnabled && d->Main.DeleteEnabled && d->Main.MoveButtonsEnabled);
    QCOMPARE(d->Tree.find("Scr1")->BackColor, TreeColor::Cyan);
    QCOMPARE(d->Tree.find("Scr0")->BackColor, TreeColor::White);
    // The window is drawn at the canvas's top-left, on the plain canvas.
    QCOMPARE(d->Canvas.point(0, 0), Surface::Color(0x0000FF));
    // The form has no border offset and is 100 x 60, so 99, 59 is its last pixel and 100, 60 the
    // first one outside. The start position, top 5 and left 7, does not shift the drawing.
    QCOMPARE(d->Canvas.point(99, 59), Surface::Color(0x0000FF));
    QCOMPARE(d->Canvas.point(100, 60), Surface::Color(RoundColor(d->CanvasColors.BackColor)));
    // Close uses up the mark left by Add, as Cancel does.
    QCOMPARE(s.FormAdded, 0);
}

void TestScreenDialog::closeWithoutAddChangesNothing() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    addForm(*d, 1);
    // Form 1 and not 0 is current, so a Close that wrongly falls back to form 0 would be noticed.
    d->CurrentScreen = 1;
    ScreenDialogState s = proposal(*d, 1);
    QVERIFY(!ScreenDialogClose(*d, s));
    QCOMPARE(d->CurrentScreen, 1);

    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogAdd(*d, s, b), ScreenDialogOutcome::Done);
    ScreenDialogCancel(*d, s);
    QVERIFY(!ScreenDialogClose(*d, s)); // cancelled: nothing to select
    QCOMPARE(d->CurrentScreen, 1);
}

// The test for a name in use has to skip the form being edited, found by its own slot and not by
// the form on the canvas. Otherwise saving a form without renaming it would be refused.
void TestScreenDialog::editChecksTheNameOfTheEditedForm() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int a = addForm(*d, 1, "A");
    addForm(*d, 1, "B");
    ScreenDialogState s;
    LoadScreenDialog(*d, s, a);
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Done); // keeping its own name passes
    // Also when another form is on the canvas meanwhile.
    d->CurrentScreen = 0;
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Done);
    SetScreenDialogName(s, QStringLiteral("B"));
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::NameTaken);
    // The comparison is exact, so "a" is free although the form itself was called "A" until now.
    SetScreenDialogName(s, QStringLiteral("a")); // names differ by case
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Done);
    QCOMPARE(d->ScreenTable[a].Name, std::string("a"));
    // Four edits leave one message, the one for the name that B holds; successful edits are
    // silent.
    QCOMPARE(ui.messages(),
             QStringList{" The screen name is already in the list. Please, select different name."});
}

// Edit writes at once and can be used repeatedly. The tree text follows every rename, but labels
// and canvas are touched for the form they show only.
void TestScreenDialog::editRewritesRenamesAndRedraws() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int f = addForm(*d, 1, "Old");
    d->CurrentScreen = std::int16_t(f);
    d->CurrentWidget = std::int16_t(f);
    d->CurrentWidgetKind = Kind::Form;
    d->Editor.SelectionActive = true;
    ScreenDialogState s;
    LoadScreenDialog(*d, s, f);
    SetScreenDialogName(s, QStringLiteral("New"));
    s.BackColor = 0x00FFFF;
    s.BorderColor = 0xFF00FF;
    s.BorderStyle = 1;
    // A form of 40 x 30 at top 1 and left 2, small enough to check its corners by single pixels.
    ScreenBoxTexts b = boxes("40", "30", "1", "2");
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Done);
    const ScreenRecord& r = d->ScreenTable[f];
    QCOMPARE(r.Name, std::string("New"));
    QCOMPARE(r.Width, 40);
    QCOMPARE(r.Height, 30);
    QCOMPARE(r.Top, 1);
    QCOMPARE(r.Left, 2);
    QCOMPARE(r.OffsetX, 1);
    QCOMPARE(d->Tree.find(r.Key)->Text, std::string("New"));
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("New"));
    QCOMPARE(d->Main.lblWidName, QStringLiteral("New"));
    QCOMPARE(d->CurrentWidgetName, std::string("New"));
    // Border style 1 gives an offset of 1, so the fill starts at 1, 1, while 0, 0 and the last
    // pixel 39, 29 show the border colour.
    QCOMPARE(d->Canvas.point(1, 1), Surface::Color(0x00FFFF));
    QCOMPARE(d->Canvas.point(0, 0), Surface::Color(0xFF00FF));
    QCOMPARE(d->Canvas.point(39, 29), Surface::Color(0xFF00FF));
    // Edit does not set the mark of Add, so a later Cancel or Close has no form to remove or
    // select.
    QCOMPARE(s.FormAdded, 0);
    // Edit stays available.
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Done);

    // Another form on the canvas keeps its name in the label.
    d->CurrentScreen = 0;
    d->Editor.SelectionActive = false;
    SetScreenDialogName(s, QStringLiteral("Newer"));
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Done);
    QCOMPARE(d->Main.lblScreenName, QStringLiteral("Screen_0"));
    QCOMPARE(d->Tree.find(r.Key)->Text, std::string("Newer"));
}

// Left 321 + width 320 = 641, one pixel past the LCD. Edit refuses this as Add does but words the
// message differently, so the two texts must not be merged without changing a test.
void TestScreenDialog::editPositionMessage() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int f = addForm(*d, 1);
    ScreenDialogState s;
    LoadScreenDialog(*d, s, f);
    ScreenBoxTexts b = boxes("320", "240", "240", "321");
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::Invalid);
    QCOMPARE(ui.messages(), QStringList{" Invalid StartUp Position! The Window must be visible"});
    // The width is still the 200 from the fixture: nothing is written unless all checks pass.
    QCOMPARE(d->ScreenTable[f].Width, 200); // unchanged
}

// A form deleted while its dialog is open must not come back through Edit, which would bring a
// record to life without its tree node.
void TestScreenDialog::editOfADeletedForm() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    const int f = addForm(*d, 1);
    ScreenDialogState s;
    LoadScreenDialog(*d, s, f);
    d->ScreenTable[f].Name.clear();
    ScreenBoxTexts b = boxesOf(s);
    QCOMPARE(ScreenDialogEdit(*d, s, b), ScreenDialogOutcome::FormGone);
    QVERIFY(!d->ScreenTable[f].used());

    // The freed slot is enough for a new proposal. Edit then refuses because of the mode, whatever
    // the boxes hold.
    ScreenDialogState addMode = proposal(*d, 1);
    QCOMPARE(ScreenDialogEdit(*d, addMode, b), ScreenDialogOutcome::NotAllowed);
}

// First which picks are accepted as a background bitmap, then how a table entry is turned into the
// texts shown for it.
void TestScreenDialog::takeBitmapAndFacts() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    bitmapEntry(*d, 0, "a.bmp", 12, 34);
    bitmapEntry(*d, 1, "\xe9t\xe9.bmp", 5, 6);
    // The lowest byte is red: 0x11 is 17, 0x22 is 34 and 0x33 is 51. The field is a float, which
    // holds whole numbers exactly up to 2 to the power of 24, so no digit is lost.
    d->BitmapTable[1].KeyColor = float(0x332211);
    d->BitmapTable[1].BackStyle = 1;
    d->BitmapTable[1].BitmapID = 7;
    ScreenDialogState s = proposal(*d, 1);
    ScreenDialogTakeBitmap(*d, s, -1); // nothing picked
    QCOMPARE(s.BitmapSlot[0], -1);
    ScreenDialogTakeBitmap(*d, s, 3); // a free slot
    // Neither no pick nor an empty table entry replaces the choice, so the state cannot come to
    // name a bitmap that does not exist.
    QCOMPARE(s.BitmapSlot[0], -1);
    ScreenDialogTakeBitmap(*d, s, 1);
    QCOMPARE(s.BitmapSlot[0], 1);
    QCOMPARE(s.BitmapFile[0], std::string("\xe9t\xe9.bmp"));
    QCOMPARE(ScreenDialogBitmapSlot(*d, s), 1);

    const BitmapFacts f = BitmapFactsOf(*d, 1);
    // The file name is kept in Windows-1252 bytes, E9 here, and must be converted for display.
    QCOMPARE(f.Name, QStringLiteral("\u00e9t\u00e9.bmp"));
    QCOMPARE(f.Width, QStringLiteral("5"));
    QCOMPARE(f.Height, QStringLiteral("6"));
    QCOMPARE(f.BackStyle, QStringLiteral("Transparent"));
    QCOMPARE(f.TransColorR, QStringLiteral("17"));
    QCOMPARE(f.TransColorG, QStringLiteral("34"));
    QCOMPARE(f.TransColorB, QStringLiteral("51"));
    QCOMPARE(f.BitmapID, QStringLiteral("7"));
    const BitmapFacts g = BitmapFactsOf(*d, 0);
    QCOMPARE(g.BackStyle, QStringLiteral("Opaque"));
    QCOMPARE(g.BitmapID, QString());
    // An unused entry gives empty facts instead of an error.
    QCOMPARE(BitmapFactsOf(*d, 2).Name, QString());
}

// The table has 65 places and is shared by all kinds, so building it for forms has to overwrite
// everything the kind before left behind.
void TestScreenDialog::propertyTable() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    d->ObjectPropertyTable.fill("99,Left,1,0"); // a kind with more rows filled it before
    BuildObjectPropertyTable(*d, Kind::Form);
    const std::vector<std::string> expected{
        "2,Left,1,0",          "4,Top,1,0",          "6,Width,1,0",
        "8,Height,1,0",        "11,Style,0,2",       "10,Type,0,0",
        "12,BackStyle,0,2",    "13,BorderStyle,0,2", "14,uiMode,0,2",
        "15,uiUpdateRate,1,2", "24,OffsetX,0,0",     "25,OffsetY,0,0",
        "16,BGBitmapID,1,2",   "18,BackColor,1,2",   "22,TransparentColor,1,2",
        "20,BorderColor,1,2",
    };
    // The order counts as well as the contents, and it does not follow the numbers: 11 stands
    // before 10, and 24 and 25 before 16.
    QCOMPARE(tableEntries(d->ObjectPropertyTable), expected);
    // The 16 rows fill places 0 to 15. A leftover of the old filling would show from place 16 on.
    for (std::size_t i = 16; i < 65; ++i) QVERIFY(d->ObjectPropertyTable[i].empty());
}

// Does for the command table what propertyTable does for the properties: 18 rows in a fixed order
// that is not sorted by number, with old entries cleared behind them.
void TestScreenDialog::commandTable() {
    ScriptedUiHooks ui;
    auto d = designer(ui);
    d->ObjectCommandTable.fill("1,X,1,1");
    BuildObjectCommandTable(*d, Kind::Form);
    const std::vector<std::string> expected{
        "100,Form_Load,2,0",          "101,Form_Draw,2,0",          "102,Form_View,3,0",
        "103,Form_Move,6,0",          "114,Form_Redraw,2,0",        "108,Form_Enable,3,0",
        "111,Form_Status,2,1",        "104,Form_ActiveScrID,1,1",   "105,Form_ActiveWin1ID,1,1",
        "106,Form_ActiveWin2ID,1,1",  "107,Enable_Ui,2,0",          "109,Get_UiMessage,1,6",
        "117,Get_UiMessageAdv,1,13",  "116,Get_UiMessageMax,1,11",  "110,Get_UiStatus,1,1",
        "112,Get_ObjectProperty,4,4", "113,Set_ObjectProperty,5,0", "115,Redraw_Object,3,0",
    };
    QCOMPARE(tableEntries(d->ObjectCommandTable), expected);
    for (std::size_t i = 18; i < 65; ++i) QVERIFY(d->ObjectCommandTable[i].empty());
}

// The contract of a kind and the procedure that opens its dialog may be registered separately.
// Adding the contract must complete the entry and not replace it, or a dialog registered earlier
// could no longer be opened.
void TestScreenDialog::kindRegistration() {
    KindRegistry registry;
    const OpenDialogProc opener = [](Designer&, QWidget*, DialogMode) {};
    KindDescriptor withOpener;
    withOpener.openDialog = opener;
    registry.set(Kind::Form, withOpener);
    registry.add(ScreenKind());
    // The address is compared, so the registry must refer to the one shared contract and not to a
    // copy with equal contents.
    QVERIFY(registry[Kind::Form].contract == &ScreenContract);
    QVERIFY(registry[Kind::Form].openDialog == opener); // kept

    // The Designer registers the kinds of the program.
    ScriptedUiHooks ui;
    auto d = designer(ui);
    QVERIFY(d->Kinds[Kind::Form].contract == &ScreenContract);
}

// Supplies main and runs all the tests. The generated moc source has to be included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestScreenDialog)
#include "tst_screendialog.moc"
