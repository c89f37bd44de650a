// The polling panels (touch screen, digital I/O, analog input) against an emulated module: the frames
// each scan sends, what the panels show, a module that stops answering, Stop while a reply is on its
// way, and closing a panel in the middle of a scan.
#include "LinkTestBed.h"
#include "device/LinkState.h"

#include "device/frmAnalogIO.h"
#include "device/frmDigitalIO.h"
#include "device/frmTouchScreen.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

std::vector<int> commandsSent(const ModuleEmulator& module) {
    std::vector<int> out;
    for (const auto& f : module.frames()) out.push_back(f.command);
    return out;
}

int frameCount(const ModuleEmulator& module) {
    return static_cast<int>(module.frames().size());
}

bool lit(const QLabel* lamp) {
    return frmScanPanel::isLit(lamp);
}

// Lets the event loop run for a while (the scans are driven by it).
void settle(int ms) {
    QTest::qWait(ms);
}

enum PanelKind { Touch, Digital, Analog };

frmScanPanel* makePanel(int kind, Designer& d) {
    switch (kind) {
    case Touch:
        return new frmTouchScreen(d);
    case Digital:
        return new frmDigitalIO(d);
    default:
        return new frmAnalogIO(d);
    }
}

// Runs `action` a little after the first frame has reached the module, while its reply is still on
// its way (the module answers late).
void afterFirstFrame(ModuleEmulator& module, QObject* context, std::function<void()> action) {
    QObject::connect(&module, &ModuleEmulator::frameReceived, context, [&module, action] {
        if (module.frames().size() == 1) QTimer::singleShot(20, action);
    });
}

// Frames one poll of each panel sends (the digital panel below has every pin an output).
int framesPerPoll(int kind) {
    return kind == Touch ? 1 : 8;
}

} // namespace

class TestScanPanels : public QObject {
    Q_OBJECT
private slots:
    void touchLoad();
    void touchFramePictureAnyCase();
    void touchScan();
    void touchLimitsAndPenStates();
    void touchModuleStopsAnswering();
    void touchPlotting();
    void touchCalibrate();
    void digitalLoad();
    void digitalScan();
    void digitalModuleStopsAnswering();
    void analogLoad();
    void analogVolts_data();
    void analogVolts();
    void analogScan();
    void analogFailureKeepsLastPoll();
    void pollWaitsForAnotherExchange();
    void stopReallyStops_data();
    void stopReallyStops();
    void closeDuringScan_data();
    void closeDuringScan();
    void linkShutDownDuringScan_data();
    void linkShutDownDuringScan();
    void opensOnce();
};

// ---- touch screen -----------------------------------------------------------------------------------

void TestScanPanels::touchLoad() {
    LinkTestBed bed;
    bed.d.LcdWidth = 640;
    bed.d.LcdHeight = 480;
    frmTouchScreen w(bed.d);
    QCOMPARE(w.windowTitle(), QStringLiteral("Touch Screen"));
    QCOMPARE(w.Pic->size(), QSize(640, 480));
    QCOMPARE(w.picture().size(), QSize(640, 480));
    QCOMPARE(QColor(w.picture().pixel(0, 0)), QColor(Qt::white));
    QVERIFY(!lit(w.LEDUp) && !lit(w.LEDDown) && !lit(w.LED));
    QCOMPARE(w.LEDUp->palette().color(QPalette::Window), QColor(128, 0, 0));
    QCOMPARE(w.lblX->text(), QStringLiteral("0"));
    QCOMPARE(w.lblY->text(), QStringLiteral("0"));
    QCOMPARE(w.lblStatus->text(), QString());
    QVERIFY(w.cmdStart->isEnabled() && w.cmdStop->isEnabled() && w.CmdCalibrate->isEnabled());
    QVERIFY(w.optLine->isChecked());
    QCOMPARE(w.PlotMode, std::int16_t(0));
    QCOMPARE(w.penWidth(), 2);
    QVERIFY(w.Image1->pixmap().isNull());
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 1);
    // Stop in the idle state leaves the idle pattern.
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled() && w.CmdCalibrate->isEnabled());
    QVERIFY(bed.module->frames().empty());
}

