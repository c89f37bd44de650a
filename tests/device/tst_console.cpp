// The GUI Commands console's model: the target object and its lists from the kinds' device tables,
// the command data line, and Send over a pseudo-terminal to the emulated module.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/GuiConsole.h"

#include <QTest>

#include <string>

namespace {

// Default time-out handed to the test bed, in milliseconds. Only the silent module case in
// moduleFailures passes a shorter one, because it has to sit the wait out.
constexpr int FastReplyMs = 750;

// Finds a list entry by the code at its start and returns its index, or -1 if the code is absent.
// The scan stops at the first empty entry, so it relies on the filled entries standing together at
// the front of the table.
int indexOfCode(const std::array<std::string, 65>& table, int code) {
    // The comma is part of the prefix so that a short code cannot match a longer one: "11," does
    // not match an entry that starts with "113,".
    const std::string prefix = std::to_string(code) + ",";
    // rfind with position 0 can match only at the start of the string, which makes it a plain
    // starts-with test.
    for (int i = 0; i < 65 && !table[static_cast<std::size_t>(i)].empty(); ++i)
        if (table[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
    return -1;
}

// A designer on form 3 of the given layer with the object of `kind` at `slot` highlighted, and a
// 320 x 240 display.
struct Console {
    // Sets up the designer fields before opening the target, since OpenConsoleTarget reads them to
    // fill the lists. Entry 0 of each list is then chosen, so a test starts with a prefilled data
    // line if the kind has commands. For kind 11 the form itself is the target: its number is 3,
    // the same as CurrentScreen, and `slot` is ignored.
    explicit Console(int kind, int slot = 5, int layer = 0, int timeoutMs = FastReplyMs) : bed(timeoutMs) {
        bed.d.LcdWidth = 320;
        bed.d.LcdHeight = 240;
        bed.d.CurrentScreen = 3;
        bed.d.ScreenTable[3].Type = static_cast<std::int16_t>(layer);
        bed.d.CurrentWidgetKind = static_cast<std::int16_t>(kind);
        bed.d.CurrentWidget = static_cast<std::int16_t>(kind == 11 ? 3 : slot);
        bed.d.CurrentWidgetName = kind == 11 ? "Screen3" : "Object5";
        OpenConsoleTarget(bed.d, s);
        ChooseProperty(bed.d, s, 0);
        ChooseCommand(bed.d, s, 0);
    }
    // Chooses the entries by their codes, as clicks in the lists would.
    bool chooseCommand(int code) {
        // The code is looked up in the table the current target filled, so a command that the kind
        // does not list gives index -1.
        return ChooseCommand(bed.d, s, indexOfCode(bed.d.ObjectCommandTable, code));
    }
    bool chooseProperty(int code) {
        return ChooseProperty(bed.d, s, indexOfCode(bed.d.ObjectPropertyTable, code));
    }
    // Any command code, whether or not the target's kind lists it.
    void forceCommand(int code) {
        // Bypasses ChooseCommand and sets only the code and the chosen flag, then lets
        // PrefillCommandData derive the hint, the comma count and the data line. The Tx and Rx
        // byte counts keep the values of the last command chosen through the list.
        s.SelectedCommandCode = code;
        s.CommandChosen = true;
        PrefillCommandData(bed.d, s);
    }
    // Replaces the data line and sends it. The module's record is cleared first, so frames()
    // afterwards holds only what this call put on the wire, and an empty record proves that
    // nothing was sent.
    SendOutcome send(const std::string& line) {
        s.DataLine = line;
        bed.module->clearFrames();
        return SendConsoleCommand(bed.d, s);
    }
    LinkTestBed bed;
    ConsoleState s;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it supplies the rows for the slot of the same name, which then runs once per row with a new
// Console or ConsoleState.
class TestConsole : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void pendingKindOpensEmpty();
    void propertyAndCommandClicks();
    void prefill_data();
    void prefill();
    void parsing_data();
    void parsing();
    void readNumber_data();
    void readNumber();
    void everyCommand_data();
    void everyCommand();
    void throughTheLists_data();
    void throughTheLists();
    void bytesDisplay();
    void refusals_data();
    void refusals();
    void replyData();
    void moduleFailures();
    void busyLinkSendsNothing();
};

// Object numbers are offset by 64 per layer: slot 5 is 5 on a screen, 64 + 5 = 69 on Window1 and
// 128 + 5 = 133 on Window2. A form gets no offset, so form 3 on Window2 stays 3.
void TestConsole::opening_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("firstCommand");
    QTest::addColumn<QString>("data");
    QTest::newRow("textbox on a screen") << 1 << 0 << 5 << "Get_ObjectProperty"
                                         << "1,5,2";
    QTest::newRow("textbox on Window1") << 1 << 1 << 69 << "Get_ObjectProperty"
                                        << "1,69,2";
    QTest::newRow("button on Window2") << 2 << 2 << 133 << "Get_ObjectProperty"
                                       << "2,133,2";
    QTest::newRow("picturebox") << 8 << 0 << 5 << "Get_ObjectProperty"
                                << "8,5,2";
    QTest::newRow("form on Window2") << 11 << 2 << 3 << "Form_Load"
                                     << "3";
}

void TestConsole::opening() {
    QFETCH(int, kind);
    QFETCH(int, layer);
    QFETCH(int, id);
    QFETCH(QString, firstCommand);
    QFETCH(QString, data);
    // Nothing is clicked or sent here; the checks see the state as the constructor leaves it, with
    // the first command already prefilled and no status or bytes on show.
    Console c(kind, 5, layer);
    QCOMPARE(c.s.HighlightedKind, kind);
    QCOMPARE(c.s.HighlightedId, id);
    QCOMPARE(c.s.HighlightedName, std::string(kind == 11 ? "Screen3" : "Object5"));
    const auto commands = ConsoleListNames(c.bed.d.ObjectCommandTable);
    QVERIFY(!commands.empty());
    QCOMPARE(QString::fromStdString(commands.front()), firstCommand);
    QCOMPARE(QString::fromStdString(c.s.DataLine), data);
    QCOMPARE(c.s.Status, ConsoleStatus::None);
    QVERIFY(c.s.BytesText.empty());
}

// Kinds without a device table must open with empty lists and no chosen command, and sending must
// stay harmless to the link. An empty line then ends as NotListed, while a line with text is
// already Refused; neither reaches the module.
void TestConsole::pendingKindOpensEmpty() {
    for (const int kind : {0, 99}) {
        Console c(kind);
        QVERIFY(ConsoleListNames(c.bed.d.ObjectPropertyTable).empty());
        QVERIFY(ConsoleListNames(c.bed.d.ObjectCommandTable).empty());
        QVERIFY(!c.s.CommandChosen);
        QCOMPARE(c.send(""), SendOutcome::NotListed);
        QCOMPARE(c.send("1"), SendOutcome::Refused);
        QVERIFY(c.bed.module->frames().empty());
    }
}

void TestConsole::propertyAndCommandClicks() {
    Console c(1);                  // TextBox
    // The property is chosen before the command because the line for command 113 is built from the
    // chosen property's code, as the next checks show.
    QVERIFY(c.chooseProperty(11)); // Alignment: Byte, read and write
    QCOMPARE(c.s.SelectedPropertyType, 0);
    QCOMPARE(c.s.SelectedPropertyAccess, 2);
    QVERIFY(c.chooseCommand(126));
    QCOMPARE(c.s.SelectedCommandTxBytes, 2);
    QCOMPARE(c.s.SelectedCommandRxBytes, 0);
    QCOMPARE(c.s.DataLine, std::string("5,AbCdE"));
    // The prefilled set line reads kind 1, object 5, property 11, redraw flag 1 and value 0.
    QVERIFY(c.chooseCommand(113));
    QCOMPARE(c.s.DataLine, std::string("1,5,11,1,0"));
    c.s.DataLine = "edited";
    c.s.Response = "0,1,2,3";
    QVERIFY(c.chooseProperty(4)); // Top: the set line follows the property, edits are replaced
    // Only the third field moves, from 11 to 4. The typed text "edited" is lost and the old
    // response is cleared, because choosing a property while command 113 is selected prefills
    // again.
    QCOMPARE(c.s.DataLine, std::string("1,5,4,1,0"));
    QCOMPARE(c.s.SelectedPropertyType, 1);
    QVERIFY(c.s.Response.empty());
    // An empty entry does nothing.
    QVERIFY(!ChooseCommand(c.bed.d, c.s, 64));
    // The failed choice must leave the earlier one in force; index 64 is the last slot of the
    // 65-entry table, which this kind does not fill.
    QCOMPARE(c.s.SelectedCommandCode, 113);
}

// The comma count follows the fields named in the hint, and a comma inside square brackets does
// not count: the Form_View hint holds two commas but separates only two fields, so 1 is expected.
// One field gives 0, and a command without data gives -1, which keeps "no field" apart from "one
// field".
void TestConsole::prefill_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("commas");
    QTest::newRow("Form_View") << 102 << "FormID, Value[View = 1, Hide = 0]"
                               << "3,1" << 1;
    QTest::newRow("Form_Move") << 103 << "FormID, Left, Top"
                               << "3,0,0" << 2;
    QTest::newRow("Enable_Ui") << 107 << "Value[Enable = 1, Disable = 0] "
                               << "1" << 0;
    QTest::newRow("Get_UiMessageMax") << 116 << ""
                                      << "" << -1;
    QTest::newRow("Redraw_Object") << 115 << "ObjCode, ObjID"
                                   << "1,5" << 1;
    QTest::newRow("Chart_AddPoint") << 120 << "ObjID, XS0, YS0, XS1, YS1, XS2, YS2, XS3, YS3"
                                    << "5,0,0,0,0,0,0,0,0" << 8;
    QTest::newRow("CopyArea") << 147 << "ObjID, X, Y, Width,Height"
                              << "5,0,0,16,16" << 4;
    QTest::newRow("Print") << 149 << "ObjID, CurX, CurY, Text"
                           << "5,0,0,AbCdEf" << 3;
    QTest::newRow("Picture") << 150 << "ObjID, X, Y, Width, Height, Block#, Color[RGB565]"
                             << "5,0,0,16,16,0,0" << 6;
}

void TestConsole::prefill() {
    QFETCH(int, code);
    QFETCH(QString, hint);
    QFETCH(QString, data);
    QFETCH(int, commas);
    Console c(1);
    // Form_Move leaves "3,0,0" and a count of 2 behind, so a command that failed to reset the line
    // or the count would be caught, Get_UiMessageMax above all, whose line must end up empty.
    c.forceCommand(103); // a previous command's line is replaced
    c.forceCommand(code);
    QCOMPARE(QString::fromStdString(c.s.Hint), hint);
    QCOMPARE(QString::fromStdString(c.s.DataLine), data);
    QCOMPARE(c.s.ExpectedCommaCount, commas);
}

// A line is accepted only if its comma count equals the expected one. There is no way to quote a
// comma, so "5,Hello, world" has one too many for a two-field command. Blanks and empty fields
// between commas are kept as typed, but a wholly empty line is refused where one field is
// expected.
void TestConsole::parsing_data() {
    QTest::addColumn<int>("commas");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields"); // empty: refused
    QTest::newRow("one field") << 0 << "3" << QStringList{"3"};
    QTest::newRow("blanks kept") << 1 << " 5 , Hello " << QStringList{" 5 ", " Hello "};
    QTest::newRow("empty middle field") << 2 << "12,,1" << QStringList{"12", "", "1"};
    QTest::newRow("one comma too many") << 1 << "5,Hello, world" << QStringList{};
    QTest::newRow("too few") << 2 << "1,2" << QStringList{};
    QTest::newRow("empty line for data") << 0 << "" << QStringList{};
    QTest::newRow("data for none") << -1 << "x" << QStringList{};
}

void TestConsole::parsing() {
    QFETCH(int, commas);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    // The parser needs only the expected count and the line, so a bare ConsoleState is enough and
    // no module is started.
    ConsoleState s;
    s.ExpectedCommaCount = commas;
    s.DataLine = line.toStdString();
    ParseCommandData(s);
    QCOMPARE(s.CommandDataValid, fields.isEmpty() ? 0 : 1);
    // An empty expected list stands for refusal, so there are no fields to compare.
    if (fields.isEmpty()) return;
    QStringList got;
    for (const auto& f : s.CommandFields) got << QString::fromStdString(f);
    QCOMPARE(got, fields);
}

// Two separate questions are asked of each field. ReadNumberField takes the leading number, skips
// blanks even between digits ("1 2" gives 12), gives 0 for a word or nothing, and has no value
// only when the number is too large. IsWholeNumber asks whether the entire field is a number, so
// "255.6" passes and "7x" does not.
void TestConsole::readNumber_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("whole");
    QTest::newRow("word") << "abc" << 0.0 << true << false;
    QTest::newRow("empty") << "" << 0.0 << true << false;
    QTest::newRow("inner blank") << "1 2" << 12.0 << true << false;
    QTest::newRow("blanks around") << " \t42\n" << 42.0 << true << true;
    QTest::newRow("hex") << "&HF800" << 63488.0 << true << true;
    QTest::newRow("octal") << "&O17" << 15.0 << true << true;
    QTest::newRow("exponent") << "-3.5e2" << -350.0 << true << true;
    QTest::newRow("trailing text") << "7x" << 7.0 << true << false;
    QTest::newRow("fraction") << "255.6" << 255.6 << true << true;
    // The two answers differ on overflow: the text is a well-formed number, yet no value can be
    // read from it. The hex row has nine digits, more than 32 bits can hold.
    QTest::newRow("overflow") << "1e999" << 0.0 << false << true;
    QTest::newRow("hex overflow") << "&H123456789" << 0.0 << false << true;
}

