// The module test panels against an emulated module: the frames each control sends and what the
// panel shows afterwards.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/frmAudio.h"
#include "device/frmBeep.h"
#include "device/frmCommunication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

// Runs the communication, beep, backlight, PWM and audio panels on a LinkTestBed and judges them
// from both ends: the bytes the emulated module recorded, and the state left in the controls and
// the Designer. A test arranges the module's answers or faults, builds the panel, works a control
// and compares. Button clicks return after their exchange has ended and are checked at once;
// slider clicks may send a little later and are waited for with QTRY. The record of frames keeps
// growing within a test, so one that wants to count from zero again clears it first.
std::vector<int> commandsSent(const ModuleEmulator& module) {
    std::vector<int> out;
    for (const auto& f : module.frames()) out.push_back(f.command);
    return out;
}

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);

} // namespace

// Qt Test runs a slot once for each row filled in by the slot of the same name with _data added,
// and QFETCH reads the current row. Each test run builds its own LinkTestBed, so no setting or
// recorded frame passes from one to the next.
class TestPanels : public QObject {
    Q_OBJECT
private slots:
    void communicationSettingsLabels();
    void communicationTestAnswered();
    void communicationTestFailures_data();
    void communicationTestFailures();
    void communicationTestNoModule();
    void communicationClosedDuringQuery();
    void beepDuration_data();
    void beepDuration();
    void backlightPanel();
    void pwmPanel();
    void audioPanel();
    void audioPlayId_data();
    void audioPlayId();
    void openOnce();
};

void TestPanels::communicationSettingsLabels() {
    LinkTestBed bed;
    struct Case {
        int baud;
        const char* text;
    };
    const Case cases[] = {{0, "Baud Rate: 9600 bit/sec"},
                          {1, "Baud Rate: 19200 bit/sec"},
                          {2, "Baud Rate: 38400 bit/sec"},
                          {3, "Baud Rate: 57600 bit/sec"},
                          {4, "Baud Rate: 115200 bit/sec"},
                          {5, "Baud Rate = "},
                          {-1, "Baud Rate = "}};
    // The rate index is read when the panel is built, so each case gets a panel of its own. An
    // index past either end, 5 or -1, gives a text with no rate in it.
    for (const Case& c : cases) {
        bed.d.BaudRateIndex = static_cast<std::int16_t>(c.baud);
        frmCommunication w(bed.d);
        QCOMPARE(w.lblCommBaudRate->text(), QString::fromLatin1(c.text));
        QCOMPARE(w.lblCommPortNumber->text(), QStringLiteral("Port Number:7"));
        QCOMPARE(w.lblCommDeviceID->text(), QStringLiteral("Device ID:16"));
        QCOMPARE(w.lblStatus->text(), QString());
        QCOMPARE(w.windowTitle(), QStringLiteral("Communication Test"));
    }
    QVERIFY(bed.module->frames().empty());
}

void TestPanels::communicationTestAnswered() {
    LinkTestBed bed;
    // Zero bytes are dropped wherever they stand.
    bed.module->setReplyData(1, QByteArray("PEXTA-TF\0\0", 10));
    frmCommunication w(bed.d);
    w.cmdRS232Test->click();
    // The click returns when all three queries are over. They carry no data and go out in the
    // order 1, 2, 3, which is also the order of the lines in the label.
    QCOMPARE(bed.module->frames().size(), std::size_t(3));
    QCOMPARE(bed.module->frames()[0].bytes, frameOf(1, {}));
    QCOMPARE(bed.module->frames()[1].bytes, frameOf(2, {}));
    QCOMPARE(bed.module->frames()[2].bytes, frameOf(3, {}));
    QCOMPARE(w.lblStatus->text(),
             QStringLiteral("Product Number: PEXTA-TF\nFirmware: 1.0.3\nSerial Number: 000042\n"));
    QCOMPARE(textColour(w.lblStatus), Green);
    QVERIFY(bed.ui.messages().isEmpty());

    // A second run starts afresh.
    bed.module->clearFrames();
    bed.module->setReplyData(1, QByteArray("PEXTA-TFT7"));
    w.cmdRS232Test->click();
    QCOMPARE(w.lblStatus->text(),
             QStringLiteral("Product Number: PEXTA-TFT7\nFirmware: 1.0.3\nSerial Number: 000042\n"));
}