void TestScanPanels::touchFramePictureAnyCase() {
    LinkTestBed bed;
    bed.d.LcdWidth = 320;
    bed.d.LcdHeight = 240;
    QImage frame(400, 300, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    QVERIFY(frame.save(QDir(bed.dir.path()).filePath(QStringLiteral("frameimage.BMP")), "BMP"));
    frmTouchScreen w(bed.d);
    QCOMPARE(w.Image1->pixmap().size(), QSize(400, 300));
    // The drawing area sits in the middle of the frame area.
    QCOMPARE(w.Image1->size(), QSize(817, 497));
    QCOMPARE(w.Pic->geometry(), QRect((817 - 320) / 2, (497 - 240) / 2, 320, 240));

    // A file of that name that is no picture leaves the frame empty, quietly.
    QFile::remove(QDir(bed.dir.path()).filePath(QStringLiteral("frameimage.BMP")));
    QFile junk(QDir(bed.dir.path()).filePath(QStringLiteral("FrameImage.bmp")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a bitmap");
    junk.close();
    frmTouchScreen w2(bed.d);
    QVERIFY(w2.Image1->pixmap().isNull());
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestScanPanels::touchScan() {
    LinkTestBed bed;
    bed.d.LcdWidth = 640;
    bed.d.LcdHeight = 480;
    bed.module->setTouch(true, 300, 200);
    frmTouchScreen w(bed.d);
    w.cmdStart->click();
    QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled() && !w.CmdCalibrate->isEnabled());
    QTRY_VERIFY(frameCount(*bed.module) >= 3);
    QTRY_COMPARE(w.lblX->text(), QStringLiteral("300"));
    QCOMPARE(w.lblY->text(), QStringLiteral("200"));
    QVERIFY(lit(w.LEDDown) && !lit(w.LEDUp));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("ACK"));
    QCOMPARE(QColor(w.picture().pixel(300, 200)), QColor(Qt::black));
    QCOMPARE(QColor(w.picture().pixel(301, 201)), QColor(Qt::black)); // the pen is two pixels wide
    for (const auto& f : bed.module->frames()) QCOMPARE(f.bytes, frameOf(23, {}));

    bed.module->setTouch(false, 0, 0);
    QTRY_VERIFY(lit(w.LEDUp) && !lit(w.LEDDown));
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled() && w.CmdCalibrate->isEnabled());
    QVERIFY(!lit(w.LED));
    const int sent = frameCount(*bed.module);
    settle(50);
    QCOMPARE(frameCount(*bed.module), sent);
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestScanPanels::touchLimitsAndPenStates() {
    LinkTestBed bed;
    bed.d.LcdWidth = 800;
    bed.d.LcdHeight = 480;
    frmTouchScreen w(bed.d);
    bed.module->setTouchState(1, 1000, 600);
    w.cmdStart->click();
    QTRY_COMPARE(w.lblX->text(), QStringLiteral("800"));
    QCOMPARE(w.lblY->text(), QStringLiteral("480"));
    QVERIFY(lit(w.LEDDown));
    // A state byte that is neither up nor down changes no lamp, and ends the stroke.
    bed.module->setTouchState(2, 10, 20);
    QTRY_COMPARE(w.lblX->text(), QStringLiteral("10"));
    QCOMPARE(w.PenState, std::int16_t(2));
    QVERIFY(lit(w.LEDDown) && !lit(w.LEDUp));
    QCOMPARE(w.PreviousX, std::int16_t(0));
    w.cmdStop->click();
}

void TestScanPanels::touchModuleStopsAnswering() {
    LinkTestBed bed(200);
    bed.d.LcdWidth = 640;
    bed.d.LcdHeight = 480;
    bed.module->setTouch(true, 50, 60);
    frmTouchScreen w(bed.d);
    w.cmdStart->click();
    QTRY_COMPARE(w.lblX->text(), QStringLiteral("50"));
    bed.module->setTouch(true, 70, 80);
    bed.module->injectFault(ModuleEmulator::Fault::Silence, -1);
    QTRY_COMPARE(w.lblStatus->text(), QStringLiteral("Error"));
    QCOMPARE(bed.ui.messages(), QStringList{QString::fromLatin1(TimeOutErrorText)});
    // The loop has ended: the last good values stay, the buttons keep the scanning pattern.
    QVERIFY(!w.isScanning());
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled() && !w.CmdCalibrate->isEnabled());
    QVERIFY(lit(w.LEDDown));
    const int sent = frameCount(*bed.module);
    settle(100);
    QCOMPARE(frameCount(*bed.module), sent);
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled() && w.CmdCalibrate->isEnabled());

    // Start again: the status clears and the scan goes on once the module answers.
    bed.module->clearFaults();
    w.cmdStart->click();
    QCOMPARE(w.lblStatus->text(), QString());
    QTRY_COMPARE(w.lblX->text(), QStringLiteral("70"));
    w.cmdStop->click();
}

