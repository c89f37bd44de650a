// The Terminal Commands window against an emulated module: the frames each button sends, in order,
// and what the window shows afterwards.
#include "LinkTestBed.h"
#include "device/LinkState.h"
#include "resources/FontState.h"

#include "core/QtWindowRegistry.h"
#include "device/frmTerminal.h"
#include "resources/frmInsertCharacter.h"
#include "widgets/common/frmWidgetDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Reduces the recorded frames to their command numbers, in the order the emulator received them.
// Tests use it where the order and the stopping point of a chain matter and the payloads do not.
std::vector<int> commandsSent(const ModuleEmulator& module) {
    std::vector<int> out;
    for (const auto& f : module.frames()) out.push_back(f.command);
    return out;
}

// Reads the colour from the label's palette, so the window need not be shown or painted for the
// status colour to be checked.
QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

// Adds one terminal window to the link bed. The window is held through a QPointer because
// closedDuringChain deletes it in the middle of a test, and the pointer then becomes null by
// itself.
struct TerminalBed : LinkTestBed {
    TerminalBed() {
        // The display size is set before the window is built. shapeDefaults expects 320,240 as the
        // default centre of the circles and the pixel, which is half of 640 by 480.
        d.LcdWidth = 640;
        d.LcdHeight = 480;
        w = new frmTerminal(d);
    }
    // This body runs before the base class members are destroyed, so the window goes while the
    // link bed still exists. If the test has already deleted the window, data() is null and the
    // delete does nothing.
    ~TerminalBed() { delete w.data(); }
    QPointer<frmTerminal> w;
};

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each row of a function
// ending in _data to the test of the same name. Every test builds its own bed, so no frames,
// messages or box contents carry over from one test or row to the next.
class TestTerminal : public QObject {
    Q_OBJECT
private slots:
    void loadDefaults();
    void shapeDefaults();
    void draw_data();
    void draw();
    void drawRefusesBadBoxes_data();
    void drawRefusesBadBoxes();
    void chainStopsAtFirstRefusal();
    void singleCommands();
    void textCountsAndWriteText();
    void textLimit();
    void textQueries_data();
    void textQueries();
    void bitmapShowAndQueries();
    void otherCommands_data();
    void otherCommands();
    void fontListAndInsertCharacter();
    void colourButtons();
    void sendControlsLockedWhileLinkBusy();
    void closedDuringChain();
    void opensOnce();
};

// Checks the window as built, before any button is pressed: list contents, first entries selected,
// box limits, counts and the three starting colours.
void TestTerminal::loadDefaults() {
    TerminalBed bed;
    frmTerminal& w = *bed.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Terminal Commands"));
    QCOMPARE(w.objectName(), QStringLiteral("frmTerminal"));
    QCOMPARE(w.ComboShape->count(), 10);
    QCOMPARE(w.ComboShape->itemText(9), QStringLiteral("Paste Screen Area"));
    QCOMPARE(w.ComboDrawWidth->itemText(0), QStringLiteral("0 -  Normal (1 Pixel)"));
    QCOMPARE(w.ComboFont->itemText(7), QStringLiteral("7 - Font7"));
    QCOMPARE(w.ComboCommand->count(), 12);
    QCOMPARE(w.ComboCommand->itemText(11), QStringLiteral("Get_ProductCode"));
    for (QComboBox* list : {w.ComboShape, w.ComboDrawWidth, w.ComboDrawStyle, w.ComboFont, w.ComboOri,
                            w.ComboMir, w.ComboGetBitmap, w.ComboGetTextx, w.ComboCommand})
        QCOMPARE(list->currentIndex(), 0);
    for (QLineEdit* box : {w.txtID, w.txtX, w.txtY, w.txtCursorX, w.txtCursorY}) {
        QCOMPARE(box->text(), QStringLiteral("0"));
        // Three characters can be typed.
        box->clear();
        // The five digits go in as key events, the way a user enters them, and the last two must
        // be dropped. The box is then put back to 0.
        QTest::keyClicks(box, QStringLiteral("12345"));
        QCOMPARE(box->text(), QStringLiteral("123"));
        box->setText(QStringLiteral("0"));
    }
    QCOMPARE(w.txtText->maxLength(), 255);
    // An empty text already counts as one character, because the count includes the zero byte that
    // ends the text when it is sent.
    QCOMPARE(w.lblNOC->text(), QStringLiteral("1"));
    QCOMPARE(w.lblNOL->text(), QStringLiteral("1"));
    QCOMPARE(w.lblFontName->text(), QStringLiteral("None"));
    QCOMPARE(w.lblCommStatus->text(), QString());
    QCOMPARE(w.lblGetTextx->text(), QString());
    const auto parts = [](QLabel* r, QLabel* g, QLabel* b) {
        return r->text() + "," + g->text() + "," + b->text();
    };
    QCOMPARE(parts(w.lblForeColorR, w.lblForeColorG, w.lblForeColorB), QStringLiteral("255,0,0"));
    QCOMPARE(parts(w.lblTextColorR, w.lblTextColorG, w.lblTextColorB), QStringLiteral("0,0,0"));
    QCOMPARE(parts(w.lblBackColorR, w.lblBackColorG, w.lblBackColorB), QStringLiteral("255,255,255"));
    // Building the window must neither talk to the module nor ask the user anything.
    QVERIFY(bed.module->frames().empty());
    QVERIFY(bed.ui.messages().isEmpty());
}