void TestConsole::readNumber() {
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(bool, readable);
    QFETCH(bool, whole);
    const auto got = ReadNumberField(field.toStdString());
    QCOMPARE(got.has_value(), readable);
    // QCOMPARE leaves the function on a mismatch, so the optional is known to hold a value when it
    // is dereferenced here.
    if (readable) QCOMPARE(*got, value);
    QCOMPARE(IsWholeNumber(field.toStdString()), whole);
}

// One line per command with the exact payload expected. Words go out high byte first: 319 becomes
// 1, 63 because 256 + 63 = 319. Text ends with a zero byte, and an empty numeric field counts as
// 0.
void TestConsole::everyCommand_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("payload");
    const auto b = bytesOf;
    QTest::newRow("Form_Load") << 100 << "3" << b({3});
    // 63 is the highest form number accepted; the refusals table has 64 as the first one out of
    // range.
    QTest::newRow("Form_Draw") << 101 << "63" << b({63});
    QTest::newRow("Form_View") << 102 << "3,0" << b({3, 0});
    QTest::newRow("Form_Move") << 103 << "3,319,239" << b({3, 1, 63, 0, 239});
    QTest::newRow("Form_ActiveScrID") << 104 << "" << b({});
    QTest::newRow("Form_ActiveWin1ID") << 105 << "" << b({});
    QTest::newRow("Form_ActiveWin2ID") << 106 << "" << b({});
    QTest::newRow("Enable_Ui") << 107 << "0" << b({0});
    QTest::newRow("Form_Enable") << 108 << "3,1" << b({3, 1});
    QTest::newRow("Get_UiMessage") << 109 << "" << b({});
    QTest::newRow("Get_UiStatus") << 110 << "" << b({});
    QTest::newRow("Form_Status") << 111 << "2" << b({2});
    QTest::newRow("Get_ObjectProperty") << 112 << "1,5,2" << b({1, 5, 2});
    QTest::newRow("Set text") << 113 << "1,5,64,1,Hello" << b({1, 5, 64, 1, 'H', 'e', 'l', 'l', 'o', 0});
    // The trailing comma matters: it makes an empty fifth field, which is sent as the terminating
    // zero alone.
    QTest::newRow("Set empty text") << 113 << "1,5,64,0," << b({1, 5, 64, 0, 0});
    QTest::newRow("Redraw_Form") << 114 << "3" << b({3});
    // 191 is the highest object number, slot 63 on the third layer (128 + 63).
    QTest::newRow("Redraw_Object") << 115 << "1,191" << b({1, 191});
    QTest::newRow("Get_UiMessageMax") << 116 << "" << b({});
    QTest::newRow("Get_UiMessageAdv") << 117 << "" << b({});
    // Words here are unsigned: 40000 is 156 * 256 + 64, and 65535 fills both bytes with 255.
    QTest::newRow("Chart_AddPoint") << 120 << "5,40000,1,2,3,4,5,6,65535"
                                    << b({5, 156, 64, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 255, 255});
    QTest::newRow("Chart_Clear") << 121 << "191" << b({191});
    QTest::newRow("Chart_HCL") << 122 << "5,10,&HF800" << b({5, 0, 10, 248, 0});
    QTest::newRow("Chart_vCL") << 123 << "5,10,65535" << b({5, 0, 10, 255, 255});
    QTest::newRow("TextBox_Clear") << 124 << "5" << b({5});
    QTest::newRow("TextBox_State") << 125 << "5,2" << b({5, 2});
    QTest::newRow("TextBox_Text") << 126 << "5,Hi" << b({5, 'H', 'i', 0});
    // The number is a signed 32-bit value, so -1 goes out as four bytes of 255.
    QTest::newRow("TextBox_Number") << 127 << "5,1,2,-1" << b({5, 1, 2, 255, 255, 255, 255});
    // The empty middle field still takes up its two bytes as 0, so the last field keeps its place.
    QTest::newRow("BarGraph empty field") << 128 << "12,,1" << b({12, 0, 0, 1});
    QTest::newRow("Button_State") << 129 << "5,2" << b({5, 2});
    QTest::newRow("NumberBox_Value") << 130 << "5,99999999" << b({5, 5, 245, 224, 255});
    QTest::newRow("Needle_Value") << 131 << "5,300" << b({5, 1, 44});
    QTest::newRow("Slider word reads 0") << 132 << "7,abc" << b({7, 0, 0});
    QTest::newRow("Slider inner blank") << 132 << "7,1 2" << b({7, 0, 12});
    QTest::newRow("PictureBox_Clear") << 140 << "5" << b({5});
    // Field widths are mixed within one command: 511, 10 and 20 take two bytes each, while 3 and 1
    // take one.
    QTest::newRow("PictureBox_Bitmap") << 141 << "5,511,3,1,10,20" << b({5, 1, 255, 3, 1, 0, 10, 0, 20});
    QTest::newRow("PictureBox_Line") << 142 << "5,0,0,10,10" << b({5, 0, 0, 0, 0, 0, 10, 0, 10});
    QTest::newRow("PictureBox_Rectangle")
        << 143 << "5,0,0,10,10,1,1" << b({5, 0, 0, 0, 0, 0, 10, 0, 10, 1, 1});
    QTest::newRow("PictureBox_Circle") << 144 << "5,20,20,10,0" << b({5, 0, 20, 0, 20, 0, 10, 0});
    QTest::newRow("PictureBox_SetPixel") << 145 << "5,16,16" << b({5, 0, 16, 0, 16});
    QTest::newRow("PictureBox_GetPixel") << 146 << "5,1,2" << b({5, 0, 1, 0, 2});
    // X and Y are words but width and height are single bytes, which is why 255 appears as one
    // byte here.
    QTest::newRow("PictureBox_CopyArea") << 147 << "5,1,2,255,16" << b({5, 0, 1, 0, 2, 255, 16});
    QTest::newRow("PictureBox_PasteArea") << 148 << "5,1,2,16,16" << b({5, 0, 1, 0, 2, 16, 16});
    QTest::newRow("PictureBox_Print") << 149 << "5,1,2,Ab" << b({5, 0, 1, 0, 2, 'A', 'b', 0});
    // The first eleven bytes are the object, four words for position and size, and the word for
    // the block number. The 128 pixels of two bytes that follow make 256 bytes, half of the 16 x
    // 16 area. The colour 63488 is 248, 0.
    QByteArray picture = b({5, 0, 0, 0, 0, 0, 16, 0, 16, 0, 0});
    for (int k = 0; k < 128; ++k) picture.append(b({248, 0}));
    QTest::newRow("PictureBox_Picture") << 150 << "5,0,0,16,16,0,63488" << picture;
    QTest::newRow("Animation_Play") << 160 << "5" << b({5});
    QTest::newRow("Animation_Stop") << 161 << "5" << b({5});
    QTest::newRow("Image_Value") << 162 << "5,255" << b({5, 255});
    QTest::newRow("Button_Label") << 163 << "5,Go" << b({5, 'G', 'o', 0});
    // A tie rounds to the even neighbour, so 2.5 gives 2 and not 3.
    QTest::newRow("rounding to even") << 162 << "5,2.5" << b({5, 2});
}

