// The Terminal Commands window's model without a window: the shape defaults, the number boxes and
// their messages, the chain each button sends (frames at the emulated module, in order) and what a
// query's reply shows.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/TerminalCommands.h"

#include <QTest>

#include <string>

namespace {

// Each test builds its own model, so no frame, message or link state carries over between data
// rows. The 640 x 480 display is what puts the middle at 320,240 in the default shapes.
struct TerminalModel {
    TerminalModel() {
        bed.d.LcdWidth = 640;
        bed.d.LcdHeight = 480;
    }
    // Sends the chain as the window does: command by command, up to the first reply that is not ACK.
    void send(const TerminalChain& chain) {
        // The reply is read after each command has run, so a refused command still leaves its own
        // frame in the module's record and only the commands after it are dropped. An empty chain
        // does nothing.
        for (const auto& command : chain) {
            command(bed.d);
            if (bed.d.Link.ReplyCode != Reply::Ack) return;
        }
    }
    // Gives the raw bytes of the frames the module holds since its last clearFrames, oldest first.
    // A comparison therefore checks the order and the number of frames as well as their content.
    QByteArrayList frames() const {
        QByteArrayList out;
        for (const auto& f : bed.module->frames()) out << f.bytes;
        return out;
    }
    LinkTestBed bed;
    TerminalState s;
};

// The fore colour red (RGB565 63488), draw width and draw style: the start of every drawing chain.
QByteArrayList drawingPrefix(int width, int style) {
    // 63488 is 0xF800 and travels high byte first, hence F8 then 00. The colour is fixed here
    // because the drawing tests leave the fore colour at the start value of TerminalState; a new
    // default there must be matched here.
    return {frameOf(32, bytesOf({0xF8, 0x00})), frameOf(33, bytesOf({width})), frameOf(34, bytesOf({style}))};
}

} // namespace

// Tests with a _data partner run once per row, and the string given to newRow names the failing
// case. The slots share no members, so they can run alone or in any order.
class TestTerminalCommands : public QObject {
    Q_OBJECT
private slots:
    void shapeDefaults_data();
    void shapeDefaults();
    void boxValue_data();
    void boxValue();
    void drawChain_data();
    void drawChain();
    void drawRefusal_data();
    void drawRefusal();
    void bitmapChains_data();
    void bitmapChains();
    void textCounts_data();
    void textCounts();
    void writeTextAndQueries();
    void infoQueries_data();
    void infoQueries();
    void fontLabel();
};

// Three families of defaults show in the rows: a corner with an extent of 200, the middle of the
// display, and 32 x 32 areas at the origin. The shape is stored as int so that it can travel
// through a plain test column.
void TestTerminalCommands::shapeDefaults_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("lcdWidth");
    QTest::addColumn<QString>("boxes");
    QTest::newRow("line") << int(TerminalShape::Line) << 640 << "0,0,200,200";
    QTest::newRow("rectangle") << int(TerminalShape::Rectangle) << 640 << "100,100,200,200";
    QTest::newRow("bevel") << int(TerminalShape::Bevel) << 640 << "100,100,200,200";
    QTest::newRow("filled bevel") << int(TerminalShape::FilledBevel) << 640 << "100,100,200,200";
    QTest::newRow("filled rectangle") << int(TerminalShape::FilledRectangle) << 640 << "100,100,200,200";
    QTest::newRow("circle at the middle") << int(TerminalShape::Circle) << 640 << "320,240,200,200";
    // An odd width shows the middle is an integer division: 321 / 2 gives 160, not 161.
    QTest::newRow("filled circle, odd width") << int(TerminalShape::FilledCircle) << 321 << "160,240,200,200";
    QTest::newRow("pixel") << int(TerminalShape::Pixel) << 640 << "320,240,0,0";
    QTest::newRow("copy") << int(TerminalShape::CopyArea) << 640 << "0,0,32,32";
    QTest::newRow("paste") << int(TerminalShape::PasteArea) << 640 << "0,0,32,32";
}