// Selecting a shape rewrites the four geometry boxes. The expected strings are indexed by the
// position in ComboShape and read X, Y, width, height.
void TestTerminal::shapeDefaults() {
    TerminalBed bed;
    frmTerminal& w = *bed.w;
    const auto boxes = [&] {
        return w.txtDX->text() + "," + w.txtDY->text() + "," + w.txtWidth->text() + "," + w.txtHeight->text();
    };
    const char* expected[] = {"0,0,200,200", "100,100,200,200", "100,100,200,200", "320,240,200,200",
                              "320,240,0,0", "100,100,200,200", "320,240,200,200", "100,100,200,200",
                              "0,0,32,32",   "0,0,32,32"};
    for (int i = 0; i < 10; ++i) {
        // Index 0 is already selected in the first round, so Qt signals no change and that round
        // checks the values the window was built with. The later rounds check the rewrite on
        // selection.
        w.ComboShape->setCurrentIndex(i);
        QCOMPARE(boxes(), QString::fromLatin1(expected[i]));
    }
}

// Each row gives a shape, the text of the four boxes, and the command and payload of the frame
// that draws it. The rows fix how signs, fractions and oversized values are turned into unsigned
// words and bytes.
void TestTerminal::draw_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("h");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    // Width and height are sent as the far corner: 100 + 200 gives 300 on both axes.
    QTest::newRow("rectangle") << 1 << "100"
                               << "100"
                               << "200"
                               << "200" << 36 << words({100, 100, 300, 300});
    // The sign of X is dropped before the width is added. The far X is therefore 20 + 200 = 220,
    // not -20 + 200 = 180.
    QTest::newRow("line from a negative X") << 0 << "-20"
                                            << "0"
                                            << "200"
                                            << "200" << 35 << words({20, 0, 220, 200});
    // A negative width keeps its sign until the sum is made, and only the sum is taken absolute:
    // 10 - 50 = -40 becomes 40, and 5 - 9 = -4 becomes 4. Dropping the sign earlier would give 60
    // and 14.
    QTest::newRow("end taken absolute") << 0 << "10"
                                        << "5"
                                        << "-50"
                                        << "-9" << 35 << words({10, 5, 40, 4});
    // A bevel sends its two corners like a rectangle, here 1 + 3 = 4 and 2 + 4 = 6, and then one
    // more byte.
    QTest::newRow("bevel") << 2 << "1"
                           << "2"
                           << "3"
                           << "4" << 38 << words({1, 2, 4, 6}) + bytesOf({30});
    QTest::newRow("filled bevel") << 5 << "1"
                                  << "2"
                                  << "3"
                                  << "4" << 39 << words({1, 2, 4, 6}) + bytesOf({30});
    QTest::newRow("filled rectangle") << 7 << "0"
                                      << "0"
                                      << "1"
                                      << "1" << 37 << words({0, 0, 1, 1});
    // Circles send a centre and two radii instead of corners. A radius is half the box value
    // without its sign or fraction: 201 gives 100 and -7 gives 3.
    QTest::newRow("circle radii") << 3 << "320"
                                  << "240"
                                  << "201"
                                  << "-7" << 40 << words({320, 240, 100, 3});
    QTest::newRow("filled circle") << 6 << "1"
                                   << "1"
                                   << "10"
                                   << "10" << 41 << words({1, 1, 5, 5});
    // A pixel sends its two coordinates and nothing from the width and height boxes.
    QTest::newRow("pixel") << 4 << "-5"
                           << "7"
                           << "0"
                           << "0" << 42 << words({5, 7});
    // Copy and paste send width and height as sizes in one byte each, not as a far corner. Values
    // above 255 are held at 255 instead of wrapping, where 400 would turn into 144.
    QTest::newRow("copy clamps to a byte") << 8 << "0"
                                           << "0"
                                           << "999"
                                           << "400" << 43 << words({0, 0}) + bytesOf({255, 255});
    QTest::newRow("paste") << 9 << "3"
                           << "4"
                           << "-32"
                           << "16" << 44 << words({3, 4}) + bytesOf({32, 16});
    // The boxes accept fractions, and a half goes to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4. Rounding halves up would send 3 and 4.
    QTest::newRow("halves to even") << 4 << "2.5"
                                    << "3.5"
                                    << "0"
                                    << "0" << 42 << words({2, 4});
}