void TestConsole::everyCommand() {
    QFETCH(int, code);
    QFETCH(QString, line);
    QFETCH(QByteArray, payload);
    // The target is a TextBox for every row, so most of these commands are forced although its
    // list does not offer them. That tests the encoding apart from the lists.
    Console c(1);
    c.forceCommand(code);
    QCOMPARE(c.send(line.toStdString()), SendOutcome::Sent);
    // Exactly one frame must arrive; a repeated send would fail here even if its bytes were right.
    QCOMPARE(c.bed.module->frames().size(), std::size_t(1));
    QCOMPARE(c.bed.module->lastFrame(code).bytes, frameOf(code, payload));
    QCOMPARE(c.s.Status, ConsoleStatus::Ack);
    QVERIFY(c.bed.ui.messages().isEmpty());
}

// Per kind, through its own lists: (kind, command, property chosen, data line) -> bytes on the wire.
void TestConsole::throughTheLists_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("payload");
    const auto b = bytesOf;
    QTest::newRow("form Form_Load") << 11 << 100 << -1 << "" << b({3});
    QTest::newRow("form Form_Move") << 11 << 103 << -1 << "" << b({3, 0, 0, 0, 0});
    // The value of command 113 always fills four bytes, and the type of the property chosen in the
    // list decides how. Property 11 is a Byte, so 300 is cut to its low byte 44 and padded with
    // zeros; property 2 gives the word 1, 44 and two zeros. The kind and property code typed in
    // the line (2 and 15) do not affect this.
    QTest::newRow("textbox Set Byte") << 1 << 113 << 11 << "2,5,15,1,300" << b({2, 5, 15, 1, 44, 0, 0, 0});
    QTest::newRow("textbox Set Word") << 1 << 113 << 2 << "2,5,15,1,300" << b({2, 5, 15, 1, 1, 44, 0, 0});
    QTest::newRow("textbox Set Word -1")
        << 1 << 113 << 2 << "2,5,15,1,-1" << b({2, 5, 15, 1, 255, 255, 0, 0});
    QTest::newRow("textbox Set hex") << 1 << 113 << 2 << "2,5,15,1, &HF800 "
                                     << b({2, 5, 15, 1, 248, 0, 0, 0});
    QTest::newRow("textbox default text") << 1 << 126 << -1 << "" << b({5, 'A', 'b', 'C', 'd', 'E', 0});
    QTest::newRow("button label") << 2 << 163 << -1 << "7,OK" << b({7, 'O', 'K', 0});
    QTest::newRow("button state") << 2 << 129 << -1 << "" << b({5, 0});
    QTest::newRow("picturebox circle") << 8 << 144 << -1 << "" << b({5, 0, 20, 0, 20, 0, 10, 0});
    QTest::newRow("image value") << 9 << 162 << -1 << "9,1" << b({9, 1});
    QTest::newRow("shape redraw") << 10 << 115 << -1 << "" << b({10, 5});
}