void TestTerminalCommands::shapeDefaults() {
    QFETCH(int, shape);
    QFETCH(int, lcdWidth);
    QFETCH(QString, boxes);
    TerminalModel m;
    // Only the width varies between rows. The height stays at the model's 480, so a centred shape
    // has Y = 240 in each of them.
    m.bed.d.LcdWidth = static_cast<std::int16_t>(lcdWidth);
    const DrawBoxes<int> b = ShapeDefaults(m.bed.d, shape);
    // Joining the four numbers into one string makes a failure print all of them together.
    QCOMPARE(QStringLiteral("%1,%2,%3,%4").arg(b.X).arg(b.Y).arg(b.Width).arg(b.Height), boxes);
}

// Rows marked invalid carry 0 in the value column merely to fill it; the test does not read it for
// them.
void TestTerminalCommands::boxValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("three digits") << "999" << true << 999;
    QTest::newRow("negative") << "-99" << true << -99;
    // Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4. Rounding halves upwards would
    // give 3 here, and truncation would give 3 for the next row.
    QTest::newRow("half down to even") << "2.5" << true << 2;
    QTest::newRow("half up to even") << "3.5" << true << 4;
    QTest::newRow("negative half") << "-2.5" << true << -2;
    QTest::newRow("exponent") << "1e3" << true << 1000;
    QTest::newRow("largest") << "32767" << true << 32767;
    QTest::newRow("smallest") << "-32767" << true << -32767;
    // An exponent is accepted as notation, but the result must still fit: 1e3 is taken as 1000,
    // while 1e5 is 100000 and lies above the limit of 32767.
    QTest::newRow("beyond 16 bits") << "1e5" << false << 0;
    QTest::newRow("just beyond") << "32768" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("letters") << "x" << false << 0;
}

void TestTerminalCommands::boxValue() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int> v = TerminalBoxValue(text);
    QCOMPARE(v.has_value(), valid);
    // An empty optional must not be dereferenced, so the value is compared just for the rows that
    // expect one.
    if (valid) QCOMPARE(*v, value);
}

// Shapes with two corners send X, Y and then the far corner, not the extent. The start is made
// absolute first, the extent is added to it, and the sum is made absolute again.
void TestTerminalCommands::drawChain_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("boxes"); // X, Y, Width, Height
    QTest::addColumn<QByteArray>("last");   // the shape's frame after the colour, width and style
    using namespace TerminalShape;
    QTest::newRow("rectangle corners") << int(Rectangle) << QStringList{"100", "100", "200", "200"}
                                       << frameOf(36, words({100, 100, 300, 300}));
    // X = -20 becomes 20 before the width is added, so the far corner is 20 + 200 = 220. Adding
    // first would give 180.
    QTest::newRow("line from a negative X")
        << int(Line) << QStringList{"-20", "0", "200", "200"} << frameOf(35, words({20, 0, 220, 200}));
    // The sums are 10 - 50 = -40 and 5 - 9 = -4, which go out as 40 and 4. A negative extent is
    // therefore not refused.
    QTest::newRow("far corner taken absolute")
        << int(Line) << QStringList{"10", "5", "-50", "-9"} << frameOf(35, words({10, 5, 40, 4}));
    QTest::newRow("filled rectangle")
        << int(FilledRectangle) << QStringList{"0", "0", "1", "1"} << frameOf(37, words({0, 0, 1, 1}));
    // The corner is 1 + 3 = 4 and 2 + 4 = 6, followed by one more byte for the radius, which does
    // not come from the boxes.
    QTest::newRow("bevel with radius 30")
        << int(Bevel) << QStringList{"1", "2", "3", "4"} << frameOf(38, words({1, 2, 4, 6}) + bytesOf({30}));
    QTest::newRow("filled bevel") << int(FilledBevel) << QStringList{"1", "2", "3", "4"}
                                  << frameOf(39, words({1, 2, 4, 6}) + bytesOf({30}));
    // The boxes give diameters and the frame carries radii: 201 / 2 goes out as 100, and -7 / 2 is
    // cut to -3 and sent as 3. Rounding half to even would have made the second one 4.
    QTest::newRow("circle radii truncated and absolute")
        << int(Circle) << QStringList{"320", "240", "201", "-7"} << frameOf(40, words({320, 240, 100, 3}));
    QTest::newRow("filled circle") << int(FilledCircle) << QStringList{"1", "1", "10", "10"}
                                   << frameOf(41, words({1, 1, 5, 5}));
    // A pixel sends its position alone, so 999 and -9 leave no trace in the payload.
    QTest::newRow("pixel ignores its extent")
        << int(Pixel) << QStringList{"-5", "7", "999", "-9"} << frameOf(42, words({5, 7}));
    // The extent of an area is sent as two single bytes, so 999 and 400 both become 255 instead of
    // wrapping round.
    QTest::newRow("copy clamps to a byte") << int(CopyArea) << QStringList{"0", "0", "999", "400"}
                                           << frameOf(43, words({0, 0}) + bytesOf({255, 255}));
    // The sign is dropped from the width before it is put into its byte, so -32 is sent as 32 and
    // not as a clamped 0.
    QTest::newRow("paste of a negative width") << int(PasteArea) << QStringList{"3", "4", "-32", "16"}
                                               << frameOf(44, words({3, 4}) + bytesOf({32, 16}));
    // The rounding of the number boxes reaches the frame: 2.5 is sent as 2 and 3.5 as 4.
    QTest::newRow("halves to even") << int(Pixel) << QStringList{"2.5", "3.5", "0", "0"}
                                    << frameOf(42, words({2, 4}));
    // A circle or an area has no far corner, so a large extent does not refuse it.
    QTest::newRow("circle near the 16-bit edge")
        << int(Circle) << QStringList{"3e4", "0", "3e4", "2"} << frameOf(40, words({30000, 0, 15000, 1}));
}