void TestScanPanels::touchPlotting() {
    LinkTestBed bed;
    bed.d.LcdWidth = 100;
    bed.d.LcdHeight = 100;
    frmTouchScreen w(bed.d);
    const auto black = [&](int x, int y) { return QColor(w.picture().pixel(x, y)) == QColor(Qt::black); };
    const auto blackCount = [&] {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) n += black(x, y);
        return n;
    };
    // Line mode: the first pen-down sample leaves a dot of the pen's width, the next draws a line.
    w.PlotTouchPoint(10, 10, 1);
    QVERIFY(black(10, 10) && black(11, 11) && !black(9, 9) && !black(12, 12));
    w.PlotTouchPoint(30, 10, 1);
    QVERIFY(black(20, 10) && black(20, 11));
    QCOMPARE(w.PreviousX, std::int16_t(30));
    // Pen up ends the stroke; the next pen-down starts afresh.
    w.PlotTouchPoint(50, 50, 0);
    QCOMPARE(w.PreviousX, std::int16_t(0));
    QVERIFY(!black(50, 50));
    w.PlotTouchPoint(60, 60, 1);
    QVERIFY(!black(45, 35)); // no line from the old stroke
    // A sample at (0, 0) counts as no previous point: the next one starts a new stroke.
    w.PlotTouchPoint(0, 0, 0);
    w.PlotTouchPoint(0, 0, 1);
    QVERIFY(black(0, 0));
    w.PlotTouchPoint(80, 80, 1);
    QVERIFY(!black(40, 40));
    QVERIFY(black(80, 80) && black(81, 81));

    // Clear keeps the stroke: the next sample joins the previous point.
    w.cmdClear_Click();
    QCOMPARE(blackCount(), 0);
    w.PlotTouchPoint(80, 90, 1);
    QVERIFY(black(80, 85));

    // Dot mode clears at every sample, pen up or down, and the pen stays five wide afterwards.
    w.optDot->setChecked(true);
    QCOMPARE(w.PlotMode, std::int16_t(1));
    w.PlotTouchPoint(50, 50, 0);
    QCOMPARE(blackCount(), 25);
    QVERIFY(black(48, 48) && black(52, 52));
    QCOMPARE(w.PreviousX, std::int16_t(80));
    w.optLine->setChecked(true);
    w.PlotTouchPoint(70, 90, 1); // continues from the point kept before dot mode
    QVERIFY(black(75, 90) && black(75, 92));
    QCOMPARE(w.penWidth(), 5);
    QVERIFY(bed.module->frames().empty());
}

void TestScanPanels::touchCalibrate() {
    LinkTestBed bed;
    frmTouchScreen w(bed.d);
    w.CmdCalibrate->click();
    QCOMPARE(bed.module->lastFrame(12).bytes, frameOf(12, {}));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("ACK"));
    bed.module->injectFault(ModuleEmulator::Fault::Nak);
    w.CmdCalibrate->click();
    QCOMPARE(w.lblStatus->text(), QStringLiteral("Error"));
    QVERIFY(bed.ui.messages().isEmpty());
}