// A row names the query that fails, counted from 0, so query 1 is command 2. A checksum error
// replaces the whole status text, product line included; a refusal leaves the lines gathered so
// far, which for the first query is nothing.
void TestPanels::communicationTestFailures_data() {
    QTest::addColumn<int>("failingQuery"); // 0, 1, 2
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("shown");
    using F = ModuleEmulator::Fault;
    const QString product = QStringLiteral("Product Number: PEXTA-TFT7\n");
    const QString firmware = QStringLiteral("Firmware: 1.0.3\n");
    QTest::newRow("checksum on firmware") << 1 << int(F::BadChecksum) << QStringLiteral("Check Sum Error");
    QTest::newRow("checksum on product") << 0 << int(F::BadChecksum) << QStringLiteral("Check Sum Error");
    QTest::newRow("refused product") << 0 << int(F::Nak) << QString();
    QTest::newRow("refused firmware") << 1 << int(F::Nak) << product;
    QTest::newRow("refused serial") << 2 << int(F::Nak) << product + firmware;
}

void TestPanels::communicationTestFailures() {
    QFETCH(int, failingQuery);
    QFETCH(int, fault);
    QFETCH(QString, shown);
    LinkTestBed bed;
    frmCommunication w(bed.d);
    const auto injectFault = [&] { bed.module->injectFault(static_cast<ModuleEmulator::Fault>(fault)); };
    if (failingQuery == 0) {
        injectFault();
    } else {
        // Each frame is answered before it is announced: the fault goes to the one after it.
        connect(bed.module.get(), &ModuleEmulator::frameReceived, this, [&] {
            // The frame is already in the record when the signal comes. For failingQuery 2 the
            // count is 1 after the product query and 2 after the firmware query, which sets the
            // fault for the serial number.
            if (static_cast<int>(bed.module->frames().size()) == failingQuery) injectFault();
        });
    }
    w.cmdRS232Test->click();
    // The lambda refers to locals of this function while its context, the test object, outlives
    // them; the connection is cut before they go.
    disconnect(bed.module.get(), nullptr, this, nullptr);
    std::vector<int> expected;
    for (int i = 0; i <= failingQuery; ++i) expected.push_back(i + 1);
    QCOMPARE(commandsSent(*bed.module), expected);
    QCOMPARE(w.lblStatus->text(), shown);
    QCOMPARE(textColour(w.lblStatus), Red);
}

void TestPanels::communicationTestNoModule() {
    LinkTestBed bed(200);
    bed.module->injectFault(ModuleEmulator::Fault::Silence, -1);
    frmCommunication w(bed.d);
    w.cmdRS232Test->click();
    // One unanswered query ends the test: commands 2 and 3 are not tried. The time-out is reported
    // in a message as well as in the label.
    QCOMPARE(commandsSent(*bed.module), std::vector<int>{1});
    QCOMPARE(w.lblStatus->text(), QStringLiteral("Time Out Error"));
    QCOMPARE(textColour(w.lblStatus), Red);
    QCOMPARE(bed.ui.messages(), QStringList{QString::fromLatin1(TimeOutErrorText)});
}

void TestPanels::communicationClosedDuringQuery() {
    LinkTestBed bed;
    bed.module->setReplyDelay(150);
    QPointer<frmCommunication> w = new frmCommunication(bed.d);
    w->show();
    // Closing while the first query waits: the exchange ends by its reply, the test stops there.
    QTimer::singleShot(20, w, [&] {
        w->close();
        delete w.data();
    });
    // Waits for the reply in an event loop, so the 20 ms timer fires inside this call, well before
    // the 150 ms reply. The panel is then gone while its own method is still running: after the
    // wait that method may not touch a member before it knows the panel still exists.
    w->cmdRS232Test_Click();
    QVERIFY(w.isNull());
    QCOMPARE(commandsSent(*bed.module), std::vector<int>{1});
    // 6 is the acknowledge code: the exchange was completed although the panel that asked was
    // gone.
    QCOMPARE(bed.d.Link.ReplyCode, std::int16_t(6));
}