void TestTerminalCommands::drawChain() {
    QFETCH(int, shape);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, last);
    TerminalModel m;
    m.s.Shape = static_cast<std::int16_t>(shape);
    // Width and style get different values so that swapping the two frames, or their order, would
    // fail the comparison.
    m.s.DrawWidth = 1;
    m.s.DrawStyle = 2;
    const auto chain = DrawChain(m.bed.d, m.s, {boxes[0], boxes[1], boxes[2], boxes[3]});
    // A failed QVERIFY leaves the test function, which keeps the dereference of the chain below
    // from running on an empty optional.
    QVERIFY(chain);
    QVERIFY(m.bed.module->frames().empty()); // building the chain sends nothing
    m.send(*chain);
    QCOMPARE(m.frames(), drawingPrefix(1, 2) << last);
    QVERIFY(m.bed.ui.messages().isEmpty());
}

// The boxes are checked in the order width, height, X, Y, and the first bad one ends the check.
// Rows with two bad boxes pin that order.
void TestTerminalCommands::drawRefusal_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("boxes"); // X, Y, Width, Height
    QTest::addColumn<QString>("message");
    using namespace TerminalShape;
    QTest::newRow("empty width before a bad X")
        << int(Rectangle) << QStringList{"x", "0", "", "1"} << " Invalid width value";
    QTest::newRow("height before X") << int(Rectangle) << QStringList{"?", "0", "1", "a"}
                                     << " Invalid height value";
    QTest::newRow("X") << int(Rectangle) << QStringList{"", "0", "1", "1"} << " Invalid X value";
    QTest::newRow("Y") << int(Pixel) << QStringList{"0", "-", "0", "0"} << " Invalid Y value";
    QTest::newRow("X beyond 16 bits")
        << int(Pixel) << QStringList{"1e5", "0", "0", "0"} << " Invalid X value";
    // An area has no far corner to overflow, so it is the width box itself that is out of range
    // here.
    QTest::newRow("width beyond 16 bits")
        << int(CopyArea) << QStringList{"0", "0", "9e9", "1"} << " Invalid width value";
    // Both boxes are valid on their own, but 30000 + 30000 = 60000 does not fit in 16 bits. The
    // refusal names the extent, not the start.
    QTest::newRow("far corner X beyond 16 bits")
        << int(Rectangle) << QStringList{"3e4", "0", "3e4", "1"} << " Invalid width value";
    QTest::newRow("far corner Y beyond 16 bits")
        << int(Line) << QStringList{"0", "3e4", "1", "3e4"} << " Invalid height value";
    // The absolute start counts: 30000 + 5000 = 35000 is too large, although the signed sum of
    // -25000 would have fitted.
    QTest::newRow("far corner of a bevel")
        << int(FilledBevel) << QStringList{"-3e4", "0", "5e3", "1"} << " Invalid width value";
}