void TestConsole::throughTheLists() {
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(int, property);
    QFETCH(QString, line);
    QFETCH(QByteArray, payload);
    Console c(kind);
    // The property must be in place before Send because its type shapes the value bytes of command
    // 113.
    if (property >= 0) QVERIFY(c.chooseProperty(property));
    QVERIFY(c.chooseCommand(code));
    // Sending the untouched line proves that the prefilled defaults are themselves valid data for
    // the command.
    QCOMPARE(c.send(line.isEmpty() ? c.s.DataLine : line.toStdString()), SendOutcome::Sent);
    QCOMPARE(c.bed.module->lastFrame(code).bytes, frameOf(code, payload));
    QCOMPARE(c.s.Status, ConsoleStatus::Ack);
}

// Shows the whole frame: start byte 16, the length as a word (2, for the command and one data
// byte), command 100, data 3, then the sum of all bytes before it, 16 + 0 + 2 + 100 + 3 = 121. The
// 6 received is the acknowledgement.
void TestConsole::bytesDisplay() {
    Console c(11);
    QCOMPARE(c.send("3"), SendOutcome::Sent);
    QCOMPARE(c.s.BytesText, std::string("Data sent: 16,0,2,100,3,121\r\nData received: 6"));
    // The format applies from the next Send.
    c.s.DisplayFormat = 1;
    QCOMPARE(c.s.BytesText, std::string("Data sent: 16,0,2,100,3,121\r\nData received: 6"));
    QCOMPARE(c.send("3"), SendOutcome::Sent);
    // The same frame in hexadecimal without padding: 16 is 10, 100 is 64 and 121 is 79.
    QCOMPARE(c.s.BytesText, std::string("Data sent: 10,0,2,64,3,79\r\nData received: 6"));
}