// One click on Draw must send exactly four frames: colour, line width, line style, then the shape.
// The first three are the same for every row, so just the last one comes from the table.
void TestTerminal::draw() {
    QFETCH(int, shape);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, w);
    QFETCH(QString, h);
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    // The shape is selected before the boxes are filled, because a change of shape overwrites all
    // four of them with its defaults.
    t.ComboShape->setCurrentIndex(shape);
    t.ComboDrawWidth->setCurrentIndex(1);
    t.ComboDrawStyle->setCurrentIndex(2);
    t.txtDX->setText(x);
    t.txtDY->setText(y);
    t.txtWidth->setText(w);
    t.txtHeight->setText(h);
    t.cmdDraw->click();
    const auto& frames = bed.module->frames();
    QCOMPARE(frames.size(), std::size_t(4));
    // The fore colour red goes as RGB565 63488, then the width and the style.
    QCOMPARE(frames[0].bytes, frameOf(32, bytesOf({0xF8, 0x00})));
    QCOMPARE(frames[1].bytes, frameOf(33, bytesOf({1})));
    QCOMPARE(frames[2].bytes, frameOf(34, bytesOf({2})));
    QCOMPARE(frames[3].bytes, frameOf(command, payload));
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("ACK"));
    QCOMPARE(textColour(t.lblCommStatus), Green);
    QVERIFY(bed.ui.messages().isEmpty());
}

// Each row has at least one box that cannot be used and names the single message expected. Numbers
// may be written with an exponent, so large values fit in short texts.
void TestTerminal::drawRefusesBadBoxes_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("w");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("message");
    // Both the width and X are bad here, and the message is about the width, so the width is
    // checked before X.
    QTest::newRow("empty width before a bad X") << "x"
                                                << "0"
                                                << ""
                                                << "1"
                                                << " Invalid width value";
    QTest::newRow("height") << "0"
                            << "0"
                            << "1"
                            << "a"
                            << " Invalid height value";
    QTest::newRow("X") << ""
                       << "0"
                       << "1"
                       << "1"
                       << " Invalid X value";
    QTest::newRow("Y") << "0"
                       << "-"
                       << "1"
                       << "1"
                       << " Invalid Y value";
    QTest::newRow("X beyond 16 bits") << "1e5"
                                      << "0"
                                      << "1"
                                      << "1"
                                      << " Invalid X value";
    QTest::newRow("width beyond 16 bits") << "0"
                                          << "0"
                                          << "9e9"
                                          << "1"
                                          << " Invalid width value";
    // Each value fits by itself, but the far corner is 30000 + 30000 = 60000. That is above 32767,
    // so the limit is that of a signed 16-bit number, and the width is the box that gets named.
    QTest::newRow("far corner beyond 16 bits") << "3e4"
                                               << "0"
                                               << "3e4"
                                               << "1"
                                               << " Invalid width value";
    QTest::newRow("far corner Y beyond 16 bits") << "0"
                                                 << "3e4"
                                                 << "1"
                                                 << "3e4"
                                                 << " Invalid height value";
}