// ---- digital I/O ------------------------------------------------------------------------------------

void TestScanPanels::digitalLoad() {
    LinkTestBed bed;
    // Pins 0 and 3 inputs, the others outputs.
    for (int pin = 0; pin < 8; ++pin) bed.d.HardwareConfig.SetDIO[pin] = (pin == 0 || pin == 3) ? 0 : 1;
    frmDigitalIO w(bed.d);
    QCOMPARE(w.windowTitle(), QStringLiteral("Digital I/O"));
    for (int pin = 0; pin < 8; ++pin) {
        const bool input = pin == 0 || pin == 3;
        QCOMPARE(w.chkDIO[pin]->objectName(), QStringLiteral("chkDIO%1").arg(pin));
        QCOMPARE(w.chkDIO[pin]->text(), QStringLiteral("%1%2").arg(input ? "DI" : "DO").arg(pin));
        QCOMPARE(w.chkDIO[pin]->isEnabled(), !input);
        QCOMPARE(w.LEDs[pin]->objectName(), QStringLiteral("LED%1").arg(pin));
        QCOMPARE(w.LEDs[pin]->isHidden(), !input);
        QVERIFY(!lit(w.LEDs[pin]));
        QCOMPARE(w.PinIsInput[pin], std::int16_t(input ? 1 : 0));
    }
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled());
    QCOMPARE(w.Timer1->interval(), 100);
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(bed.module->frames().empty());
}

void TestScanPanels::digitalScan() {
    LinkTestBed bed;
    for (int pin = 0; pin < 8; ++pin) bed.d.HardwareConfig.SetDIO[pin] = (pin == 0 || pin == 3) ? 0 : 1;
    bed.module->setDigitalInput(0, 1);
    bed.module->setDigitalInput(3, 2); // anything but 1 is low
    frmDigitalIO w(bed.d);
    // Code that ticks a box sends nothing and changes no level; the user's clicks do.
    w.chkDIO[2]->setChecked(true);
    w.chkDIO[1]->click();
    w.chkDIO[4]->click();
    w.chkDIO[4]->click();
    QCOMPARE(w.OutputLevel[1], std::int16_t(1));
    QCOMPARE(w.OutputLevel[2], std::int16_t(0));
    QCOMPARE(w.OutputLevel[4], std::int16_t(0));
    QVERIFY(bed.module->frames().empty());

    w.cmdStart->click();
    QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled());
    QTRY_VERIFY(frameCount(*bed.module) >= 8);
    const auto& f = bed.module->frames();
    const QByteArray expected[] = {frameOf(20, bytesOf({0})),    frameOf(19, bytesOf({1, 1})),
                                   frameOf(19, bytesOf({2, 0})), frameOf(20, bytesOf({3})),
                                   frameOf(19, bytesOf({4, 0})), frameOf(19, bytesOf({5, 0})),
                                   frameOf(19, bytesOf({6, 0})), frameOf(19, bytesOf({7, 0}))};
    for (int i = 0; i < 8; ++i) QCOMPARE(f[static_cast<std::size_t>(i)].bytes, expected[i]);
    QTRY_VERIFY(lit(w.LEDs[0]));
    QVERIFY(!lit(w.LEDs[3]));
    QCOMPARE(bed.module->digitalOutput(1), 1);

    // A level changed during the scan goes out with the next poll; inputs follow the module.
    w.chkDIO[1]->click();
    bed.module->setDigitalInput(0, 0);
    QTRY_COMPARE(bed.module->digitalOutput(1), 0);
    QTRY_VERIFY(!lit(w.LEDs[0]));
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled() && !lit(w.LED));
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestScanPanels::digitalModuleStopsAnswering() {
    LinkTestBed bed(200);
    bed.d.HardwareConfig.SetDIO.fill(0); // every pin an input
    bed.module->setDigitalInput(0, 1);
    frmDigitalIO w(bed.d);
    for (int pin = 0; pin < 8; ++pin) {
        QCOMPARE(w.chkDIO[pin]->text(), QStringLiteral("DI%1").arg(pin));
        QVERIFY(!w.chkDIO[pin]->isEnabled());
    }
    // The module falls silent at pin 5 of the first poll.
    connect(bed.module.get(), &ModuleEmulator::frameReceived, this, [&] {
        if (bed.module->frames().size() == 5) bed.module->injectFault(ModuleEmulator::Fault::Silence, -1);
    });
    w.cmdStart->click();
    QTRY_COMPARE(bed.ui.messages().size(), 2);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QCOMPARE(bed.ui.messages(),
             (QStringList{QString::fromLatin1(TimeOutErrorText), QStringLiteral("Comm Error")}));
    QCOMPARE(commandsSent(*bed.module), std::vector<int>(6, 20));
    // Pins before the failing one keep their new state.
    QVERIFY(lit(w.LEDs[0]));
    QVERIFY(!w.isScanning());
    QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled());
    settle(300);
    QCOMPARE(frameCount(*bed.module), 6);
    QCOMPARE(bed.ui.messages().size(), 2);
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled());
}