// The message column separates two kinds of refusal. Wrong content or a wrong number of fields
// shows a message, while an empty line where data is needed, or data for a query, is turned down
// silently.
void TestConsole::refusals_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("message");
    QTest::newRow("FormID 64") << 100 << -1 << "64" << true;
    QTest::newRow("Chart_Clear 192") << 121 << -1 << "192" << true;
    QTest::newRow("Redraw_Object 192") << 115 << -1 << "1,192" << true;
    QTest::newRow("negative") << 131 << -1 << "5,-1" << true;
    // The range check follows the rounding: 255.6 becomes 256, which no longer fits a byte.
    QTest::newRow("rounds out of a byte") << 162 << -1 << "5,255.6" << true;
    // The limit comes from the display width of 320, so the last valid Left is 319.
    QTest::newRow("Left past the display") << 103 << -1 << "3,320,0" << true;
    QTest::newRow("Number past its range") << 127 << -1 << "5,0,0,100000000" << true;
    QTest::newRow("number too large to read") << 131 << -1 << "5,1e999" << true;
    QTest::newRow("one comma too many") << 126 << -1 << "5,Hello, world" << true;
    QTest::newRow("too few fields") << 141 << -1 << "5,0,0" << true;
    // Command 113 demands that the entire value is a number, unlike the Slider rows of
    // everyCommand, where a word simply reads as 0.
    QTest::newRow("Set value not a number") << 113 << 2 << "1,5,2,1,12abc" << true;
    // The limit is that of a signed value: 3000000000 would fit 32 unsigned bits but exceeds
    // 2147483647.
    QTest::newRow("Set value past 32 bits") << 113 << 2 << "1,5,2,1,3000000000" << true;
    QTest::newRow("Set Redraw 2") << 113 << 2 << "1,5,2,2,0" << true;
    QTest::newRow("empty line for data") << 100 << -1 << "" << false;
    QTest::newRow("data for a query") << 110 << -1 << "x" << false;
}