// A rectangle is used because its far corner is computed from both boxes of an axis, which the
// last two rows depend on.
void TestTerminal::drawRefusesBadBoxes() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, w);
    QFETCH(QString, h);
    QFETCH(QString, message);
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    t.ComboShape->setCurrentIndex(1);
    t.txtDX->setText(x);
    t.txtDY->setText(y);
    t.txtWidth->setText(w);
    t.txtHeight->setText(h);
    t.cmdDraw->click();
    // Not even the colour frame may go out: all boxes are checked before the chain starts, so a
    // bad value cannot leave the module with half of the drawing settings changed. The status
    // label stays empty too.
    QVERIFY(bed.module->frames().empty());
    QCOMPARE(bed.ui.messages(), QStringList{message});
    QCOMPARE(t.lblCommStatus->text(), QString());
}

// Draw sends a chain of commands, each sent after the one before it was accepted. The second is
// refused here, so the style and the shape must not follow.
void TestTerminal::chainStopsAtFirstRefusal() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    // The frame is already in the list when the signal comes, so a size of 1 means the colour
    // command has just arrived. The fault armed at that moment falls on the next frame, the line
    // width.
    connect(bed.module.get(), &ModuleEmulator::frameReceived, this, [&] {
        if (bed.module->frames().size() == 1) bed.module->injectFault(ModuleEmulator::Fault::Nak);
    });
    t.cmdDraw->click();
    // The list is cleared below, which would make the clear-screen frame number one again. With
    // the handler still connected it would arm a second fault.
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QCOMPARE(commandsSent(*bed.module), (std::vector<int>{32, 33}));
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("Error"));
    QCOMPARE(textColour(t.lblCommStatus), Red);
    // The next command starts green again.
    bed.module->clearFrames();
    t.CmdClearScreen->click();
    QCOMPARE(bed.module->lastFrame(30).bytes, frameOf(30, {}));
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("ACK"));
    QCOMPARE(textColour(t.lblCommStatus), Green);
}

// These buttons send one frame each with no settings before it. White is FFFF in RGB565, hence two
// bytes of 255, and the on and off buttons share command 16 with a 1 or a 0.
void TestTerminal::singleCommands() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    t.cmdSetBackColor->click();
    t.CmdTurnOn->click();
    t.CmdTurnOff->click();
    const auto& f = bed.module->frames();
    QCOMPARE(f.size(), std::size_t(3));
    QCOMPARE(f[0].bytes, frameOf(31, bytesOf({255, 255})));
    QCOMPARE(f[1].bytes, frameOf(16, bytesOf({1})));
    QCOMPARE(f[2].bytes, frameOf(16, bytesOf({0})));
    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    t.CmdTurnOn->click();
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("Error"));
}