// ---- analog input -----------------------------------------------------------------------------------

void TestScanPanels::analogLoad() {
    LinkTestBed bed;
    {
        frmAnalogIO w(bed.d);
        QCOMPARE(w.windowTitle(), QStringLiteral("Analog Input"));
        QCOMPARE(w.AdcReference, 3.3);
        for (int ch = 0; ch < 8; ++ch) {
            QCOMPARE(w.lblCHCount[ch]->objectName(), QStringLiteral("lblCH%1Count").arg(ch));
            QCOMPARE(w.lblCHVolt[ch]->objectName(), QStringLiteral("lblCH%1Volt").arg(ch));
            QCOMPARE(w.lblCHCount[ch]->text(), QStringLiteral("0"));
            QCOMPARE(w.lblCHVolt[ch]->text(), QStringLiteral("0"));
        }
        QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled());
        QCOMPARE(w.Timer1->interval(), 100);
    }
    bed.d.HardwareConfig.ADCVref = 1;
    frmAnalogIO w(bed.d);
    QCOMPARE(w.AdcReference, 2.5);
}

void TestScanPanels::analogVolts_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("shown");
    QTest::newRow("3.3 top") << 1023 << 3.3 << "3.297";
    QTest::newRow("3.3 half") << 512 << 3.3 << "1.65";
    QTest::newRow("2.5 top") << 1023 << 2.5 << "2.498";
    QTest::newRow("2.5 half") << 512 << 2.5 << "1.25";
    QTest::newRow("zero") << 0 << 3.3 << "0";
    QTest::newRow("above the reference") << 2048 << 3.3 << "6.6";
    QTest::newRow("largest count") << 65535 << 3.3 << "211.197";
    // Ties of whole millivolts go to the even neighbour, as the arithmetic gives them, whatever a
    // binary fraction of the reference would make of them.
    QTest::newRow("3.3 tie 1237.5 up") << 384 << 3.3 << "1.238";
    QTest::newRow("3.3 tie 2887.5 up") << 896 << 3.3 << "2.888";
    QTest::newRow("3.3 tie 412.5 down") << 128 << 3.3 << "0.412";
    QTest::newRow("3.3 tie 2062.5 down") << 640 << 3.3 << "2.062";
    QTest::newRow("2.5 tie 937.5 up") << 384 << 2.5 << "0.938";
    QTest::newRow("2.5 tie 312.5 down") << 128 << 2.5 << "0.312";
    QTest::newRow("whole volts") << 4096 << 2.5 << "10";
}

void TestScanPanels::analogVolts() {
    QFETCH(int, count);
    QFETCH(double, reference);
    QFETCH(QString, shown);
    QCOMPARE(AnalogVoltsText(count, reference), shown);
}