void TestConsole::refusals() {
    QFETCH(int, code);
    QFETCH(int, property);
    QFETCH(QString, line);
    QFETCH(bool, message);
    Console c(1);
    if (property >= 0) QVERIFY(c.chooseProperty(property));
    // A previous exchange whose outcome stays on show.
    c.forceCommand(112);
    // A successful query first fills the status, response and bytes with values that differ from
    // the empty start. Without it, a refusal that wrongly cleared them would go unnoticed.
    c.bed.module->setReplyData(112, bytesOf({1, 2, 3, 4}));
    QCOMPARE(c.send("1,5,2"), SendOutcome::Sent);
    const ConsoleState before = c.s;
    c.forceCommand(code);
    // Response is put back after the command change, so that the comparison below judges what Send
    // does and not what the choice of a command does.
    c.s.Response = before.Response;
    QCOMPARE(c.send(line.toStdString()), message ? SendOutcome::Invalid : SendOutcome::Refused);
    // send() cleared the record of the earlier query, so even a single frame here would come from
    // the refused line.
    QVERIFY(c.bed.module->frames().empty());
    QCOMPARE(c.bed.ui.messages(), message ? QStringList{"Invalid Command Data Field"} : QStringList{});
    QCOMPARE(c.s.Status, before.Status);
    QCOMPARE(c.s.Response, before.Response);
    QCOMPARE(c.s.BytesText, before.BytesText);
}