// duration is what BeepDurationMs holds after the last key, starting from 200. A number outside 0
// to 255 becomes 255 on either side, so -5 gives 255 and not 0; a text that is no number changes
// nothing.
void TestPanels::beepDuration_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("duration");
    QTest::newRow("plain") << "100" << 100;
    QTest::newRow("negative") << "-5" << 255;
    QTest::newRow("above 255") << "300" << 255;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("letters keep the last") << "abc" << 200;
    QTest::newRow("empty keeps the last") << "" << 200;
    QTest::newRow("half to even") << "2.5" << 2;
}

void TestPanels::beepDuration() {
    QFETCH(QString, typed);
    QFETCH(int, duration);
    LinkTestBed bed;
    frmBeep w(bed.d);
    QCOMPARE(w.windowTitle(), QStringLiteral("Beep"));
    QCOMPARE(w.txtTimer->text(), QStringLiteral("200"));
    QCOMPARE(w.BeepDurationMs, std::int16_t(200));
    w.txtTimer->clear();
    QTest::keyClicks(w.txtTimer, QStringLiteral("12345")); // three characters can be typed
    QCOMPARE(w.txtTimer->text(), QStringLiteral("123"));
    // The keys above left 123 behind. This puts 200 back as the last value, which the rows with
    // letters and with empty text expect to find.
    w.txtTimer->setText(QStringLiteral("200"));
    w.txtTimer->clear();
    // For the empty row no key is sent and clear alone does the work. The value follows the text
    // as it is typed: 300 passes through 3 and 30 before it is capped at 255.
    QTest::keyClicks(w.txtTimer, typed);
    QCOMPARE(int(w.BeepDurationMs), duration);
    w.cmdBeep->click();
    QCOMPARE(bed.module->frames().size(), std::size_t(1));
    QCOMPARE(bed.module->lastFrame(15).bytes, frameOf(15, bytesOf({duration})));
}

void TestPanels::backlightPanel() {
    LinkTestBed bed;
    bed.d.BacklightOn = 1;
    bed.d.BacklightLevel = 128;
    frmBacklight w(bed.d);
    w.show();
    // The slider needs its final size first, since the click position further down is worked out
    // from its height.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Backlight"));
    // The level at start-up is above the slider's end and shows as it is, unchanged.
    QCOMPARE(w.lblBrightnessLevel->text(), QStringLiteral("128"));
    // 128 does not fit the slider, whose own value stops at 127. Setting the slider up must not
    // write 127 back to the level or the label.
    QCOMPARE(w.Slider1->maximum(), 127);
    QCOMPARE(bed.d.BacklightLevel, std::int16_t(128));
    QCOMPARE(w.cmdBacklight->text(), QStringLiteral("ON"));
    QCOMPARE(w.cmdBacklight->palette().color(QPalette::Button), Green);
    QVERIFY(bed.module->frames().empty());

    // The button toggles and sends, even when the module refuses.
    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    w.cmdBacklight->click();
    QCOMPARE(w.cmdBacklight->text(), QStringLiteral("OFF"));
    QCOMPARE(w.cmdBacklight->palette().color(QPalette::Button), Red);
    QCOMPARE(bed.d.BacklightOn, std::int16_t(0));
    w.cmdBacklight->click();
    QCOMPARE(w.cmdBacklight->text(), QStringLiteral("ON"));
    QCOMPARE(bed.module->frames().size(), std::size_t(2));
    QCOMPARE(bed.module->frames()[0].bytes, frameOf(14, bytesOf({0})));
    QCOMPARE(bed.module->frames()[1].bytes, frameOf(14, bytesOf({1})));
    QVERIFY(bed.ui.messages().isEmpty());
    bed.module->clearFrames();

    // Setting the value by code or by key sends nothing; a click sends the value at release.
    w.Slider1->setValue(40);
    w.Slider1->setFocus();
    QTest::keyClick(w.Slider1, Qt::Key_Right);
    QVERIFY(bed.module->frames().empty());
    QTest::mouseClick(w.Slider1, Qt::LeftButton, {}, QPoint(2, w.Slider1->height() / 2));
    QTRY_COMPARE(bed.module->frames().size(), std::size_t(1));
    // How far a click moves the slider depends on the style, a page step or a jump, so the value
    // is read back and not fixed beforehand.
    const int level = w.Slider1->value();
    QCOMPARE(bed.module->lastFrame(13).bytes, frameOf(13, bytesOf({level})));
    QCOMPARE(w.lblBrightnessLevel->text(), QString::number(level));
    QCOMPARE(int(bed.d.BacklightLevel), level);

    w.cmdClose->click();
    QVERIFY(!w.isVisible());
}