// The box holds "ab", a line break and "c". The break counts as two bytes, so the count is 2 + 2 +
// 1 plus the closing zero byte, which makes 6.
void TestTerminal::textCountsAndWriteText() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    t.txtText->setFocus();
    QTest::keyClicks(t.txtText, QStringLiteral("ab"));
    QTest::keyClick(t.txtText, Qt::Key_Return);
    QTest::keyClicks(t.txtText, QStringLiteral("c"));
    QCOMPARE(t.lblNOC->text(), QStringLiteral("6"));
    QCOMPARE(t.lblNOL->text(), QStringLiteral("2"));
    t.ComboFont->setCurrentIndex(3);
    t.txtCursorX->setText(QStringLiteral("-12"));
    t.txtCursorY->setText(QStringLiteral("300"));
    t.cmdWriteText->click();
    const auto& f = bed.module->frames();
    QCOMPARE(f.size(), std::size_t(3));
    // Writing text is a chain of three: the font, the text colour through the same command 32 that
    // drawing uses, and then the text with its cursor position.
    QCOMPARE(f[0].bytes, frameOf(60, bytesOf({3})));
    QCOMPARE(f[1].bytes, frameOf(32, bytesOf({0, 0})));
    // The cursor loses its sign, so -12 goes as 12. The text follows with CR LF for the line break
    // and ends with a zero byte.
    QCOMPARE(f[2].bytes, frameOf(61, words({12, 300}) + QByteArray("ab\r\nc", 5) + QByteArray(1, '\0')));
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("ACK"));

    // A bad cursor box sends nothing.
    bed.module->clearFrames();
    // The cursor is checked before the chain starts, so the font and colour commands are held back
    // as well.
    t.txtCursorY->setText(QStringLiteral("?"));
    t.cmdWriteText->click();
    QVERIFY(bed.module->frames().empty());
    QCOMPARE(bed.ui.messages(), QStringList{QStringLiteral(" Invalid Y value")});
}

void TestTerminal::textLimit() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    // 200 letters and 40 line breaks are 280 bytes: the box keeps what fits 255.
    QString text;
    for (int i = 0; i < 40; ++i) text += QStringLiteral("abcde\n");
    text += QString(40, QLatin1Char('z'));
    t.txtText->setPlainText(text);
    QCOMPARE(t.State.Text.size(), std::size_t(255));
    QCOMPARE(t.lblNOC->text(), QStringLiteral("256"));
    QCOMPARE(t.lblNOL->text(), QStringLiteral("37"));
    t.cmdWriteText->click();
    const QByteArray& sent = bed.module->lastFrame(61).payload;
    // Four bytes of cursor position come first, then the 255 bytes of text and the closing zero.
    // The zero is not part of the 255 limit.
    QCOMPARE(sent.size(), 4 + 256);
    QCOMPARE(sent.back(), '\0');
    QVERIFY(sent.mid(4, 255).contains("\r\n"));
}

void TestTerminal::textQueries_data() {
    QTest::addColumn<int>("query");
    QTest::addColumn<int>("command");
    QTest::newRow("width") << 0 << 62;
    QTest::newRow("height") << 1 << 63;
    QTest::newRow("length") << 2 << 64;
    QTest::newRow("line count") << 3 << 65;
}

// The queries measure text in the selected font, so command 60 goes out before the query itself.
// The reply is one word with the high byte first: 0123 in hex is shown as 291.
void TestTerminal::textQueries() {
    QFETCH(int, query);
    QFETCH(int, command);
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    bed.module->setReplyData(static_cast<std::uint8_t>(command), words({0x0123}));
    t.ComboGetTextx->setCurrentIndex(query);
    // An empty text goes as its single zero byte.
    t.cmdGetText->click();
    QCOMPARE(commandsSent(*bed.module), (std::vector<int>{60, command}));
    QCOMPARE(bed.module->lastFrame(command).bytes, frameOf(command, bytesOf({0})));
    QCOMPARE(t.lblGetTextx->text(), QStringLiteral("291"));
    // The button and its list are disabled while the link is waiting, so both the successful and
    // the refused path have to enable them again.
    QVERIFY(t.cmdGetText->isEnabled());
    QVERIFY(t.ComboGetTextx->isEnabled());

    // A refusal keeps the last result; the list and the button work again.
    bed.module->injectFault(ModuleEmulator::Fault::Nak, 2);
    t.cmdGetText->click();
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("Error"));
    QCOMPARE(t.lblGetTextx->text(), QStringLiteral("291"));
    QVERIFY(t.cmdGetText->isEnabled());
    QVERIFY(t.ComboGetTextx->isEnabled());
}