void TestScanPanels::analogScan() {
    LinkTestBed bed;
    const int counts[] = {1023, 512, 0, 1, 2048, 300, 65535, 7};
    for (int ch = 0; ch < 8; ++ch) bed.module->setAnalogInput(ch, counts[ch]);
    frmAnalogIO w(bed.d);
    w.cmdStart->click();
    QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled());
    QTRY_COMPARE(w.lblCHCount[0]->text(), QStringLiteral("1023"));
    const auto& f = bed.module->frames();
    QVERIFY(f.size() >= 8);
    for (int ch = 0; ch < 8; ++ch)
        QCOMPARE(f[static_cast<std::size_t>(ch)].bytes, frameOf(21, bytesOf({ch})));
    const char* volts[] = {"3.297", "1.65", "0", "0.003", "6.6", "0.967", "211.197", "0.023"};
    for (int ch = 0; ch < 8; ++ch) {
        QCOMPARE(w.lblCHCount[ch]->text(), QString::number(counts[ch]));
        QCOMPARE(w.lblCHVolt[ch]->text(), QString::fromLatin1(volts[ch]));
    }
    // Polls go on, one per timer mark.
    QTRY_VERIFY(frameCount(*bed.module) >= 24);
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled() && !w.cmdStop->isEnabled() && !lit(w.LED));
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestScanPanels::analogFailureKeepsLastPoll() {
    LinkTestBed bed;
    for (int ch = 0; ch < 8; ++ch) bed.module->setAnalogInput(ch, 100 + ch);
    frmAnalogIO w(bed.d);
    // The first poll is answered; the second is refused at channel 5.
    connect(bed.module.get(), &ModuleEmulator::frameReceived, this, [&] {
        if (bed.module->frames().size() == 8) {
            for (int ch = 0; ch < 8; ++ch) bed.module->setAnalogInput(ch, 900 + ch);
        }
        if (bed.module->frames().size() == 13) bed.module->injectFault(ModuleEmulator::Fault::Nak);
    });
    w.cmdStart->click();
    QTRY_COMPARE(bed.ui.messages(), QStringList{QStringLiteral("Comm Error")});
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QCOMPARE(frameCount(*bed.module), 14);
    for (int ch = 0; ch < 8; ++ch) {
        QCOMPARE(w.lblCHCount[ch]->text(), QString::number(100 + ch));
        QCOMPARE(w.lblCHVolt[ch]->text(), AnalogVoltsText(100 + ch, 3.3));
    }
    QVERIFY(!w.cmdStart->isEnabled() && w.cmdStop->isEnabled());
    settle(300);
    QCOMPARE(frameCount(*bed.module), 14);
    QCOMPARE(bed.ui.messages().size(), 1);
    w.cmdStop->click();
    QVERIFY(w.cmdStart->isEnabled());
}

// ---- all three --------------------------------------------------------------------------------------

void TestScanPanels::pollWaitsForAnotherExchange() {
    LinkTestBed bed;
    bed.module->setReplyDelay(250);
    frmAnalogIO w(bed.d);
    w.cmdStart->click();
    // Another window's exchange holds the link when the poll falls due: the poll waits for it
    // instead of being refused.
    bed.sendRaw({16, 0, 1, 1}, 13);
    QCOMPARE(bed.d.Link.ReplyCode, std::int16_t(6));
    QTRY_VERIFY_WITH_TIMEOUT(frameCount(*bed.module) >= 9, 10000);
    QCOMPARE(bed.module->frames()[0].command, std::uint8_t(1));
    for (std::size_t i = 1; i < 9; ++i) QCOMPARE(bed.module->frames()[i].command, std::uint8_t(21));
    QVERIFY(bed.ui.messages().isEmpty());
    w.cmdStop->click();
}

void TestScanPanels::stopReallyStops_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("touch") << int(Touch);
    QTest::newRow("digital") << int(Digital);
    QTest::newRow("analog") << int(Analog);
}