void TestTerminalCommands::drawRefusal() {
    QFETCH(int, shape);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    TerminalModel m;
    m.s.Shape = static_cast<std::int16_t>(shape);
    QVERIFY(!DrawChain(m.bed.d, m.s, {boxes[0], boxes[1], boxes[2], boxes[3]}));
    // Comparing the whole list shows that a refusal gives exactly one message, even when several
    // boxes are bad.
    QCOMPARE(m.bed.ui.messages(), QStringList{message});
    QVERIFY(m.bed.module->frames().empty());
}

// An empty message marks a row where a chain is expected, and an empty frame marks one where
// nothing may be sent. The ID is made absolute and held at 511 at most, so 999 gives 511 and -5
// gives 5.
void TestTerminalCommands::bitmapChains_data() {
    QTest::addColumn<QString>("button");    // "show", "size" or "style"
    QTest::addColumn<QStringList>("boxes"); // ID, X, Y
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("message");
    QTest::newRow("show clamps the ID")
        << "show" << QStringList{"999", "-3", "4"} << frameOf(51, words({511, 3, 4}) + bytesOf({2, 1})) << "";
    QTest::newRow("show of a negative ID")
        << "show" << QStringList{"-5", "0", "0"} << frameOf(51, words({5, 0, 0}) + bytesOf({2, 1})) << "";
    QTest::newRow("show: ID first") << "show" << QStringList{"", "x", "x"} << QByteArray()
                                    << " Invalid ID value";
    QTest::newRow("show: X") << "show" << QStringList{"1", "x", "x"} << QByteArray() << " Invalid X value";
    QTest::newRow("show: Y") << "show" << QStringList{"1", "2", ""} << QByteArray() << " Invalid Y value";
    // A query reads the ID alone; the empty strings for X and Y would be refused if they were
    // looked at.
    QTest::newRow("size query") << "size" << QStringList{"-5", "", ""} << frameOf(52, words({5})) << "";
    QTest::newRow("back style query")
        << "style" << QStringList{"600", "", ""} << frameOf(53, words({511})) << "";
    QTest::newRow("query of a bad ID")
        << "size" << QStringList{"x", "0", "0"} << QByteArray() << " Invalid ID value";
}

void TestTerminalCommands::bitmapChains() {
    QFETCH(QString, button);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, frame);
    QFETCH(QString, message);
    TerminalModel m;
    // Orientation 2 and mirror 1 are the last two bytes of the show frame, in that order.
    // Different values make a swap visible.
    m.s.Orientation = 2;
    m.s.Mirror = 1;
    // One query button serves two commands: 0 asks for the size with command 52 and 1 for the back
    // style with command 53.
    m.s.BitmapQuery = button == QLatin1String("style") ? 1 : 0;
    const auto chain = button == QLatin1String("show")
                           ? ShowBitmapChain(m.bed.d, m.s, boxes[0], boxes[1], boxes[2])
                           : BitmapQueryChain(m.bed.d, m.s, boxes[0]);
    // A chain and a message exclude each other: either the boxes are good and nothing is reported,
    // or there is no chain.
    QCOMPARE(chain.has_value(), message.isEmpty());
    if (chain) m.send(*chain);
    QCOMPARE(m.frames(), frame.isEmpty() ? QByteArrayList() : QByteArrayList{frame});
    QCOMPARE(m.bed.ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
}

// The character count includes the closing zero byte, and a line break counts as two characters.
// For "ab\r\nc" that is 2 + 2 + 1 + 1 = 6. Lines are the breaks plus one, so an empty text still
// has one line.
void TestTerminalCommands::textCounts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty") << QByteArray() << 1 << 1;
    QTest::newRow("two lines") << QByteArray("ab\r\nc") << 6 << 2;
    QTest::newRow("only breaks") << QByteArray("\r\n\r\n") << 5 << 3;
    QTest::newRow("the whole box") << QByteArray(255, 'z') << 256 << 1;
}

void TestTerminalCommands::textCounts() {
    QFETCH(QByteArray, text);
    QFETCH(int, characters);
    QFETCH(int, lines);
    TerminalState s;
    SetTerminalText(s, text.toStdString());
    QCOMPARE(s.Text, text.toStdString());
    QCOMPARE(int(s.CharacterCount), characters);
    QCOMPARE(int(s.LineCount), lines);
}