void TestPanels::pwmPanel() {
    LinkTestBed bed;
    frmPWM w(bed.d);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("PWM Output"));
    QCOMPARE(w.SliderPWM0->maximum(), 312);
    QCOMPARE(w.SliderPWM1->maximum(), 312);
    QCOMPARE(w.lblPWM0Value->text(), QStringLiteral("0"));
    QCOMPARE(w.lblPWM1Value->text(), QStringLiteral("0"));

    // A click at the right end sends 312 as 1, 56, high byte first.
    w.SliderPWM1->setValue(312);
    // The slider already stands at its end, so the click cannot raise it and the frame is known
    // beforehand: output 1, then 312 = 1 * 256 + 56.
    QTest::mouseClick(w.SliderPWM1, Qt::LeftButton, {},
                      QPoint(w.SliderPWM1->width() - 2, w.SliderPWM1->height() / 2));
    QCOMPARE(w.SliderPWM1->value(), 312);
    QTRY_COMPARE(bed.module->frames().size(), std::size_t(1));
    QCOMPARE(bed.module->lastFrame(22).bytes, frameOf(22, bytesOf({1, 1, 56})));
    QCOMPARE(w.lblPWM1Value->text(), QStringLiteral("312"));
    QVERIFY(bed.ui.messages().isEmpty());

    // A refusal is reported; the label keeps the new value.
    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    w.SliderPWM0->setValue(0);
    QTest::mouseClick(w.SliderPWM0, Qt::LeftButton, {}, QPoint(2, w.SliderPWM0->height() / 2));
    QTRY_COMPARE(bed.ui.messages(), QStringList{QStringLiteral("Comm Error")});
    QCOMPARE(bed.module->lastFrame(22).bytes, frameOf(22, bytesOf({0, 0, 0})));
}

void TestPanels::audioPanel() {
    LinkTestBed bed;
    frmAudio w(bed.d);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Audio"));
    QCOMPARE(w.ComboSound->count(), 24);
    // The ID of the first entry: position 0 plus 16.
    QCOMPARE(w.txtID->text(), QStringLiteral("16"));
    QCOMPARE(w.lblEntVolume->text(), QStringLiteral("50"));
    QCOMPARE(w.lblExtVolume->text(), QStringLiteral("50"));
    QCOMPARE(w.SliderEnt->value(), 50);
    QVERIFY(!w.chkMute->isChecked());
    QVERIFY(bed.module->frames().empty());

    // Choosing an entry puts its position plus 16 into the ID box; Play sends that ID.
    w.ComboSound->setCurrentIndex(23);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it. 23 + 16 gives 39; the 25 in the entry's text plays no part.
    emit w.ComboSound->activated(23);
    QCOMPARE(w.ComboSound->currentText(), QStringLiteral("25 - SWITCH"));
    QCOMPARE(w.txtID->text(), QStringLiteral("39"));
    w.cmdPlay->click();
    QCOMPARE(bed.module->lastFrame(26).bytes, frameOf(26, bytesOf({39})));
    bed.module->clearFrames();

    // Mute sends on a user click only: 0 when ticked, 1 when unticked.
    w.chkMute->setChecked(true);
    w.chkMute->setChecked(false);
    QVERIFY(bed.module->frames().empty());
    // Four pixels in from the left edge lies on the box itself; a click on empty space to the
    // right of the text would not count.
    QTest::mouseClick(w.chkMute, Qt::LeftButton, {}, QPoint(4, w.chkMute->height() / 2));
    QVERIFY(w.chkMute->isChecked());
    QTest::mouseClick(w.chkMute, Qt::LeftButton, {}, QPoint(4, w.chkMute->height() / 2));
    QCOMPARE(commandsSent(*bed.module), (std::vector<int>{29, 29}));
    QCOMPARE(bed.module->frames()[0].payload, bytesOf({0}));
    QCOMPARE(bed.module->frames()[1].payload, bytesOf({1}));
    bed.module->clearFrames();

    // Volume sliders send their value on a click; a refusal is reported.
    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    w.SliderExt->setValue(100);
    QTest::mouseClick(w.SliderExt, Qt::LeftButton, {},
                      QPoint(w.SliderExt->width() - 2, w.SliderExt->height() / 2));
    QTRY_COMPARE(commandsSent(*bed.module), std::vector<int>{28});
    QCOMPARE(bed.module->lastFrame(28).payload, bytesOf({100}));
    QCOMPARE(w.lblExtVolume->text(), QStringLiteral("100"));
    QCOMPARE(bed.ui.messages().last(), QStringLiteral("Comm Error"));
    w.SliderEnt->setValue(0);
    QTest::mouseClick(w.SliderEnt, Qt::LeftButton, {}, QPoint(2, w.SliderEnt->height() / 2));
    QTRY_COMPARE(bed.module->frames().size(), std::size_t(2));
    QCOMPARE(bed.module->lastFrame(27).command, std::uint8_t(27));
    QCOMPARE(bed.module->lastFrame(27).payload, bytesOf({0}));
    QCOMPARE(w.lblEntVolume->text(), QStringLiteral("0"));
}