// Follows one bitmap ID through showing and both queries. The ID box is read again at each click,
// which is why the queries below send 5, left there as -5.
void TestTerminal::bitmapShowAndQueries() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    t.ComboOri->setCurrentIndex(2);
    t.ComboMir->setCurrentIndex(1);
    t.txtID->setText(QStringLiteral("999"));
    t.txtX->setText(QStringLiteral("-3"));
    t.txtY->setText(QStringLiteral("4"));
    t.cmdShow->click();
    // An ID above 511 is held at 511, and X loses its sign. The positions selected in the
    // orientation and mirror lists follow as one byte each.
    QCOMPARE(bed.module->lastFrame(51).bytes, frameOf(51, words({511, 3, 4}) + bytesOf({2, 1})));
    t.txtID->setText(QStringLiteral("-5"));
    t.cmdShow->click();
    QCOMPARE(bed.module->lastFrame(51).payload.left(2), words({5}));
    t.txtY->setText(QString());
    t.cmdShow->click();
    QCOMPARE(bed.ui.messages(), QStringList{QStringLiteral(" Invalid Y value")});
    bed.module->clearFrames();

    // The first query returns two words, shown as a pair. The second returns one byte, where 1
    // reads as Transparent and 0 as Opaque.
    bed.module->setReplyData(52, words({120, 45}));
    t.cmdGetBitmap->click();
    QCOMPARE(bed.module->lastFrame(52).bytes, frameOf(52, words({5})));
    QCOMPARE(t.lblBitmapDim->text(), QStringLiteral("120 , 45"));
    t.ComboGetBitmap->setCurrentIndex(1);
    bed.module->setReplyData(53, bytesOf({1}));
    t.cmdGetBitmap->click();
    QCOMPARE(bed.module->lastFrame(53).bytes, frameOf(53, words({5})));
    QCOMPARE(t.lblBitmapDim->text(), QStringLiteral("Transparent"));
    bed.module->setReplyData(53, bytesOf({0}));
    t.cmdGetBitmap->click();
    QCOMPARE(t.lblBitmapDim->text(), QStringLiteral("Opaque"));

    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    t.cmdGetBitmap->click();
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("Error"));
    // A refused query leaves the last good answer in the label, so the error shows in the status
    // label alone.
    QCOMPARE(t.lblBitmapDim->text(), QStringLiteral("Opaque"));
    QVERIFY(t.cmdGetBitmap->isEnabled());
    QVERIFY(t.ComboGetBitmap->isEnabled());

    bed.module->clearFrames();
    t.txtID->setText(QStringLiteral("x"));
    t.cmdGetBitmap->click();
    QVERIFY(bed.module->frames().empty());
    // The bed keeps all messages, and the one about Y is still in the list, so just the last is
    // compared.
    QCOMPARE(bed.ui.messages().last(), QStringLiteral(" Invalid ID value"));
    // Leaving early because of a bad ID must not leave the button disabled.
    QVERIFY(t.cmdGetBitmap->isEnabled());
}

// Items 0 to 10 send the command one above their position, but item 11 sends 24, so the command
// cannot be worked out from the position for the whole list.
void TestTerminal::otherCommands_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("shown");
    QTest::newRow("product number") << 0 << 1 << "PEXTA-TFT7";
    QTest::newRow("firmware") << 1 << 2 << "1.0.3";
    QTest::newRow("serial") << 2 << 3 << "000042";
    QTest::newRow("user version") << 3 << 4 << "258";
    QTest::newRow("user ID 0") << 4 << 5 << "4660";
    QTest::newRow("user ID 1") << 5 << 6 << "22136";
    QTest::newRow("LCD size") << 6 << 7 << "640,480";
    QTest::newRow("touch type") << 7 << 8 << "1";
    QTest::newRow("flash size") << 8 << 9 << "16";
    QTest::newRow("user flash") << 9 << 10 << "8";
    QTest::newRow("status") << 10 << 11 << "0";
    QTest::newRow("product code") << 11 << 24 << "1";
}