void TestTerminalCommands::writeTextAndQueries() {
    TerminalModel m;
    m.s.FontNumber = 3;
    m.s.TextColor = 255;
    SetTerminalText(m.s, "ab\r\nc");
    const auto write = WriteTextChain(m.bed.d, m.s, u"-12", u"300");
    QVERIFY(write);
    m.send(*write);
    // The font is selected first, then the colour is set, then the text is written. Colour 255 is
    // red with red in the low byte, which becomes 0xF800. The explicit length of 6 takes in the
    // literal's closing zero byte, which is part of the payload.
    QCOMPARE(m.frames(), (QByteArrayList{frameOf(60, bytesOf({3})), frameOf(32, words({0xF800})),
                                         frameOf(61, words({12, 300}) + QByteArray("ab\r\nc", 6))}));

    // The cursor boxes are read X first.
    QVERIFY(!WriteTextChain(m.bed.d, m.s, u"", u"?"));
    // With X now valid, the same bad Y is reached and reported. The call before it had both boxes
    // bad and reported X alone.
    QVERIFY(!WriteTextChain(m.bed.d, m.s, u"0", u"?"));
    QCOMPARE(m.bed.ui.messages(), (QStringList{" Invalid X value", " Invalid Y value"}));

    // A text longer than the box goes as its first 255 bytes and the zero byte.
    m.bed.module->clearFrames();
    SetTerminalText(m.s, std::string(300, 'q'));
    m.send(*WriteTextChain(m.bed.d, m.s, u"0", u"0"));
    QCOMPARE(m.bed.module->lastFrame().payload, words({0, 0}) + QByteArray(255, 'q') + QByteArray(1, '\0'));

    // Each text query selects the font, then measures the text; an empty text is its zero byte.
    SetTerminalText(m.s, {});
    // The position in this array is the value of TextQuery, so the order must follow the query
    // numbers.
    const int queryCodes[] = {62, 63, 64, 65};
    for (int query = 0; query < 4; ++query) {
        m.bed.module->clearFrames();
        m.s.TextQuery = static_cast<std::int16_t>(query);
        // The answer differs for each query (0x0123 is 291, then 292 and so on), so a value left
        // over from the previous round would not pass.
        m.bed.module->setReplyData(static_cast<std::uint8_t>(queryCodes[query]), words({0x0123 + query}));
        m.send(TextQueryChain(m.s));
        QCOMPARE(m.frames(),
                 (QByteArrayList{frameOf(60, bytesOf({3})), frameOf(queryCodes[query], bytesOf({0}))}));
        QCOMPARE(TextQueryShown(m.bed.d), std::to_string(291 + query));
    }

    // A refused font selection ends the chain before the query.
    m.bed.module->clearFrames();
    // The refusal hits the font selection, the first frame of the chain. The bitmap queries
    // further down get their replies again without the fault being reset.
    m.bed.module->injectFault(ModuleEmulator::Fault::Nak);
    m.send(TextQueryChain(m.s));
    QCOMPARE(m.frames().size(), 1);

    // The bitmap replies.
    m.bed.module->setReplyData(52, words({120, 45}));
    m.s.BitmapQuery = 0;
    m.send(*BitmapQueryChain(m.bed.d, m.s, u"7"));
    // The size is shown with a space on both sides of the comma, unlike the LCD size of the info
    // queries, which has none.
    QCOMPARE(BitmapQueryShown(m.bed.d, m.s), std::string("120 , 45"));
    m.s.BitmapQuery = 1;
    // Zero reads as opaque, and 9 reads the same as 1, so the reply is tested against zero and not
    // against 1.
    for (const auto& [style, shown] :
         {std::pair{1, "Transparent"}, std::pair{0, "Opaque"}, std::pair{9, "Transparent"}}) {
        m.bed.module->setReplyData(53, bytesOf({style}));
        m.send(*BitmapQueryChain(m.bed.d, m.s, u"7"));
        QCOMPARE(BitmapQueryShown(m.bed.d, m.s), std::string(shown));
    }

    // The single commands.
    m.bed.module->clearFrames();
    // 16777215 is 0xFFFFFF, white, which becomes 0xFFFF in RGB565.
    m.s.BackColor = 16777215;
    for (const TerminalChain& chain :
         {ClearScreenChain(), BackColorChain(m.s), DisplayChain(true), DisplayChain(false)})
        m.send(chain);
    QCOMPARE(m.frames(), (QByteArrayList{frameOf(30, {}), frameOf(31, words({0xFFFF})),
                                         frameOf(16, bytesOf({1})), frameOf(16, bytesOf({0}))}));
}