// Reply data is shown as decimal bytes joined by commas, in the order received. The lengths run
// from 1 to 13 bytes because each query has its own reply size, and a command that returns no data
// must leave the response empty.
void TestConsole::replyData() {
    struct Row {
        int code;
        const char* line;
        QByteArray data;
        const char* shown;
    };
    const Row rows[] = {
        {112, "1,5,2", bytesOf({0, 120, 0, 0}), "0,120,0,0"},
        {104, "", bytesOf({7}), "7"},
        {111, "3", bytesOf({1}), "1"},
        {109, "", bytesOf({1, 2, 3, 4, 5, 6}), "1,2,3,4,5,6"},
        {116, "", bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "1,2,3,4,5,6,7,8,9,10,11"},
        {117, "", bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), "1,2,3,4,5,6,7,8,9,10,11,12,13"},
        {146, "5,1,1", bytesOf({248, 0}), "248,0"},
        {100, "3", {}, ""},
    };
    for (const Row& r : rows) {
        // A new console and module per row keep one row's reply data and response from leaking
        // into the next.
        Console c(1);
        c.bed.module->setReplyData(static_cast<std::uint8_t>(r.code), r.data);
        c.forceCommand(r.code);
        QCOMPARE(c.send(r.line), SendOutcome::Sent);
        QCOMPARE(c.s.Status, ConsoleStatus::Ack);
        QCOMPARE(c.s.Response, std::string(r.shown));
    }
}