// No reply data is set here, so the answers are the emulator's own, and the test checks how each
// one is turned into text.
void TestTerminal::otherCommands() {
    QFETCH(int, item);
    QFETCH(int, command);
    QFETCH(QString, shown);
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    t.ComboCommand->setCurrentIndex(item);
    t.cmdSend->click();
    QCOMPARE(bed.module->lastFrame(command).bytes, frameOf(command, {}));
    QCOMPARE(t.lblResponse->text(), shown);
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("ACK"));
    // A refused query leaves the response empty.
    bed.module->injectFault(ModuleEmulator::Fault::BadChecksum);
    t.cmdSend->click();
    // This label is emptied on failure, unlike lblGetTextx and lblBitmapDim, which keep their last
    // result.
    QCOMPARE(t.lblResponse->text(), QString());
    QCOMPARE(t.lblCommStatus->text(), QStringLiteral("Error"));
}

void TestTerminal::fontListAndInsertCharacter() {
    TerminalBed bed;
    // The table is filled after the window was built, so the label must read it when a font is
    // selected. A ColorDepth of 1 is shown as 2bpp, so the field is not itself the number of bits.
    bed.d.FontTable[2].FileTitle = "Arial16.pxf";
    bed.d.FontTable[2].FaceName = "Arial";
    bed.d.FontTable[2].Height = 16;
    bed.d.FontTable[2].ColorDepth = 1;
    frmTerminal& t = *bed.w;
    t.ComboFont->setCurrentIndex(2);
    QCOMPARE(t.lblFontName->text(), QStringLiteral("Arial,16,2bpp"));
    // Selecting a font also records its slot in the shared state, from which the character map
    // takes the font to show. The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(bed.d.Fonts.InsertCharFontSlot, std::int16_t(2));
    t.ComboFont->setCurrentIndex(1);
    QCOMPARE(t.lblFontName->text(), QStringLiteral("None"));

    // The target starts at a different value, so the check after the click proves that the button
    // sets it to 0, the key of this window.
    bed.d.Fonts.InsertCharTarget = 2;
    t.cmdInsertChar->click();
    QCOMPARE(bed.d.Fonts.InsertCharTarget, std::int16_t(0));
    auto* map = WindowRegistry::of(bed.d).find<frmInsertCharacter>();
    QVERIFY(map);
    QCOMPARE(map->target(), 0);
    QCOMPARE(map->fontSlot(), 1);
    // The map appends to this window's text box, and the counts follow.
    QVERIFY(AppendToTextBox(WindowRegistry::of(bed.d).find(InsertTargetKey(0)), QStringLiteral("\u00e9")));
    // The accented letter is stored as the single byte E9, not as two bytes of UTF-8. The count is
    // therefore 2 with the closing zero.
    QCOMPARE(t.State.Text, std::string("\xe9"));
    QCOMPARE(t.lblNOC->text(), QStringLiteral("2"));
    // The map is a window of its own and is deleted here, while the shared state it was registered
    // with still exists.
    delete map;
}

// The answers to the colour dialog are queued beforehand and used up in order by the clicks: a
// colour, a cancel, then another colour.
void TestTerminal::colourButtons() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    bed.ui.queueColor(0x00FF8000); // blue 255, green 128, red 0
    t.cmdForeColor->click();
    QCOMPARE(t.lblForeColorR->text(), QStringLiteral("0"));
    QCOMPARE(t.lblForeColorG->text(), QStringLiteral("128"));
    QCOMPARE(t.lblForeColorB->text(), QStringLiteral("255"));
    // The dialog opens on the colour in use. Red sits in the low byte, so the starting red of
    // 255,0,0 is passed as 255.
    QCOMPARE(bed.ui.questions().back().startColor, 255u);
    bed.ui.queueCancel();
    t.cmdBackColor->click();
    QCOMPARE(t.lblBackColorR->text(), QStringLiteral("255"));
    bed.ui.queueColor(0x0000FF);
    t.cmdTextColor->click();
    QCOMPARE(t.lblTextColorR->text(), QStringLiteral("255"));
    // Choosing a colour changes the window alone. The module hears of it with the next command
    // that needs it.
    QVERIFY(bed.module->frames().empty());

    // The chosen colours go out as RGB565 with the next drawing and text.
    t.cmdDraw->click();
    // Green 128 keeps six bits, 32, which shifted left by 5 is 1024. Blue 255 keeps five bits, 31,
    // so the word is 1055.
    QCOMPARE(bed.module->frames()[0].payload, words({(128 >> 2) << 5 | (255 >> 3)}));
    t.cmdWriteText->click();
    QCOMPARE(bed.module->lastFrame(61).command, std::uint8_t(61));
    // The text colour is the frame just before the text, so it is the last but one in the list.
    QCOMPARE(bed.module->frames()[bed.module->frames().size() - 2].payload, words({0xF800}));
}