// Items 0 to 10 use command item + 1, but item 11 uses 24, so the command cannot be computed from
// the item for the whole list.
void TestTerminalCommands::infoQueries_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("product number") << 0 << 1 << QByteArray("PEXTA-TFT7") << QByteArray("PEXTA-TFT7");
    // The length is given because the literal holds zero bytes and would otherwise end after "AB".
    // The zeros are removed wherever they stand, not just at the end.
    QTest::newRow("zero bytes left out")
        << 0 << 1 << QByteArray("AB\0\0CD\0EF\0", 10) << QByteArray("ABCDEF");
    QTest::newRow("firmware") << 1 << 2 << QByteArray("1.0.3") << QByteArray("1.0.3");
    // The bytes are shown unconverted. The literal is split because a hex escape takes as many hex
    // digits as follow, so "0042" would be swallowed by \x80.
    QTest::newRow("Windows-1252 characters") << 2 << 3
                                             << QByteArray("\xe9\x80"
                                                           "0042")
                                             << QByteArray("\xe9\x80"
                                                           "0042");
    // 258 is 0x0102, so reading the two bytes in the wrong order would show 513.
    QTest::newRow("user version") << 3 << 4 << words({258}) << QByteArray("258");
    // The word is shown unsigned; read as a signed 16-bit number it would be -1.
    QTest::newRow("user ID 0") << 4 << 5 << words({0xFFFF}) << QByteArray("65535");
    QTest::newRow("user ID 1") << 5 << 6 << words({22136}) << QByteArray("22136");
    QTest::newRow("LCD size") << 6 << 7 << words({800, 480}) << QByteArray("800,480");
    QTest::newRow("touch type") << 7 << 8 << bytesOf({1}) << QByteArray("1");
    QTest::newRow("flash size") << 8 << 9 << bytesOf({16}) << QByteArray("16");
    QTest::newRow("user flash") << 9 << 10 << bytesOf({8}) << QByteArray("8");
    QTest::newRow("status") << 10 << 11 << bytesOf({255}) << QByteArray("255");
    QTest::newRow("product code") << 11 << 24 << bytesOf({3}) << QByteArray("3");
}

void TestTerminalCommands::infoQueries() {
    QFETCH(int, item);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, shown);
    TerminalModel m;
    m.s.InfoQuery = static_cast<std::int16_t>(item);
    m.bed.module->setReplyData(static_cast<std::uint8_t>(command), data);
    m.send(InfoQueryChain(m.s));
    QCOMPARE(m.frames(), QByteArrayList{frameOf(command, {})});
    // Checked before the shown text, because a refused query would make the text comparison say
    // nothing about the decoding.
    QCOMPARE(m.bed.d.Link.ReplyCode, Reply::Ack);
    QCOMPARE(InfoQueryShown(m.bed.d, m.s), shown.toStdString());
}

// Font 0 reads "None" without an entry being filled in. For the others the label does not print
// the stored colour depth as it is: 0 reads 1bpp and 3 reads 4bpp. The accented letter stays a
// single byte.
void TestTerminalCommands::fontLabel() {
    TerminalModel m;
    QCOMPARE(TerminalFontLabel(m.bed.d, 0), std::string("None"));
    m.bed.d.FontTable[2].FaceName = "Arial";
    m.bed.d.FontTable[2].Height = 16;
    m.bed.d.FontTable[2].ColorDepth = 0;
    QCOMPARE(TerminalFontLabel(m.bed.d, 2), std::string("Arial,16,1bpp"));
    m.bed.d.FontTable[7].FaceName = "Caf\xe9";
    m.bed.d.FontTable[7].Height = 24;
    m.bed.d.FontTable[7].ColorDepth = 3;
    QCOMPARE(TerminalFontLabel(m.bed.d, 7), std::string("Caf\xe9,24,4bpp"));
}

// The moc output included below supplies the meta-object of the class declared in this source
// file; QTest finds the slots through it.
QTEST_MAIN(TestTerminalCommands)
#include "tst_terminalcommands.moc"