// Send reports Sent in both cases, because the frame did go out; how the module answered is told
// by Status alone.
void TestConsole::moduleFailures() {
    {
        // NAK: status red, the response of the previous query stays.
        Console c(1);
        c.bed.module->setReplyData(112, bytesOf({9, 9, 9, 9}));
        c.forceCommand(112);
        QCOMPARE(c.send("1,5,2"), SendOutcome::Sent);
        QCOMPARE(c.s.Response, std::string("9,9,9,9"));
        c.bed.module->injectFault(ModuleEmulator::Fault::Nak);
        QCOMPARE(c.send("1,5,2"), SendOutcome::Sent);
        QCOMPARE(c.s.Status, ConsoleStatus::Nak);
        QCOMPARE(c.s.Response, std::string("9,9,9,9"));
        // 21 is the NAK byte. The comma after it is part of the search, so at least one more
        // received byte must be shown behind it.
        QVERIFY(c.s.BytesText.find("Data received: 21,") != std::string::npos);
    }
    {
        // A module that does not answer: NAK after the time-out, and nothing received to show.
        Console c(1, 5, 0, 300);
        c.bed.module->injectFault(ModuleEmulator::Fault::Silence);
        c.forceCommand(124);
        QCOMPARE(c.send("5"), SendOutcome::Sent);
        // One frame only: the time-out does not make Send try again.
        QCOMPARE(c.bed.module->frames().size(), std::size_t(1));
        QCOMPARE(c.s.Status, ConsoleStatus::Nak);
        QVERIFY(c.s.BytesText.empty());
    }
}

// The flag is set by hand to imitate an exchange in progress. The line itself is valid, so the
// refusal can come only from the busy link, and it must neither queue a frame nor show a message.
void TestConsole::busyLinkSendsNothing() {
    Console c(1);
    c.forceCommand(124);
    c.bed.d.Link.Busy = true;
    QCOMPARE(c.send("5"), SendOutcome::Refused);
    c.bed.d.Link.Busy = false;
    QVERIFY(c.bed.module->frames().empty());
    QVERIFY(c.bed.ui.messages().isEmpty());
}

// Supplies main() and runs the test class. The moc output has to be included below because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestConsole)
#include "tst_console.moc"