// Play sends every ID its byte holds, the typed number made whole (halves to even); texts that are no
// ID, or an ID that does not fit its byte, are refused and send nothing.
void TestPanels::audioPlayId_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("id"); // -1: refused
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("0, the first") << "0" << 0;
    QTest::newRow("255, the last") << "255" << 255;
    // Rounding comes before the range check: 254.5 goes to 254, the even neighbour, and passes,
    // while 255.5 goes to 256 and is refused.
    QTest::newRow("254.5 to even") << "254.5" << 254;
    QTest::newRow("255.5 rounds past the byte") << "255.5" << -1;
    QTest::newRow("256, one past") << "256" << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letters") << "x" << -1;
}

void TestPanels::audioPlayId() {
    QFETCH(QString, typed);
    QFETCH(int, id);
    LinkTestBed bed;
    frmAudio w(bed.d);
    w.txtID->setText(typed);
    w.cmdPlay->click();
    // Unlike the beep duration, an ID out of range is not capped to 255 but refused, with a
    // message and no frame.
    if (id < 0) {
        QVERIFY(bed.module->frames().empty());
        QCOMPARE(bed.ui.messages(), QStringList{QStringLiteral(" Invalid ID value")});
    } else {
        QCOMPARE(bed.module->frames().size(), std::size_t(1));
        QCOMPARE(bed.module->lastFrame(26).bytes, frameOf(26, bytesOf({id})));
        QVERIFY(bed.ui.messages().isEmpty());
    }
}

void TestPanels::openOnce() {
    LinkTestBed bed;
    // Declared after bed, so it is destroyed first, and whatever it owns goes while the Designer
    // still exists.
    QWidget main;
    frmBeep* beep = OpenBeep(bed.d, &main);
    // Marks the open panel: a rebuilt one would show the start value 200 and not 77.
    beep->txtTimer->setText(QStringLiteral("77"));
    QCOMPARE(OpenBeep(bed.d, &main), beep);
    QCOMPARE(beep->txtTimer->text(), QStringLiteral("77"));
    QCOMPARE(OpenBacklight(bed.d, &main), OpenBacklight(bed.d, &main));
    QCOMPARE(OpenCommunication(bed.d, &main), OpenCommunication(bed.d, &main));
    QCOMPARE(OpenPWM(bed.d, &main), OpenPWM(bed.d, &main));
    QCOMPARE(OpenAudio(bed.d, &main), OpenAudio(bed.d, &main));
    QVERIFY(beep->isWindow());
    QVERIFY(bed.module->frames().empty());
}

// The test class sits in a source file, so the moc output has to be included after it; without
// that its meta-object would be undefined at link time.
QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