// While a reply is awaited the window keeps handling events, so a second command could start
// inside the first. Both guards are tested: the disabled controls and the refusal in the handler
// itself.
void TestTerminal::sendControlsLockedWhileLinkBusy() {
    TerminalBed bed;
    frmTerminal& t = *bed.w;
    bed.module->setReplyDelay(100);
    bool lockedDuringWait = false;
    int framesWhileBusy = -1;
    // The timer fires at 30 ms, inside the 100 ms wait of the click below. If the wait did not run
    // the event loop, both variables would keep their starting values and the checks would fail.
    QTimer::singleShot(30, &t, [&] {
        lockedDuringWait = !t.cmdDraw->isEnabled() && !t.cmdSend->isEnabled() && !t.cmdGetText->isEnabled() &&
                           !t.CmdTurnOn->isEnabled() && !t.ComboGetBitmap->isEnabled();
        // A click that comes in anyway sends nothing.
        t.CmdTurnOn_Click();
        framesWhileBusy = static_cast<int>(bed.module->frames().size());
    });
    t.cmdGetBitmap->click();
    QVERIFY(lockedDuringWait);
    QCOMPARE(framesWhileBusy, 1);
    QCOMPARE(commandsSent(*bed.module), std::vector<int>{52});
    QVERIFY(t.cmdDraw->isEnabled());
    QVERIFY(t.cmdGetBitmap->isEnabled());
}

// The handler's own window is deleted while the handler waits for a reply, so after the wait it
// must notice this and return without touching any member.
void TestTerminal::closedDuringChain() {
    TerminalBed bed;
    bed.module->setReplyDelay(100);
    // Closing while the first command of the chain waits: that exchange ends by its reply and the
    // chain goes no further.
    QTimer::singleShot(20, bed.w, [&] {
        bed.w->close();
        delete bed.w.data();
    });
    // The handler is called without going through click(), so no button is in use further up the
    // stack when the window and its children are deleted.
    bed.w->cmdDraw_Click();
    QVERIFY(bed.w.isNull());
    QCOMPARE(commandsSent(*bed.module), std::vector<int>{32});
    // The reply code lives in the shared state, not in the window, so the reply is still recorded
    // after the window has gone. The link must also be released, or later commands would be
    // refused as busy.
    QCOMPARE(bed.d.Link.ReplyCode, std::int16_t(6));
    QVERIFY(!IsLinkBusy(bed.d));
}

// Uses the plain link bed because OpenTerminal creates the window itself. The widget main is
// declared after the bed and so is destroyed before it.
void TestTerminal::opensOnce() {
    LinkTestBed bed;
    QWidget main;
    frmTerminal* t = OpenTerminal(bed.d, &main);
    t->txtDX->setText(QStringLiteral("77"));
    QCOMPARE(OpenTerminal(bed.d, &main), t);
    // The typed value survives the second call, so an open window is handed back as it is, without
    // being reset to its defaults.
    QCOMPARE(t->txtDX->text(), QStringLiteral("77"));
    // Having a parent does not embed the terminal in it: it stays a separate window, and closing
    // it destroys it.
    QVERIFY(t->isWindow());
    QVERIFY(t->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(bed.module->frames().empty());
}

// Supplies main() with the application object that widgets need. The moc file is included below it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTerminal)
#include "tst_terminal.moc"