void TestScanPanels::stopReallyStops() {
    QFETCH(int, kind);
    LinkTestBed bed;
    bed.d.HardwareConfig.SetDIO.fill(1);
    bed.module->setReplyDelay(60);
    QPointer<frmScanPanel> w = makePanel(kind, bed.d);
    // Stop while the first reply is on its way: the poll in progress ends, and its reply starts
    // no timer.
    bool stoppedDuringPoll = false;
    afterFirstFrame(*bed.module, this, [&] {
        stoppedDuringPoll = w->isPolling() && IsLinkBusy(bed.d);
        w->cmdStop_Click();
    });
    w->cmdStart_Click();
    QTRY_VERIFY_WITH_TIMEOUT(stoppedDuringPoll, 5000);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!w->isPolling(), 5000);
    settle(300);
    QCOMPARE(frameCount(*bed.module), framesPerPoll(kind));
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(!w->isScanning());
    QVERIFY(w->cmdStart->isEnabled() && !w->cmdStop->isEnabled());
    QVERIFY(bed.ui.messages().isEmpty());

    // Start again at once works as before.
    bed.module->setReplyDelay(0);
    w->cmdStart_Click();
    QTRY_VERIFY(frameCount(*bed.module) >= 3 * framesPerPoll(kind));
    w->cmdStop_Click();
    delete w.data();
}

void TestScanPanels::closeDuringScan_data() {
    stopReallyStops_data();
}

void TestScanPanels::closeDuringScan() {
    QFETCH(int, kind);
    LinkTestBed bed;
    bed.d.HardwareConfig.SetDIO.fill(1);
    bed.module->setReplyDelay(80);
    QPointer<frmScanPanel> w = makePanel(kind, bed.d);
    w->show();
    // Closing while the first exchange waits: that exchange ends by its reply, nothing more is sent,
    // and the window goes once the exchange is over.
    bool closedDuringExchange = false;
    afterFirstFrame(*bed.module, this, [&] {
        closedDuringExchange = IsLinkBusy(bed.d);
        w->close();
    });
    w->cmdStart_Click();
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 5000);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QVERIFY(closedDuringExchange);
    QVERIFY(!IsLinkBusy(bed.d));
    QCOMPARE(bed.d.Link.ReplyCode, std::int16_t(6));
    settle(300);
    QCOMPARE(frameCount(*bed.module), 1);
    QVERIFY(bed.ui.messages().isEmpty());

    // Deleted outright under the wait (its owner going away): the same.
    bed.module->clearFrames();
    w = makePanel(kind, bed.d);
    afterFirstFrame(*bed.module, this, [&] { delete w.data(); });
    w->cmdStart_Click();
    QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 5000);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!IsLinkBusy(bed.d), 5000);
    settle(300);
    QCOMPARE(frameCount(*bed.module), 1);
    QVERIFY(bed.ui.messages().isEmpty());
}

void TestScanPanels::linkShutDownDuringScan_data() {
    stopReallyStops_data();
}

void TestScanPanels::linkShutDownDuringScan() {
    QFETCH(int, kind);
    LinkTestBed bed;
    bed.d.HardwareConfig.SetDIO.fill(1);
    bed.module->setReplyDelay(80);
    std::unique_ptr<frmScanPanel> w(makePanel(kind, bed.d));
    // The program closing ends the waiting exchange: the scan ends without a word.
    afterFirstFrame(*bed.module, this, [&] { ShutDownLink(bed.d); });
    w->cmdStart_Click();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isScanning(), 5000);
    disconnect(bed.module.get(), nullptr, this, nullptr);
    settle(300);
    QCOMPARE(frameCount(*bed.module), 1);
    QVERIFY(bed.ui.messages().isEmpty());
    QVERIFY(!w->Timer1->isActive());
}

void TestScanPanels::opensOnce() {
    LinkTestBed bed;
    QWidget main;
    frmTouchScreen* touch = OpenTouchScreen(bed.d, &main);
    QCOMPARE(OpenTouchScreen(bed.d, &main), touch);
    QCOMPARE(OpenDigitalIO(bed.d, &main), OpenDigitalIO(bed.d, &main));
    QCOMPARE(OpenAnalogIO(bed.d, &main), OpenAnalogIO(bed.d, &main));
    QVERIFY(touch->isWindow());
    QVERIFY(bed.module->frames().empty());
}

QTEST_MAIN(TestScanPanels)
#include "tst_scanpanels.moc"
